#!/usr/bin/env python3
# One VITAL cell description written as two kit forms, for the test kit's
# design generators: the accelerated set-up (initVitalProcess, the
# functions or the table, the inputs, the checks, initVitalPathDelay,
# initVitalDone) and a process through the plain routines (VitalAND ...
# VitalXNOR on the operand pairs, VitalStateTable or VitalTruthTable, the
# VITAL-95 checks, then VitalPathDelay, VitalPathDelay01 or
# VitalPathDelay01Z), plus the process of its twin over the IEEE VITAL
# packages.
# A Cell: name, its tree of two-input operations over input names, e.g.
# ("or", ("and", "a", "b"), "c"), its delays (one; tr01, tr10; or the six
# of VitalDelayType01Z), OnEvent, and optionally a setup/hold check:
# (test, reference, the VITAL limits SetupHigh, SetupLow, HoldHigh,
# HoldLow in ns) against the reference's rising edge, its header the
# output's name and ".sh:". The limits go into the accelerated slots by
# meaning: the slots are by the test's new value, so HoldHigh (a '1' held
# after the edge) is the test '0' hold limit.
# A cell may instead hold a list of checks (Check: setup/hold,
# recovery/removal, period/pulse, each with delays and a condition; a leaf
# "%j" of the tree reads check j's violation; headers ".sh:", ".rr:",
# ".pp:"). A TableCell is a state table over its inputs (VitalStateTable:
# one or two outputs, state columns up to the outputs' count, or none),
# or a truth table, accelerated through initVitalTable. A Wire is one
# wire-delay process (VitalWireDelay of one, two or six delays, or
# VitalSignalDelay), accelerated inside a block and through the plain
# routines.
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


# The table symbols' codes (VitalTableSymbolType's order) and the
# reference edges by code.
SYMBOLS = "/\\PNrfpnRF^vEAD*X01-BZS"
EDGES = {"/": 0, "\\": 1}


class Check:
    """One timing check of a cell. kind "sh": limits (SetupHigh, SetupLow,
    HoldHigh, HoldLow); "rr": (Recovery, Removal), active_low; "pp": test
    only, limits (Period, PulseWidthHigh, PulseWidthLow). edge: the
    reference's transition, "/" or "\\"."""

    def __init__(self, kind, test, ref, limits, edge="/", active_low=True, delays=(0, 0), condition=None):
        self.kind, self.test, self.ref, self.limits = kind, test, ref, tuple(limits)
        self.edge, self.active_low = edge, active_low
        self.delays = tuple(delays)     # the test's and the reference's, ns
        # None, or (terms, joiner): terms (signal, "=" or "/=", level
        # letter), joined by "and" or "or".
        self.condition = condition

    def signals(self):
        return [self.test] if self.kind == "pp" else [self.test, self.ref]

    def condition_signals(self):
        return [t[0] for t in self.condition[0]] if self.condition else []


class Cell:
    def __init__(self, name, tree, delays, check=None, checks=()):
        self.name, self.tree, self.delays, self.check = name, tree, delays, check
        self.checks = list(checks)
        if check:
            self.checks.insert(0, Check("sh", check[0], check[1], check[2:]))
        self.inputs = [x for x in leaves(tree) if not x.startswith("%")]
        for c in self.checks:
            self.inputs += [x for x in c.signals() + c.condition_signals() if x not in self.inputs]
        self.ops = nodes(tree)
        self.table, self.outputs = None, 1


class TableCell:
    """A state table over inputs: rows of symbols (inputs, then the state
    columns (states, at most outputs), then the outputs, one or two: the
    second's signal the first's name and "y"), the outputs' delays; with
    truth, a truth table (VitalTruthTable: inputs and the output)."""

    def __init__(self, name, inputs, rows, states, delays, checks=(), truth=False, outputs=1):
        self.name, self.rows, self.states, self.delays = name, rows, states, delays
        self.truth, self.outputs = truth, outputs
        self.table = True
        self.tree, self.ops, self.check = None, [], None
        self.table_inputs = list(inputs)
        self.checks = list(checks)
        self.inputs = list(inputs)
        for c in self.checks:
            self.inputs += [x for x in c.signals() + c.condition_signals() if x not in self.inputs]


