#!/usr/bin/env python3
# Writes the units of the VITAL table-selection design in the test kit's
# text form:
#   twin_types.s     package twin_types (std_logic), as the port-map
#                    design's generator writes it
#   vital_mixed.s    architecture tb of vital_mixed: cells whose one
#                    function is a table selection (initVitalMixedAssignment)
#                    over a bit-sliced table, with the delays (tr01 2,
#                    tr10 3), OnEvent: a multiplexer z = (a when s else b,
#                    a when a = b and s unknown) accelerated in table form
#                    (xa, the kind's first instance), as a second instance
#                    without super-optimisation (xc, which keeps the kind's
#                    form) and in byte code (xb); a latch q = (a when s,
#                    else the held q), its held value a state node, in the
#                    cache form (la) and in byte code (lb); both through
#                    the plain routines (xp, lp: a process calling
#                    VitalTruthTable over the same rows, then 'U' in place
#                    of its 'X' when an input is 'U', and
#                    VitalPathDelay01); a reporter of every output
#   ieee_twin.vhd    the twin over the IEEE VITAL packages: each selection
#                    through VitalTruthTable, 'U' when no row matches and
#                    an input is 'U', and VitalPathDelay01
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write).
#   make_vital_mixed.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_accel_encode as va  # noqa: E402

