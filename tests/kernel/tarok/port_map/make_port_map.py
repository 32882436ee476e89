#!/usr/bin/env python3
# Writes the units of the port-map design (port_map.vhd beside this script)
# in the test kit's text form:
#   twin_types.s   package twin_types: std_logic, bit_vector(7 downto 0),
#                  bit_vector(3 downto 0), the unconstrained bit_vector and
#                  the conversion functions bit_to_int and int_to_bit
#   twin_inner.s   architecture rtl of twin_inner, the instantiated unit
#   port_map.s     architecture tb of port_map, the top, which posts the
#                  port map and instantiates twin_inner through instantiate
# Every watcher reports "name=value" through assert_msg, its text taken
# from a table of texts by value.
#   make_port_map.py [DIRECTORY]   (default: the script's directory)
import os
import sys

STD = "UX01ZWLH-"
SL_CODE = {c: i for i, c in enumerate(STD)}
RES = 0x10002          # take the type's resolution, the std_logic_1164 one
INSTANCE_KIND = 1010 | (1010 << 16)
INT_MIN = -2147483648

# Types by the export of twin_types that names them ("@unit2#N"), the
# standard ones by std.standard's ("@unit1#N").
T_SL, T_V8, T_V4, T_BV = "@unit2#1", "@unit2#2", "@unit2#3", "@unit2#4"
F_BIT_TO_INT, F_INT_TO_BIT = "@unit2#5", "@unit2#6"
T_BIT, T_INT = "@unit1#2", "@unit1#4"


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header(lines, unit, version, uses_types=True, source="port_map.vhd"):
    lines.append(".unit " + unit)
    if unit.startswith("A "):
        lines.append(".pattr V %d" % (version - 1))
        lines.append(".pattr F " + source)
    lines.append(".attr V %d" % version)
    lines.append(".attr F " + source)
    lines.append(".attr D std standard 77")
    lines.append(".attr DP std standard 77")
    lines.append(".attr M1 std standard")
    if uses_types:
        lines.append(".attr D work twin_types 3001")
        lines.append(".attr DP work twin_types 3001")
        lines.append(".attr M2 work twin_types")
    lines.append("")


class Unit:
    """Labels, data and code of one unit; data is laid down words first."""

    def __init__(self):
        self.words = []
        self.texts = []
        self.code = []
        self.label = 1000   # data labels; code labels stay below 200
        self.text_labels = {}

    def new_label(self):
        self.label += 1
        return self.label

    def text(self, s):
        if s not in self.text_labels:
            lab = self.new_label()
            self.text_labels[s] = lab
            self.texts.append("STATIC_LABEL L%d" % lab)
            self.texts.append(".asciz " + quoted(s))
        return "L%d" % self.text_labels[s]

    def data(self, comment, items):
        """items: ints, 'Lnn' label references, or ('bytes', [..])."""
        lab = self.new_label()
        self.words.append("STATIC_LABEL L%d        ; %s" % (lab, comment))
        for it in items:
            if isinstance(it, tuple):
                b = list(it[1])
                while len(b) % 4:
                    b.append(0)
                for i in range(0, len(b), 4):
                    self.words.append(".word %d" % (b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24))
            elif isinstance(it, int):
                self.words.append(".word %d" % it)
            else:
                self.words.append("STATIC_DATA " + it)
        return "L%d" % lab

    def signal_desc(self, name, line):
        return self.data("object descriptor of " + name, [1100, 0, line, self.text(name), 0, 0, 0])

    def table(self, comment, texts):
        return self.data(comment, [self.text(t) for t in texts])

    def emit(self, s):
        self.code.append(s)

    def lines(self):
        return self.words + [""] + self.texts + [""] + self.code


# ---------------------------------------------------------------- signals

class Sig:
    """A signal of a region: five words of the region's data from base:
    the record, the value's address, the element table, the layout and the
    value type (the record's words 7, 9, 8 and 6)."""

    def __init__(self, name, kind, base, line):
        self.name, self.kind, self.base, self.line = name, kind, base, line

    def at(self, k):
        return "m4[esi+%d]" % (self.base + 4 * k)

    rec = property(lambda s: s.at(0))
    val = property(lambda s: s.at(1))
    elems = property(lambda s: s.at(2))
    image = property(lambda s: s.at(3))
    vtype = property(lambda s: s.at(4))


