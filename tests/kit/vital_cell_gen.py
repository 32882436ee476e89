#!/usr/bin/env python3
# One combinational VITAL cell description written as two kit forms, for
# the test kit's design generators: the accelerated set-up (initVitalProcess,
# a function per operation, the inputs, initVitalPathDelay, initVitalDone)
# and a process through the plain routines (VitalAND ... VitalXNOR on the
# operand pairs, then VitalPathDelay01), plus the process of its twin over
# the IEEE VITAL packages.
# A cell: name, its tree of two-input operations over input names, e.g.
# ("or", ("and", "a", "b"), "c"), its delays (tr01, tr10), OnEvent, and
# optionally a setup/hold check: (test, reference, the VITAL limits
# SetupHigh, SetupLow, HoldHigh, HoldLow in ns) against the reference's
# rising edge, its header the output's name and ".sh:". The limits go into
# the accelerated slots by meaning: the slots are by the test's new value,
# so HoldHigh (a '1' held after the edge) is the test '0' hold limit.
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
    def __init__(self, name, tree, delays, check=None):
        self.name, self.tree, self.delays, self.check = name, tree, delays, check
        self.inputs = leaves(tree)
        if check:
            self.inputs += [x for x in check[:2] if x not in self.inputs]
        self.ops = nodes(tree)


def accelerated(u, cell, output, sig, slot, superopt, name_words, d2, delays, line, strings=None):
    """The set-up calls of one instance; output the signal's name, name_words
    its (descriptor, characters), strings(text) the same for any text.
    Slots: the output 0, the inputs 1..n, one slot per inner operation
    after them (the root writes the output), then the check's result."""
    e = u.emit
    n = len(cell.inputs)
    position = {x: 1 + i for i, x in enumerate(cell.inputs)}
    temps = {}
    for k, node in enumerate(cell.ops):
        temps[id(node)] = 0 if node is cell.ops[-1] else 1 + n + k
    slots = 1 + n + len(cell.ops) + (1 if cell.check else 0)
    e("        LINE #%d" % line)
    for word in ["#0", "#0"] + va.process_words(slot, 1, n, slots, 1, len(cell.ops), 1 if cell.check else 0,
                                                superopt):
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
    if cell.check:
        test, ref, sh, sl, hh, hl = cell.check
        e("        C_PARAM #%d ; the check's result" % (slots - 1))
        for x in (test, ref):
            e("        C_PARAM " + sig[x].rec)
            e("        C_PARAM " + strings(x)[0])
            e("        C_PARAM " + strings(x)[1])
            e("        C_PARAM 0ns")
        # Setup for test '1', for test '0'; hold for test '0', for test '1'.
        for limit in (sh, sl, hh, hl):
            e("        C_PARAM %dns" % limit)
        e("        C_PARAM #0 ; no condition")
        e("        C_PARAM #1")
        e("        C_PARAM #0 ; '/'")
        header = strings(output + ".sh:")
        e("        C_PARAM " + header[0])
        e("        C_PARAM " + header[1])
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2 ; error")
        e("        C_CALL_PROC @initVitalSetupHoldCheck")
    td, chars = name_words
    for word in ("#1 ; two delays", sig[output].rec, "#0 ; U", td, chars, "#0 ; position", "#0 ; OnEvent",
                 "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0", d2, delays, "#0"):
        e("        C_PARAM " + word)
    e("        C_CALL_PROC @initVitalPathDelay")
    e("        C_CALL_PROC @initVitalDone")


def plain_frame(cell):
    """Bytes of the plain process's frame: the driver (0), the glitch data
    (4, 20 bytes), the path record (24, 32 bytes), a pair per operation,
    then for a check its timing data (44 bytes) and violation."""
    return check_base(cell) + 48 if cell.check else 56 + 2 * len(cell.ops) + 2


def check_base(cell):
    return (56 + 2 * len(cell.ops) + 3) // 4 * 4


def plain_body(u, cell, sig, name_words, pair, paths_td, d2, delays, line, strings=None, output=None):
    """The body of the plain process, its driver at frame word 0."""
    e = u.emit
    e("        LINE #%d" % line)
    if cell.check:
        test, ref, sh, sl, hh, hl = cell.check
        base = check_base(cell)
        e("        C_PARAM &[edi+%d]" % (base + 44))
        e("        C_PARAM &[edi+%d]" % base)
        for x in (test, ref):
            e("        C_PARAM " + sig[x].rec)
            e("        C_PARAM " + strings(x)[0])
            e("        C_PARAM " + strings(x)[1])
            e("        C_PARAM 0ns")
        for limit in (sh, sl, hh, hl):
            e("        C_PARAM %dns" % limit)
        e("        C_PARAM #1 ; enabled")
        e("        C_PARAM #0 ; '/'")
        header = strings(output + ".sh:")
        e("        C_PARAM " + header[0])
        e("        C_PARAM " + header[1])
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2 ; error")
        e("        C_CALL_PROC @VitalSetupHoldCheck_95")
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
    check = []
    if cell.check:
        test, ref, sh, sl, hh, hl = cell.check
        check = ["    VitalSetupHoldCheck(v, td, %s, \"%s\", 0 ns, %s, \"%s\", 0 ns, %d ns, %d ns, %d ns, %d ns,"
                 % (test, test, ref, ref, sh, sl, hh, hl),
                 "                        TRUE, '/', \"%s.sh:\", TRUE, TRUE, ERROR);" % output]
    variables = ["    variable v : X01;", "    variable td : VitalTimingDataType;"] if cell.check else []
    return ["  p_%s : process (%s)" % (output, ", ".join(cell.inputs)),
            "    variable gd : VitalGlitchDataType;"] + variables + ["  begin"] + check + [
            "    VitalPathDelay01(%s, gd, \"%s\", %s," % (output, output, ieee_expression(cell.tree)),
            "                     (0 => (0 ns, (%d ns, %d ns), TRUE)), (%d ns, %d ns)," % (d + d),
            "                     OnEvent, TRUE, TRUE, WARNING);",
            "  end process;"]
