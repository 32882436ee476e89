#!/usr/bin/env python3
# Writes the units of the VITAL gates design in the test kit's text form,
# and its plain VHDL twin:
#   twin_types.s      package twin_types (std_logic), as the port-map
#                     design's generator writes it
#   vital_gates.s     architecture tb of vital_gates: inputs driven by
#                     transport waveforms, concurrent VITAL primitives set
#                     up at elaboration (zero delay in the table-driven and
#                     folding forms, and with delays), and one reporter that
#                     reports every output change as "name=value"
#   vital_gates.vhd   the twin: the same gates as plain assignments
#                     ("q <= a and b after ..."), which say the same on
#                     clean stimulus (pulses longer than the delays)
#   make_vital_gates.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402

SL = pm.SL_CODE
KINDS = {"XOR": 0, "AND": 1, "BUF": 2, "BUFIF0": 3, "BUFIF1": 4, "IDENT": 5, "INV": 6, "OR": 9, "NAND": 10,
         "NOR": 11, "XNOR": 12}

INPUTS = [  # name, line, transport waveform (time ns, value)
    ("a", 10, [(10, "1"), (20, "0"), (30, "1"), (50, "0")]),
    ("b", 11, [(15, "1"), (27, "0"), (40, "1")]),
    ("c", 12, [(25, "1"), (45, "0")]),
    ("en", 13, [(5, "1"), (35, "0"), (55, "1")]),
]

# name, kind, inputs, per-input delays (ns; () for zero), VHDL twin
GATES = [
    ("z_and2", "AND", ["a", "b"], (), "a and b"),
    ("z_or3", "OR", ["a", "b", "c"], (), "a or b or c"),
    ("z_xor2", "XOR", ["a", "b"], (), "a xor b"),
    ("z_nand5", "NAND", ["a", "b", "c", "a", "en"], (), "not (a and b and c and a and en)"),
    ("z_inv", "INV", ["a"], (), "not a"),
    ("z_buf", "BUF", ["b"], (), "to_ux01(b)"),
    ("z_id", "IDENT", ["c"], (), "c"),
    ("z_tri", "BUFIF1", ["a", "en"], (), "a when en = '1' else 'Z'"),
    ("d_and2", "AND", ["a", "b"], (2, 3), None),
    ("d_or3", "OR", ["a", "b", "c"], (1, 2), None),
    ("d_xor2", "XOR", ["a", "b"], (2, 2), "a xor b after 2 ns"),
    ("d_inv", "INV", ["a"], (4, 1), None),
    ("d_buf", "BUF", ["b"], (2, 2), "to_ux01(b) after 2 ns"),
    ("d_id", "IDENT", ["c"], (3,) * 6, "c after 3 ns"),
    ("d_tri", "BUFIF1", ["a", "en"], (2, 2), "a after 2 ns when en = '1' else 'Z' after 2 ns"),
]

# Plain forms of the gates whose rise and fall delays differ.
TWIN_SPLIT = {
    "d_and2": ("a and b", 2, 3),
    "d_or3": ("a or b or c", 1, 2),
    "d_inv": ("not a", 4, 1),
}

FIRST_LINE = 20


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def descriptors(u):
    """Element descriptors (std_ulogic, time) and the array descriptors of
    the delays and maps, as 48-byte records."""
    enum = u.data("std_ulogic element", [0x00010003, 1, 0, 0, 8, 0, 8, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])

    def array(comment, n, element, esize):
        return u.data(comment, [0x00010001, n * esize, 0, 0, n - 1, 0, n - 1, 0, 0, 0, 0, element])

    return {
        "d2": array("VitalDelayType01 descriptor", 2, time, 8),
        "d6": array("VitalDelayType01Z descriptor", 6, time, 8),
        "m4": array("VitalResultMapType descriptor", 4, enum, 1),
        "m5": array("VitalResultZMapType descriptor", 5, enum, 1),
        "time": time,
        "enum": enum,
    }