def type_of(kind):
    return {"sl": T_SL, "bit": T_BIT, "int": T_INT, "v8": T_V8, "v4": T_V4, "bv": T_BV}[kind]


def create_signal(u, s, initial, mode):
    """initial: None (no value record) or the value's data items."""
    desc = u.signal_desc(s.name, s.line)
    flags = RES if s.kind == "sl" else 0
    if initial is None:
        record = "#0"
    else:
        value = u.data("initial value of " + s.name, initial)
        record = u.data("value record of " + s.name, [0, value])
    u.emit("        LINE #%d" % s.line)
    u.emit("        C_PARAM " + desc)
    u.emit("        C_PARAM " + record)
    u.emit("        C_PARAM " + type_of(s.kind))
    u.emit("        C_PARAM #%d" % mode)
    u.emit("        C_PARAM #%d" % flags)
    u.emit("        C_CALL @create_signal, t1")
    u.emit("        STORE4 %s, t1" % s.rec)
    for k, offset in ((1, 28), (2, 36), (3, 32)):
        u.emit("        LOADINDX_4 t%d, t1, #%d" % (k + 1, offset))
        u.emit("        STORE4 %s, t%d/l" % (s.at(k), k + 1))
    u.emit("        LOADINDX_4 t5, t1/l, #24")
    u.emit("        STORE4 %s, t5/l" % s.vtype)


def is_array(kind):
    return kind in ("v8", "v4", "bv")


def width(kind):
    # The unconstrained port takes its bounds from su, 4 elements.
    return {"v8": 8, "v4": 4, "bv": 4}[kind]


def create_driver(u, s, at, initial):
    """The driver of s into the frame from &[edi+at]; arrays one word per
    element. initial: a scalar value, or for an array the data label."""
    if is_array(s.kind):
        u.emit("        C_PARAM #0")
        u.emit("        C_PARAM &[edi+%d]" % at)
        u.emit("        C_PARAM " + s.image)
        u.emit("        C_PARAM " + s.elems)
        u.emit("        C_PARAM " + s.vtype)
        u.emit("        C_PARAM #0")
        u.emit("        C_PARAM " + initial)
        u.emit("        C_CALL_PROC @tarok_create_array_driver")
    else:
        u.emit("        C_PARAM &[edi+%d]" % at)
        u.emit("        C_PARAM " + s.rec)
        u.emit("        C_PARAM " + type_of(s.kind))
        u.emit("        C_PARAM #%d" % initial)
        u.emit("        C_CALL_PROC @tarok_create_scalar_driver")


def sensitize(u, s):
    if is_array(s.kind):
        u.emit("        C_PARAM " + s.elems)
        u.emit("        C_PARAM " + s.val)
        u.emit("        C_PARAM " + s.vtype)
        u.emit("        C_CALL_PROC @array_trigger_process")
    else:
        u.emit("        C_PARAM " + s.rec)
        u.emit("        C_PARAM " + type_of(s.kind))
        u.emit("        C_CALL_PROC @trigger_process")


def init_process(u, label, frame, name, line, sensitive):
    u.emit("        LINE #%d" % line)
    u.emit("        C_PARAM L%d" % label)
    u.emit("        C_PARAM #%d" % frame)
    u.emit("        C_PARAM " + u.text(name))
    u.emit("        C_PARAM #2")
    u.emit("        C_PARAM #%d" % (1 if sensitive else 0))
    u.emit("        C_PARAM #0")
    u.emit("        C_CALL @init_process, t1/l")


def drive_scalar(u, s, driver, value, delay, mode="#0", reject=None):
    slot = "@tarok_drive_int32" if s.kind == "int" else "@tarok_drive_char"
    u.emit("        C_PARAM " + driver)
    u.emit("        C_PARAM " + value)
    u.emit("        C_PARAM " + delay)
    u.emit("        C_PARAM " + mode)
    u.emit("        C_PARAM " + (reject or delay))
    u.emit("        C_CALL_PROC " + slot)


