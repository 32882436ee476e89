#!/usr/bin/env python3
# Writes the units of the VITAL cell design in the test kit's text form:
#   twin_types.s     package twin_types (std_logic), as the port-map
#                    design's generator writes it
#   vital_cells.s    architecture tb of vital_cells: one AND-OR cell
#                    z = (a and b) or c with the delays (tr01 2, tr10 3),
#                    OnEvent, three times accelerated (za: the cell kind's
#                    first instance, table form; zc: a second instance of
#                    the same kind set up without super-optimisation,
#                    which keeps the kind's form; zb: a kind of its own in
#                    byte code) and once through the plain routines (zp: a
#                    process calling VitalAND, VitalOR and
#                    VitalPathDelay01); a two-output cell (m = mux2(a, b,
#                    c), n = not m) in the two-output table form (ma, na),
#                    in byte code (mb, nb) and through the plain routines
#                    (mp, np: a process calling VitalMUX2, VitalNAND of
#                    the one value and VitalPathDelay01 twice); a reporter
#                    of every output
#   ieee_twin.vhd    the twin over the IEEE VITAL packages: the same cells
#                    for each name through VitalAND2, VitalOR2, VitalMUX2,
#                    VitalINV and VitalPathDelay01
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write).
#   make_vital_cells.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_accel_encode as va  # noqa: E402