SL = pm.SL_CODE
STOP = 130
# U, X, Z and weak levels on the inputs; a's 1 ns pulse at 120 is a glitch
# on the outputs (the rise due at 122 preempted by the fall due at 124).
INPUTS = [
    ("a", 10, [(10, "1"), (30, "0"), (45, "1"), (60, "U"), (70, "1"), (90, "L"), (110, "L"), (120, "1"), (121, "L")]),
    ("b", 11, [(20, "1"), (40, "H"), (50, "0"), (80, "L"), (100, "1"), (118, "X")]),
    ("s", 12, [(15, "1"), (25, "0"), (35, "X"), (55, "1"), (65, "Z"), (75, "1"), (85, "0"), (95, "W"),
               (105, "1"), (106, "0"), (115, "1"), (125, "-")]),
]
# The multiplexer's rows over (a, b, s), the lowest matching row winning.
MUX = [("1-1", 1), ("0-1", 0), ("-10", 1), ("-00", 0), ("11X", 1), ("00X", 0)]
# The latch's rows over (a, s, q).
LATCH = [("11-", 1), ("01-", 0), ("-01", 1), ("-00", 0), ("1X1", 1), ("0X0", 0)]
# name, line, descriptor slot, super-optimisation
MUXES = [("xa", 20, "slot_x", 1), ("xc", 21, "slot_x", 0), ("xb", 22, "slot_b", 0)]
LATCHES = [("la", 23, "slot_l", 1), ("lb", 24, "slot_k", 0)]
# The plain cells: name, line, their rows, their inputs (the latch's last
# its own held value).
PLAIN = [("xp", 25, MUX, "abs"), ("lp", 26, LATCH, "asq")]
# VitalTableSymbolType's values in order, as the truth tables hold them.
SYMBOLS = "/\\PNrfpnRF^vEAD*X01-BZS"
DELAYS = (2, 3)


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_mixed():
    u = pm.Unit()
    lines = ["; Written by make_vital_mixed.py: do not edit by hand.",
             "; Architecture tb of vital_mixed: table selections accelerated in",
             "; table, cache and byte-code form."]
    pm.header(lines, "A vital_mixed tb", 4501, source="vital_mixed.vhd")
    cells = MUXES + LATCHES
    names = [n for n, _, _ in INPUTS] + [c[0] for c in cells] + [p[0] for p in PLAIN]
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update({c[0]: c[1] for c in cells + PLAIN})
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    delays = u.data("delays (tr01 %d, tr10 %d)" % DELAYS, time_words(DELAYS[0]) + time_words(DELAYS[1]))
    mux = u.data("selection table of the multiplexer (a, b, s)", va.selection_table_words(MUX))
    latch = u.data("selection table of the latch (a, s, q)", va.selection_table_words(LATCH))
    in3 = u.data("descriptor of three inputs", [0x00010001, 3, 0, 0, 2, 0, 2, 0, 0, 0, 0, enum])
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    truth = {}
    for n, _, rows, _ in PLAIN:
        w = len(rows[0][0]) + 1
        row = u.data("truth table row descriptor of " + n, [0x00010001, w, 0, 0, w - 1, 0, w - 1, 0, 0, 0, 0, enum])
        td = u.data("truth table descriptor of " + n, [0x00010001, w * len(rows), 0, 0, len(rows) - 1, 0,
                                                        len(rows) - 1, 0, 0, 0, 0, row])
        data = u.data("truth table of " + n, [("bytes", [SYMBOLS.index(c) for sym, o in rows for c in sym + str(o)])])
        truth[n] = (td, data)
    slots = {s: u.data("descriptor slot " + s, [0]) for s in sorted({c[2] for c in cells})}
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
        pm.create_signal(u, sig[n], [("bytes", [SL["0"] if n in "abs" else SL["U"]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])

    def cell(n, line, slot, superopt, inputs, table, operands, state):
        td, chars = string(n)
        e("        LINE #%d" % line)
        # The context and region, then the counts: one output, the inputs,
        # their value slots after the output's, one function.
        words = ["#0", "#0"] + va.process_words(slots[slot], 1, len(inputs), 1 + len(inputs), 1, 1, 0, superopt)
        for word in words:
            e("        C_PARAM " + (word if isinstance(word, str) else "#%d" % word))
        e("        C_CALL_PROC @initVitalProcess")
        for word in ["#%d" % (len(operands) - 1), table] + ["#%d" % p for p in operands]:
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalMixedAssignment")
        for k, s_ in enumerate(inputs):
            e("        C_PARAM #%d" % (k + 1))
            e("        C_PARAM " + sig[s_].rec)
            e("        C_PARAM #0")
            e("        C_CALL_PROC @init_vital_sig")
        if state:
            e("        C_PARAM #0")
            e("        C_CALL_PROC @initVitalStateNode")
        for word in ("#1 ; two delays", sig[n].rec, "#%d" % SL["U"], td, chars, "#0 ; position", "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
        e("        C_CALL_PROC @initVitalDone")

    # The multiplexers. Slots: z 0; a 1, b 2, s 3.
    for n, line, slot, superopt in MUXES:
        cell(n, line, slot, superopt, "abs", mux, [1, 2, 3, 0], False)
    # The latches. Slots: q 0 (also the held value, a state node); a 1, s 2.
    for n, line, slot, superopt in LATCHES:
        cell(n, line, slot, superopt, "as", latch, [1, 2, 0, 0], True)
    # The plain cells' frames: 0 the driver, 4 the glitch data, 24 the path
    # record, 56 the table's inputs (the latch's third its held value,
    # starting 'U').
    for k, (n, line, _, inputs) in enumerate(PLAIN):
        pm.init_process(u, 40 + 4 * k, 64, "plain_" + n, line, True)
        e("        STORE1 m1[edi+58], #%d" % SL["U"])
        for s_ in inputs:
            if s_ in sig:
                pm.sensitize(u, sig[s_])
        pm.create_driver(u, sig[n], 0, SL["U"])
    for i, n in enumerate(names[3:]):
        pm.init_process(u, 100 + 4 * i, 16, "reporter_" + n, 60 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def plain(n, line, inputs):
        def body():
            e("        LINE #%d" % line)
            t = []
            for k, s_ in enumerate(inputs):
                t.append("t%d" % (k + 1))
                e("        %s %s, %s" % (("LOADVAL1", t[-1], sig[s_].val) if s_ in sig
                                         else ("ADD", t[-1], "m1[edi+%d], #0" % (56 + k))))
                e("        STORE1 m1[edi+%d], %s" % (56 + k, t[-1]))
            td, data = truth[n]
            for word in (td, data, in3, "&[edi+56]", "#0"):
                e("        C_PARAM " + word)
            e("        C_CALL @VitalTruthTable_scalar, t4")
            # No row matched ('X') and an input is 'U': 'U', that is 'X' - 1.
            e("        EQ t5, t1/l, #%d" % SL["U"])
            e("        EQ t6, t2/l, #%d" % SL["U"])
            e("        EQ t7, t3/l, #%d" % SL["U"])
            e("        OR t8, t5/l, t6/l")
            e("        OR t9, t8/l, t7/l")
            e("        EQ t10, t4, #%d" % SL["X"])
            e("        AND t11, t10/l, t9/l")
            e("        SUB t12, t4/l, t11/l")
            if "q" in inputs:
                e("        STORE1 m1[edi+58], t12")
            e("        STORE8 m8[edi+24], 0ns")
            e("        STORE1 m1[edi+32], #1")
            for k, ns in enumerate(DELAYS):
                e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
            td, chars = string(n)
            for word in ("m4[edi+0]", "&[edi+4]", td, chars, "t12/l", paths_td, "&[edi+24]", d2, delays,
                         "#0                       ; OnEvent", "#1", "#1", "#1                       ; warning",
                         "#0"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @VitalPathDelay01")
        return body

    for k, (n, line, _, inputs) in enumerate(PLAIN):
        pm.concurrent(u, 40 + 4 * k, "plain_%s: VitalTruthTable over (%s), the 'U' rule, VitalPathDelay01"
                      % (n, ", ".join(inputs)), plain(n, line, inputs))
    for i, n in enumerate(names[3:]):
        pm.reporter(u, 100 + 4 * i, sig[n], n, 60 + i)
    return lines + u.lines()


def vhdl_rows(rows):
    return ", ".join("(%s)" % ", ".join("'%s'" % c for c in sym + str(out)) for sym, out in rows)


def ieee_twin():
    outs = [c[0] for c in MUXES + LATCHES + PLAIN]
    out = ["-- Written by make_vital_mixed.py: do not edit by hand.",
           "-- The twin of vital_mixed.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_mixed is end;",
           "architecture tb of vital_mixed is",
           "  signal a, b, s : std_logic := '0';",
           "  signal %s : std_logic := 'U';" % ", ".join(outs),
           "  constant mux : VitalTruthTableType(0 to %d, 0 to 3) := (%s);" % (len(MUX) - 1, vhdl_rows(MUX)),
           "  constant latch : VitalTruthTableType(0 to %d, 0 to 3) := (%s);" % (len(LATCH) - 1, vhdl_rows(LATCH)),
           "  -- The table's rows give '0' or '1'; no row gives 'X', or 'U' when an",
           "  -- input is 'U'.",
           "  function sel(t : VitalTruthTableType; d : std_logic_vector) return std_ulogic is",
           "    variable r : std_ulogic;",
           "  begin",
           "    r := VitalTruthTable(t, d);",
           "    if r = 'X' then",
           "      for i in d'range loop",
           "        if d(i) = 'U' then return 'U'; end if;",
           "      end loop;",
           "    end if;",
           "    return r;",
           "  end;",
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    for n, _, _, _ in MUXES + PLAIN[:1]:
        out += ["  p_%s : process (a, b, s)" % n,
                "    variable gd : VitalGlitchDataType;",
                "  begin",
                "    VitalPathDelay01(%s, gd, \"%s\", sel(mux, (a, b, s))," % (n, n),
                "                     (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns)," % (DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;"]
    for n, _, _, _ in LATCHES + PLAIN[1:]:
        out += ["  p_%s : process (a, s)" % n,
                "    variable gd : VitalGlitchDataType;",
                "    variable q : std_ulogic := 'U';",
                "  begin",
                "    q := sel(latch, (a, s, q));",
                "    VitalPathDelay01(%s, gd, \"%s\", q," % (n, n),
                "                     (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns)," % (DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;"]
    for n in outs:
        out.append("  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                   "end if; end process;" % (n, n, n, n))
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_mixed.s", vital_mixed),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