def drive_array(u, s, drivers, value, delay):
    u.emit("        C_PARAM " + s.image)
    u.emit("        C_PARAM " + drivers)
    u.emit("        C_PARAM " + type_of(s.kind))
    u.emit("        C_PARAM " + value)
    u.emit("        C_PARAM " + delay)
    u.emit("        C_PARAM #0")
    u.emit("        C_PARAM #0")
    u.emit("        C_PARAM " + delay)
    u.emit("        C_CALL_PROC @tarok_drive_array")


def value_texts(name, kind):
    if kind == "sl":
        return ["%s=%s" % (name, c) for c in STD]
    if kind == "bit":
        return ["%s='%d'" % (name, b) for b in (0, 1)]
    if kind == "int":
        return ["%s=%d" % (name, i) for i in range(21)]
    n = width(kind)
    return ["%s=%s" % (name, format(i, "0%db" % n)) for i in range(1 << n)]


def reporter(u, label, s, shown, line):
    """process begin wait on S; report "shown=" & image(S); end process."""
    table = u.table("report texts of " + shown, value_texts(shown, s.kind))
    u.emit("")
    u.emit("; wait on %s; report \"%s=\" & image(%s)" % (s.name, shown, s.name))
    u.emit("L%d:" % label)
    u.emit("        SIM_ENTRY")
    u.emit("L%d:" % (label + 2))
    u.emit("        LINE #%d" % line)
    sensitize(u, s)
    u.emit("        WAIT L%d" % (label + 1))
    u.emit("L%d:" % (label + 1))
    u.emit("        SIM_REENTRY")
    u.emit("        C_CALL_PROC @tarok_clear_triggers")
    if s.kind in ("sl", "bit"):
        u.emit("        LOADVAL1 t1, " + s.val)
        u.emit("        BOUNDS_CHECK t1, #0, #%d" % (len(STD) - 1 if s.kind == "sl" else 1))
        index = "t1"
    elif s.kind == "int":
        u.emit("        LOADVAL4 t1, " + s.val)
        u.emit("        BOUNDS_CHECK t1, #0, #20")
        index = "t1"
    else:
        # The value's bits, leftmost first, as a number.
        u.emit("        ADD t1, %s, #0" % s.val)
        u.emit("        LOADINDX_1 t2, t1, #0")
        acc = 2
        for i in range(1, width(s.kind)):
            last = "/l" if i == width(s.kind) - 1 else ""
            u.emit("        INT_SHIFT_LEFT t%d, t%d/l, #1" % (acc + 1, acc))
            u.emit("        LOADINDX_1 t%d, t1%s, #%d" % (acc + 2, last, i))
            u.emit("        OR t%d, t%d/l, t%d/l" % (acc + 3, acc + 1, acc + 2))
            acc += 3
        index = "t%d" % acc
    u.emit("        INT_SHIFT_LEFT t40, %s/l, #2" % index)
    u.emit("        LOADINDX_4 t41, %s, t40/l" % table)
    u.emit("        C_PARAM #0                       ; Note")
    u.emit("        C_PARAM t41/l")
    u.emit("        C_CALL_PROC @assert_msg")
    u.emit("        JUMP L%d" % (label + 2))
    u.emit("        RETURN")


def concurrent(u, label, comment, body):
    """A process with a sensitivity list: the body at every wake-up."""
    u.emit("")
    u.emit("; " + comment)
    u.emit("L%d:" % label)
    u.emit("        SIM_ENTRY")
    u.emit("L%d:" % (label + 2))
    body()
    u.emit("        WAIT L%d" % (label + 1))
    u.emit("L%d:" % (label + 1))
    u.emit("        SIM_REENTRY")
    u.emit("        JUMP L%d" % (label + 2))
    u.emit("        RETURN")