class Wire:
    """kind "wire" (one delay, two delays tr01/tr10, or six tr01 ... trz0)
    or "signal" (one delay) from the signal source."""

    def __init__(self, name, source, kind, delays):
        self.name, self.source, self.kind, self.delays = name, source, kind, list(delays)


def header_of(output, check):
    return "%s.%s:" % (output, check.kind)


def output_names(cell, output):
    return [output] + ([output + "y"] if getattr(cell, "outputs", 1) == 2 else [])


def accelerated(u, cell, output, sig, slot, superopt, name_words, d2, delays, line, strings=None):
    """The set-up calls of one instance; output the signal's name, name_words
    its (descriptor, characters), strings(text) the same for any text.
    Slots: the outputs 0 (and 1), then the inputs, for a tree one slot per
    inner operation after them (the root writes the output), then the
    checks' results; a state table's previous values follow all of them."""
    e = u.emit
    n = len(cell.inputs)
    outs = output_names(cell, output)
    o = len(outs)
    position = {x: o + i for i, x in enumerate(cell.inputs)}
    temps = {}
    for k, node in enumerate(cell.ops):
        temps[id(node)] = 0 if node is cell.ops[-1] else o + n + k
    results = o + n + len(cell.ops)
    slots = results + len(cell.checks)
    functions = 1 if cell.table else len(cell.ops)
    previous = len(cell.table_inputs) if cell.table and not cell.truth else 0
    e("        LINE #%d" % line)
    for word in ["#0", "#0"] + va.process_words(slot, o, n, slots, o, functions, len(cell.checks), superopt,
                                                previous=previous):
        e("        C_PARAM " + (word if isinstance(word, str) else "#%d" % word))
    e("        C_CALL_PROC @initVitalProcess")

    def pos(t):
        if isinstance(t, tuple):
            return temps[id(t)]
        return results + int(t[1:]) if t.startswith("%") else position[t]
    if cell.table:
        labels = cell.labels
        for word in ("#0 ; truth table" if cell.truth else "#1 ; state table", "#%d" % o,
                     "#%d" % len(cell.table_inputs), "#%d ; state columns" % cell.states, labels["td"],
                     labels["bytes"]):
            e("        C_PARAM " + word)
        for x in cell.table_inputs:
            e("        C_PARAM #%d" % position[x])
        for k in range(o):
            e("        C_PARAM #%d" % k)
        e("        C_CALL_PROC @initVitalTable")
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
    # Check slots fill counting down too: registered last, run first.
    for j, c in reversed(list(enumerate(cell.checks))):
        e("        C_PARAM #%d ; the check's result" % (results + j))
        for x, delay in zip(c.signals(), c.delays):
            e("        C_PARAM " + sig[x].rec)
            e("        C_PARAM " + strings(x)[0])
            e("        C_PARAM " + strings(x)[1])
            e("        C_PARAM %dns" % delay)
        if c.condition:
            text = condition_text(c, position)
            condition = [u.data("expression: " + text, [("bytes", va.expression(text))]) + " ; condition", "#0"]
        else:
            condition = ["#0 ; no condition", "#1"]
        if c.kind == "sh":
            # Setup for test '1', for test '0'; hold for test '0', for test '1'.
            for limit in c.limits:
                e("        C_PARAM %dns" % limit)
            for word in condition:
                e("        C_PARAM " + word)
            e("        C_PARAM " + edge_word(c.edge))
        elif c.kind == "rr":
            for limit in c.limits:
                e("        C_PARAM %dns" % limit)
            for word in condition:
                e("        C_PARAM " + word)
            e("        C_PARAM #%d ; active %s" % (1 if c.active_low else 0, "low" if c.active_low else "high"))
            e("        C_PARAM " + edge_word(c.edge))
        else:
            # The period, then the low and the high pulse limits.
            for limit in (c.limits[0], c.limits[2], c.limits[1]):
                e("        C_PARAM %dns" % limit)
            for word in condition:
                e("        C_PARAM " + word)
        header = strings(header_of(output, c))
        e("        C_PARAM " + header[0])
        e("        C_PARAM " + header[1])
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2 ; error")
        e("        C_CALL_PROC @" + {"sh": "initVitalSetupHoldCheck", "rr": "initVitalRecoveryRemovalCheck",
                                     "pp": "initVitalPeriodPulseCheck"}[c.kind])
    for k in reversed(range(o)):
        td, chars = name_words if k == 0 else strings(outs[k])
        form = ("#0 ; one delay", "#1 ; two delays", "#2 ; six delays")[delay_form(cell)]
        for word in [form, sig[outs[k]].rec, "#0 ; U", td, chars, "#%d ; position" % k, "#0 ; OnEvent",
                     "#1", "#1", "#1 ; warning", "#0 ; paths", "#0", "#0"] + delay_words(cell, d2, delays):
            e("        C_PARAM " + word)
        e("        C_CALL_PROC @initVitalPathDelay")
    e("        C_CALL_PROC @initVitalDone")


