#!/usr/bin/env python3
# Writes the units of the VITAL flip-flop cell design in the test kit's
# text form:
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_ffcell.s    architecture tb of vital_ffcell: a D flip-flop cell
#                     with a setup/hold check of d while rst is '0' (a
#                     condition expression), a recovery/removal check
#                     of the active-low rst and a period/pulse check of clk,
#                     all against clk's rising edge, and the output delays
#                     (tr01 2, tr10 3); accelerated (qa: byte code, the
#                     edge from a constant table over the previous clock,
#                     a multiplexer and a copy; the checks' headers "a.")
#                     and through the plain routines (qp: a process calling
#                     VitalSetupHoldCheck_95, VitalRecoveryRemovalCheck_95,
#                     VitalPeriodPulseCheck_95, VitalMUX2 and
#                     VitalPathDelay01; headers "p."); the same flip-flop
#                     in the cache form (qc); a latch from a state table
#                     in the cache form (la), in byte code (lb) and through
#                     the plain routines (lp: VitalStateTable and
#                     VitalPathDelay01)
#   ieee_twin.vhd     the twin over the IEEE VITAL packages
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write);
# the IEEE body names a hold or removal violation's level by the value
# held before the change, both forms here by the new value, and the script
# maps those two words.
#   make_vital_ffcell.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_accel_encode as va  # noqa: E402

SL = pm.SL_CODE
STD = pm.STD
INPUTS = [
    ("d", 10, [(9, "1"), (21, "0"), (48, "1"), (62, "X"), (66, "0")]),
    ("clk", 11, [(10, "1"), (15, "0"), (20, "1"), (25, "0"), (30, "1"), (33, "0"), (38, "1"), (45, "0"),
                 (50, "1"), (55, "0"), (60, "1"), (65, "0"), (70, "1"), (75, "0")]),
    ("rst", 12, [(29, "1"), (35, "0"), (39, "1")]),
]
OUTPUTS = [("qa", 20), ("qp", 21), ("qc", 22), ("la", 23), ("lb", 24), ("lp", 25)]
# A latch from a compiled state table (d, clk as the enable | Q | Q+):
# la with super-optimisation (its state nodes give the cache form), lb in
# byte code; lp through the plain routines (VitalStateTable and
# VitalPathDelay01).
SYMBOLS = "/\\PNrfpnRF^vEAD*X01-BZS"
LATCH = ["-X-X", "01-0", "11-1", "-0-S"]
LATCHES = [("la", 1), ("lb", 0)]
# The accelerated instances: output, header letter, whether the state
# nodes (q and the previous clock) are registered, which with
# super-optimisation gives the cache form.
ACCEL = [("qa", "a", False), ("qc", "c", True)]
DELAYS = (2, 3)
STOP = 90


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def x01(c):
    return {"U": "X", "X": "X", "0": "0", "1": "1", "Z": "X", "W": "X", "L": "0", "H": "1", "-": "X"}[c]


