#!/usr/bin/env python3
# One combinational VITAL cell description written as two kit forms, for
# the test kit's design generators: the accelerated set-up (initVitalProcess,
# a function per operation, the inputs, initVitalPathDelay, initVitalDone)
# and a process through the plain routines (VitalAND ... VitalXNOR on the
# operand pairs, then VitalPathDelay01), plus the process of its twin over
# the IEEE VITAL packages.
# A cell: name, its tree of two-input operations over input names, e.g.
# ("or", ("and", "a", "b"), "c"), and its delays (tr01, tr10), OnEvent.
import vital_accel_encode as va

OPS = ("and", "or", "xor", "nand", "nor", "xnor")
PLAIN = {"and": "VitalAND", "or": "VitalOR", "xor": "VitalXOR", "nand": "VitalNAND", "nor": "VitalNOR",
         "xnor": "VitalXNOR"}
IEEE = {"and": "VitalAND2", "or": "VitalOR2", "xor": "VitalXOR2", "nand": "VitalNAND2", "nor": "VitalNOR2",
        "xnor": "VitalXNOR2"}


def nodes(tree):
    """The operations in evaluation order (children before parents)."""
    out = []

    def walk(t):
        if isinstance(t, tuple):
            walk(t[1])
            walk(t[2])
            out.append(t)
    walk(tree)
    return out


def leaves(tree):
    names = []

    def walk(t):
        if isinstance(t, tuple):
            walk(t[1])
            walk(t[2])
        elif t not in names:
            names.append(t)
    walk(tree)
    return names


def text(tree):
    if isinstance(tree, tuple):
        return "%s(%s, %s)" % (tree[0], text(tree[1]), text(tree[2]))
    return tree


class Cell:
    def __init__(self, name, tree, delays):
        self.name, self.tree, self.delays = name, tree, delays
        self.inputs = leaves(tree)
        self.ops = nodes(tree)


def accelerated(u, cell, output, sig, slot, superopt, name_words, d2, delays, line):
    """The set-up calls of one instance; output the signal's name, name_words
    its (descriptor, characters). Slots: the output 0, the inputs 1..n, one
    slot per inner operation after them (the root writes the output)."""
    e = u.emit
    n = len(cell.inputs)
    position = {x: 1 + i for i, x in enumerate(cell.inputs)}
    temps = {}
    for k, node in enumerate(cell.ops):
        temps[id(node)] = 0 if node is cell.ops[-1] else 1 + n + k
    slots = 1 + n + len(cell.ops)
    e("        LINE #%d" % line)
    for word in ["#0", "#0"] + va.process_words(slot, 1, n, slots, 1, len(cell.ops), 0, superopt):
        e("        C_PARAM " + (word if isinstance(word, str) else "#%d" % word))
    e("        C_CALL_PROC @initVitalProcess")

    def pos(t):
        return temps[id(t)] if isinstance(t, tuple) else position[t]
    # Registered last, run first: the root first, the leaves' operations last.
    for node in reversed(cell.ops):
        for word in va.function_words(node[0] + "2", [pos(node[1]), pos(node[2])], [pos(node)]):
            e("        C_PARAM #%d" % word)
        e("        C_CALL_PROC @initVitalFunction")
    for x in cell.inputs:
        e("        C_PARAM #%d" % position[x])
        e("        C_PARAM " + sig[x].rec)
        e("        C_PARAM #0")
        e("        C_CALL_PROC @init_vital_sig")
    td, chars = name_words
    for word in ("#1 ; two delays", sig[output].rec, "#0 ; U", td, chars, "#0 ; position", "#0 ; OnEvent",
                 "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
        e("        C_PARAM " + word)
    e("        C_CALL_PROC @initVitalPathDelay")
    e("        C_CALL_PROC @initVitalDone")


def plain_frame(cell):
    """Bytes of the plain process's frame: the driver (0), the glitch data
    (4, 20 bytes), the path record (24, 32 bytes), a pair per operation."""
    return 56 + 2 * len(cell.ops) + 2


def plain_body(u, cell, sig, name_words, pair, paths_td, d2, delays, line):
    """The body of the plain process, its driver at frame word 0."""
    e = u.emit
    e("        LINE #%d" % line)
    e("        STORE8 m8[edi+24], 0ns")
    e("        STORE1 m1[edi+32], #1")
    for k, ns in enumerate(cell.delays):
        e("        STORE8 m8[edi+%d], %dns" % (40 + 8 * k, ns))
    reg = {}
    next_reg = [1]

    def fresh():
        r = next_reg[0]
        next_reg[0] += 1
        return "t%d" % r
    for k, node in enumerate(cell.ops):
        base = 56 + 2 * k
        for i, operand in enumerate(node[1:]):
            if isinstance(operand, tuple):
                r = reg[id(operand)]
            else:
                r = fresh()
                e("        LOADVAL1 %s, %s" % (r, sig[operand].val))
            e("        STORE1 m1[edi+%d], %s/l" % (base + i, r))
        e("        C_PARAM " + pair)
        e("        C_PARAM &[edi+%d]" % base)
        e("        C_PARAM #0")
        e("        C_PARAM #0")
        r = fresh()
        e("        C_CALL @%s, %s" % (PLAIN[node[0]], r))
        reg[id(node)] = r
    td, chars = name_words
    root = reg[id(cell.ops[-1])]
    for word in ("m4[edi+0]", "&[edi+4]", td, chars, root + "/l", paths_td, "&[edi+24]", d2, delays,
                 "#0                       ; OnEvent", "#1", "#1", "#1                       ; warning", "#0"):
        e("        C_PARAM " + word)
    e("        C_CALL_PROC @VitalPathDelay01")


def ieee_expression(tree):
    if isinstance(tree, tuple):
        return "%s(%s, %s)" % (IEEE[tree[0]], ieee_expression(tree[1]), ieee_expression(tree[2]))
    return tree


def ieee_process(cell, output):
    """The twin's process of one output."""
    d = tuple(cell.delays)
    return ["  p_%s : process (%s)" % (output, ", ".join(cell.inputs)),
            "    variable gd : VitalGlitchDataType;",
            "  begin",
            "    VitalPathDelay01(%s, gd, \"%s\", %s," % (output, output, ieee_expression(cell.tree)),
            "                     (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns)," % (d + d),
            "                     OnEvent, TRUE, TRUE, WARNING);",
            "  end process;"]
