#!/usr/bin/env python3
# Writes the units of the VITAL path-condition design in the test kit's
# text form:
#   twin_types.s     package twin_types (std_logic), as the port-map
#                    design's generator writes it
#   vital_paths.s    architecture tb of vital_paths: cells z := To_UX01(a)
#                    that also wake on c, with the default delays (tr01 7,
#                    tr10 9) and one path from a (tr01 2, tr10 3) whose
#                    condition c gives: an event path (c has an event in
#                    the delta of a's change: ea, eb), an edge path (c's
#                    last event rose from '0' or L to '1' or H: ga, gb) and
#                    a compare path (c = '1': ca, cb), a path whose
#                    condition is the expression c = '1' (initVitalExprPath:
#                    xa, xb; initVitalFuncPath: fa, fb), a path whose
#                    condition is the constant TRUE (initVitalConstantPath:
#                    ka, kb), and cells z := a and c and a node '1' whose
#                    inputs are one vector of elements (a, none, c) and
#                    whose node comes from a vector of nodes
#                    (init_vital_vector_sig, init_vital_vector_node) with
#                    that constant path (va, vb), each in table form
#                    (the "a" cells) and in byte code (the "b" cells);
#                    the same cells through the plain routines, a process
#                    over a and c calling VitalPathDelay01 with the path's
#                    condition written out: c'EVENT (ep), a rise of c by
#                    its last value (gp), c = '1' (cp), TRUE (kp), TRUE over
#                    To_UX01(a and c) (vp); a reporter of
#                    every output
#   ieee_twin.vhd    the twin over the IEEE VITAL packages: the conditions
#                    written out in VHDL, VitalPathDelay01 with the default
#                    delay taken when no path's condition holds
# The expected reports are GHDL's run of the twin (ieee_twin.sh --write).
#   make_vital_paths.py [DIRECTORY]   (default: the script's directory)
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "kernel", "tarok", "port_map"))
import make_port_map as pm  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "kit"))
import vital_accel_encode as va  # noqa: E402

SL = pm.SL_CODE
STD = pm.STD
STOP = 120
# a changes every 10 ns (longer than the longest delay); c with it, alone,
# through weak levels and X.
INPUTS = [
    ("a", 10, [(10, "1"), (20, "0"), (30, "1"), (40, "0"), (50, "H"), (60, "L"), (70, "1"), (80, "0"), (90, "X"),
               (100, "1"), (110, "0")]),
    ("c", 11, [(10, "1"), (25, "0"), (30, "1"), (35, "H"), (50, "L"), (55, "1"), (70, "0"), (75, "X"), (90, "1"),
               (100, "0"), (105, "1")]),
]
# name, line, path kind, super-optimisation
CELLS = [("ea", 20, "event", 1), ("eb", 21, "event", 0), ("ga", 22, "edge", 1), ("gb", 23, "edge", 0),
         ("ca", 24, "compare", 1), ("cb", 25, "compare", 0), ("xa", 26, "expr", 1), ("xb", 27, "expr", 0),
         ("fa", 28, "func", 1), ("fb", 29, "func", 0), ("ka", 33, "const", 1), ("kb", 34, "const", 0),
         ("va", 36, "vector", 1), ("vb", 37, "vector", 0)]
# The plain cells: name, line, the condition they compute.
PLAIN = [("ep", 30, "event"), ("gp", 31, "edge"), ("cp", 32, "compare"), ("kp", 35, "const"), ("vp", 38, "vector")]
DEFAULT = (7, 9)
PATH = (2, 3)


def time_words(ns):
    return [ns & 0xFFFFFFFF, (ns >> 32) & 0xFFFFFFFF]


def std_and(x, y):
    x, y = x01(x), x01(y)
    if x == "0" or y == "0":
        return "0"
    return "1" if x == y == "1" else "X"


def x01(c):
    return {"0": "0", "L": "0", "1": "1", "H": "1"}.get(c, "X")