def vital_gates():
    u = pm.Unit()
    lines = ["; Written by make_vital_gates.py: do not edit by hand.",
             "; Architecture tb of vital_gates (vital_gates.vhd is its plain twin):",
             "; concurrent VITAL primitives over transport-driven inputs, one",
             "; reporter of every output change."]
    pm.header(lines, "A vital_gates tb", 4001, source="vital_gates.vhd")
    names = [n for n, _, _ in INPUTS] + [g[0] for g in GATES]
    lines_of = {n: line for n, line, _ in INPUTS}
    lines_of.update({g[0]: FIRST_LINE + i for i, g in enumerate(GATES)})
    sig = {n: pm.Sig(n, "sl", 20 * i, lines_of[n]) for i, n in enumerate(names)}
    spare = 20 * len(names)   # eight words for the gateN input array
    d = descriptors(u)
    maps = {4: u.data("identity map", [("bytes", [SL["U"], SL["X"], SL["0"], SL["1"]])]),
            5: u.data("identity Z map", [("bytes", [SL["U"], SL["X"], SL["0"], SL["1"], SL["Z"]])])}
    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (pm.Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (spare + 32))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for n in names:
        initial = SL["0"] if n in dict((x[0], x[1]) for x in INPUTS) else SL["U"]
        pm.create_signal(u, sig[n], [("bytes", [initial])], 0)
    # The stimulus: one process with a driver per input, its transport
    # waveforms given at once.
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 14, False)
    for i, (n, line, wave) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The gates.
    for gi, (name, kind, ins, delays, _) in enumerate(GATES):
        line = FIRST_LINE + gi
        e("        LINE #%d" % line)
        ident = kind == "IDENT"
        tri = kind.startswith("BUFIF") or kind.startswith("INVIF")
        if ident:
            per = delays if delays else (0,) * 6
            dl = u.data("delays of " + name, sum((time_words(x) for x in per), []))
        elif tri:
            per = delays if delays else (0, 0)
            dl = u.data("data delays of " + name, sum((time_words(x) for x in per), []))
            en_delays = (per[0],) * 6 if delays else (0,) * 6
            el = u.data("enable delays of " + name, sum((time_words(x) for x in en_delays), []))
        else:
            per = delays if delays else (0, 0)
            dl = u.data("delays of " + name, sum((time_words(x) for x in per), []))
        text = u.text(name)
        e("        C_PARAM #%d" % KINDS[kind])
        e("        C_PARAM " + text)
        e("        C_PARAM " + sig[name].rec)
        e("        C_PARAM " + pm.T_SL)
        if ident:
            e("        C_PARAM " + sig[ins[0]].rec)
            e("        C_PARAM " + d["d6"])
            e("        C_PARAM " + dl)
            e("        C_PARAM " + d["m5"])
            e("        C_PARAM " + maps[5])
            e("        C_CALL_PROC @VitalIdent_init")
        elif tri:
            e("        C_PARAM " + sig[ins[0]].rec)
            e("        C_PARAM " + sig[ins[1]].rec)
            e("        C_PARAM " + d["d2"])
            e("        C_PARAM " + dl)
            e("        C_PARAM " + d["d6"])
            e("        C_PARAM " + el)
            e("        C_PARAM " + d["m5"])
            e("        C_PARAM " + maps[5])
            e("        C_CALL_PROC @vital_tristate_init")
        elif len(ins) == 1:
            e("        C_PARAM " + sig[ins[0]].rec)
            e("        C_PARAM " + d["d2"])
            e("        C_PARAM " + dl)
            e("        C_PARAM " + d["m4"])
            e("        C_PARAM " + maps[4])
            e("        C_CALL_PROC @vital_gate1_init")
        elif len(ins) <= 4:
            for i in ins:
                e("        C_PARAM " + sig[i].rec)
            for _ in ins:
                e("        C_PARAM " + d["d2"])
                e("        C_PARAM " + dl)
            e("        C_PARAM " + d["m4"])
            e("        C_PARAM " + maps[4])
            e("        C_CALL_PROC @vital_gate%d_init" % len(ins))
        else:
            # vital_gateN_init: the inputs as an array of signal records.
            k = len(ins)
            in_td = u.data("descriptor of the inputs of " + name, [0x00010001, 4 * k, 0, 0, k - 1, 0, k - 1, 0, 0, 0,
                                                                   0, d["enum"]])
            all_delays = u.data("delays of " + name, sum((time_words(x) for x in per * k), []))
            ds_td = u.data("descriptor of the delays of " + name, [0x00010001, 16 * k, 0, 0, 2 * k - 1, 0, 2 * k - 1,
                                                                   0, 0, 0, 0, d["time"]])
            for j, i in enumerate(ins):
                e("        ADD t%d, %s, #0" % (10 + j, sig[i].rec))
                e("        STORE4 m4[esi+%d], t%d/l" % (spare + 4 * j, 10 + j))
            e("        C_PARAM " + in_td)
            e("        C_PARAM &[esi+%d]" % spare)
            e("        C_PARAM " + ds_td)
            e("        C_PARAM " + all_delays)
            e("        C_PARAM " + d["m4"])
            e("        C_PARAM " + maps[4])
            e("        C_CALL_PROC @vital_gateN_init")
    pm.init_process(u, 40, 16, "reporter", 60, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    # The reporter: wait on every output; report each one with an event.
    outs = [g[0] for g in GATES]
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
    v = ["-- Written by make_vital_gates.py: do not edit by hand.",
         "-- The plain twin of vital_gates.s: the gates as concurrent assignments.",
         "library ieee;",
         "use ieee.std_logic_1164.all;",
         "entity vital_gates is end;",
         "architecture tb of vital_gates is",
         "  signal %s : std_logic := '0';" % ", ".join(n for n, _, _ in INPUTS),
         "  signal %s : std_logic;" % ", ".join(g[0] for g in GATES),
         "begin"]
    for n, _, wave in INPUTS:
        v.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (x, t) for t, x in wave)))
    for name, kind, ins, delays, plain in GATES:
        if name in TWIN_SPLIT:
            f, rise, fall = TWIN_SPLIT[name]
            v.append("  %s <= to_ux01(%s) after %d ns when to_ux01(%s) = '1' else to_ux01(%s) after %d ns;"
                     % (name, f, rise, f, f, fall))
        else:
            v.append("  %s <= %s;" % (name, plain))
    v.append("  reporter: process")
    v.append("  begin")
    v.append("    wait on %s;" % ", ".join(g[0] for g in GATES))
    for name, _, _, _, _ in GATES:
        v.append("    if %s'event then report \"%s=\" & std_logic'image(%s)(2); end if;" % (name, name, name))
    v.append("  end process;")
    v.append("end;")
    return v


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_gates.s", vital_gates)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")
    with open(os.path.join(out, "vital_gates.vhd"), "w") as f:
        f.write("\n".join(twin()) + "\n")


if __name__ == "__main__":
    main()