SL = pm.SL_CODE
STOP = 130
# X, Z and weak levels on the inputs; c's 1 ns pulse at 100 is a glitch on
# the output (the rise due at 102 preempted by the fall due at 104).
INPUTS = [
    ("a", 10, [(10, "1"), (30, "0"), (50, "X"), (60, "1"), (80, "Z"), (90, "0")]),
    ("b", 11, [(20, "1"), (40, "0"), (55, "1"), (70, "H"), (85, "L")]),
    ("c", 12, [(35, "1"), (45, "0"), (100, "1"), (101, "0"), (115, "W"), (120, "0")]),
]
# name, line, descriptor slot, super-optimisation
CELLS = [("za", 20, "slot_a", 1), ("zc", 21, "slot_a", 0), ("zb", 22, "slot_b", 0)]
PLAIN = ("zp", 23)
# The two-output cell: m = mux2(a, b, c) (c selects a), n = not m, with
# the same delays; accelerated in the two-output table form (ma, na) and
# in byte code (mb, nb).
MUXES = [("ma", "na", 24, "slot_m", 1), ("mb", "nb", 26, "slot_n", 0)]
PLAIN_MUX = ("mp", "np", 28)
DELAYS = (2, 3)


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_cells():
    u = pm.Unit()
    lines = ["; Written by make_vital_cells.py: do not edit by hand.",
             "; Architecture tb of vital_cells: an AND-OR cell accelerated in",
             "; table and byte-code form and through the plain routines."]
    pm.header(lines, "A vital_cells tb", 4401, source="vital_cells.vhd")
    names = [n for n, _, _ in INPUTS] + [n for n, _, _, _ in CELLS] + [PLAIN[0]]
    names += [x for m, n, _, _, _ in MUXES for x in (m, n)] + list(PLAIN_MUX[:2])
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update({n: line for n, line, _, _ in CELLS})
    line_of[PLAIN[0]] = PLAIN[1]
    for m, n, line, _, _ in MUXES + [PLAIN_MUX + (None, None)]:
        line_of[m], line_of[n] = line, line + 1
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    delays = u.data("delays (tr01 %d, tr10 %d)" % DELAYS, time_words(DELAYS[0]) + time_words(DELAYS[1]))
    pair = u.data("std_logic_vector(0 to 1) descriptor", [0x00010001, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])
    one = u.data("std_logic_vector(0 to 0) descriptor", [0x00010001, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, enum])
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    slots = {s: u.data("descriptor slot " + s, [0]) for s in sorted({c[2] for c in CELLS} | {x[3] for x in MUXES})}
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
        pm.create_signal(u, sig[n], [("bytes", [SL["0"] if n in "abc" else SL["U"]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The accelerated cells: buffer slots z 0, a 1, b 2, c 3, a and b 4.
    for n, line, slot, superopt in CELLS:
        td, chars = string(n)
        e("        LINE #%d" % line)
        for word in ("#0", "#0", slots[slot], "#1 ; outputs", "#3 ; inputs", "#0", "#0", "#5 ; value slots",
                     "#1 ; output records", "#2 ; functions", "#0 ; checks", "#1", "#%d" % superopt):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalProcess")
        # Registered last, run first: t := a and b; then z := t or c.
        for op, ins, out in (("or2", (4, 3), 0), ("and2", (1, 2), 4)):
            for word in va.function_words(op, ins, [out]):
                e("        C_PARAM #%d" % word)
            e("        C_CALL_PROC @initVitalFunction")
        for k, s in enumerate("abc"):
            e("        C_PARAM #%d" % (k + 1))
            e("        C_PARAM " + sig[s].rec)
            e("        C_PARAM #0")
            e("        C_CALL_PROC @init_vital_sig")
        for word in ("#1 ; two delays", sig[n].rec, "#%d" % SL["U"], td, chars, "#0 ; position", "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
        e("        C_CALL_PROC @initVitalDone")
    # The two-output cells. Slots: m 0, n 1; a 2, b 3, c 4.
    for m, n, line, slot, superopt in MUXES:
        e("        LINE #%d" % line)
        for word in ("#0", "#0", slots[slot], "#2 ; outputs", "#3 ; inputs", "#0", "#0", "#5 ; value slots",
                     "#2 ; output records", "#2 ; functions", "#0 ; checks", "#1", "#%d" % superopt):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalProcess")
        # Registered last, run first: m := mux2(a, b, c); then n := not m.
        for op, ins, out in (("inv", (0,), 1), ("mux2", (2, 3, 4), 0)):
            for word in va.function_words(op, ins, [out]):
                e("        C_PARAM #%d" % word)
            e("        C_CALL_PROC @initVitalFunction")
        for k, s_ in enumerate("abc"):
            e("        C_PARAM #%d" % (k + 2))
            e("        C_PARAM " + sig[s_].rec)
            e("        C_PARAM #0")
            e("        C_CALL_PROC @init_vital_sig")
        for name, pos in ((m, 0), (n, 1)):
            td, chars = string(name)
            for word in ("#1 ; two delays", sig[name].rec, "#%d" % SL["U"], td, chars, "#%d ; position" % pos,
                         "#0 ; OnEvent", "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @initVitalPathDelay")
        e("        C_CALL_PROC @initVitalDone")
    # The plain cell: frame word 0 its driver, 4 the glitch data (20
    # bytes), 24 the path record (32 bytes: changed now, condition TRUE,
    # the delays), 56 a and b, 58 a and b's result and c.
    pm.init_process(u, 40, 64, "plain_cell", PLAIN[1], True)
    for s in "abc":
        pm.sensitize(u, sig[s])
    pm.create_driver(u, sig[PLAIN[0]], 0, SL["U"])
    # The plain two-output cell: frame words 0 and 4 the drivers of m and
    # n, 8 and 28 their glitch data, 48 and 80 their path records, 112 and
    # 113 their values.
    pm.init_process(u, 44, 120, "plain_mux", PLAIN_MUX[2], True)
    for s in "abc":
        pm.sensitize(u, sig[s])
    pm.create_driver(u, sig[PLAIN_MUX[0]], 0, SL["U"])
    pm.create_driver(u, sig[PLAIN_MUX[1]], 4, SL["U"])
    for i, n in enumerate(names[3:]):
        pm.init_process(u, 100 + 4 * i, 16, "reporter_" + n, 60 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def plain():
        e("        LINE #%d" % PLAIN[1])
        e("        STORE8 m8[edi+24], 0ns")
        e("        STORE1 m1[edi+32], #1")
        for k, ns in enumerate(DELAYS):
            e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
        e("        LOADVAL1 t1, " + sig["a"].val)
        e("        STORE1 m1[edi+56], t1/l")
        e("        LOADVAL1 t2, " + sig["b"].val)
        e("        STORE1 m1[edi+57], t2/l")
        e("        C_PARAM " + pair)
        e("        C_PARAM &[edi+56]")
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL @VitalAND, t3")
        e("        STORE1 m1[edi+58], t3/l")
        e("        LOADVAL1 t4, " + sig["c"].val)
        e("        STORE1 m1[edi+59], t4/l")
        e("        C_PARAM " + pair)
        e("        C_PARAM &[edi+58]")
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL @VitalOR, t5")
        td, chars = string(PLAIN[0])
        e("        C_PARAM m4[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)
        e("        C_PARAM t5/l")
        e("        C_PARAM " + paths_td)
        e("        C_PARAM &[edi+24]")
        e("        C_PARAM " + d2)
        e("        C_PARAM " + delays)
        e("        C_PARAM #0                       ; OnEvent")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #1                       ; warning")
        e("        C_PARAM #0")
        e("        C_CALL_PROC @VitalPathDelay01")

    pm.concurrent(u, 40, "plain_cell: VitalPathDelay01(zp, VitalOR(VitalAND(a, b), c))", plain)

    # The path records are written first, the values kept in the frame
    # (112 m, 113 n) and passed from there.
    def path_record(path):
        e("        STORE8 m8[edi+%d], 0ns" % path)
        e("        STORE1 m1[edi+%d], #1" % (path + 8))
        for k, ns in enumerate(DELAYS):
            e("        STORE8 m8[edi+%d], %dns" % (path + 16 + 8 * k, ns))

    def path_delay(name, driver, glitch, path, value):
        td, chars = string(name)
        e("        C_PARAM m4[edi+%d]" % driver)
        e("        C_PARAM &[edi+%d]" % glitch)
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)
        e("        C_PARAM " + value)
        e("        C_PARAM " + paths_td)
        e("        C_PARAM &[edi+%d]" % path)
        e("        C_PARAM " + d2)
        e("        C_PARAM " + delays)
        e("        C_PARAM #0                       ; OnEvent")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #1                       ; warning")
        e("        C_PARAM #0")
        e("        C_CALL_PROC @VitalPathDelay01")

    def plain_mux():
        e("        LINE #%d" % PLAIN_MUX[2])
        path_record(48)
        path_record(80)
        for k, s_ in enumerate("abc"):
            e("        LOADVAL1 t%d, %s" % (k + 1, sig[s_].val))
        for k in range(3):
            e("        C_PARAM t%d/l" % (k + 1))
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL @VitalMUX2, t4")
        e("        STORE1 m1[edi+112], t4/l")
        path_delay(PLAIN_MUX[0], 0, 8, 48, "m1[edi+112]")
        e("        C_PARAM " + one)
        e("        C_PARAM &[edi+112]")
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL @VitalNAND, t5")
        e("        STORE1 m1[edi+113], t5/l")
        path_delay(PLAIN_MUX[1], 4, 28, 80, "m1[edi+113]")

    pm.concurrent(u, 44, "plain_mux: VitalPathDelay01(mp, VitalMUX2(a, b, c)), VitalPathDelay01(np, VitalNAND(m))",
                  plain_mux)
    for i, n in enumerate(names[3:]):
        pm.reporter(u, 100 + 4 * i, sig[n], n, 60 + i)
    return lines + u.lines()


def ieee_twin():
    outs = [n for n, _, _, _ in CELLS] + [PLAIN[0]]
    mux_outs = [x for m, n, _, _, _ in MUXES for x in (m, n)] + list(PLAIN_MUX[:2])
    out = ["-- Written by make_vital_cells.py: do not edit by hand.",
           "-- The twin of vital_cells.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_cells is end;",
           "architecture tb of vital_cells is",
           "  signal a, b, c : std_logic := '0';",
           "  signal %s : std_logic := 'U';" % ", ".join(outs + mux_outs),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    for n in outs:
        out += ["  p_%s : process (a, b, c)" % n,
                "    variable gd : VitalGlitchDataType;",
                "  begin",
                "    VitalPathDelay01(%s, gd, \"%s\", VitalOR2(VitalAND2(a, b), c)," % (n, n),
                "                     (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns)," % (DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;",
                "  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                "end if; end process;" % (n, n, n, n)]
    for m, n, _, _, _ in MUXES + [PLAIN_MUX + (None, None)]:
        out += ["  p_%s : process (a, b, c)" % m,
                "    variable gm, gn : VitalGlitchDataType;",
                "    variable v : std_ulogic;",
                "  begin",
                "    v := VitalMUX2(a, b, c);",
                "    VitalPathDelay01(%s, gm, \"%s\", v, (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns),"
                % ((m, m) + DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "    VitalPathDelay01(%s, gn, \"%s\", VitalINV(v), (0 => (0 ns, (%d ns, %d ns), TRUE)),"
                " (%d ns, %d ns)," % ((n, n) + DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;"]
        for x in (m, n):
            out.append("  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                       "end if; end process;" % (x, x, x, x))
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_cells.s", vital_cells),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
