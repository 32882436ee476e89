#!/usr/bin/env python3
# Writes the units of the VITAL sequential and wire design in the test
# kit's text form, and its plain VHDL twin:
#   twin_types.s    package twin_types (std_logic), as the port-map design's
#                   generator writes it
#   vital_seq.s     architecture tb of vital_seq: a flip-flop and a latch as
#                   concurrent VitalStateTable calls, and wire and signal
#                   delays (fixed, by table, propagated with a negative
#                   constraint), over transport-driven 0/1 inputs, one
#                   reporter of every output change
#   vital_seq.vhd   the twin: a clocked process, a latch process and
#                   transport assignments
#   make_vital_seq.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

SL = pm.SL_CODE
SYMBOLS = "/\\PNrfpnRF^vEAD*X01-BZS"

INPUTS = [  # name, line, transport waveform (time ns, value)
    ("d", 10, [(3, "1"), (12, "0"), (21, "1"), (33, "0")]),
    ("clk", 11, [(5, "1"), (10, "0"), (15, "1"), (20, "0"), (25, "1"), (30, "0"), (35, "1"), (40, "0")]),
    ("en", 12, [(8, "1"), (17, "0"), (28, "1"), (38, "0")]),
    # Changes 1 ns apart through 5 ns; a fall at 11 that the table wire
    # delivers before the rise queued at 10; a change at 23, the time the
    # fixed wire delivers the change at 20.
    ("w_in", 13, [(1, "1"), (2, "0"), (3, "1"), (4, "0"), (5, "1"), (8, "0"), (10, "1"), (11, "0"), (14, "1"),
                  (20, "0"), (23, "1"), (30, "0")]),
]

# Tables: inputs, then the state, then the output.
DFF = ["-X-X", "0/-0", "1/-1", "-\\-S", "-B-S"]           # D CLK | Q | Q
LATCH = ["-X-X", "01-0", "11-1", "-0-S"]                  # D EN | Q | Q
DECODER = ["-000", "0101", "1110", "--XX"]                # D EN | Y(1) Y(0)