def condition_text(c, position):
    """A check condition as expression text over the value slots."""
    terms, joiner = c.condition
    out = ["s%d '%s' %s" % (position[x], v, op) for x, op, v in terms]
    return " ".join(out) + (" l" + joiner) * (len(terms) - 1) + " return"


def edge_word(edge):
    return "#%d ; '%s'" % (EDGES[edge], edge)


def vector_desc(u, n, enum):
    return u.data("std_logic_vector(0 to %d) descriptor" % (n - 1),
                  [0x00010001, n, 0, 0, n - 1, 0, n - 1, 0, 0, 0, 0, enum])


def table_data(u, cell, enum):
    """The state table's descriptors and symbols (cell.labels), the
    vector descriptors its plain call takes."""
    width = len(cell.rows[0])
    row_td = u.data("%s table row descriptor" % cell.name,
                    [0x00010001, width, 0, 0, width - 1, 0, width - 1, 0, 0, 0, 0, enum])
    rows = len(cell.rows)
    td = u.data("%s table descriptor" % cell.name, [0x00010001, width * rows, 0, 0, rows - 1, 0, rows - 1, 0, 0, 0,
                                                    0, row_td])
    data = u.data("%s table: %s" % (cell.name, " ".join(cell.rows)),
                  [("bytes", [SYMBOLS.index(c) for r in cell.rows for c in r])])
    n = len(cell.table_inputs)
    cell.labels = {"td": td, "bytes": data, "inputs": vector_desc(u, n, enum),
                   "one": vector_desc(u, getattr(cell, "outputs", 1), enum)}
    return cell.labels


def delay_form(cell):
    """The output's delay form by its delays: one (VitalPathDelay), two
    (VitalPathDelay01) or six (VitalPathDelay01Z)."""
    return {1: 0, 2: 1, 6: 2}[len(cell.delays)]


def path_end(cell):
    """The end of the plain frame's path record at 24 (VitalPathType 24
    bytes, VitalPathType01 32, VitalPathType01Z 64)."""
    return 24 + (24, 32, 64)[delay_form(cell)]


def path_record(u, at, form, delays):
    """Stores the one path record's words at frame offset at: input change
    time 0, condition TRUE, the delays."""
    u.emit("        STORE8 m8[edi+%d], 0ns" % at)
    if form == 0:
        u.emit("        STORE8 m8[edi+%d], %dns" % (at + 8, delays[0]))
        u.emit("        STORE1 m1[edi+%d], #1" % (at + 16))
        return
    u.emit("        STORE1 m1[edi+%d], #1" % (at + 8))
    for k, ns in enumerate(delays):
        u.emit("        STORE8 m8[edi+%d], %dns" % (at + 16 + 8 * k, ns))


def delay_words(cell, d2, delays):
    """An accelerated output's default delay words: one delay, or the
    delays' descriptor (d2 for two, else d2(6)) and data; the in-place
    flag; for six, no output map."""
    form = delay_form(cell)
    if form == 0:
        return ["%dns" % cell.delays[0], "#0"]
    if form == 1:
        return [d2 if isinstance(d2, str) else d2(2), delays, "#0"]
    return [d2(6), delays, "#0", "#0 ; no output map", "#0"]