def vital_paths():
    u = pm.Unit()
    lines = ["; Written by make_vital_paths.py: do not edit by hand.",
             "; Architecture tb of vital_paths: outputs with event, edge and",
             "; compare paths and condition expressions in table and byte-code form."]
    pm.header(lines, "A vital_paths tb", 4601, source="vital_paths.vhd")
    names = [n for n, _, _ in INPUTS] + [c[0] for c in CELLS] + [p[0] for p in PLAIN]
    line_of = {n: line for n, line, _ in INPUTS}
    line_of.update({c[0]: c[1] for c in CELLS + PLAIN})
    sig = {n: pm.Sig(n, "sl", 20 * i, line_of[n]) for i, n in enumerate(names)}
    enum = u.data("character element", [0x00010003, 1, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0])
    time = u.data("time element", [0x00010009, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])
    d2 = u.data("VitalDelayType01 descriptor", [0x00010001, 16, 0, 0, 1, 0, 1, 0, 0, 0, 0, time])
    default = u.data("default delays (tr01 %d, tr10 %d)" % DEFAULT, time_words(DEFAULT[0]) + time_words(DEFAULT[1]))
    path = u.data("path delays (tr01 %d, tr10 %d)" % PATH, time_words(PATH[0]) + time_words(PATH[1]))
    # The edge table, indexed by old value x 9 + new value: rising from '0'
    # or L to '1' or H.
    rising = [1 if x01(STD[i // 9]) == "0" and x01(STD[i % 9]) == "1" else 0 for i in range(81)]
    edge = u.data("edge table (rising)", [("bytes", rising)])
    c_high = u.data("expression: slot 2 = '1'", [("bytes", va.expression("s2 '1' = return"))])
    and_ux01 = u.data("a and c by a x 9 + c", [("bytes", [SL[std_and(STD[i // 9], STD[i % 9])] for i in range(81)])])
    vec3 = u.data("descriptor of three std_logic elements (0 to 2)", [0x00010001, 3, 0, 0, 2, 0, 2, 0, 0, 0, 0, enum])
    vec2 = u.data("descriptor of two std_logic elements (0 to 1)", [0x00010001, 2, 0, 0, 1, 0, 1, 0, 0, 0, 0, enum])
    nodes = u.data("node values ('1', '0')", [("bytes", [SL["1"], SL["0"]])])
    ux01 = u.data("To_UX01 by value", [("bytes", [SL[{"Z": "X", "W": "X", "L": "0", "H": "1", "-": "X"}.get(v, v)]
                                                  for v in STD])])
    paths_td = u.data("descriptor of one path", [0x00010001, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 u.data("VitalPathType01 element",
                                                        [0x00010002, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])])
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
    # After the signals' words, the vector input's element records.
    elements = 20 * len(names)
    e("        C_PARAM #%d" % (elements + 12))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for n in names:
        pm.create_signal(u, sig[n], [("bytes", [SL["0"] if n in "ac" else SL["U"]])], 0)
        # The record is in t1 until its last use (t1/l): the element
        # stores go just after the record's own.
        at = {"a": [elements, elements + 4], "c": [elements + 8]}.get(n, [])
        k = u.code.index("        STORE4 %s, t1" % sig[n].rec, len(u.code) - 12) + 1
        u.code[k:k] = ["        STORE4 m4[esi+%d], t1" % w for w in at]
    pm.init_process(u, 20, 16 + 4 * len(INPUTS), "stimulus", 15, False)
    for i, (n, _, _) in enumerate(INPUTS):
        pm.create_driver(u, sig[n], 4 * i, SL["0"])
    # The cells. Slots: z 0; a 1, c 2 (read by no function but the
    # vector cells': it only wakes the cell); the vector cells' node 3.
    for n, line, kind, superopt in CELLS:
        slot = u.data("descriptor slot of " + n, [0])
        td, chars = string(n)
        vector = kind == "vector"
        e("        LINE #%d" % line)
        for word in ["#0", "#0"] + va.process_words(slot, 1, 2, 4 if vector else 3, 1, 1, 0, superopt):
            e("        C_PARAM " + (word if isinstance(word, str) else "#%d" % word))
        e("        C_CALL_PROC @initVitalProcess")
        for word in va.function_words("and3", [1, 2, 3], [0]) if vector else va.function_words("buf", [1], [0]):
            e("        C_PARAM #%d" % word)
        e("        C_CALL_PROC @initVitalFunction")
        if vector:
            for word in (vec3, "&[esi+%d]" % elements, "#0 ; not passive", "#1", "#-1", "#2"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @init_vital_vector_sig")
            for word in (vec2, nodes, "#3", "#-1"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @init_vital_vector_node")
        else:
            for k, s_ in enumerate("ac"):
                e("        C_PARAM #%d" % (k + 1))
                e("        C_PARAM " + sig[s_].rec)
                e("        C_PARAM #0")
                e("        C_CALL_PROC @init_vital_sig")
        for word in ("#1 ; two delays", sig[n].rec, "#%d" % SL["U"], td, chars, "#0 ; position", "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#1 ; paths", "#0", "#0", d2, default, "#0", d2, path, "#0"):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
        e("        C_PARAM " + sig["a"].rec)
        if kind == "event":
            e("        C_PARAM " + sig["c"].rec)
            e("        C_CALL_PROC @initVitalEventPath")
        elif kind == "const" or kind == "vector":
            e("        C_PARAM #1 ; TRUE")
            e("        C_CALL_PROC @initVitalConstantPath")
        elif kind == "edge":
            e("        C_PARAM #9 ; the element type's values")
            e("        C_PARAM " + edge)
            e("        C_PARAM " + sig["c"].rec)
            e("        C_CALL_PROC @initVitalEdgePath")
        elif kind == "compare":
            e("        C_PARAM #%d" % SL["1"])
            e("        C_PARAM " + sig["c"].rec)
            e("        C_CALL_PROC @initVitalComparePath")
        else:
            e("        C_PARAM " + c_high)
            e("        C_CALL_PROC @%s" % ("initVitalExprPath" if kind == "expr" else "initVitalFuncPath"))
        e("        C_CALL_PROC @initVitalDone")
    # The plain cells' frames: 0 the driver, 4 the glitch data, 24 the
    # path record (InputChangeTime, PathCondition, PathDelay).
    for k, (n, line, _) in enumerate(PLAIN):
        pm.init_process(u, 40 + 4 * k, 64, "plain_" + n, line, True)
        for s_ in "ac":
            pm.sensitize(u, sig[s_])
        pm.create_driver(u, sig[n], 0, SL["U"])
    for i, n in enumerate(names[2:]):
        pm.init_process(u, 100 + 4 * i, 16, "reporter_" + n, 60 + i, False)
    e("        RETURN")

    def stimulus():
        for i, (n, line, wave) in enumerate(INPUTS):
            e("        LINE #%d" % line)
            for t, v in wave:
                pm.drive_scalar(u, sig[n], "m4[edi+%d]" % (4 * i), "#%d" % SL[v], "%dns" % t, "#1", "0ns")

    pm.once(u, 20, "stimulus: the inputs' transport waveforms", stimulus)

    def plain(n, line, kind):
        def body():
            e("        LINE #%d" % line)
            # InputChangeTime := a'LAST_EVENT
            e("        C_PARAM " + sig["a"].rec)
            e("        C_CALL @tick_last_event, t1/w")
            e("        STORE8 m8[edi+24], t1/lw")
            if kind == "event":
                e("        C_PARAM " + sig["c"].rec)
                e("        C_CALL @tick_event, t2")
                e("        STORE1 m1[edi+32], t2/l")
            elif kind == "edge":
                # edge(c'LAST_VALUE, c): c's last event rose.
                e("        C_PARAM " + sig["c"].rec)
                e("        C_CALL @tick_last_value, t2")
                e("        INT_SHIFT_LEFT t3, t2, #3")
                e("        ADD t4, t3/l, t2/l")
                e("        LOADVAL1 t5, " + sig["c"].val)
                e("        ADD t6, t4/l, t5/l")
                e("        LOADINDX_1 t7, %s, t6/l" % edge)
                e("        STORE1 m1[edi+32], t7/l")
            elif kind == "const" or kind == "vector":
                e("        STORE1 m1[edi+32], #1")
            else:
                e("        LOADVAL1 t2, " + sig["c"].val)
                e("        EQ t3, t2/l, #%d" % SL["1"])
                e("        STORE1 m1[edi+32], t3/l")
            for k, ns in enumerate(PATH):
                e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
            e("        LOADVAL1 t8, " + sig["a"].val)
            if kind == "vector":
                # To_UX01(a and c): the table at a x 9 + c.
                e("        INT_SHIFT_LEFT t10, t8, #3")
                e("        ADD t11, t10/l, t8/l")
                e("        LOADVAL1 t12, " + sig["c"].val)
                e("        ADD t13, t11/l, t12/l")
                e("        LOADINDX_1 t9, %s, t13/l" % and_ux01)
            else:
                e("        LOADINDX_1 t9, %s, t8/l" % ux01)
            td, chars = string(n)
            for word in ("m4[edi+0]", "&[edi+4]", td, chars, "t9/l", paths_td, "&[edi+24]", d2, default,
                         "#0                       ; OnEvent", "#1", "#1", "#1                       ; warning",
                         "#1                       ; IgnoreDefaultDelay"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @VitalPathDelay01")
        return body

    for k, (n, line, kind) in enumerate(PLAIN):
        pm.concurrent(u, 40 + 4 * k, "plain_%s: VitalPathDelay01(%s, To_UX01(a), the path from a while %s)"
                      % (n, n, kind), plain(n, line, kind))
    for i, n in enumerate(names[2:]):
        pm.reporter(u, 100 + 4 * i, sig[n], n, 60 + i)
    return lines + u.lines()


def ieee_twin():
    outs = [c[0] for c in CELLS] + [p[0] for p in PLAIN]
    out = ["-- Written by make_vital_paths.py: do not edit by hand.",
           "-- The twin of vital_paths.s over the IEEE VITAL packages.",
           "library ieee;",
           "use ieee.std_logic_1164.all;",
           "use ieee.vital_timing.all;",
           "entity vital_paths is end;",
           "architecture tb of vital_paths is",
           "  signal a, c : std_logic := '0';",
           "  signal %s : std_logic := 'U';" % ", ".join(outs),
           "begin"]
    for n, _, wave in INPUTS:
        out.append("  %s <= transport %s;" % (n, ", ".join("'%s' after %d ns" % (v, t) for t, v in wave)))
    conditions = {
        "event": "c'event",
        "edge": "rose",
        "compare": "c = '1'",
        "expr": "c = '1'",
        "func": "c = '1'",
        "const": "TRUE",
        "vector": "TRUE",
    }
    for n, kind in [(c[0], c[2]) for c in CELLS] + [(p[0], p[2]) for p in PLAIN]:
        out += ["  p_%s : process (a, c)" % n,
                "    variable gd : VitalGlitchDataType;",
                "    variable rose : boolean := false;",
                "  begin"]
        if kind == "edge":
            out.append("    if c'event then rose := To_X01(c'last_value) = '0' and To_X01(c) = '1'; end if;")
        out += ["    VitalPathDelay01(%s, gd, \"%s\", To_UX01(%s)," % (n, n, "a and c" if kind == "vector" else "a"),
                "                     (0 => (a'last_event, (%d ns, %d ns), %s)), (%d ns, %d ns),"
                % (PATH + (conditions[kind],) + DEFAULT),
                "                     OnEvent, TRUE, TRUE, WARNING, IgnoreDefaultDelay => TRUE);",
                "  end process;",
                "  r_%s : process (%s) begin if now > 0 ns then report \"%s=\" & std_logic'image(%s)(2); "
                "end if; end process;" % (n, n, n, n)]
    out.append("end;")
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    for name, make in (("twin_types.s", pm.twin_types), ("vital_paths.s", vital_paths),
                       ("ieee_twin.vhd", ieee_twin)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
