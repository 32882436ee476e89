#!/usr/bin/env python3
# Writes the units of the VITAL check-condition design in the test kit's
# text form:
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_cond7.s     architecture tb of vital_cond7: two accelerated cells
#                     holding only a setup/hold check of d against clk's
#                     rising edge (setup 3 ns, hold 2 ns) whose condition is
#                     (e0 and ... and eN) = '1': s7 over seven enables (the
#                     condition analysis makes a table of 16384 entries,
#                     indexed by the condition word its inputs keep), s8
#                     over eight (no table: the condition is evaluated at
#                     each check). e0-e3 wake the cells, e4-e7 are passive.
#                     Under -strictvital neither cell has a table. Beside
#                     them the same checks through the plain routines (p7,
#                     p8: a process on d and clk calling VitalAND over the
#                     enables and VitalSetupHoldCheck_95)
#   ieee_twin.vhd     the twin over the IEEE VITAL packages
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write);
# the IEEE body names a hold violation's level by the value held before
# the change, the accelerated check by the new value, and the script maps
# that word.
#   make_vital_cond7.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_accel_encode as va  # noqa: E402

SL = pm.SL_CODE
STOP = 100
ENABLES = ["e%d" % i for i in range(8)]
# The enables start at '1'; each change below makes the condition false or
# keeps it true through weak levels.
INPUTS = [
    ("d", 10, [(9, "1"), (21, "0"), (29, "1"), (41, "0"), (48, "1"), (58, "0"), (68, "1"), (78, "0"), (89, "1")]),
    ("clk", 11, [(t, v) for k in range(1, 10) for t, v in ((10 * k, "1"), (10 * k + 5, "0"))]),
    ("e3", 12, [(15, "H")]),
    ("e5", 13, [(25, "X"), (35, "1")]),
    ("e6", 14, [(45, "L"), (55, "H")]),
    ("e7", 15, [(65, "0")]),
    ("e0", 16, [(75, "U"), (85, "1")]),
]
CELLS = [("s7", 20, 7), ("s8", 21, 8)]
PLAIN = [("p7", 22, 7), ("p8", 23, 8)]


def vital_cond7():
    u = pm.Unit()
    lines = ["; Written by make_vital_cond7.py: do not edit by hand.",
             "; Architecture tb of vital_cond7: setup/hold checks whose conditions",
             "; read seven and eight variables."]
    pm.header(lines, "A vital_cond7 tb", 4601, source="vital_cond7.vhd")
    names = ["d", "clk"] + ENABLES
    line_of = {n: line for n, line, _ in INPUTS}
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of.get(n, 17)) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    strings = {}

    def string(text):
        if text not in strings:
            n = len(text)
            td = u.data("STRING descriptor of \"%s\"" % text, [0x00010001, n, 1, 0, n, 0, n, 0, 1, 0, 0, enum])
            strings[text] = (td, u.text(text))
        return strings[text]

    e = u.emit

    def params_string(text):
        td, chars = string(text)
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)

    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(names)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL["1"] if n in ENABLES else SL["0"]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["1"] if n in ENABLES else SL["0"])
    # Slots: d 0, clk 1, the enables 2 .. N+1, the check's result N+2.
    for n, line, count in CELLS:
        slot = u.data("descriptor slot of " + n, [0])
        text = " ".join(["s2"] + ["s%d and" % (2 + k) for k in range(1, count)] + ["'1' = return"])
        cond = u.data("expression: %s" % text, [("bytes", va.expression(text))])
        e("        LINE #%d" % line)
        for word in ["#0", "#0"] + va.process_words(slot, 0, 2 + count, 3 + count, 0, 0, 1, 0):
            e("        C_PARAM " + (word if isinstance(word, str) else "#%d" % word))
        e("        C_CALL_PROC @initVitalProcess")
        for k, s_ in enumerate(["d", "clk"] + ENABLES[:count]):
            e("        C_PARAM #%d" % k)
            e("        C_PARAM " + sig[s_].rec)
            e("        C_PARAM #%d" % (1 if k >= 6 else 0))
            e("        C_CALL_PROC @init_vital_sig")
        e("        C_PARAM #%d" % (2 + count))
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):
            e("        C_PARAM " + limit)
        e("        C_PARAM " + cond)
        e("        C_PARAM #0")
        e("        C_PARAM #0                       ; '/'")
        params_string(n + ":")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2                       ; error")
        e("        C_CALL_PROC @initVitalSetupHoldCheck")
        e("        C_CALL_PROC @initVitalDone")
    # The plain cells' frames: 0 the timing data, 44 the violation, 48 the
    # enables.
    for k, (n, line, count) in enumerate(PLAIN):
        pm.init_process(u, 40 + 4 * k, 56, "plain_" + n, line, True)
        for s_ in ("d", "clk"):
            pm.sensitize(u, sig[s_])
    e("        RETURN")

    def plain(n, line, count):
        vec = u.data("std_logic_vector(0 to %d) descriptor" % (count - 1),
                     [0x00010001, count, 0, 0, count - 1, 0, count - 1, 0, 0, 0, 0, enum])
        e("        LINE #%d" % line)
        for k in range(count):
            e("        LOADVAL1 t%d, %s" % (k + 1, sig[ENABLES[k]].val))
            e("        STORE1 m1[edi+%d], t%d/l" % (48 + k, k + 1))
        for word in (vec, "&[edi+48]", "#0", "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL @VitalAND, t10")
        e("        EQ t11, t10/l, #%d" % SL["1"])
        e("        C_PARAM &[edi+44]")
        e("        C_PARAM &[edi+0]")
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):
            e("        C_PARAM " + limit)
        e("        C_PARAM t11/l                    ; CheckEnabled")
        e("        C_PARAM #0                       ; '/'")
        params_string(n + ":")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2                       ; error")
        e("        C_CALL_PROC @VitalSetupHoldCheck_95")

    for k, cell in enumerate(PLAIN):
        pm.concurrent(u, 40 + 4 * k, "plain_%s: VitalSetupHoldCheck_95 while the enables are '1'" % cell[0],
                      lambda cell=cell: plain(*cell))

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)
    return lines + u.lines()


def ieee_twin():
    out = ["-- Written by make_vital_cond7.py: do not edit by hand.",
           "-- The twin of vital_cond7.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "entity vital_cond7 is end;",
           "architecture tb of vital_cond7 is",
           "  signal d, clk : std_logic := '0';",
           "  signal %s : std_logic := '1';" % ", ".join(ENABLES),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    for n, _, count in CELLS + PLAIN:
        out += ["  cell_%s : process (d, clk)" % n,
                "    variable v : X01;",
                "    variable td : VitalTimingDataType;",
                "  begin",
                "    VitalSetupHoldCheck(v, td, d, \"d\", 0 ns, clk, \"clk\", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,",
                "                        (%s) = '1', '/', \"%s:\", TRUE, TRUE, ERROR);"
                % (" and ".join(ENABLES[:count]), n),
                "  end process;"]
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_cond7.s", vital_cond7),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