OUTPUTS = [  # name, line, initial
    ("q_dff", 20, "0"), ("q_latch", 21, "0"), ("w_fix", 22, "U"), ("w_tab", 23, "U"), ("w_sig", 24, "U"),
    ("w_prop", 25, "U"), ("y1", 26, "U"), ("y0", 27, "U"),
]


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def vital_seq():
    u = pm.Unit()
    lines = ["; Written by make_vital_seq.py: do not edit by hand.",
             "; Architecture tb of vital_seq (vital_seq.vhd is its plain twin):",
             "; concurrent VitalStateTable flip-flop and latch, wire and signal",
             "; delays, one reporter of every output change."]
    pm.header(lines, "A vital_seq tb", 4101, source="vital_seq.vhd")
    names = [n for n, _, _ in INPUTS] + [n for n, _, _ in OUTPUTS]
    lines_of = {n: line for n, line, _ in INPUTS}
    lines_of.update({n: line for n, line, _ in OUTPUTS})
    sig = {n: pm.Sig(n, "sl", 20 * i, lines_of[n]) for i, n in enumerate(names)}
    spare = 20 * len(names)
    enum = u.data("std_ulogic element", [0x00010003, 1, 0, 0, 8, 0, 8, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    in2 = u.data("descriptor of two inputs", [0x00010001, 8, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])

    def table(name, rows):
        w = len(rows[0])
        row = u.data("row descriptor of " + name, [0x00010001, w, 0, 0, w - 1, 0, w - 1, 0, 0, 0, 0, enum])
        td = u.data("table descriptor of " + name,
                    [0x00010001, w * len(rows), 0, 0, len(rows) - 1, 0, len(rows) - 1, 0, 0, 0, 0, row])
        data = u.data("table " + name, [("bytes", [SYMBOLS.index(c) for r in rows for c in r])])
        return td, data

    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (spare + 16))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    initial = {n: "0" for n, _, _ in INPUTS}
    initial.update({n: v for n, _, v in OUTPUTS})
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL[initial[n]]])], 0)
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 14, False)
    for i, (n, line, wave) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The state tables: the inputs as an array of signal records in the
    # region's spare words.
    for line, out, (a, b), rows, label in ((20, "q_dff", ("d", "clk"), DFF, "dff"),
                                           (21, "q_latch", ("d", "en"), LATCH, "latch")):
        td, data = table(label, rows)
        e("        LINE #%d" % line)
        e("        ADD t10, %s, #0" % sig[a].rec)
        e("        STORE4 m4[esi+%d], t10/l" % spare)
        e("        ADD t11, %s, #0" % sig[b].rec)
        e("        STORE4 m4[esi+%d], t11/l" % (spare + 4))
        e("        C_PARAM " + u.text(label))
        e("        C_PARAM " + sig[out].rec)
        e("        C_PARAM " + td)
        e("        C_PARAM " + data)
        e("        C_PARAM " + in2)
        e("        C_PARAM &[esi+%d]" % spare)
        e("        C_CALL_PROC @VitalStateTable_scalar_init")
    # The wires.
    e("        LINE #22")
    e("        C_PARAM #0")
    e("        C_PARAM " + sig["w_fix"].rec)
    e("        C_PARAM " + sig["w_in"].rec)
    e("        C_PARAM 3ns")
    e("        C_CALL_PROC @VitalWireDelay_init")
    e("        LINE #23")
    tab = u.data("wire delays (tr01 4, tr10 1)", time_words(4) + time_words(1))
    e("        C_PARAM #0")
    e("        C_PARAM " + sig["w_tab"].rec)
    e("        C_PARAM " + sig["w_in"].rec)
    e("        C_PARAM " + d2)
    e("        C_PARAM " + tab)
    e("        C_CALL_PROC @VitalWireDelay01Z_init")
    e("        LINE #24")
    e("        C_PARAM #0")
    e("        C_PARAM " + sig["w_sig"].rec)
    e("        C_PARAM " + sig["w_in"].rec)
    e("        C_PARAM 2ns")
    e("        C_CALL_PROC @VitalSignalDelay_init")
    e("        LINE #25")
    prop = u.data("propagated delays (1, 1)", time_words(1) + time_words(1))
    e("        C_PARAM #0")
    e("        C_PARAM " + sig["w_prop"].rec)
    e("        C_PARAM " + sig["w_in"].rec)
    e("        C_PARAM " + d2)
    e("        C_PARAM " + prop)
    e("        C_PARAM -2ns                     ; a negative constraint: 2 ns more")
    e("        C_PARAM 1ns")
    e("        C_CALL_PROC @VitalPropagateWireDelay_init")
    # The decoder: a process over d and en calling VitalTruthTable; frame
    # words 0 and 1 its drivers, bytes 8 and 9 DataIn.
    dec_td, dec_data = table("decoder", DECODER)
    pm.init_process(u, 30, 16, "decoder", 26, True)
    pm.sensitize(u, sig["d"])
    pm.sensitize(u, sig["en"])
    pm.create_driver(u, sig["y1"], 0, SL["U"])
    pm.create_driver(u, sig["y0"], 4, SL["U"])
    pm.init_process(u, 40, 16, "reporter", 60, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def decoder():
        e("        LINE #26")
        e("        LOADVAL1 t1, " + sig["d"].val)
        e("        STORE1 m1[edi+8], t1/l")
        e("        LOADVAL1 t2, " + sig["en"].val)
        e("        STORE1 m1[edi+9], t2/l")
        e("        C_PARAM " + dec_td)
        e("        C_PARAM " + dec_data)
        e("        C_PARAM " + in2)
        e("        C_PARAM &[edi+8]")
        e("        C_PARAM #0")
        e("        C_CALL @VitalTruthTable_vector, t3/w")
        e("        HIWORD t4, t3/lw")
        e("        LOADINDX_1 t5, t4, #0             ; y(1)")
        e("        LOADINDX_1 t6, t4/l, #1           ; y(0)")
        e("        C_PARAM m4[edi+0]")
        e("        C_PARAM t5/l")
        e("        C_CALL_PROC @drive_char_zero_delay")
        e("        C_PARAM m4[edi+4]")
        e("        C_PARAM t6/l")
        e("        C_CALL_PROC @drive_char_zero_delay")

    pm.concurrent(u, 30, "decoder: (y1, y0) <= VitalTruthTable(decoder, (d, en))", decoder)
    outs = [n for n, _, _ in OUTPUTS]
    tables = {n: u.table("report texts of " + n, ["%s=%s" % (n, c) for c in pm.STD]) for n in outs}
    e("")
    e("; reporter: wait on the outputs; report each output that has an event")
    e("L40:")
    e("        SIM_ENTRY")
    e("L42:")
    e("        LINE #60")
    for n in outs:
        pm.sensitize(u, sig[n])
    e("        WAIT L41")
    e("L41:")
    e("        SIM_REENTRY")
    e("        C_CALL_PROC @tarok_clear_triggers")
    for k, n in enumerate(outs):
        skip = 100 + k
        e("        C_PARAM " + sig[n].rec)
        e("        C_CALL @tick_event, t1")
        e("        BEQ t1/l, #0, L%d" % skip)
        e("        LOADVAL1 t2, " + sig[n].val)
        e("        BOUNDS_CHECK t2, #0, #8")
        e("        INT_SHIFT_LEFT t3, t2/l, #2")
        e("        LOADINDX_4 t4, %s, t3/l" % tables[n])
        e("        C_PARAM #0                       ; Note")
        e("        C_PARAM t4/l")
        e("        C_CALL_PROC @assert_msg")
        e("L%d:" % skip)
    e("        JUMP L42")
    e("        RETURN")
    return lines + u.lines()


def twin():
    outs = [n for n, _, _ in OUTPUTS]
    v = ["-- Written by make_vital_seq.py: do not edit by hand.",
         "-- The plain twin of vital_seq.s.",
         "library ieee;",
         "use ieee.std_logic_1164.all;",
         "entity vital_seq is end;",
         "architecture tb of vital_seq is",
         "  signal %s : std_logic := '0';" % ", ".join(n for n, _, _ in INPUTS)]
    for n, _, init in OUTPUTS:
        v.append("  signal %s : std_logic%s;" % (n, " := '0'" if init == "0" else ""))
    v.append("begin")
    for n, _, wave in INPUTS:
        v.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (x, t) for t, x in wave)))
    v += ["  dff: process (clk) begin if rising_edge(clk) then q_dff <= d; end if; end process;",
          "  latch: process (d, en) begin if en = '1' then q_latch <= d; end if; end process;",
          "  w_fix <= transport w_in after 3 ns;",
          "  w_tab <= transport w_in after 4 ns when w_in = '1' else w_in after 1 ns;",
          "  w_sig <= transport w_in after 2 ns;",
          "  w_prop <= transport w_in after 3 ns;",
          "  y1 <= d and en;",
          "  y0 <= not d and en;",
          "  reporter: process",
          "  begin",
          "    wait on %s;" % ", ".join(outs)]
    for n in outs:
        v.append("    if %s'event then report \"%s=\" & std_logic'image(%s)(2); end if;" % (n, n, n))
    v += ["  end process;", "end;"]
    return v


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_seq.s", vital_seq)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")
    with open(os.path.join(out, "vital_seq.vhd"), "w") as f:
        f.write("\n".join(twin()) + "\n")


if __name__ == "__main__":
    main()
