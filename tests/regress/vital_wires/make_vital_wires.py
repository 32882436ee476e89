#!/usr/bin/env python3
# Writes the units of the VITAL wire design in the test kit's text form:
#   twin_types.s     package twin_types (std_logic), as the port-map
#                    design's generator writes it
#   vital_wires.s    architecture tb of vital_wires: one transport-driven
#                    input a; inside the block wire_delay the accelerated
#                    wires (initVitalWireDelay of 5 ns and of 0 ns, an
#                    alias of a; initVitalWireDelay01Z of two and of six
#                    delays; initVitalSignalDelay of 3 ns), beside them
#                    the same wires through the plain routines
#                    (VitalWireDelay_init, VitalWireDelay01Z_init,
#                    VitalSignalDelay_init); a reporter of every output
# The expected reports are GHDL's run of ieee_twin.vhd over the IEEE VITAL
# packages (ieee_twin.sh), which calls VitalWireDelay and VitalSignalDelay
# for both sets of names.
#   make_vital_wires.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

SL = pm.SL_CODE

# Changes 1 ns apart through 5 ns (10-12); a fall at 31 that the two-delay
# wire (rise 4, fall 2) delivers before the rise queued at 30; a fall at 42
# that lands on the time of the rise queued at 40; then Z, X and back, for
# the six delays.
STIMULUS = [(10, "1"), (11, "0"), (12, "1"), (20, "0"), (30, "1"), (31, "0"), (40, "1"), (42, "0"), (50, "1"),
            (60, "Z"), (70, "1"), (80, "Z"), (90, "0"), (100, "X"), (110, "0"), (120, "Z")]