def vital_ffcell():
    u = pm.Unit()
    lines = ["; Written by make_vital_ffcell.py: do not edit by hand.",
             "; Architecture tb of vital_ffcell: a flip-flop cell with timing",
             "; checks, accelerated and through the plain routines."]
    pm.header(lines, "A vital_ffcell tb", 4501, source="vital_ffcell.vhd")
    names = [n for n, _, _ in INPUTS] + [n for n, _ in OUTPUTS]
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update(dict(OUTPUTS))
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    pair = u.data("std_logic_vector(0 to 1) descriptor", [0x00010001, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])
    delays = u.data("delays (tr01 %d, tr10 %d)" % DELAYS, time_words(DELAYS[0]) + time_words(DELAYS[1]))
    rec32 = u.data("VitalPathType01 element", [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, rec32])
    # rising[previous * 9 + value]: '1' when To_X01 goes from '0' to '1'.
    rising = [SL["1"] if x01(p) == "0" and x01(c) == "1" else SL["0"] for p in STD for c in STD]
    edge_table = u.data("constant table: the rising edge of (previous, value)", [("bytes", rising)])
    # e := table 0 [previous clock * 9 + clock]
    edge_expr = u.data("expression: slot 5 := table 0 (slot 4, slot 2)", [("bytes", va.expression("s4 s2 #0 lookup2 store:5"))])
    # The setup/hold check runs while rst is '0': slot 3 = '0'.
    rst_low = u.data("expression: slot 3 = '0'", [("bytes", va.expression("s3 '0' = return"))])
    strings = {}

    def string(text):
        if text not in strings:
            n = len(text)
            td = u.data("STRING descriptor of \"%s\"" % text, [0x00010001, n, 1, 0, n, 0, n, 0, 1, 0, 0, enum])
            strings[text] = (td, u.text(text))
        return strings[text]

    def params_string(text):
        td, chars = string(text)
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)

    def accel_cell(q, h, states):
        slot = u.data("descriptor slot of " + q, [0])
        e("        LINE #20")
        for word in ("#0", "#0", slot, "#1 ; outputs", "#3 ; inputs", "#0", "#0", "#9 ; value slots",
                     "#1 ; output records", "#3 ; functions", "#3 ; checks", "#1", "#1"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalProcess")
        e("        C_PARAM #1")
        e("        C_PARAM " + edge_table)
        e("        C_CALL_PROC @initVitalConstTables")
        # Registered last, run first: the edge, the multiplexer, the copy.
        for word in va.assignment_words([2], [4]):
            e("        C_PARAM #%d" % word)
        e("        C_CALL_PROC @initVitalAssignment")
        for word in va.function_words("mux2", [1, 0, 5], [0]):
            e("        C_PARAM #%d" % word)
        e("        C_CALL_PROC @initVitalFunction")
        e("        C_PARAM " + edge_expr)
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL_PROC @initVitalBCAssignment")
        e("        C_PARAM #4")
        e("        C_PARAM #%d" % SL["0"])
        e("        C_CALL_PROC @init_vital_scalar_node")
        for k, s in enumerate(("d", "clk", "rst")):
            e("        C_PARAM #%d" % (k + 1))
            e("        C_PARAM " + sig[s].rec)
            e("        C_PARAM #0")
            e("        C_CALL_PROC @init_vital_sig")
        # initVitalSetupHoldCheck: setup '1', setup '0', hold '0', hold '1'.
        e("        C_PARAM #6")
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):
            e("        C_PARAM " + limit)
        e("        C_PARAM " + rst_low + "                    ; condition: rst = '0'")
        e("        C_PARAM #0")
        e("        C_PARAM #0                       ; '/'")
        params_string(h + ".sh:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2                       ; error")
        e("        C_CALL_PROC @initVitalSetupHoldCheck")
        e("        C_PARAM #7")
        e("        C_PARAM " + sig["rst"].rec)
        params_string("rst")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 2ns                      ; recovery")
        e("        C_PARAM 3ns                      ; removal")
        e("        C_PARAM #0")
        e("        C_PARAM #1")
        e("        C_PARAM #1                       ; active low")
        e("        C_PARAM #0                       ; '/'")
        params_string(h + ".rr:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @initVitalRecoveryRemovalCheck")
        e("        C_PARAM #8")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 10ns                     ; period")
        e("        C_PARAM 4ns                      ; low")
        e("        C_PARAM 4ns                      ; high")
        e("        C_PARAM #0")
        e("        C_PARAM #1")
        params_string(h + ".pp:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @initVitalPeriodPulseCheck")
        td, chars = string(q)
        for word in ("#1 ; two delays", sig[q].rec, "#%d" % SL["U"], td, chars, "#0 ; position", "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
        if states:
            for p in (0, 4):
                e("        C_PARAM #%d" % p)
                e("        C_CALL_PROC @initVitalStateNode")
        e("        C_CALL_PROC @initVitalDone")

    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(names)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL["0"] if n in ("d", "clk", "rst") else SL["U"]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The accelerated cells. Slots: q 0; d 1, clk 2, rst 3; the previous
    # clock 4, the edge 5, the checks' results 6, 7, 8.
    for q, h, states in ACCEL:
        accel_cell(q, h, states)
    # The latches. Slots: q 0; d 1, clk 2; the previous values 3 and 4.
    width = len(LATCH[0])
    row_td = u.data("latch table row descriptor", [0x00010001, width, 0, 0, width - 1, 0, width - 1, 0, 0, 0, 0, enum])
    latch_td = u.data("latch table descriptor", [0x00010001, width * len(LATCH), 0, 0, len(LATCH) - 1, 0,
                                                 len(LATCH) - 1, 0, 0, 0, 0, row_td])
    latch = u.data("latch table", [("bytes", [SYMBOLS.index(c) for r in LATCH for c in r])])
    for q, superopt in LATCHES:
        slot = u.data("descriptor slot of " + q, [0])
        e("        LINE #%d" % line_of[q])
        for word in ("#0", "#0", slot, "#1 ; outputs", "#2 ; inputs", "#2 ; previous values", "#0",
                     "#3 ; value slots", "#1 ; output records", "#1 ; functions", "#0 ; checks", "#1",
                     "#%d" % superopt):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalProcess")
        for word in ("#1 ; state table", "#1", "#2", "#1", latch_td, latch, "#1", "#2", "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalTable")
        for k, s_ in enumerate(("d", "clk")):
            e("        C_PARAM #%d" % (k + 1))
            e("        C_PARAM " + sig[s_].rec)
            e("        C_PARAM #0")
            e("        C_CALL_PROC @init_vital_sig")
        td, chars = string(q)
        for word in ("#1 ; two delays", sig[q].rec, "#%d" % SL["U"], td, chars, "#0 ; position", "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
        e("        C_CALL_PROC @initVitalDone")
    # The plain cell's frame: 0 the driver, 4 the glitch data, 24 the path
    # record, 56 the setup/hold data, 100 the recovery/removal data, 144
    # the period data, 164 the three violations, 167 the state, 168 the
    # previous clock.
    pm.init_process(u, 40, 176, "plain_cell", 21, True)
    for s in ("d", "clk", "rst"):
        pm.sensitize(u, sig[s])
    pm.create_driver(u, sig["qp"], 0, SL["U"])
    # The plain latch's frame: 0 the driver, 4 the glitch data, 24 the path
    # record, 56 the inputs (d, clk), 58 the state, 59 the previous inputs
    # (starting "XX").
    pm.init_process(u, 44, 64, "plain_latch", line_of["lp"], True)
    e("        STORE1 m1[edi+59], #%d" % SL["X"])
    e("        STORE1 m1[edi+60], #%d" % SL["X"])
    for s in ("d", "clk"):
        pm.sensitize(u, sig[s])
    pm.create_driver(u, sig["lp"], 0, SL["U"])
    for i, (n, _) in enumerate(OUTPUTS):
        pm.init_process(u, 100 + 4 * i, 16, "reporter_" + n, 60 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def plain():
        e("        LINE #21")
        e("        LOADVAL1 t20, " + sig["rst"].val)
        e("        EQ t21, t20/l, #%d" % SL["0"])
        e("        C_PARAM &[edi+164]")
        e("        C_PARAM &[edi+56]")
        e("        C_PARAM " + sig["d"].rec)
        params_string("d")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        for limit in ("3ns", "3ns", "2ns", "2ns"):
            e("        C_PARAM " + limit)
        e("        C_PARAM t21/l                    ; CheckEnabled: rst = '0'")
        e("        C_PARAM #0                       ; '/'")
        params_string("p.sh:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalSetupHoldCheck_95")
        e("        C_PARAM &[edi+165]")
        e("        C_PARAM &[edi+100]")
        e("        C_PARAM " + sig["rst"].rec)
        params_string("rst")
        e("        C_PARAM 0ns")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 2ns")
        e("        C_PARAM 3ns")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #0")
        params_string("p.rr:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalRecoveryRemovalCheck_95")
        e("        C_PARAM &[edi+166]")
        e("        C_PARAM &[edi+144]")
        e("        C_PARAM " + sig["clk"].rec)
        params_string("clk")
        e("        C_PARAM 0ns")
        e("        C_PARAM 10ns")
        e("        C_PARAM 4ns")
        e("        C_PARAM 4ns")
        e("        C_PARAM #1")
        params_string("p.pp:")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2")
        e("        C_CALL_PROC @VitalPeriodPulseCheck_95")
        # The state: VitalMUX2(d, state, rising(previous, clk)).
        e("        LOADVAL1 t1, " + sig["clk"].val)
        e("        ADD t2, m1[edi+168], #0")
        e("        INT_SHIFT_LEFT t3, t2, #3")
        e("        ADD t8, t3/l, t2/l")
        e("        ADD t4, t8/l, t1")
        e("        LOADINDX_1 t5, %s, t4/l" % edge_table)
        e("        STORE1 m1[edi+168], t1/l")
        e("        LOADVAL1 t6, " + sig["d"].val)
        e("        C_PARAM t6/l")
        e("        C_PARAM m1[edi+167]")
        e("        C_PARAM t5/l")
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        e("        C_CALL @VitalMUX2, t7")
        e("        STORE1 m1[edi+167], t7/l")
        e("        STORE8 m8[edi+24], 0ns")
        e("        STORE1 m1[edi+32], #1")
        for k, ns in enumerate(DELAYS):
            e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
        td, chars = string("qp")
        e("        C_PARAM m4[edi+0]")
        e("        C_PARAM &[edi+4]")
        e("        C_PARAM " + td)
        e("        C_PARAM " + chars)
        e("        C_PARAM m1[edi+167]")
        e("        C_PARAM " + paths_td)
        e("        C_PARAM &[edi+24]")
        e("        C_PARAM " + d2)
        e("        C_PARAM " + delays)
        e("        C_PARAM #0")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #0")
        e("        C_CALL_PROC @VitalPathDelay01")

    pm.concurrent(u, 40, "plain_cell: the checks, the state and VitalPathDelay01", plain)

    def plain_latch():
        e("        LINE #%d" % line_of["lp"])
        e("        STORE8 m8[edi+24], 0ns")
        e("        STORE1 m1[edi+32], #1")
        for k, ns in enumerate(DELAYS):
            e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
        e("        LOADVAL1 t1, " + sig["d"].val)
        e("        STORE1 m1[edi+56], t1/l")
        e("        LOADVAL1 t2, " + sig["clk"].val)
        e("        STORE1 m1[edi+57], t2/l")
        for word in (latch_td, latch, pair, "&[edi+56]", "&[edi+58]", pair, "&[edi+59]", "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @VitalStateTable_scalar")
        td, chars = string("lp")
        for word in ("m4[edi+0]", "&[edi+4]", td, chars, "m1[edi+58]", paths_td, "&[edi+24]", d2, delays,
                     "#0                       ; OnEvent", "#1", "#1", "#1                       ; warning", "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @VitalPathDelay01")

    pm.concurrent(u, 44, "plain_latch: VitalStateTable(lp's state, latch, (d, clk)) and VitalPathDelay01", plain_latch)
    for i, (n, _) in enumerate(OUTPUTS):
        pm.reporter(u, 100 + 4 * i, sig[n], n, 60 + i)
    return lines + u.lines()


def ieee_twin():
    out = ["-- Written by make_vital_ffcell.py: do not edit by hand.",
           "-- The twin of vital_ffcell.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "use ieee.vital_primitives.all;",
           "entity vital_ffcell is end;",
           "architecture tb of vital_ffcell is",
           "  signal d, clk, rst : std_logic := '0';",
           "  signal %s : std_logic := 'U';" % ", ".join(n for n, _ in OUTPUTS),
           "  constant latch : VitalStateTableType := (%s);" % ", ".join(
               "(%s)" % ", ".join("'%s'" % c for c in r) for r in LATCH),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    for q, h in (("qa", "a"), ("qp", "p"), ("qc", "c")):
        out += ["  cell_%s : process (d, clk, rst)" % q,
                "    variable v1, v2, v3 : X01;",
                "    variable td1, td2 : VitalTimingDataType;",
                "    variable pd : VitalPeriodDataType := VitalPeriodDataInit;",
                "    variable qv : std_ulogic := 'U';",
                "    variable gd : VitalGlitchDataType;",
                "  begin",
                "    VitalSetupHoldCheck(v1, td1, d, \"d\", 0 ns, clk, \"clk\", 0 ns, 3 ns, 3 ns, 2 ns, 2 ns,",
                "                        rst = '0', '/', \"%s.sh:\", TRUE, TRUE, ERROR);" % h,
                "    VitalRecoveryRemovalCheck(v2, td2, rst, \"rst\", 0 ns, clk, \"clk\", 0 ns, 2 ns, 3 ns, TRUE,",
                "                              TRUE, '/', \"%s.rr:\", TRUE, TRUE, ERROR);" % h,
                "    VitalPeriodPulseCheck(v3, pd, clk, \"clk\", 0 ns, 10 ns, 4 ns, 4 ns, TRUE, \"%s.pp:\", TRUE, TRUE,"
                % h,
                "                          ERROR);",
                "    if rising_edge(clk) then qv := To_UX01(d); end if;",
                "    VitalPathDelay01(%s, gd, \"%s\", qv, (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns),"
                % ((q, q) + DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;",
                "  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                "end if; end process;" % (q, q, q, q)]
    for q, _ in LATCHES + [("lp", None)]:
        out += ["  cell_%s : process (d, clk)" % q,
                "    variable qv : std_ulogic := 'U';",
                "    variable prev : std_logic_vector(0 to 1) := \"XX\";",
                "    variable gd : VitalGlitchDataType;",
                "  begin",
                "    VitalStateTable(qv, prev, latch, (d, clk));",
                "    VitalPathDelay01(%s, gd, \"%s\", qv, (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns),"
                % ((q, q) + DELAYS + DELAYS),
                "                     OnEvent, TRUE, TRUE, WARNING);",
                "  end process;",
                "  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                "end if; end process;" % (q, q, q, q)]
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_ffcell.s", vital_ffcell),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