def once(u, label, comment, body):
    """A process that runs its body once and waits for ever."""
    u.emit("")
    u.emit("; " + comment)
    u.emit("L%d:" % label)
    u.emit("        SIM_ENTRY")
    body()
    u.emit("L%d:" % (label + 1))
    u.emit("        WAIT L%d" % (label + 2))
    u.emit("L%d:" % (label + 2))
    u.emit("        SIM_REENTRY")
    u.emit("        JUMP L%d" % (label + 1))
    u.emit("        RETURN")


# ---------------------------------------------------------------- units

def twin_types():
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Package twin_types: the port-map design's types and conversions."]
    header(lines, "P twin_types", 3001, uses_types=False)
    descs = []
    for what in ("STD_LOGIC", "BIT_VECTOR(7 DOWNTO 0)", "BIT_VECTOR(3 DOWNTO 0)", "BIT_VECTOR"):
        descs.append(u.data("type descriptor of " + what, [("bytes", [0] * 48)]))
    literals = u.data("literal table of STD_LOGIC", [len(STD)] + [u.text("'%s'" % c) for c in STD])
    exports = u.data("export table", [7] + descs + ["L90", "L91", "L92"])
    e = u.emit
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    e("        LINE #2")
    e("        C_PARAM " + descs[0])
    e("        C_PARAM L92                      ; resolved")
    e("        C_PARAM #1")
    e("        C_PARAM #0")
    e("        C_PARAM #8")
    e("        C_PARAM #1")
    e("        C_PARAM " + literals)
    e("        C_PARAM #0")
    e("        C_CALL @init_enum_desc, t1/l")
    for d, (left, right, direction) in zip(descs[1:], ((7, 0, -1), (3, 0, -1), (0, 1, 0))):
        e("        C_PARAM " + d)
        e("        C_PARAM #0")
        e("        C_PARAM #%d" % left)
        e("        C_PARAM #%d" % right)
        e("        C_PARAM #%d" % direction)
        e("        C_PARAM " + T_BIT)
        e("        C_CALL_PROC @init_array_desc")
    e("        C_PARAM " + exports)
    e("        C_CALL_PROC @set_export_table")
    e("        RETURN")
    e("")
    e("; bit_to_int(b): 7 for '1', else 3")
    e("L90:")
    e("        ENTER_FUNC _, #1, #0")
    e("        LINE #18")
    e("        AND t1, m4[fp+0], #1")
    e("        INT_SHIFT_LEFT t2, t1/l, #2")
    e("        ADD t3, t2/l, #3")
    e("        RETURN_VALUE t3/l")
    e("        EXIT_FUNC #0")
    e("")
    e("; int_to_bit(i): '1' when i > 5, else '0'")
    e("L91:")
    e("        ENTER_FUNC _, #1, #0")
    e("        LINE #22")
    e("        GT t1, m4[fp+0], #5")
    e("        RETURN_VALUE t1/l")
    e("        EXIT_FUNC #0")
    e("")
    e("; The resolution function the descriptor names; resolved std_logic")
    e("; signals are resolved by the kernel's own table, so it answers 'X'.")
    e("L92:")
    e("        ENTER_FUNC _, #1, #0")
    e("        RETURN_VALUE #1")
    e("        EXIT_FUNC #0")
    return lines + u.lines()


INNER_PORTS = [  # name, kind, mode, line, initial
    ("a", "sl", 1, 46, [("bytes", [SL_CODE["U"]])]),
    ("y", "sl", 2, 47, [("bytes", [SL_CODE["U"]])]),
    ("b", "sl", 3, 48, [("bytes", [SL_CODE["Z"]])]),
    ("v", "v8", 1, 49, None),
    ("w", "v8", 2, 50, None),
    ("n", "int", 1, 51, [INT_MIN]),
    ("m", "int", 2, 52, [INT_MIN]),
    ("u", "bv", 1, 53, None),
    ("uo", "bit", 2, 54, [("bytes", [0])]),
    ("ci", "int", 1, 55, [INT_MIN]),
    ("co", "int", 2, 56, [INT_MIN]),
]