def plain_path_call(u, cell, driver, glitch, name_words, value, paths_td, record, d2, delays):
    """The plain output call of the cell's delay form."""
    form = delay_form(cell)
    td, chars = name_words
    words = ["m4[edi+%d]" % driver, "&[edi+%d]" % glitch, td, chars, value,
             paths_td if isinstance(paths_td, str) else paths_td(form), "&[edi+%d]" % record]
    if form == 0:
        words += ["%dns" % cell.delays[0]]
    else:
        words += [d2 if isinstance(d2, str) else d2(2 if form == 1 else 6), delays]
    words += ["#0                       ; OnEvent", "#1", "#1", "#1                       ; warning"]
    if form == 1:
        words.append("#0")
    elif form == 2:
        words += ["#0 ; no output map", "#0"]
    for word in words:
        u.emit("        C_PARAM " + word)
    u.emit("        C_CALL_PROC @" + ("VitalPathDelay", "VitalPathDelay01", "VitalPathDelay01Z")[form])


def plain_layout(cell):
    """Byte offsets in the plain process's frame: the driver (0), the glitch
    data (4, 20 bytes), the path record (24, 32 bytes), then a pair per
    operation, or for a table its inputs, result and previous inputs; then
    the checks' data (44 bytes, a period check's 20) and their violations."""
    lay = {}
    if cell.table:
        n, o = len(cell.table_inputs), cell.outputs
        top = path_end(cell)
        lay.update(data=top, result=top + n, previous=top + n + o)
        end = top + 2 * n + o
        if o == 2:
            # The second output's driver, glitch data and path record.
            lay["second"] = (end + 3) // 4 * 4
            end = lay["second"] + path_end(cell)
    else:
        end = path_end(cell) + 2 * len(cell.ops)
    if not cell.checks:
        lay["frame"] = end + 2
        return lay
    at = (end + 3) // 4 * 4
    lay["checks"] = []
    for c in cell.checks:
        lay["checks"].append(at)
        at += 20 if c.kind == "pp" else 44
    lay["violations"] = at
    lay["frame"] = (at + len(cell.checks) + 3) // 4 * 4
    return lay


def plain_frame(cell):
    return plain_layout(cell)["frame"]


def plain_init(u, cell):
    """After the plain process's init_process: a state table's previous
    inputs start as 'X'."""
    if cell.table and not cell.truth:
        base = plain_layout(cell)["previous"]
        for i in range(len(cell.table_inputs)):
            u.emit("        STORE1 m1[edi+%d], #%d" % (base + i, va.STD.index("X")))


