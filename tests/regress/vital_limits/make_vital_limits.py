#!/usr/bin/env python3
# Writes the units of the VITAL check-limit design in the test kit's text
# form, every cell through the kit's cell generator (vital_cell_gen.py):
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_limits.s    architecture tb of vital_limits: four cells z := d and
#                     e with a setup/hold check of d against clk's rising
#                     edge, each with one VITAL limit of 3 ns (SetupHigh,
#                     SetupLow, HoldHigh, HoldLow) and the others 0; each
#                     accelerated (<name>a, the kind's first instance;
#                     <name>c, a second one) and through the plain routines
#                     (<name>p, VitalSetupHoldCheck_95); d changes 1 ns
#                     before and 1 ns after rising edges, so that each
#                     limit alone gives one violation; a reporter of every
#                     output
#   ieee_twin.vhd     the twin over the IEEE VITAL packages
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write);
# the IEEE body names a hold violation's level by the value held before
# the change, the kit's forms by the new value, and the script swaps those
# two words.
#   make_vital_limits.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_cell_gen as vg  # noqa: E402

SL = pm.SL_CODE
STOP = 60
INPUT_NAMES = ["d", "e", "clk"]
INPUTS = [
    ("d", 10, [(9, "1"), (19, "0"), (31, "1"), (41, "0")]),
    ("e", 11, [(2, "1")]),
    ("clk", 12, [(t, v) for k in range(1, 5) for t, v in ((10 * k, "1"), (10 * k + 5, "0"))]),
]
# name (s1 SetupHigh, s0 SetupLow, h1 HoldHigh, h0 HoldLow), the limits
LIMITS = [("s1", (3, 0, 0, 0)), ("s0", (0, 3, 0, 0)), ("h1", (0, 0, 3, 0)), ("h0", (0, 0, 0, 3))]
CELLS = [vg.Cell(n, ("and", "d", "e"), (2, 3), ("d", "clk") + lim) for n, lim in LIMITS]
FORMS = [("a", 1), ("c", 0), ("p", None)]


def outputs():
    return [c.name + f for c in CELLS for f, _ in FORMS]


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_limits():
    u = pm.Unit()
    lines = ["; Written by make_vital_limits.py: do not edit by hand.",
             "; Architecture tb of vital_limits: setup/hold checks with one limit",
             "; each, accelerated and through the plain routines."]
    for c in CELLS:
        lines.append(";   %s: %s, delays %s, check %s" % (c.name, vg.text(c.tree), c.delays, c.check))
    pm.header(lines, "A vital_limits tb", 4701, source="vital_limits.vhd")
    names = INPUT_NAMES + outputs()
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update({n: 20 + i for i, n in enumerate(outputs())})
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    pair = u.data("std_logic_vector(0 to 1) descriptor", [0x00010001, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    delays = {c.name: u.data("delays of %s (tr01 %d, tr10 %d)" % ((c.name,) + c.delays),
                             time_words(c.delays[0]) + time_words(c.delays[1])) for c in CELLS}
    strings = {}

    def string(text):
        if text not in strings:
            n = len(text)
            td = u.data("STRING descriptor of \"%s\"" % text, [0x00010001, n, 1, 0, n, 0, n, 0, 1, 0, 0, enum])
            strings[text] = (td, u.text(text))
        return strings[text]

    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(names)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL["0"] if n in INPUT_NAMES else SL["U"]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    plain = []
    slots = {}
    for c in CELLS:
        for f, superopt in FORMS:
            out = c.name + f
            if superopt is None:
                plain.append((c, out))
                continue
            # The second instance takes the first's descriptor.
            if c.name not in slots:
                slots[c.name] = u.data("descriptor slot of " + c.name, [0])
            vg.accelerated(u, c, out, sig, slots[c.name], superopt, string(out), d2, delays[c.name], line_of[out],
                           strings=string)
    # The plain processes at labels 200, 204, ...; the reporters at 400, ...
    for k, (c, out) in enumerate(plain):
        pm.init_process(u, 200 + 4 * k, vg.plain_frame(c), "plain_" + out, line_of[out], True)
        for x in c.inputs:
            pm.sensitize(u, sig[x])
        pm.create_driver(u, sig[out], 0, SL["U"])
    for i, n in enumerate(outputs()):
        pm.init_process(u, 400 + 4 * i, 16, "reporter_" + n, 100 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)
    for k, (c, out) in enumerate(plain):
        pm.concurrent(u, 200 + 4 * k, "plain_%s: VitalPathDelay01(%s, %s)" % (out, out, vg.text(c.tree)),
                      lambda c=c, out=out: vg.plain_body(u, c, sig, string(out), pair, paths_td, d2,
                                                         delays[c.name], line_of[out], strings=string,
                                                         output=out))
    for i, n in enumerate(outputs()):
        pm.reporter(u, 400 + 4 * i, sig[n], n, 100 + i)
    return lines + u.lines()


def ieee_twin():
    out = ["-- Written by make_vital_limits.py: do not edit by hand.",
           "-- The twin of vital_limits.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_limits is end;",
           "architecture tb of vital_limits is",
           "  signal %s : std_logic := '0';" % ", ".join(INPUT_NAMES),
           "  signal %s : std_logic := 'U';" % ", ".join(outputs()),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    for c in CELLS:
        for f, _ in FORMS:
            out += vg.ieee_process(c, c.name + f)
    for n in outputs():
        out.append("  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                   "end if; end process;" % (n, n, n, n))
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_limits.s", vital_limits),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
