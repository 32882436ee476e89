#!/usr/bin/env python3
# Writes the units of the VITAL random-cell design in the test kit's text
# form, every cell through the kit's cell generator (vital_cell_gen.py):
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_random.s    architecture tb of vital_random: eight random cells
#                     (trees of two to four two-input operations over a, b,
#                     c and d, random delays), each accelerated in table
#                     form (<name>t), in byte code (<name>b) and through the
#                     plain routines (<name>p), on one random stimulus with
#                     X, Z, W and weak levels; a reporter of every output
#   ieee_twin.vhd     the twin over the IEEE VITAL packages: each cell's
#                     three outputs through VitalAND2 ... VitalXNOR2 and
#                     VitalPathDelay01
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write).
#   make_vital_random.py [DIRECTORY]   (default: the script's directory)
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_cell_gen as vg  # noqa: E402

SL = pm.SL_CODE
STOP = 200
rng = random.Random(50)
INPUT_NAMES = ["a", "b", "c", "d"]
INPUTS = []
for k, n in enumerate(INPUT_NAMES):
    t, wave = 0, []
    while True:
        t += rng.choice([1, 2, 3, 5, 7, 11])
        if t >= STOP - 20:
            break
        wave.append((t, rng.choice("01010101XZWLH")))
    INPUTS.append((n, 10 + k, wave))


def tree(depth):
    if depth == 0 or rng.random() < 0.3:
        return rng.choice(INPUT_NAMES)
    return (rng.choice(vg.OPS), tree(depth - 1), tree(depth - 1))


CELLS = []
while len(CELLS) < 8:
    t = tree(3)
    if isinstance(t, tuple) and 2 <= len(vg.nodes(t)) <= 4:
        CELLS.append(vg.Cell("k%d" % len(CELLS), t, (rng.randint(1, 4), rng.randint(1, 4))))
FORMS = [("t", 1), ("b", 0), ("p", None)]


def outputs():
    return [c.name + f for c in CELLS for f, _ in FORMS]


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_random():
    u = pm.Unit()
    lines = ["; Written by make_vital_random.py: do not edit by hand.",
             "; Architecture tb of vital_random: random cells accelerated in table",
             "; and byte-code form and through the plain routines."]
    for c in CELLS:
        lines.append(";   %s: %s, delays %s" % (c.name, vg.text(c.tree), c.delays))
    pm.header(lines, "A vital_random tb", 4701, source="vital_random.vhd")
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
    for c in CELLS:
        for f, superopt in FORMS:
            out = c.name + f
            if superopt is None:
                plain.append((c, out))
                continue
            slot = u.data("descriptor slot of " + out, [0])
            vg.accelerated(u, c, out, sig, slot, superopt, string(out), d2, delays[c.name], line_of[out])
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
                                                         delays[c.name], line_of[out]))
    for i, n in enumerate(outputs()):
        pm.reporter(u, 400 + 4 * i, sig[n], n, 100 + i)
    return lines + u.lines()


def ieee_twin():
    out = ["-- Written by make_vital_random.py: do not edit by hand.",
           "-- The twin of vital_random.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_random is end;",
           "architecture tb of vital_random is",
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
    for name, make in (("twin_types.s", pm.twin_types), ("vital_random.s", vital_random),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