def twin_inner():
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Architecture rtl of twin_inner: the instantiated unit, whose ports",
             "; the instantiating code posted before instantiate."]
    header(lines, "A twin_inner rtl", 3003)
    sig = {}
    for i, (name, kind, mode, line, initial) in enumerate(INNER_PORTS):
        sig[name] = Sig(name, kind, 20 * i, line)
    zeros8 = u.data("eight zero bytes", [("bytes", [0] * 8)])
    e = u.emit
    e("; Elaboration. Each port has five words of the region's data (Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(INNER_PORTS)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for (name, kind, mode, line, initial) in INNER_PORTS:
        create_signal(u, sig[name], initial, mode)
    # The concurrent assignments, each with its driver in word 0 (arrays:
    # from word 2, the value being built in words 0 and 1).
    procs = [
        (20, "y <= a after 1 ns", "y", 60, sig["a"], SL_CODE["U"]),
        (30, "w <= not v after 1 ns", "w", 66, sig["v"], zeros8),
        (40, "m <= n + 1 after 1 ns", "m", 67, sig["n"], INT_MIN),
        (50, "uo <= u(u'left) xor u(u'right) after 1 ns", "uo", 68, sig["u"], 0),
        (60, "co <= ci + 1 after 1 ns", "co", 69, sig["ci"], INT_MIN),
    ]
    for label, comment, target, line, reads, initial in procs:
        init_process(u, label, 48, "line__%d" % line, line, True)
        sensitize(u, reads)
        create_driver(u, sig[target], 8 if is_array(sig[target].kind) else 0, initial)
    init_process(u, 70, 16, "drive_b", 61, False)
    create_driver(u, sig["b"], 0, SL_CODE["Z"])
    reporters = [(100, "a", 71), (110, "b", 72), (120, "v", 73), (130, "n", 74), (140, "u", 75), (150, "ci", 76)]
    for label, name, line in reporters:
        init_process(u, label, 16, "line__%d" % line, line, False)
    e("        RETURN")

    def y_body():
        e("        LINE #60")
        e("        LOADVAL1 t1, " + sig["a"].val)
        drive_scalar(u, sig["y"], "m4[edi+0]", "t1/l", "1ns")

    def w_body():
        e("        LINE #66")
        e("        ADD t1, %s, #0" % sig["v"].val)
        for i in range(8):
            last = "/l" if i == 7 else ""
            e("        LOADINDX_1 t%d, t1%s, #%d" % (2 + 2 * i, last, i))
            e("        XOR t%d, t%d/l, #1" % (3 + 2 * i, 2 + 2 * i))
            e("        STORE1 m1[edi+%d], t%d/l" % (i, 3 + 2 * i))
        drive_array(u, sig["w"], "&[edi+8]", "&[edi+0]", "1ns")

    def m_body():
        e("        LINE #67")
        e("        LOADVAL4 t1, " + sig["n"].val)
        e("        ADD t2, t1/l, #1")
        drive_scalar(u, sig["m"], "m4[edi+0]", "t2/l", "1ns")

    def uo_body():
        e("        LINE #68")
        e("        ADD t1, %s, #0" % sig["u"].val)
        e("        ADD t2, %s, #0" % sig["u"].vtype)
        e("        LOADINDX_4 t3, t2/l, #4          ; the length: one byte an element")
        e("        ADD t4, t3/l, #-1")
        e("        LOADINDX_1 t5, t1, #0")
        e("        LOADINDX_1 t6, t1/l, t4/l")
        e("        XOR t7, t5/l, t6/l")
        drive_scalar(u, sig["uo"], "m4[edi+0]", "t7/l", "1ns")

    def co_body():
        e("        LINE #69")
        e("        LOADVAL4 t1, " + sig["ci"].val)
        e("        ADD t2, t1/l, #1")
        drive_scalar(u, sig["co"], "m4[edi+0]", "t2/l", "1ns")

    for (label, comment, target, line, reads, initial), body in zip(procs, (y_body, w_body, m_body, uo_body, co_body)):
        concurrent(u, label, comment, body)

    def b_body():
        e("        LINE #63")
        drive_scalar(u, sig["b"], "m4[edi+0]", "#%d" % SL_CODE["0"], "3ns")
        drive_scalar(u, sig["b"], "m4[edi+0]", "#%d" % SL_CODE["Z"], "6ns", "#1", "0ns")

    once(u, 70, "drive_b: b <= '0' after 3 ns, 'Z' after 6 ns; wait", b_body)
    for label, name, line in reporters:
        reporter(u, label, sig[name], "u." + name, line)
    return lines + u.lines()


TOP_SIGNALS = [  # name, kind, line, initial
    ("sa", "sl", 95, [("bytes", [SL_CODE["0"]])]),
    ("sy", "sl", 96, [("bytes", [SL_CODE["U"]])]),
    ("sb", "sl", 97, [("bytes", [SL_CODE["Z"]])]),
    ("sv", "v8", 98, [("bytes", [0, 0, 0, 0, 1, 1, 1, 1])]),
    ("sw", "v8", 99, [("bytes", [0] * 8)]),
    ("sn", "int", 100, [5]),
    ("sm", "int", 101, [0]),
    ("su", "v4", 102, [("bytes", [1, 0, 0, 0])]),
    ("suo", "bit", 103, [("bytes", [0])]),
    ("sci", "bit", 104, [("bytes", [0])]),
    ("sco", "bit", 105, [("bytes", [0])]),
]

# formal, formal type, actual, formal-side and actual-side conversions
PORT_MAP = [
    ("a", T_SL, "sa", "#0", "#0"), ("y", T_SL, "sy", "#0", "#0"), ("b", T_SL, "sb", "#0", "#0"),
    ("v", T_V8, "sv", "#0", "#0"), ("w", T_V8, "sw", "#0", "#0"), ("n", T_INT, "sn", "#0", "#0"),
    ("m", T_INT, "sm", "#0", "#0"), ("u", T_BV, "su", "#0", "#0"), ("uo", T_BIT, "suo", "#0", "#0"),
    ("ci", T_INT, "sci", "#0", F_BIT_TO_INT), ("co", T_INT, "sco", F_INT_TO_BIT, "#0"),
]


def port_map_top():
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Architecture tb of port_map: the top. It posts the port map of its",
             "; instance inst, instantiates twin_inner(rtl) and drives its actuals."]
    header(lines, "A port_map tb", 3005)
    sig = {}
    for i, (name, kind, line, initial) in enumerate(TOP_SIGNALS):
        sig[name] = Sig(name, kind, 20 * i, line)
    inst = u.data("descriptor of the instance inst", [INSTANCE_KIND, 0, 107, u.text("inst"), 0, 0, 0])
    a5 = u.data("x\"A5\"", [("bytes", [1, 0, 1, 0, 0, 1, 0, 1])])
    b1001 = u.data("\"1001\"", [("bytes", [1, 0, 0, 1])])
    e = u.emit
    e("; Elaboration. Each signal has five words of the region's data (Sig).")
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #%d" % (20 * len(TOP_SIGNALS)))
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    for (name, kind, line, initial) in TOP_SIGNALS:
        create_signal(u, sig[name], initial, 0)
    e("        LINE #107")
    for formal, ftype, actual, fconv, aconv in PORT_MAP:
        e("        C_PARAM " + u.text(formal))
        e("        C_PARAM " + ftype)
        e("        C_PARAM #0")
        e("        C_PARAM " + sig[actual].rec)
        e("        C_PARAM " + fconv)
        e("        C_PARAM " + aconv)
        e("        C_CALL @post_scalar_item, t1/l")
    e("        C_PARAM " + inst)
    e("        C_PARAM " + u.text("work"))
    e("        C_PARAM " + u.text("twin_inner"))
    e("        C_PARAM " + u.text("rtl"))
    e("        C_CALL_PROC @instantiate")
    # stimulus: drivers of sa, sn, sci, sb in words 0 to 3, of sv from
    # word 4 (8 words), of su from word 12 (4 words).
    init_process(u, 20, 80, "stimulus", 111, False)
    sv0 = u.data("initial value of sv's driver", [("bytes", [0, 0, 0, 0, 1, 1, 1, 1])])
    su0 = u.data("initial value of su's driver", [("bytes", [1, 0, 0, 0])])
    create_driver(u, sig["sa"], 0, SL_CODE["0"])
    create_driver(u, sig["sn"], 4, 5)
    create_driver(u, sig["sci"], 8, 0)
    create_driver(u, sig["sb"], 12, SL_CODE["Z"])
    create_driver(u, sig["sv"], 16, sv0)
    create_driver(u, sig["su"], 48, su0)
    reporters = [(100, "sy", 121), (110, "sb", 122), (120, "sw", 123), (130, "sm", 124), (140, "suo", 125),
                 (150, "sco", 126)]
    for label, name, line in reporters:
        init_process(u, label, 16, "line__%d" % line, line, False)
    e("        RETURN")

    def stimulus():
        e("        LINE #113")
        drive_scalar(u, sig["sa"], "m4[edi+0]", "#%d" % SL_CODE["1"], "2ns")
        drive_scalar(u, sig["sa"], "m4[edi+0]", "#%d" % SL_CODE["0"], "5ns", "#1", "0ns")
        e("        LINE #114")
        drive_array(u, sig["sv"], "&[edi+16]", a5, "4ns")
        e("        LINE #115")
        drive_scalar(u, sig["sn"], "m4[edi+4]", "#9", "3ns")
        e("        LINE #116")
        drive_array(u, sig["su"], "&[edi+48]", b1001, "2ns")
        e("        LINE #117")
        drive_scalar(u, sig["sci"], "m4[edi+8]", "#1", "4ns")
        e("        LINE #118")
        drive_scalar(u, sig["sb"], "m4[edi+12]", "#%d" % SL_CODE["1"], "8ns")

    once(u, 20, "stimulus", stimulus)
    for label, name, line in reporters:
        reporter(u, label, sig[name], name, line)
    return lines + u.lines()