def plain_body(u, cell, sig, name_words, pair, paths_td, d2, delays, line, strings=None, output=None):
    """The body of the plain process, its driver at frame word 0."""
    e = u.emit
    lay = plain_layout(cell)
    e("        LINE #%d" % line)
    for j, c in enumerate(cell.checks):
        enabled = "#1 ; enabled"
        if c.condition:
            terms, joiner = c.condition
            r = 20 + 8 * j
            for i, (x, op, v) in enumerate(terms):
                e("        LOADVAL1 t%d, %s" % (r + 2 * i, sig[x].val))
                e("        %s t%d, t%d/l, #%d" % ("EQ" if op == "=" else "NEQ", r + 2 * i + 1, r + 2 * i,
                                                 va.STD.index(v)))
            if len(terms) == 2:
                e("        %s t%d, t%d/l, t%d/l" % (joiner.upper(), r + 4, r + 1, r + 3))
                enabled = "t%d/l ; enabled: %s" % (r + 4, ieee_condition(c))
            else:
                enabled = "t%d/l ; enabled: %s" % (r + 1, ieee_condition(c))
        e("        C_PARAM &[edi+%d]" % (lay["violations"] + j))
        e("        C_PARAM &[edi+%d]" % lay["checks"][j])
        for x, delay in zip(c.signals(), c.delays):
            e("        C_PARAM " + sig[x].rec)
            e("        C_PARAM " + strings(x)[0])
            e("        C_PARAM " + strings(x)[1])
            e("        C_PARAM %dns" % delay)
        if c.kind == "pp":
            for limit in c.limits:
                e("        C_PARAM %dns" % limit)
            e("        C_PARAM " + enabled)
        else:
            for limit in c.limits:
                e("        C_PARAM %dns" % limit)
            if c.kind == "rr":
                e("        C_PARAM #%d ; active %s" % (1 if c.active_low else 0, "low" if c.active_low else "high"))
            e("        C_PARAM " + enabled)
            e("        C_PARAM " + edge_word(c.edge))
        header = strings(header_of(output, c))
        e("        C_PARAM " + header[0])
        e("        C_PARAM " + header[1])
        e("        C_PARAM #1")
        e("        C_PARAM #1")
        e("        C_PARAM #2 ; error")
        e("        C_CALL_PROC @" + {"sh": "VitalSetupHoldCheck_95", "rr": "VitalRecoveryRemovalCheck_95",
                                     "pp": "VitalPeriodPulseCheck_95"}[c.kind])
    path_record(u, 24, delay_form(cell), cell.delays)
    reg = {}
    next_reg = [1]

    def fresh():
        r = next_reg[0]
        next_reg[0] += 1
        return "t%d" % r
    if cell.table:
        labels = cell.labels
        for i, x in enumerate(cell.table_inputs):
            r = fresh()
            e("        LOADVAL1 %s, %s" % (r, sig[x].val))
            e("        STORE1 m1[edi+%d], %s/l" % (lay["data"] + i, r))
        for word in (labels["td"], labels["bytes"], labels["inputs"], "&[edi+%d]" % lay["data"]):
            e("        C_PARAM " + word)
        if cell.truth:
            e("        C_PARAM #0")
            e("        C_CALL @VitalTruthTable_scalar, t40")
            e("        STORE1 m1[edi+%d], t40/l" % lay["result"])
        elif cell.states and cell.outputs == 1:
            for word in ("&[edi+%d]" % lay["result"], labels["inputs"], "&[edi+%d]" % lay["previous"], "#0"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @VitalStateTable_scalar")
        else:
            for word in ("#%d ; state columns" % cell.states, labels["one"], "&[edi+%d]" % lay["result"],
                         labels["inputs"], "&[edi+%d]" % lay["previous"], "#0"):
                e("        C_PARAM " + word)
            e("        C_CALL_PROC @VitalStateTable_vector")
        root = fresh()
        e("        ADD %s, m1[edi+%d], #0" % (root, lay["result"]))
    for k, node in enumerate(cell.ops):
        base = path_end(cell) + 2 * k
        for i, operand in enumerate(node[1:]):
            if isinstance(operand, tuple):
                r = reg[id(operand)]
            elif operand.startswith("%"):
                r = fresh()
                e("        ADD %s, m1[edi+%d], #0" % (r, lay["violations"] + int(operand[1:])))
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
    if not cell.table:
        root = reg[id(cell.ops[-1])]
    plain_path_call(u, cell, 0, 4, name_words, root + "/l", paths_td, 24, d2, delays)
    if "second" in lay:
        b = lay["second"]
        path_record(u, b + 24, delay_form(cell), cell.delays)
        r = fresh()
        e("        ADD %s, m1[edi+%d], #0" % (r, lay["result"] + 1))
        plain_path_call(u, cell, b, b + 4, strings(output + "y"), r + "/l", paths_td, b + 24, d2, delays)


def wire_delays(u, w, delay_td):
    """The delay parameter words of a wire: one time, or the descriptor
    and data of two or six (delay_td(k) the descriptor of k times)."""
    if len(w.delays) == 1:
        return ["%dns" % w.delays[0]]
    data = u.data("delays of %s %s" % (w.name, w.delays),
                  sum(([d & 0xFFFFFFFF, d >> 32] for d in w.delays), []))
    return [delay_td(len(w.delays)), data]


def accelerated_wire(u, w, sig, delay_td, line, pm):
    """An accelerated wire, inside an open block: its set-up creates the
    signal (or names its source), whose region words are read back."""
    e = u.emit
    s = sig[w.name]
    desc = u.signal_desc(w.name, line)
    value = u.data("initial value of " + w.name, [("bytes", [0])])
    record = u.data("value record of " + w.name, [0, value])
    e("        LINE #%d" % line)
    for word in ("#0", "#0", sig[w.source].rec, "&[esi+%d]" % s.base, "#0                       ; alias allowed",
                 "#%d" % pm.SL_CODE["0"]):
        e("        C_PARAM " + word)
    for word in wire_delays(u, w, delay_td):
        e("        C_PARAM " + word)
    if len(w.delays) > 1:
        e("        C_PARAM #0")
    for word in (desc, record, pm.T_SL, "#0", "#%d" % pm.RES):
        e("        C_PARAM " + word)
    e("        C_CALL_PROC @" + ("initVitalSignalDelay" if w.kind == "signal" else
                                  "initVitalWireDelay" if len(w.delays) == 1 else "initVitalWireDelay01Z"))
    e("        ADD t1, %s, #0" % s.rec)
    for k, offset in ((1, 28), (2, 36), (3, 32)):
        e("        LOADINDX_4 t%d, t1, #%d" % (k + 1, offset))
        e("        STORE4 %s, t%d/l" % (s.at(k), k + 1))
    e("        LOADINDX_4 t5, t1/l, #24")
    e("        STORE4 %s, t5/l" % s.vtype)


def plain_wire(u, w, sig, delay_td, line):
    """A wire through the plain routines, its signal already created."""
    e = u.emit
    e("        LINE #%d" % line)
    e("        C_PARAM #0")
    e("        C_PARAM " + sig[w.name].rec)
    e("        C_PARAM " + sig[w.source].rec)
    for word in wire_delays(u, w, delay_td):
        e("        C_PARAM " + word)
    e("        C_CALL_PROC @" + ("VitalSignalDelay_init" if w.kind == "signal" else
                                  "VitalWireDelay_init" if len(w.delays) == 1 else "VitalWireDelay01Z_init"))


def ieee_wire(w, name):
    if len(w.delays) == 1:
        delay = "%d ns" % w.delays[0]
    else:
        delay = "%s'(%s)" % ("VitalDelayType01" if len(w.delays) == 2 else "VitalDelayType01Z",
                             ", ".join("%d ns" % d for d in w.delays))
    return "    %s(%s, %s, %s);" % ("VitalSignalDelay" if w.kind == "signal" else "VitalWireDelay", name, w.source,
                                    delay)


def ieee_expression(tree, names=None):
    if isinstance(tree, tuple):
        return "%s(%s, %s)" % (IEEE[tree[0]], ieee_expression(tree[1], names), ieee_expression(tree[2], names))
    if tree.startswith("%"):
        return "v" if tree == "%0" else "v" + tree[1:]
    return (names or {}).get(tree, tree)


def ieee_condition(c):
    if not c.condition:
        return "TRUE"
    terms, joiner = c.condition
    return (" %s " % joiner).join("%s %s '%s'" % t for t in terms)


def ieee_check(c, j, output):
    v = "v" if j == 0 else "v%d" % j
    if c.kind == "pp":
        pd = "pd" if j == 0 else "pd%d" % j
        return ["    VitalPeriodPulseCheck(%s, %s, %s, \"%s\", %d ns, %d ns, %d ns, %d ns," % ((v, pd, c.test, c.test,
                                                                                       c.delays[0]) + c.limits),
                "                          %s, \"%s\", TRUE, TRUE, ERROR);" % (ieee_condition(c), header_of(output, c))]
    td = "td" if j == 0 else "td%d" % j
    if c.kind == "sh":
        return ["    VitalSetupHoldCheck(%s, %s, %s, \"%s\", %d ns, %s, \"%s\", %d ns, %d ns, %d ns, %d ns, %d ns,"
                % ((v, td, c.test, c.test, c.delays[0], c.ref, c.ref, c.delays[1]) + c.limits),
                "                        %s, '%s', \"%s\", TRUE, TRUE, ERROR);" % (ieee_condition(c), c.edge,
                                                                         header_of(output, c))]
    return ["    VitalRecoveryRemovalCheck(%s, %s, %s, \"%s\", %d ns, %s, \"%s\", %d ns, %d ns, %d ns, %s,"
            % ((v, td, c.test, c.test, c.delays[0], c.ref, c.ref, c.delays[1]) + c.limits
               + ("TRUE" if c.active_low else "FALSE",)),
            "                              %s, '%s', \"%s\", TRUE, TRUE, ERROR);" % (ieee_condition(c), c.edge,
                                                                               header_of(output, c))]


def ieee_process(cell, output, names=None):
    """The twin's process of one output; names maps an input's name to the
    signal the twin reads."""
    names = names or {}
    d = tuple(cell.delays)
    form = delay_form(cell)
    proc = ("VitalPathDelay", "VitalPathDelay01", "VitalPathDelay01Z")[form]
    delay = "%d ns" % d[0] if form == 0 else "(%s)" % ", ".join("%d ns" % x for x in d)
    check, variables = [], []
    for j, c in enumerate(cell.checks):
        check += ieee_check(c, j, output)
        if c.kind == "pp":
            variables += ["    variable %s : X01;" % ("v" if j == 0 else "v%d" % j),
                          "    variable %s : VitalPeriodDataType := VitalPeriodDataInit;" % ("pd" if j == 0 else
                                                                                          "pd%d" % j)]
        else:
            variables += ["    variable %s : X01;" % ("v" if j == 0 else "v%d" % j),
                          "    variable %s : VitalTimingDataType;" % ("td" if j == 0 else "td%d" % j)]
    scalar = cell.table and (cell.truth or (cell.states and cell.outputs == 1))
    value = ieee_expression(cell.tree, names) if not cell.table else "qv" if scalar else "rv(0)"
    body = []
    if cell.table and cell.truth:
        variables += ["    variable qv : std_ulogic;",
                      "    constant tbl : VitalTruthTableType := (%s);" % ", ".join(
                          "(%s)" % ", ".join("'%s'" % ch for ch in r) for r in cell.rows)]
        body = ["    qv := VitalTruthTable(tbl, (%s));" % ", ".join(cell.table_inputs)]
    elif cell.table:
        n = len(cell.table_inputs)
        variables += ["    variable %s" % ("qv : std_ulogic := 'U';" if scalar else
                                           "rv : std_logic_vector(0 to %d) := (others => 'U');"
                                           % (cell.outputs - 1)),
                      "    variable prev : std_logic_vector(0 to %d) := (others => 'X');" % (n - 1),
                      "    constant tbl : VitalStateTableType := (%s);" % ", ".join(
                          "(%s)" % ", ".join("'%s'" % ch for ch in r) for r in cell.rows)]
        body = ["    VitalStateTable(%s, prev, tbl, (%s)%s);" % ("qv" if scalar else "rv",
                                                                ", ".join(cell.table_inputs),
                                                                "" if scalar else ", %d" % cell.states)]
    if getattr(cell, "outputs", 1) == 2:
        variables.append("    variable gd2 : VitalGlitchDataType;")
    return ["  p_%s : process (%s)" % (output, ", ".join(names.get(x, x) for x in cell.inputs)),
            "    variable gd : VitalGlitchDataType;"] + variables + ["  begin"] + check + body + [
            "    %s(%s, gd, \"%s\", %s," % (proc, output, output, value),
            "                     (0 => (0 ns, %s, TRUE)), %s," % (delay, delay),
            "                     OnEvent, TRUE, TRUE, WARNING);"] + ([
            "    %s(%sy, gd2, \"%sy\", rv(1)," % (proc, output, output),
            "                     (0 => (0 ns, %s, TRUE)), %s," % (delay, delay),
            "                     OnEvent, TRUE, TRUE, WARNING);"] if getattr(cell, "outputs", 1) == 2 else []) + [
            "  end process;"]