STOP = 130
# name, line, kind, delays in ns: the accelerated wires, then the plain.
WIRES = [
    ("wa1", 20, "accel", [5]),
    ("wa0", 21, "accel", [0]),
    ("wa2", 22, "accel", [4, 2]),
    ("wa6", 23, "accel", [1, 2, 3, 4, 5, 6]),
    ("wsa", 24, "accel_signal", [3]),
    ("wp1", 30, "plain", [5]),
    ("wp0", 31, "plain", [0]),
    ("wp2", 32, "plain", [4, 2]),
    ("wp6", 33, "plain", [1, 2, 3, 4, 5, 6]),
    ("wsp", 34, "plain_signal", [3]),
]
BLOCK_KIND = 1020 | (1020 << 16)


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_wires():
    u = pm.Unit()
    lines = ["; Written by make_vital_wires.py: do not edit by hand.",
             "; Architecture tb of vital_wires: accelerated wire and signal",
             "; delays beside the plain routines' (ieee_twin.vhd is the twin)."]
    pm.header(lines, "A vital_wires tb", 4301, source="vital_wires.vhd")
    names = ["a"] + [n for n, _, _, _ in WIRES]
    line_of = {"a": 10}
    line_of.update({n: line for n, line, _, _ in WIRES})
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    delay_td = {}
    for k in (2, 6):
        delay_td[k] = u.data("delay array (0 to %d) descriptor" % (k - 1),
                             [0x00010001, 8 * k, 0, 0, k - 1, 0, k - 1, 0, 0, 0, 0, time])
    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(names)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    pm.create_signal(u, sig["a"], [("bytes", [SL["0"]])], 0)
    for n, _, kind, _ in WIRES:
        if kind.startswith("plain"):
            pm.create_signal(u, sig[n], [("bytes", [SL["0"]])], 0)
    pm.init_process(u, 20, 16, "stimulus", 15, False)
    pm.create_driver(u, sig["a"], 0, SL["0"])
    # The accelerated wires inside the block wire_delay: each set-up
    # creates its signal in the architecture (or names a), writes it into
    # its slot, and the region's words of it are read back.
    block = u.data("descriptor of the block wire_delay", [BLOCK_KIND, 0, 19, u.text("wire_delay"), 0, 0, 0])
    e("        LINE #19")
    e("        C_PARAM " + block)
    e("        C_CALL_PROC @block_open")
    for n, line, kind, delays in WIRES:
        if not kind.startswith("accel"):
            continue
        s = sig[n]
        desc = u.signal_desc(n, line)
        value = u.data("initial value of " + n, [("bytes", [0])])
        record = u.data("value record of " + n, [0, value])
        e("        LINE #%d" % line)
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_PARAM " + sig["a"].rec)
        e("        C_PARAM &[esi+%d]" % s.base)
        e("        C_PARAM #0                       ; alias allowed")
        e("        C_PARAM #%d" % SL["0"])
        if len(delays) == 1:
            e("        C_PARAM %dns" % delays[0])
        else:
            data = u.data("delays of %s %s" % (n, delays), sum((time_words(d) for d in delays), []))
            e("        C_PARAM " + delay_td[len(delays)])
            e("        C_PARAM " + data)
            e("        C_PARAM #0")
        e("        C_PARAM " + desc)
        e("        C_PARAM " + record)
        e("        C_PARAM " + pm.T_SL)
        e("        C_PARAM #0")
        e("        C_PARAM #%d" % pm.RES)
        slot = {"accel_signal": "@initVitalSignalDelay"}.get(kind, "@initVitalWireDelay" if len(delays) == 1
                                                              else "@initVitalWireDelay01Z")
        e("        C_CALL_PROC " + slot)
        e("        ADD t1, %s, #0" % s.rec)
        for k, offset in ((1, 28), (2, 36), (3, 32)):
            e("        LOADINDX_4 t%d, t1, #%d" % (k + 1, offset))
            e("        STORE4 %s, t%d/l" % (s.at(k), k + 1))
        e("        LOADINDX_4 t5, t1/l, #24")
        e("        STORE4 %s, t5/l" % s.vtype)
    e("        C_CALL_PROC @block_close")
    # The plain routines.
    for n, line, kind, delays in WIRES:
        if not kind.startswith("plain"):
            continue
        e("        LINE #%d" % line)
        e("        C_PARAM #0")
        e("        C_PARAM " + sig[n].rec)
        e("        C_PARAM " + sig["a"].rec)
        if len(delays) == 1:
            e("        C_PARAM %dns" % delays[0])
            e("        C_CALL_PROC @%s" % ("VitalSignalDelay_init" if kind == "plain_signal"
                                           else "VitalWireDelay_init"))
        else:
            data = u.data("delays of %s %s" % (n, delays), sum((time_words(d) for d in delays), []))
            e("        C_PARAM " + delay_td[len(delays)])
            e("        C_PARAM " + data)
            e("        C_CALL_PROC @VitalWireDelay01Z_init")
    for i, (n, line, _, _) in enumerate(WIRES):
        pm.init_process(u, 100 + 4 * i, 16, "reporter_" + n, 60 + i, False)
    e("        RETURN")

    def stimulus():
        e("        LINE #15")
        for t, v in STIMULUS:
            pm.drive_scalar(u, sig["a"], "m4[edi+0]", "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: a's transport waveform", stimulus)
    for i, (n, line, _, _) in enumerate(WIRES):
        pm.reporter(u, 100 + 4 * i, sig[n], n, 60 + i)
    return lines + u.lines()


def ieee_twin():
    def wave(pairs):
        return ", ".join("'%s' after %d ns" % (v, t) for t, v in pairs)

    def delay(ds):
        if len(ds) == 1:
            return "%d ns" % ds[0]
        kind = "VitalDelayType01" if len(ds) == 2 else "VitalDelayType01Z"
        return "%s'(%s)" % (kind, ", ".join("%d ns" % d for d in ds))

    out = ["-- Written by make_vital_wires.py: do not edit by hand.",
           "-- The twin of vital_wires.s over the IEEE VITAL packages: every wire",
           "-- of both sets through VitalWireDelay or VitalSignalDelay.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "entity vital_wires is end;",
           "architecture tb of vital_wires is",
           "  signal a : std_logic := '0';",
           "  signal %s : std_logic := '0';" % ", ".join(n for n, _, _, _ in WIRES),
           "begin",
           "  a <= transport %s;" % wave(STIMULUS),
           "  wire_delay : block",
           "  begin"]
    for n, _, kind, ds in WIRES:
        proc = "VitalSignalDelay" if kind.endswith("signal") else "VitalWireDelay"
        out.append("    %s(%s, a, %s);" % (proc, n, delay(ds)))
    out += ["  end block;"]
    for n, _, _, _ in WIRES:
        out.append("  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                   "end if; end process;" % (n, n, n, n))
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_wires.s", vital_wires),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