def failure_twin(entity, line_of_check, comment, check):
    """A top with an integer signal stepped to 3 at 2 ns and to a value
    out of range at 5 ns, read by a process that checks it (check emits
    the code from the value in t1) and reports what it read."""
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Architecture tb of %s (%s.vhd): %s" % (entity, entity, comment)]
    header(lines, "A %s tb" % entity, 3011, source=entity + ".vhd")
    s = Sig("n", "int", 0, 5)
    e = u.emit
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #20")
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    create_signal(u, s, [0], 0)
    init_process(u, 20, 16, "stimulus", 8, False)
    create_driver(u, s, 0, 0)
    init_process(u, 100, 16, "reader", 14, False)
    e("        RETURN")

    def stimulus():
        e("        LINE #10")
        drive_scalar(u, s, "m4[edi+0]", "#3", "2ns")
        drive_scalar(u, s, "m4[edi+0]", "#%d" % check["bad"], "5ns", "#1", "0ns")

    once(u, 20, "stimulus", stimulus)
    table = u.table("report texts", check["texts"])
    e("")
    e("; reader")
    e("L100:")
    e("        SIM_ENTRY")
    e("L102:")
    e("        LINE #16")
    sensitize(u, s)
    e("        WAIT L101")
    e("L101:")
    e("        SIM_REENTRY")
    e("        C_CALL_PROC @tarok_clear_triggers")
    e("        LINE #%d" % line_of_check)
    e("        LOADVAL4 t1, " + s.val)
    for c in check["code"](u):
        e("        " + c)
    e("        INT_SHIFT_LEFT t40, t2/l, #2")
    e("        LOADINDX_4 t41, %s, t40/l" % table)
    e("        C_PARAM #0                       ; Note")
    e("        C_PARAM t41/l")
    e("        C_CALL_PROC @assert_msg")
    e("        JUMP L102")
    e("        RETURN")
    return lines + u.lines()


def fail_index():
    # v(n) of v : bit_vector(7 downto 0) := x"0F", inside the report:
    # the index is checked against 0 to 7, the bit is at byte 7 - n.
    return failure_twin("fail_index", 17, "v(n) with n out of the index range", {
        "bad": 8,
        "texts": ["v(i)='0'", "v(i)='1'"],
        "code": lambda u: ["BOUNDS_CHECK t1, #0, #7",
                           "SUB t3, #7, t1/l",
                           "LOADINDX_1 t2, %s, t3/l" % u.data("the value of v", [("bytes", [0, 0, 0, 0, 1, 1, 1, 1])])],
    })


def fail_range():
    # small := n, with small : integer range 0 to 7.
    return failure_twin("fail_range", 17, "a variable of range 0 to 7 assigned 9", {
        "bad": 9,
        "texts": ["small=%d" % i for i in range(8)],
        "code": lambda u: ["C_PARAM t1",
                           "C_PARAM #0",
                           "C_PARAM #7",
                           "C_PARAM #1                       ; ascending",
                           "C_PARAM " + u.text("small"),
                           "C_CALL_PROC @check_bounds",
                           "ADD t2, t1/l, #0"],
    })


def port_range_check(u, s, name, left, right, line):
    u.emit("        LINE #%d" % line)
    u.emit("        C_PARAM " + s.rec)
    u.emit("        C_PARAM " + u.text(name))
    u.emit("        C_PARAM #%d" % left)
    u.emit("        C_PARAM #1                       ; ascending")
    u.emit("        C_PARAM #%d" % right)
    u.emit("        C_CALL_PROC @port_range_check")


def range_inner():
    """The instantiated unit of fail_port: n : in integer range 0 to 3."""
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Architecture rtl of range_inner (fail_port.vhd): an integer port of",
             "; range 0 to 3 and a process that reports its value."]
    header(lines, "A range_inner rtl", 3013, source="fail_port.vhd")
    s = Sig("n", "int", 0, 2)
    e = u.emit
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #20")
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    create_signal(u, s, [0], 1)
    port_range_check(u, s, "n", 0, 3, 2)
    init_process(u, 100, 16, "line__7", 7, False)
    e("        RETURN")
    reporter(u, 100, s, "n", 7)
    return lines + u.lines()


def fail_port():
    """A top whose actual, of range 4 to 7, meets the port's 0 to 3."""
    u = Unit()
    lines = ["; Written by make_port_map.py: do not edit by hand.",
             "; Architecture tb of fail_port (fail_port.vhd): the actual of range 4",
             "; to 7 of a port of range 0 to 3."]
    header(lines, "A fail_port tb", 3015, source="fail_port.vhd")
    s = Sig("sn", "int", 0, 14)
    inst = u.data("descriptor of the instance inst", [INSTANCE_KIND, 0, 16, u.text("inst"), 0, 0, 0])
    e = u.emit
    e("L3:")
    e("        SIM_ENTRY")
    e("        C_PARAM #20")
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @init_arch, t0/l")
    create_signal(u, s, [4], 0)
    port_range_check(u, s, "sn", 4, 7, 14)
    e("        LINE #16")
    e("        C_PARAM " + u.text("n"))
    e("        C_PARAM " + T_INT)
    e("        C_PARAM #0")
    e("        C_PARAM " + s.rec)
    e("        C_PARAM #0")
    e("        C_PARAM #0")
    e("        C_CALL @post_scalar_item, t1/l")
    e("        C_PARAM " + inst)
    e("        C_PARAM " + u.text("work"))
    e("        C_PARAM " + u.text("range_inner"))
    e("        C_PARAM " + u.text("rtl"))
    e("        C_CALL_PROC @instantiate")
    e("        RETURN")
    return lines + u.lines()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, make in (("twin_types.s", twin_types), ("twin_inner.s", twin_inner), ("port_map.s", port_map_top),
                       ("fail_index.s", fail_index), ("fail_range.s", fail_range), ("fail_port.s", fail_port),
                       ("range_inner.s", range_inner)):
        with open(os.path.join(out, name), "w") as f:
            f.write("\n".join(make()) + "\n")


if __name__ == "__main__":
    main()
