#!/usr/bin/env python3
# The test kit's VHDL front end: reads GHDL's analysed design tree of VHDL
# source files (ghdl --file-to-xml) and writes each design unit in the
# kit's text form, then assembles the units with psmasm into a design
# library. GHDL only parses and analyses here.
#   vhdl_kit.py --psmasm PSMASM --lib DIR [--keep DIR] [--std=93|08] FILE.vhd...
# A construct outside the kit's subset is refused with
# "<file>:<line>: not supported by the test kit: <construct>" and exit
# status 1; a syntax or analysis error shows GHDL's own message (status 1).
# In both cases, and when an assembly fails, the library is left as it was:
# the units are assembled into a copy that replaces the library only when
# every unit went in.
import copy
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

STD_VERSION = "77"


class Refusal(Exception):
    def __init__(self, node, construct):
        Exception.__init__(self, construct)
        self.node = node
        self.construct = construct


def refuse(node, construct):
    raise Refusal(node, construct)


# Too many code labels for one unit.
LABELS_REFUSED = "a unit of more than 990 code labels"
# Whether the debug code has scopes for subprograms and the loops inside
# them; a unit that runs out of code labels is written again without.
SUBPROGRAM_SCOPES = True


def quoted(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ord(ch) < 32 or ord(ch) > 126:
            out.append("\\x%02x" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


# ---------------------------------------------------------------- the tree

class Tree:
    """GHDL's XML tree with its references resolved by id."""

    def __init__(self, root):
        self.root = root
        self.by_id = {}
        self.lists = {}
        self.deferred = {}    # id of a deferred constant -> its full declaration in the package body
        for el in root.iter():
            i = el.get("id")
            if i is not None:
                self.by_id[i] = el
            for a in ("flist-id", "list-id"):
                if el.get(a) is not None:
                    self.lists[el.get(a)] = el

    def deref(self, el):
        if el is None:
            return None
        r = el.get("ref")
        if r is not None:
            return self.by_id.get(r)
        return el

    def field(self, node, name):
        return self.deref(node.find(name))

    def chain(self, node, name):
        c = node.find(name)
        if c is None:
            return []
        for a in ("flist-ref", "list-ref"):
            if c.get(a) is not None:
                c = self.lists[c.get(a)]
        return [self.deref(e) for e in c.findall("el")]


def kind(node):
    return node.get("kind") if node is not None else None


def line(node):
    return int(node.get("line", "0"))


# ---------------------------------------------------------------- types

class ArrType:
    """A constrained one-dimensional array of scalars: its bounds, element
    type and descriptor (set up by the elaboration code)."""

    tkind = "array"

    def __init__(self, elem, left, right, asc, td, name=""):
        self.elem, self.left, self.right, self.asc, self.td, self.name = elem, left, right, asc, td, name
        self.length = max(0, (right - left + 1) if asc else (left - right + 1))
        self.size = self.length * elem.size
        self.literals = None

    def offset(self, i):
        return (i - self.left) if self.asc else (self.left - i)

    @property
    def leaves(self):
        """Scalar elements: those of the elements for composite ones."""
        return self.length * leaves(self.elem)

    @property
    def leaf(self):
        """The scalar type of the innermost elements, None for records."""
        e = self.elem
        while e.tkind == "array":
            e = e.elem
        return None if e.tkind == "record" else e

    def indices(self):
        return range(self.left, self.right + 1) if self.asc else range(self.left, self.right - 1, -1)


class RecType:
    """A record of scalar and array fields laid out as the kernel lays
    records out (each field at a multiple of its alignment: 4 for fields of
    4 bytes or more and their arrays, else 1)."""

    tkind = "record"
    literals = None
    elem = None

    def __init__(self, fields, td, name):
        self.td, self.name = td, name
        self.fields = []          # (name, type, offset, first scalar ordinal)
        off, align, ordinal = 0, 1, 0
        for fname, ftyp in fields:
            a = alignment(ftyp)
            align = max(align, a)
            off = (off + a - 1) // a * a
            self.fields.append((fname, ftyp, off, ordinal))
            off += ftyp.size
            ordinal += ftyp.length if ftyp.tkind in ("array", "record") else 1
        self.size = (off + align - 1) // align * align
        self.length = ordinal     # scalar elements
        self.align = align


def leaf_layout(t):
    """(byte offset, size) of each scalar of a value, in driver order."""
    if t.tkind == "array":
        inner = leaf_layout(t.elem)
        return [(i * t.elem.size + o, z) for i in range(t.length) for o, z in inner]
    if t.tkind == "record":
        return [(off + o, z) for _, ft, off, _ in t.fields for o, z in leaf_layout(ft)]
    return [(0, t.size)]


def leaf_types(t):
    """(byte offset, scalar type) of each scalar of a value, in driver
    order."""
    if t.tkind == "array":
        inner = leaf_types(t.elem)
        return [(i * t.elem.size + o, z) for i in range(t.length) for o, z in inner]
    if t.tkind == "record":
        return [(off + o, z) for _, ft, off, _ in t.fields for o, z in leaf_types(ft)]
    return [(0, t)]


def leaves(t):
    if t.tkind == "array":
        return t.leaves
    if t.tkind == "record":
        return t.length
    return 1


def alignment(t):
    """A value's alignment in records, as the kernel lays them out: that
    of an array's elements, the largest of a record's fields, 4 for
    scalars of 4 bytes or more, else 1."""
    if t.tkind == "array":
        return alignment(t.elem)
    if t.tkind == "record":
        return t.align
    return 4 if t.size >= 4 else 1


class AVal:
    """An array value: the address of its data (an operand) and its type."""

    def __init__(self, addr, typ):
        self.addr, self.typ = addr, typ


class Type:
    """A scalar type as the code sees it: size 1 (enumerations), 4
    (integers) or 8 (TIME); the descriptor operand; the literal names of an
    enumeration."""

    def __init__(self, tkind, size, td, literals=None, name=""):
        self.tkind, self.size, self.td, self.literals, self.name = tkind, size, td, literals, name


SIGNALS = ("signal_declaration", "interface_signal_declaration", "guard_signal_declaration")
RANGE_ATTRIBUTES = ("range_array_attribute", "reverse_range_array_attribute")
# The implicit signals of the signal attributes: kind of node, the kernel's
# kind word for tarok_sig_attr (0: 'DELAYED, made by tarok_sig_delayed).
# Attributes that observe a signal's transactions, which drivers that drop
# assignments of the current value would hide. 'EVENT observes events only,
# but reads the time of the last event, which the one-byte and one-word
# fast updates do not keep: its prefix gets flags 0x0008 and 0x0010 as
# 'LAST_EVENT's does.
ACTIVITY_ATTRS = ("active_attribute", "last_active_attribute", "quiet_attribute", "transaction_attribute",
                  "delayed_attribute", "stable_attribute")
SIGNAL_ATTRS = {"stable_attribute": 2, "quiet_attribute": 1, "transaction_attribute": 4, "delayed_attribute": 0}
STD_TYPES = {  # name in std.standard: (kind, size, export)
    "boolean": ("enum", 1, 1), "bit": ("enum", 1, 2), "character": ("enum", 1, 3),
    "integer": ("int", 4, 4), "real": ("real", 8, 5), "time": ("time", 8, 6),
}
TIME_UNITS = [("fs", 1), ("ps", 10 ** 3), ("ns", 10 ** 6), ("us", 10 ** 9), ("ms", 10 ** 12),
              ("sec", 10 ** 15), ("min", 60 * 10 ** 15), ("hr", 3600 * 10 ** 15)]
TIME_OF_UNIT = dict(TIME_UNITS)
SEVERITY = {"note": 0, "warning": 1, "error": 2, "failure": 3}


def time_operand(fs):
    """A time literal operand for fs femtoseconds: the largest unit that
    divides it with a quotient of 32 bits."""
    for name, mult in reversed(TIME_UNITS):
        if fs % mult == 0 and -2 ** 31 <= fs // mult < 2 ** 31:
            return "%d%s" % (fs // mult, name)
    raise OverflowError(fs)


# ---------------------------------------------------------------- values

class Val:
    """An operand: an immediate (static value), a temporary or memory."""

    def __init__(self, op, static=None, temp=False, wide=False):
        self.op, self.static, self.temp, self.wide = op, static, temp, wide

    def use(self):
        if self.static is not None:
            if self.wide:
                try:
                    return time_operand(self.static)
                except OverflowError:
                    refuse(None, "a time beyond the range of a time literal")
            return "#%d" % self.static
        if self.temp:
            return self.op + ("/lw" if self.wide else "/l")
        return self.op


def imm(v):
    return Val(None, static=v)


class Str:
    """A string value: its descriptor and data, each an operand."""

    def __init__(self, td, data):
        self.td, self.data = td, data


# ---------------------------------------------------------------- units

class Unit:
    """Labels, data and code of one unit; words laid down before texts."""

    def __init__(self, tree, top_file):
        self.tree = tree
        self.file = top_file
        self.words = []
        self.texts = []
        self.code = []
        self.init = []        # elaboration code: descriptor set-up
        self.label = 1000
        self.code_label = 10
        self.text_labels = {}
        self.temp = 0

    def new_label(self):
        self.label += 1
        return "L%d" % self.label

    def new_code_label(self):
        self.code_label += 1
        if self.code_label >= 1000:
            refuse(None, LABELS_REFUSED)
        return "L%d" % self.code_label

    def new_temp(self):
        self.temp += 1
        return "t%d" % self.temp

    def text(self, s):
        if s not in self.text_labels:
            lab = self.new_label()
            self.text_labels[s] = lab
            self.texts.append("STATIC_LABEL %s" % lab)
            self.texts.append(".asciz " + quoted(s))
        return self.text_labels[s]

    def data(self, comment, items):
        lab = self.new_label()
        self.words.append("STATIC_LABEL %s        ; %s" % (lab, comment))
        for it in items:
            if isinstance(it, bytes):
                b = list(it)
                while len(b) % 4:
                    b.append(0)
                for i in range(0, len(b), 4):
                    w = b[i] | b[i + 1] << 8 | b[i + 2] << 16 | b[i + 3] << 24
                    self.words.append(".word %d" % (w - (1 << 32) if w >= 1 << 31 else w))
            elif isinstance(it, int):
                self.words.append(".word %d" % it)
            else:
                self.words.append("STATIC_DATA " + it)
        return lab

    def e(self, s):
        self.code.append("        " + s)

    def place(self, label):
        self.code.append(label + ":")


# ---------------------------------------------------------------- translator

class SubprogramHoles(list):
    """The expanded bodies a subprogram's scope leaves out; the expansions
    nested in them are left out already."""


def scope_pieces(low, high, holes):
    """The code ranges of a scope: [low, high) less the expanded bodies of
    the subprograms it calls, which are scopes of their own whose code
    does not see the caller's objects."""
    pieces, at = [], low
    for lo, hi in holes:
        pieces.append((at, lo))
        at = hi
    pieces.append((at, high))
    return pieces


class Region:
    """Storage of the objects of an architecture or a process (base edi,
    offsets upward), or the locals of a subprogram (base fp, offsets
    downward from -4)."""

    def __init__(self, base="edi"):
        self.size = 0
        self.base = base

    def alloc(self, n):
        if self.base == "fp":
            self.size = (self.size + n + 3) & ~3
            return -self.size
        at = (self.size + 3) & ~3
        self.size = at + n
        return at

    def m(self, size, at):
        return "m%d[%s%+d]" % (size, self.base, at)

    def addr(self, at):
        return "&[%s%+d]" % (self.base, at)


class Obj:
    def __init__(self, okind, typ, where, name, frame=None):
        self.okind, self.typ, self.where, self.name, self.frame = okind, typ, where, name, frame

    def mem(self):
        return self.frame.m(self.typ.size, self.where)


class Packages:
    """The package units of one run: per package (library, name) its
    version, and per type key of the tree the exported Type, whose `home`
    is (library, package, export)."""

    def __init__(self):
        self.versions = {}
        self.exports = {}
        self.functions = {}    # id of a function declaration -> home
        self.variants = None   # the run's Variants


def state_of(obj):
    """A copy of an object's attributes, their lists, dicts and sets copied
    one level deep, to put back when a translation is given up."""
    out = {}
    for k, v in obj.__dict__.items():
        out[k] = type(v)(v) if isinstance(v, (list, dict, set)) else v
    return out


class Translator:
    def __init__(self, tree, packages=None):
        self.t = tree
        self.packages = packages or Packages()
        self.pkg_self = None   # (library, name) of the package being written
        self.pkg_keys = {}     # (library, package) -> key of its M line
        self.types = {}        # id of a base type definition -> Type
        self.objs = {}         # id of a declaration -> Obj
        self.string_tds = {}
        self.any_string_td = None
        self.alias = {}        # formal of an expanded procedure -> actual
        self.subprograms = []  # (declaration, end label) being translated
        self.inline_depth = 0
        self.activity_read = None  # see activity_flag
        self.routines = {}     # function declaration id -> label
        self.pending = []      # functions still to translate
        self.bindings = {}     # instance label -> component configuration (a configuration being written)
        self.block_bindings = {}   # label of a block or generate -> its block configuration
        self.extra_units = []  # architecture units a configuration's nested bindings need
        self.gvalues = {}      # id of a generic -> its value in this translation (see Variants)

    # ---- types
    def base(self, t):
        t = self.t.deref(t)
        while t is not None and kind(t) in ("integer_subtype_definition", "enumeration_subtype_definition",
                                            "physical_subtype_definition", "floating_subtype_definition"):
            p = self.t.field(t, "parent_type")
            if p is None:
                break
            t = p
        return t

    def type_of(self, node):
        t = self.t.field(node, "type")
        if t is None:
            refuse(node, "an expression without a type")
        return self.scalar_type(t, node)

    def type_name(self, b):
        d = self.t.field(b, "type_declarator")
        return d.get("identifier") if d is not None else ""

    def in_standard(self, b):
        return b.get("file") == "*std_standard*"

    def imported(self, key):
        """The Type of a key that another package unit exports, its
        descriptors named as that unit's exports, or None."""
        typ = self.packages.exports.get(key)
        if typ is None or typ.home[:2] == self.pkg_self:
            return None
        memo = {}

        def remap(x):
            if id(x) in memo:
                return memo[id(x)]
            c = copy.copy(x)
            memo[id(x)] = c
            home = getattr(x, "home", None)
            if home is not None and home[:2] != self.pkg_self:
                c.td = "@unit%d#%d" % (self.pkg_key(home[0], home[1]), home[2])
            if getattr(x, "elem", None) is not None:
                c.elem = remap(x.elem)
            if getattr(x, "fields", None) is not None:
                c.fields = [(f[0], remap(f[1])) + tuple(f[2:]) for f in x.fields]
            return c
        typ = remap(typ)
        self.types[key] = typ
        return typ

    def use_packages(self, du):
        """The packages of the unit's use clauses that this run writes: the
        unit depends on each and has it loaded before it."""
        for cl in self.t.chain(du, "context_items"):
            if kind(cl) != "use_clause":
                continue
            n = self.t.field(cl, "selected_name")
            names = []
            while n is not None and n.find("prefix") is not None:
                n = self.t.field(n, "prefix")
                names.insert(0, n.get("identifier"))
            if len(names) >= 2 and tuple(names[:2]) in self.packages.versions:
                self.pkg_key(names[0], names[1])
        for dep in self.t.chain(du, "dependence_list"):
            lu = self.t.field(dep, "library_unit") if kind(dep) == "design_unit" else None
            if lu is None or kind(lu) != "package_declaration":
                continue
            df = self.t.field(dep, "design_file")
            lib = self.t.field(df, "library") if df is not None else None
            if lib is not None and (lib.get("identifier"), lu.get("identifier")) in self.packages.versions:
                self.pkg_key(lib.get("identifier"), lu.get("identifier"))

    def pkg_key(self, lib, pkg):
        if (lib, pkg) not in self.pkg_keys:
            self.pkg_keys[(lib, pkg)] = len(self.pkg_keys) + 2
        return self.pkg_keys[(lib, pkg)]

    def array_type(self, t, at):
        t = self.t.deref(t)
        key = t.get("id")
        if key in self.types:
            return self.types[key]
        if self.imported(key) is not None:
            return self.types[key]
        if kind(t) == "array_type_definition":
            refuse(at, "unconstrained array types")
        el = self.t.field(t, "element_subtype")
        if el is None:
            el = self.t.field(self.t.field(t, "parent_type"), "element_subtype")
        if kind(self.t.deref(el)) == "array_type_definition":
            refuse(at, "arrays of unconstrained arrays")
        elem = self.scalar_type(el, at)
        if elem.size == 8 and elem.tkind not in ("array", "record", "time", "real"):
            refuse(at, "arrays of 64-bit elements")
        idx = self.t.chain(t, "index_constraint_list")
        if not idx:
            refuse(at, "an array subtype without bounds")
        # An array of several dimensions is an array of arrays, the last
        # dimension innermost (row after row).
        bounds = []
        for rng in idx:
            if kind(rng) not in ("range_expression",) + RANGE_ATTRIBUTES:
                rng = self.t.field(rng, "range_constraint")
            if kind(rng) in RANGE_ATTRIBUTES:
                # (x'range): the bounds of the prefix's array at that
                # dimension, reversed for 'reverse_range.
                pt = self.prefix_array(rng)
                l, r, asc = pt.left, pt.right, pt.asc
                if kind(rng).startswith("reverse"):
                    l, r, asc = r, l, not asc
                bounds.append((l, r, asc))
                continue
            if kind(rng) != "range_expression":
                refuse(at, "an index range other than a range expression")
            l, r = self.static(self.t.field(rng, "left_limit")), self.static(self.t.field(rng, "right_limit"))
            if l is None or r is None:
                refuse(at, "array bounds that are not static")
            bounds.append((l, r, rng.get("direction") == "to"))
        u = self.u
        typ = elem
        for l, r, asc in reversed(bounds):
            desc = u.data("type descriptor of an array %d %s %d" % (l, "to" if asc else "downto", r), [bytes(48)])
            for p in (desc, "#0", "#%d" % l, "#%d" % r, "#%d" % (1 if asc else -1), typ.td):
                u.init.append("C_PARAM " + p)
            u.init.append("C_CALL_PROC @init_array_desc")
            typ = ArrType(typ, l, r, asc, desc)
        typ.dims = len(bounds)
        self.types[key] = typ
        return typ

    def scalar_type(self, t, at):
        if kind(self.t.deref(t)) in ("array_subtype_definition", "array_type_definition"):
            return self.array_type(t, at)
        td = self.t.deref(t)
        if kind(td) == "incomplete_type_definition":
            # type T; the full declaration follows.
            return self.scalar_type(self.t.field(td, "complete_type_definition"), at)
        if td is not None and kind(td) == "enumeration_subtype_definition" and td.get("resolved_flag") == "true":
            return self.resolved_type(td, at)
        b = self.base(t)
        key = b.get("id")
        if key in self.types:
            return self.types[key]
        if self.imported(key) is not None:
            return self.types[key]
        k = kind(b)
        name = self.type_name(b)
        if k == "access_type_definition" and name == "line" and "textio" in b.get("file", ""):
            typ = Type("line", 4, "#0", None, "line")
            self.types[key] = typ
            return typ
        if self.in_standard(b) and name in STD_TYPES:
            tk, size, export = STD_TYPES[name]
            lits = None
            if tk == "enum":
                lits = [l.get("identifier") for l in self.t.chain(b, "enumeration_literal_list")]
            typ = Type(tk, size, "@unit1#%d" % export, lits, name)
        elif k == "integer_type_definition" and self.in_standard(b):
            typ = Type("int", 4, "@unit1#4", None, "integer")       # universal_integer
        elif k == "floating_type_definition" and self.in_standard(b):
            typ = Type("real", 8, "@unit1#5", None, "real")         # universal_real
        elif k == "enumeration_type_definition":
            lits = [l.get("identifier") for l in self.t.chain(b, "enumeration_literal_list")]
            if len(lits) > 256:
                refuse(at, "an enumeration of more than 256 literals")
            typ = Type("enum", 1, self.enum_desc(b, name, lits), lits, name)
        elif k == "record_type_definition":
            typ = self.record_type(b, name, at)
        elif k == "access_type_definition":
            # A pointer word, 0 for null; the designated type is found when
            # first needed (it may be the record being described).
            desc = self.u.data("type descriptor of " + name, [bytes(48)])
            for p_ in (desc, "#0", "#0", "#0", "#0"):
                self.u.init.append("C_PARAM " + p_)
            self.u.init.append("C_CALL @init_access_desc, %s/l" % self.u.new_temp())
            typ = Type("access", 4, desc, None, name)
            typ.designated_node = self.t.field(b, "designated_type")
        elif k == "floating_type_definition":
            refuse(at, "floating-point types")
        elif k == "physical_type_definition":
            typ = self.physical_type(b, name, at)
        elif k == "integer_type_definition":
            refuse(at, "integer types other than INTEGER")
        else:
            refuse(at, "the type " + (k or "?"))
        self.types[key] = typ
        return typ

    def designated(self, typ, at):
        """The designated type of an access type."""
        if typ.tkind != "access":
            refuse(at, "a dereference of a value that is not an access value")
        if not hasattr(typ, "designated"):
            d = self.t.deref(typ.designated_node)
            if kind(d) == "incomplete_type_definition":
                d = self.t.field(d, "complete_type_definition")
            if kind(self.t.deref(d)) == "array_type_definition":
                refuse(at, "access types to unconstrained arrays")
            typ.designated = self.scalar_type(d, at)
        return typ.designated

    def allocator(self, e):
        """new T or new T'(value): tarok_allocate (a record's value by its
        address), tarok_allocate_64 for 64-bit scalars."""
        u = self.u
        acc = self.type_of(e)
        typ = self.designated(acc, e)
        t = u.new_temp()
        if typ.tkind == "array":
            # The block, then its value: the default or the given one.
            if kind(e) == "allocator_by_subtype":
                src = self.array_data(typ, self.default_values(typ), "default value of a new array")
            else:
                a = self.aexpr(self.t.field(e, "expression"), typ)
                if a.typ.size != typ.size:
                    refuse(e, "an allocator of a value of another length")
                self.keep_aval(a)
                src = a.addr
            u.e("C_PARAM " + typ.td)
            u.e("C_PARAM #0")
            u.e("C_CALL @tarok_allocate, " + t)
            at = self.frame.alloc(4)
            u.e("STORE4 %s, %s/l" % (self.frame.m(4, at), t))
            for p in (self.frame.m(4, at), src, "#%d" % typ.size):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @memcpy")
            return Val(self.frame.m(4, at))
        if kind(e) == "allocator_by_subtype":
            if typ.size == 8 and typ.tkind not in ("record",):
                for p in (typ.td, "#0", "#0", "#0"):
                    u.e("C_PARAM " + p)
                u.e("C_CALL @tarok_allocate_64, " + t)
            else:
                u.e("C_PARAM " + typ.td)
                u.e("C_PARAM #0")
                u.e("C_CALL @tarok_allocate, " + t)
            return Val(t, temp=True)
        ex = self.t.field(e, "expression")
        if typ.tkind == "record":
            a = self.aexpr(ex, typ)
            for p in (typ.td, "#1", a.addr):
                u.e("C_PARAM " + p)
            u.e("C_CALL @tarok_allocate, " + t)
            return Val(t, temp=True)
        v = self.expr(ex)
        if typ.size == 8:
            if v.static is not None:
                lo, hi = split64(v.static)
                parts = ["#%d" % lo, "#%d" % hi]
            else:
                st = self.split(v.op)
                parts = [st.td, st.data]
            for p in [typ.td, "#1"] + parts:
                u.e("C_PARAM " + p)
            u.e("C_CALL @tarok_allocate_64, " + t)
            return Val(t, temp=True)
        for p in (typ.td, "#1", v.use()):
            u.e("C_PARAM " + p)
        u.e("C_CALL @tarok_allocate, " + t)
        return Val(t, temp=True)

    def physical_type(self, b, name, at):
        """A physical type of the design: 32-bit values in its primary unit,
        its descriptor (init_physical_desc) naming each unit and its value
        in primary units, the primary unit first."""
        u = self.u
        decl = self.t.field(b, "type_declarator")
        sub = self.t.field(decl, "subtype_definition") if decl is not None else None
        rc = self.t.field(sub, "range_constraint") if sub is not None else None
        if rc is None or kind(rc) != "range_expression":
            refuse(at, "a physical type without a range")
        l, r = self.static(self.t.field(rc, "left_limit")), self.static(self.t.field(rc, "right_limit"))
        if l is None or r is None:
            refuse(at, "a physical type whose range is not static")
        asc = rc.get("direction") == "to"
        units = []
        for ud in self.t.chain(b, "unit_chain"):
            v = self.static(self.t.field(ud, "physical_literal"))
            if v is None:
                refuse(ud, "a physical unit whose value is not static")
            units.append((ud.get("identifier"), v))
        if any(not -2 ** 31 <= x < 2 ** 31 for x in [l, r] + [v for _, v in units]):
            refuse(at, "physical types of more than 32 bits")
        desc = u.data("type descriptor of " + name, [bytes(48)])
        u.init.append("LINE #%d" % line(b))
        params = [desc, "#0", "#4", "#%d" % l, "#%d" % r, "#%d" % (1 if asc else -1), "#%d" % len(units)]
        for uname, v in units:
            params += [u.text(uname), "#%d" % v]
        for p in params:
            u.init.append("C_PARAM " + p)
        u.init.append("C_CALL @init_physical_desc, %s/l" % u.new_temp())
        typ = Type("phys", 4, desc, None, name)
        typ.bounds = (l, r, asc)
        return typ

    def record_type(self, b, name, at):
        u = self.u
        fields = []
        for el in self.t.chain(b, "elements_declaration_list"):
            ft = self.scalar_type(self.t.field(el, "type"), el)
            if ft.tkind == "array" and ft.elem.tkind != "enum" and ft.elem.size != 4:
                refuse(el, "records with array fields of this element type")
            if ft.size == 8 and ft.tkind not in ("record", "array", "time", "real"):
                refuse(el, "records with 64-bit fields")
            fields.append((el.get("identifier"), ft))
        desc = u.data("type descriptor of record " + name, [bytes(48)])
        u.init.append("C_PARAM " + desc)
        u.init.append("C_PARAM #0")
        u.init.append("C_PARAM #%d" % len(fields))
        for fname, ft in fields:
            u.init.append("C_PARAM " + ft.td)
            u.init.append("C_PARAM " + u.text(fname))
        u.init.append("C_CALL @init_record_desc, %s/l" % u.new_temp())
        return RecType(fields, desc, name)

    def field_of(self, e):
        """A selected element: (the record's address operand, the field)."""
        pre = self.t.field(e, "prefix")
        a = self.aexpr(pre)
        name = self.t.field(e, "named_entity").get("identifier")
        for f in a.typ.fields:
            if f[0] == name:
                return a, f
        refuse(e, "the field " + name)

    def record_bytes(self, typ, e):
        """The bytes of a static record value, or None."""
        k = kind(e)
        if k in ("parenthesis_expression", "qualified_expression"):
            return self.record_bytes(typ, self.t.field(e, "expression"))
        if k == "simple_name":
            d = self.named(e)
            o = self.objs.get(d.get("id")) if d is not None else None
            return getattr(o, "bytes", None) if o is not None else None
        if k != "aggregate":
            return None
        values = [None] * len(typ.fields)
        pos = 0
        others = None
        for a in self.t.chain(e, "association_choices_chain"):
            ck = kind(a)
            if ck == "choice_by_none":
                i = pos
                pos += 1
            elif ck == "choice_by_name":
                n = self.t.field(a, "choice_name")
                n = self.t.field(n, "named_entity") if kind(n) == "simple_name" else n
                i = [f[0] for f in typ.fields].index(n.get("identifier"))
            elif ck == "choice_by_others":
                i = None
            else:
                return None
            ex = self.t.field(a, "associated_expr")
            if i is None:
                others = ex
            else:
                values[i] = ex
        out = bytearray(typ.size)
        for i, (fname, ft, off, _) in enumerate(typ.fields):
            ex = values[i] if values[i] is not None else others
            if ex is None:
                return None
            if ft.tkind == "record":
                sub = self.record_bytes(ft, ex)
                if sub is None:
                    return None
                out[off:off + ft.size] = sub
            elif ft.tkind == "array":
                vals = self.static_array(ex, ft)
                if vals is None:
                    return None
                for j, v in enumerate(vals):
                    out[off + j * ft.elem.size: off + (j + 1) * ft.elem.size] = \
                        (v & (0xff if ft.elem.size == 1 else 0xffffffff)).to_bytes(ft.elem.size, "little")
            else:
                v = self.static(ex)
                if v is None:
                    return None
                out[off:off + ft.size] = self.value_bytes(ft, v)
        return bytes(out)

    def record_aggregate(self, e, typ):
        """A record aggregate whose values are computed: each field's value
        kept in frame words, then record_aggregate_init in field order."""
        u = self.u
        names = [f[0] for f in typ.fields]
        values = [None] * len(names)
        pos = 0
        others = None
        for a in self.t.chain(e, "association_choices_chain"):
            ck = kind(a)
            ex = self.t.field(a, "associated_expr")
            if ck == "choice_by_none":
                values[pos] = ex
                pos += 1
            elif ck == "choice_by_name":
                n = self.t.field(a, "choice_name")
                n = self.t.field(n, "named_entity") if kind(n) == "simple_name" else n
                values[names.index(n.get("identifier"))] = ex
            elif ck == "choice_by_others":
                others = ex
            else:
                refuse(a, "a record aggregate choice of this kind")
        words = []
        for (fname, ft, off, _), ex in zip(typ.fields, values):
            ex = ex if ex is not None else others
            if ex is None:
                refuse(e, "a record aggregate without a value for " + fname)
            if ft.tkind == "array":
                a = self.aexpr(ex, ft)
                self.keep_aval(a)
                words += [ft.td, a.addr]
            elif ft.tkind == "record":
                a = self.aexpr(ex, ft)
                self.keep_aval(a)
                words.append(a.addr)
            else:
                v = self.expr(ex)
                at = self.frame.alloc(8 if ft.size == 8 else 4)
                if ft.size == 8:
                    if v.static is not None:
                        v = Val(self.into_temp(v), temp=True, wide=True)
                    u.e("STORE8 %s, %s" % (self.frame.m(8, at), v.use()))
                    words += [self.frame.m(4, at), self.frame.m(4, at + 4)]
                else:
                    u.e("STORE4 %s, %s" % (self.frame.m(4, at), v.use()))
                    words.append(self.frame.m(4, at))
        t = u.new_temp()
        for p in [typ.td, "#0", "#%d" % len(typ.fields)] + words:
            u.e("C_PARAM " + p)
        u.e("C_CALL @record_aggregate_init, " + t)
        return AVal(t + "/l", typ)

    def record_default(self, typ):
        out = bytearray(typ.size)
        for fname, ft, off, _ in typ.fields:
            if ft.tkind == "record":
                out[off:off + ft.size] = self.record_default(ft)
            elif ft.tkind == "array":
                v = self.elem_left(ft)
                for j in range(ft.length):
                    out[off + j * ft.elem.size: off + (j + 1) * ft.elem.size] = \
                        (v & (0xff if ft.elem.size == 1 else 0xffffffff)).to_bytes(ft.elem.size, "little")
            else:
                left = {"enum": 0, "access": 0, "time": -2 ** 63, "real": -1.7976931348623157e308}.get(ft.tkind,
                                                                                                    -2 ** 31)
                out[off:off + ft.size] = self.value_bytes(ft, left)
        return bytes(out)

    def resolved_type(self, t, at):
        """A resolved subtype of an enumeration: std_logic, resolved by the
        kernel's std_logic_1164 table (flags 0x10002 of its signals). Its
        descriptor names a resolution function the kernel does not call."""
        base = self.scalar_type(self.base(t), at)
        if base.name != "std_ulogic":
            refuse(at, "resolution functions other than that of std_logic_1164")
        key = "resolved:" + t.get("id")
        if key in self.types:
            return self.types[key]
        if self.imported(key) is not None:
            return self.types[key]
        u = self.u
        if not hasattr(self, "resolver"):
            self.resolver = u.new_code_label()
            u.code += ["", "; The resolution function std_logic's descriptor names; resolved",
                       "; signals are resolved by the kernel's own table.", self.resolver + ":",
                       "        ENTER_FUNC _, #1, #0", "        RETURN_VALUE #1", "        EXIT_FUNC #0"]
        texts = [u.text(l) for l in base.literals]
        table = u.data("literal table of std_logic", [len(texts)] + texts)
        desc = u.data("type descriptor of std_logic", [bytes(48)])
        for p in (desc, self.resolver, "#1", "#0", "#%d" % (len(texts) - 1), "#1", table, "#0"):
            u.init.append("C_PARAM " + p)
        u.init.append("C_CALL @init_enum_desc, %s/l" % u.new_temp())
        typ = Type("enum", 1, desc, base.literals, "std_logic")
        typ.resolved = True
        self.types[key] = typ
        return typ

    def enum_desc(self, b, name, lits):
        u = self.u
        texts = []
        for l in lits:
            texts.append(u.text(l if l.startswith("'") else l.upper()))
        table = u.data("literal table of " + name, [len(lits)] + texts)
        desc = u.data("type descriptor of " + name, [bytes(48)])
        u.init.append("LINE #%d" % line(b))
        for p in (desc, "#0", "#1", "#0", "#%d" % (len(lits) - 1), "#1", table, "#0"):
            u.init.append("C_PARAM " + p)
        u.init.append("C_CALL @init_enum_desc, %s/l" % u.new_temp())
        return desc

    def string_td(self, n):
        """A descriptor of STRING(1 to n), set up by the elaboration code."""
        if n not in self.string_tds:
            u = self.u
            desc = u.data("type descriptor of STRING(1 to %d)" % n, [bytes(48)])
            for p in (desc, "#0", "#1", "#%d" % n, "#1", "@unit1#3"):
                u.init.append("C_PARAM " + p)
            u.init.append("C_CALL_PROC @init_array_desc")
            self.string_tds[n] = desc
        return self.string_tds[n]

    # ---- static values
    def type_bounds(self, t, at):
        """(left, right, ascending) of a scalar subtype."""
        t = self.t.deref(t)
        rc = self.t.field(t, "range_constraint")
        if rc is not None and kind(rc) == "range_expression":
            l, r = self.static(self.t.field(rc, "left_limit")), self.static(self.t.field(rc, "right_limit"))
            if l is not None and r is not None:
                return l, r, rc.get("direction") == "to"
        typ = self.scalar_type(t, at)
        if typ.tkind == "enum":
            return 0, len(typ.literals) - 1, True
        if typ.tkind == "int":
            return -2 ** 31, 2 ** 31 - 1, True
        if typ.tkind == "phys":
            return typ.bounds
        refuse(at, "the bounds of this type")

    def prefix_array(self, e):
        """The array type of an array attribute's prefix, at the dimension
        the attribute names (its parameter, 1 when none)."""
        typ = self.prefix_array1(e)
        p = self.t.field(e, "parameter")
        dim = self.static(p) if p is not None else 1
        if dim is None or dim < 1 or dim > getattr(typ, "dims", 1):
            refuse(e, "an array attribute of this dimension")
        for _ in range(dim - 1):
            typ = typ.elem
        return typ

    def prefix_array1(self, e):
        pre = self.t.field(e, "prefix")
        if kind(pre) == "simple_name":
            d = self.named(pre)
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is not None and getattr(o.typ, "tkind", "") == "array":
                return o.typ
        t = self.t.field(pre, "type")
        if t is None:
            d = self.t.field(pre, "named_entity")
            t = self.t.field(d, "type") if d is not None else None
        typ = self.scalar_type(t, e)
        if typ.tkind != "array":
            refuse(e, "an array attribute of a scalar")
        return typ

    def loop_range(self, rng, at):
        """(left operand, right operand, ascending) of a loop range."""
        k = kind(rng)
        if k in RANGE_ATTRIBUTES:
            typ = self.prefix_array(rng)
            l, r, asc = typ.left, typ.right, typ.asc
            if k.startswith("reverse"):
                l, r, asc = r, l, not asc
            return imm(l), imm(r), asc
        if k != "range_expression":
            refuse(at, "a loop range other than a range expression")
        return None

    def static(self, e):
        """The value of a static scalar expression (fs for TIME), or None."""
        k = kind(e)
        if k == "enumeration_literal":
            return int(e.get("enum_pos"))
        if k in ("left_type_attribute", "right_type_attribute", "high_type_attribute", "low_type_attribute"):
            l, r, asc = self.type_bounds(self.t.field(self.t.field(e, "prefix"), "type"), e)
            lo, hi = (l, r) if asc else (r, l)
            return {"left": l, "right": r, "high": hi, "low": lo}[k.split("_")[0]]
        if k in ("pos_attribute", "val_attribute"):
            return self.static(self.t.field(e, "parameter"))
        if k in ("length_array_attribute", "left_array_attribute", "right_array_attribute",
                 "high_array_attribute", "low_array_attribute", "ascending_array_attribute"):
            typ = self.prefix_array(e)
            lo, hi = (typ.left, typ.right) if typ.asc else (typ.right, typ.left)
            return {"length": typ.length, "left": typ.left, "right": typ.right, "high": hi, "low": lo,
                    "ascending": int(typ.asc)}[k.split("_")[0]]
        if k in ("succ_attribute", "pred_attribute"):
            v = self.static(self.t.field(e, "parameter"))
            return None if v is None else v + (1 if k == "succ_attribute" else -1)
        if k == "integer_literal":
            return int(e.get("value"))
        if k == "null_literal":
            return 0
        if k == "floating_point_literal":
            return float(e.get("fp_value"))
        if k in ("physical_int_literal", "physical_fp_literal"):
            u = self.t.field(e, "unit_name")
            ud = self.t.field(u, "named_entity")
            unit = ud.get("identifier")
            if self.in_standard(ud):
                mult = TIME_OF_UNIT[unit]
            else:
                # A unit of a physical type of the design: its value in
                # primary units.
                mult = self.static(self.t.field(ud, "physical_literal"))
                if mult is None:
                    refuse(e, "a physical unit whose value is not static")
            if k == "physical_fp_literal":
                return int(round(float(e.get("fp_value")) * mult))
            return int(e.get("value")) * mult
        if k == "character_literal" or (k == "simple_name" and
                                        kind(self.t.field(e, "named_entity")) == "enumeration_literal"):
            lit = self.t.field(e, "named_entity")
            if kind(lit) == "enumeration_literal":
                return int(lit.get("enum_pos"))
        if k == "simple_name":
            d = self.named(e)
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is not None and o.okind == "constant":
                return o.where
            if kind(d) == "unit_declaration":
                # A unit named alone (textio's UNIT default ns): one unit.
                if self.in_standard(d):
                    return TIME_OF_UNIT.get(d.get("identifier"))
                return self.static(self.t.field(d, "physical_literal"))
            if kind(d) == "constant_declaration":
                dv = self.t.field(d, "default_value")
                if dv is None and d.get("id") in self.t.deferred:
                    # A deferred constant: its value is in the package body.
                    dv = self.t.field(self.t.deferred[d.get("id")], "default_value")
                if dv is not None:
                    return self.static(dv)
            return None
        if k == "parenthesis_expression":
            return self.static(self.t.field(e, "expression"))
        if k == "type_conversion":
            # INTEGER to REAL, or within INTEGER or REAL types.
            v = self.static(self.t.field(e, "expression"))
            if v is None:
                return None
            rt, st = self.type_of(e).tkind, self.type_of(self.t.field(e, "expression")).tkind
            if rt == "real" and st == "int":
                return float(v)
            return v if rt == st and rt in ("int", "real") else None
        impl = self.t.field(e, "implementation")
        if impl is not None and impl.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            op = impl.get("implicit_definition")[len("IIR_PREDEFINED_"):]
            if op.startswith("IEEE_") or kind(e) == "function_call":
                return None
            l = self.t.field(e, "left")
            r = self.t.field(e, "right")
            o = self.t.field(e, "operand")
            if o is not None:
                v = self.static(o)
                if v is None:
                    return None
                return fold1(op, v)
            if l is not None and r is not None:
                a = self.static(l)
                b = self.static(r)
                if a is None or b is None:
                    return None
                return fold2(op, a, b)
        return None

    # ---- units
    def version(self, text):
        return str(zlib.crc32(text.encode()) % 1000000)

    def header(self, unit_line, pver, ver, file):
        h = [unit_line]
        if pver is not None:
            h.append(".pattr V " + pver)
            h.append(".pattr F " + file)
        h += [".attr V " + ver, ".attr F " + file, ".attr D std standard " + STD_VERSION,
              ".attr DP std standard " + STD_VERSION, ".attr M1 std standard"]
        # The packages whose descriptors the unit names, loaded before it.
        for (lib, pkg), key in sorted(self.pkg_keys.items(), key=lambda kv: kv[1]):
            pv = self.packages.versions[(lib, pkg)]
            h += [".attr D %s %s %s" % (lib, pkg, pv), ".attr DP %s %s %s" % (lib, pkg, pv),
                  ".attr M%d %s %s" % (key, lib, pkg)]
        return h + [""]

    def package(self, lib, du, pkg_node, ver, body=None):
        """A package unit: its elaboration code sets up the descriptors of
        the package's types in its constant area and exports them, so the
        units that use the package name them as its exports."""
        t = self.t
        name = pkg_node.get("identifier")
        self.pkg_self = (lib, name)
        self.debug_scopes = None     # a package unit has no debug code
        self.loop_scopes = None
        self.u = u = Unit(t, pkg_node.get("file"))
        self.region = Region("esi")
        self.use_packages(du)
        for d in t.chain(pkg_node, "declaration_chain"):
            k = kind(d)
            if d.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
                continue
            if k in SIGNALS:
                refuse(d, "signals in packages")
            if k == "variable_declaration":
                refuse(d, "shared variables in packages")
            if k not in ("type_declaration", "subtype_declaration"):
                continue
            if k == "type_declaration" and kind(t.field(d, "type_definition")) == "incomplete_type_definition":
                continue
            node = t.field(d, "type_definition") if k == "type_declaration" else \
                (t.field(d, "subtype_indication") or t.field(d, "type"))
            try:
                self.scalar_type(node, d)
            except Refusal:
                # A type the front end cannot describe (an unconstrained
                # array, a file type) gets no export; a unit that uses it
                # refuses it as it would a type of its own.
                pass
        # The functions of scalar parameters are routines of the unit; one
        # the front end cannot translate is left to its callers, which
        # refuse it as before.
        self.frame = Region("fp")
        self.loops = []
        self.last_read = set()
        self.activity_read = None
        functions = []
        for d in t.chain(pkg_node, "declaration_chain"):
            if kind(d) != "function_declaration" or self.is_ieee(d) or t.field(d, "subprogram_body") is None:
                continue
            formals = t.chain(d, "interface_declaration_chain")
            # Those its callers expand where they call them stay out.
            if any(kind(t.deref(t.field(f, "type"))) in ("array_type_definition", "array_subtype_definition",
                                                         "record_type_definition") or
                   kind(f) == "interface_signal_declaration" for f in formals):
                continue
            saved = (state_of(self), state_of(u))
            try:
                rt = self.scalar_type(t.field(d, "return_type"), d)
                if rt.tkind in ("array", "record") or rt.size == 8:
                    refuse(d, "a composite result")
                label = self.routines.get(d.get("id")) or u.new_code_label()
                self.routines[d.get("id")] = label
                self.pending.append((d, label))
                while self.pending:
                    self.function_body(*self.pending.pop(0))
                functions.append((d, label))
            except Refusal:
                # Back to the unit as it stood before this function.
                self.__dict__, u.__dict__ = saved[0], saved[1]
                self.u = u
        # Every descriptor of the unit's own is exported, the anonymous ones
        # (elements, fields) too, so users can name all of a type's parts;
        # then the functions.
        table = []
        seen = set()

        def export(x):
            if x is None or id(x) in seen:
                return
            seen.add(id(x))
            if isinstance(x.td, str) and x.td.startswith("L") and not hasattr(x, "home"):
                table.append(x.td)
                x.home = (lib, name, len(table))
            export(getattr(x, "elem", None))
            for f in getattr(x, "fields", None) or []:
                export(f[1])
        for key, typ in list(self.types.items()):
            export(typ)
            if isinstance(key, str) and hasattr(typ, "home") and typ.home[:2] == (lib, name):
                self.packages.exports[key] = typ
        for d, label in functions:
            table.append(label)
            self.packages.functions[d.get("id")] = (lib, name, len(table))
        exports = u.data("the export table", [len(table)] + table)
        u.code, code_body = [], u.code
        u.place("L3")
        u.e("SIM_ENTRY")
        u.e("C_PARAM #0")
        u.e("C_PARAM #0")
        u.e("C_PARAM #0")
        u.e("C_CALL @init_arch, %s/l" % u.new_temp())
        for s in u.init:
            u.e(s)
        u.e("C_PARAM " + exports)
        u.e("C_CALL_PROC @set_export_table")
        u.e("RETURN")
        u.code += code_body
        self.packages.versions[(lib, name)] = ver
        lines = ["; Package %s of library %s, written by vhdl_kit.py from %s." % (name, lib, u.file)]
        lines += self.header(".unit P " + name, None, ver, u.file)
        if body is None:
            return [(lib, "%s_%s.s" % (lib, name), lines + u.words + [""] + u.texts + [""] + u.code)]
        # A package with a body: the package unit says it needs one ("b")
        # and is what a header-only load reads; the body unit, which the
        # loader reads in its place, holds the whole code (descriptors,
        # subprograms, the export table).
        lines.insert(2, ".attr b")
        bfile = body.get("file")
        blines = ["; Package body %s of library %s, written by vhdl_kit.py from %s." % (name, lib, bfile)]
        blines += self.header(".unit B %s body" % name, None, package_version(body, name + " body"), bfile)
        code = u.words + [""] + u.texts + [""] + u.code
        return [(lib, "%s_%s.s" % (lib, name), lines + code), (lib, "%s_%s_body.s" % (lib, name), blines + code)]

    def configuration(self, cfg_unit, arch_unit, src):
        """A configuration of an architecture: a configuration unit whose
        code is the architecture's, its component instances bound as the
        configuration says (the kernel runs a top-level configuration's
        code in the region of the entity it names)."""
        t = self.t
        cfg = t.field(cfg_unit, "library_unit")
        self.take_bindings(t.field(cfg, "block_configuration"))
        name = cfg.get("identifier")
        self.cfg_name = name
        self.src = src
        self.use_packages(cfg_unit)
        return self.architecture(arch_unit, src, (name, cfg))

    def take_bindings(self, bc):
        """The component configurations of a block configuration, by the
        labels of the instances they bind."""
        t = self.t
        self.bindings, self.block_bindings = {}, {}
        for item in t.chain(bc, "configuration_item_chain"):
            if kind(item) == "block_configuration":
                # Of a block or generate statement: its bindings apply inside.
                block_name = t.field(item, "block_specification")
                st = t.field(block_name, "named_entity") if kind(block_name) == "simple_name" else None
                if kind(st) == "generate_statement_body":
                    base = t.field(block_name, "base_name")
                    # (GHDL's own block configuration of a generate the
                    # configuration leaves out names no label.)
                    st = base if base is not None and base.get("label") is not None else t.field(st, "parent")
                if st is None or st.get("label") is None:
                    refuse(item, "a block configuration of some copies of a generate statement")
                self.block_bindings[st.get("label")] = item
                continue
            if kind(item) != "component_configuration":
                refuse(item, "a configuration item of this kind")
            for n in t.chain(item, "instantiation_list"):
                inst = t.field(n, "named_entity") if kind(n) == "simple_name" else n
                if inst is None or inst.get("label") is None:
                    refuse(item, "an instantiation list of this kind")
                self.bindings[inst.get("label")] = item

    def configured_architecture(self, cc, ent, arch, at):
        """The architecture a component configuration binds, with the
        instances inside it configured by its own block configuration: a
        second architecture unit of the entity, named after the
        architecture, the configuration and the instance's label, written
        with the units of this run."""
        t = self.t
        adu = None
        for el in t.root.iter("library_unit"):
            if kind(el) == "architecture_body" and el.get("identifier") == arch and \
                    t.field(t.field(el, "entity_name"), "named_entity") is ent:
                adu = t.field(el, "parent")
        if adu is None or not hasattr(self, "cfg_name"):
            refuse(at, "a configuration of the instances inside a component")
        variant = "%s__%s_%s" % (arch, self.cfg_name, at.get("label"))
        sub = Translator(t, self.packages)
        sub.cfg_name = variant
        sub.src = self.src
        sub.take_bindings(t.field(cc, "block_configuration"))
        name, lines = sub.architecture(adu, self.src, variant=variant)
        self.extra_units += [("work", name, lines)] + sub.extra_units
        return variant

    def architecture(self, unit, src, config=None, variant=None):
        t = self.t
        arch = t.field(unit, "library_unit")
        ent = t.field(t.field(arch, "entity_name"), "named_entity")
        ename, aname = ent.get("identifier"), arch.get("identifier")
        for s in t.chain(ent, "concurrent_statement_chain"):
            refuse(s, "statements in an entity")
        self.u = u = Unit(t, arch.get("file"))
        self.last_read = set()
        # The signals whose transactions, not only their events, are
        # observed here; every other signal of the architecture gets flag
        # 0x0004, which lets its drivers drop assignments of the current
        # value (the kernel clears it again on a port connection to a side
        # without it, or when foreign code asks for activity).
        self.activity_read = set()
        guarded = False
        for el in list(arch.iter()) + list(ent.iter()):
            if kind(el) in ACTIVITY_ATTRS:
                pre = t.field(el, "prefix")
                while pre is not None and kind(pre) in ("indexed_name", "slice_name", "selected_element"):
                    pre = t.field(pre, "prefix")
                d = t.field(pre, "named_entity") if pre is not None else None
                if d is not None:
                    self.activity_read.add(d.get("id"))
            # Signals joined to ports keep every transaction.
            if el.find("port_map_aspect_chain") is not None:
                for a in t.chain(el, "port_map_aspect_chain"):
                    ac = t.field(a, "actual")
                    for x in ac.iter() if ac is not None else ():
                        n = t.field(x, "named_entity") if x.find("named_entity") is not None else None
                        if n is not None:
                            self.activity_read.add(n.get("id"))
            if el.find("guard_decl") is not None:
                guarded = True
            if kind(el) in ("last_value_attribute", "last_event_attribute", "event_attribute"):
                pre = t.field(el, "prefix")
                # An element's attribute reads its signal's bookkeeping too.
                while pre is not None and kind(pre) == "indexed_name":
                    pre = t.field(pre, "prefix")
                d = t.field(pre, "named_entity") if pre is not None else None
                if d is not None:
                    self.last_read.add(d.get("id"))
            if kind(el) == "function_call":
                f = t.field(el, "implementation")
                if f is not None and f.get("identifier") in ("rising_edge", "falling_edge"):
                    for a in t.chain(el, "parameter_association_chain"):
                        ac = t.field(a, "actual")
                        d = t.field(ac, "named_entity") if ac is not None else None
                        if d is not None:
                            self.last_read.add(d.get("id"))
        if guarded:
            # Guarded blocks disconnect their drivers: no signal is marked.
            self.activity_read = None
        self.region = Region("esi")
        self.use_packages(unit)
        if t.field(ent, "parent") is not None:
            self.use_packages(t.field(ent, "parent"))     # the entity's use clauses
        self.elab = []
        self.level = 0
        self.debug_scopes = []
        foreign = self.foreign_text(arch)
        for g in t.chain(ent, "generic_chain"):
            self.generic(g)
        # The architecture's generics, as its debug code reports them for
        # a walk of the region's generics: a scope of no code (so no
        # process stands in it), each generic in the region's data; a
        # STRING by its {type, data} pair, whose type the data holds.
        self.generic_scope = []
        for g in t.chain(ent, "generic_chain"):
            o = self.objs[g.get("id")]
            # (a generic of a translation for one value is a constant whose
            # word or {type, data} pair is still in the region's data)
            at = o.at if o.okind in ("constant", "aconst") else o.where
            td = "m4[edi+%d]" % at if o.okind == "string" else o.typ.td
            self.generic_scope.append((1120, td, at, g.get("identifier"), None))
        modes = {"in": 1, "out": 2, "inout": 3, "buffer": 2}
        for p in t.chain(ent, "port_chain"):
            self.signal_decl(p, modes.get(p.get("mode"), 0))
        for d in t.chain(ent, "declaration_chain") + t.chain(arch, "declaration_chain"):
            self.arch_decl(d)
        if foreign is not None:
            # A foreign architecture: its generics and ports posted for the
            # foreign routine, then the routine's elaboration.
            for s in t.chain(arch, "concurrent_statement_chain"):
                refuse(s, "statements in a foreign architecture")
            for g in t.chain(ent, "generic_chain"):
                o = self.objs[g.get("id")]
                if o.typ.tkind in ("array", "record"):
                    refuse(g, "a composite generic of a foreign architecture")
                self.elab += ["C_PARAM " + u.text(g.get("identifier")), "C_PARAM " + o.typ.td,
                              "C_PARAM &[esi+%d]" % getattr(o, "at", o.where), "C_CALL_PROC @post_foreign_generic"]
            for p in t.chain(ent, "port_chain"):
                o = self.objs[p.get("id")]
                self.elab += ["C_PARAM m4[esi+%d]" % o.where, "C_PARAM " + u.text(p.get("identifier")),
                              "C_PARAM #%d" % modes.get(p.get("mode"), 0),
                              "C_CALL @post_foreign_port, %s" % u.new_temp()]
            self.elab += ["C_PARAM " + u.text(foreign), "C_CALL_PROC @elab_foreign_arch"]
        else:
            self.statements(t.chain(arch, "concurrent_statement_chain"))
        while self.pending:
            self.function_body(*self.pending.pop(0))
        # Elaboration: the region's data, descriptors, signals, processes.
        code_body = u.code
        u.code = []
        debug = self.debug_code(aname) if self.generic_scope or any(sc[3] for sc in self.debug_scopes) else None
        u.place("L3")
        u.e("SIM_ENTRY")
        u.e("C_PARAM #%d" % max(self.region.size, 4))
        u.e("C_PARAM #0")
        u.e("C_PARAM %s" % (debug or "#0"))
        u.e("C_CALL @init_arch, %s/l" % u.new_temp())
        for s in u.init:
            u.e(s)
        for s in self.elab:
            s = s.strip()
            if s.endswith(":"):
                u.place(s[:-1])
            else:
                u.e(s)
        u.e("RETURN")
        u.code += code_body
        if debug:
            u.code += [""] + self.debug_routine
        if config is not None:
            cname = config[0]
            lines = ["; Configuration %s of architecture %s of entity %s, written by vhdl_kit.py from %s."
                     % (cname, aname, ename, config[1].get("file"))]
            lines += self.header(".unit C " + cname, None, self.version(src + cname + ename + aname),
                                 config[1].get("file"))
            lines[2:2] = [".attr e " + ename, ".attr a " + aname]
            return "cfg_%s.s" % cname, lines + u.words + [""] + u.texts + [""] + u.code
        if variant is not None:
            aname = variant
        ver = self.version(src + ename + aname)
        lines = ["; Architecture %s of entity %s, written by vhdl_kit.py from %s." % (aname, ename, u.file)]
        lines += self.header(".unit A %s %s" % (ename, aname), self.version(src + ename), ver, u.file)
        return "%s_%s.s" % (ename, aname), lines + u.words + [""] + u.texts + [""] + u.code

    def debug_code(self, aname):
        """The debug code: the architecture's generics, then for each
        process, its code range, then its variables and constants (foreign
        code and the object lookup read them); its label."""
        u = self.u
        saved = u.code
        u.code = []
        label = u.new_code_label()
        u.place(label)
        u.e("SIM_ENTRY")
        scopes = [("#0", "#0", aname, self.generic_scope, 1010)] if self.generic_scope else []
        scopes += [sc if len(sc) > 4 else sc + (1070,) for sc in self.debug_scopes]

        def fp_rel(offset, size):
            """The value (size 4) or the address (size 0) of an object at
            an offset in the frame of the code where the process stands."""
            where = u.new_temp()
            u.e("C_PARAM #%d" % offset)
            u.e("C_PARAM #%d" % size)
            u.e("C_CALL @debug_fp_rel, " + where)
            return where

        for entry, end, name, objects, skind, *holes in scopes:
            if not objects:
                continue
            pieces = scope_pieces(entry, end, holes[0] if holes else [])
            if not pieces:
                continue
            skip = u.new_code_label()
            inside = u.new_code_label() if len(pieces) > 1 else skip
            for lo, hi in pieces:
                t = u.new_temp()
                for p in (lo, hi, "#%d" % skind, u.text(name)):
                    u.e("C_PARAM " + p)
                u.e("C_CALL @start_region, " + t)
                if len(pieces) > 1:
                    u.e("BEQ %s/l, #1, %s" % (t, inside))
                else:
                    u.e("BNEQ %s/l, #1, %s" % (t, skip))
            if len(pieces) > 1:
                u.e("JUMP " + skip)
                u.place(inside)
            for k, td, at, oname, data, *base in objects:
                base = base[0] if base else "edi"
                if base == "fp" and data is not None:
                    # An array of a subprogram's own frame: its pair is
                    # made in the frame's two words kept for it, which the
                    # kernel finds as it finds the frame's other objects.
                    # Nothing is reported without the frame.
                    pair, own = fp_rel(at, 0), fp_rel(data, 0)
                    after = u.new_code_label()
                    u.e("BEQ %s, #0, %s" % (pair, after))
                    u.e("STORE4 %s, %s" % (pair, td))
                    second = u.new_temp()
                    u.e("ADD %s, %s, #4" % (second, pair))
                    u.e("STORE4 %s/l, %s/l" % (second, own))
                    for p in ("#%d" % k, td, pair + "/l", u.text(oname)):
                        u.e("C_PARAM " + p)
                    u.e("C_CALL @debug_object, " + u.new_temp())
                    u.place(after)
                    continue
                if isinstance(data, str):
                    # The data's address is held in a word of the frame.
                    held = u.new_temp()
                    u.e("STORE4 m4[edi+%d], %s" % (at, td))
                    u.e("ADD %s, %s, #0" % (held, data))
                    u.e("STORE4 m4[edi+%d], %s/l" % (at + 4, held))
                elif data is not None:
                    u.e("STORE4 m4[edi+%d], %s" % (at, td))
                    u.e("STORE4 m4[edi+%d], &[edi+%d]" % (at + 4, data))
                if base == "fp":
                    # A subprogram's own frame: the kernel finds the frame
                    # of the code where the process stands.
                    value = fp_rel(at, 0) + "/l"
                elif base == "data":
                    value = at
                else:
                    value = "&[edi+%d]" % at
                for p in ("#%d" % k, td, value, u.text(oname)):
                    u.e("C_PARAM " + p)
                u.e("C_CALL @debug_object, " + u.new_temp())
            u.place(skip)
        u.e("RETURN")
        self.debug_routine = u.code
        u.code = saved
        return label

    # ---- declarations of an architecture
    def foreign_text(self, arch):
        """The text of the kit's attribute kit_foreign on the architecture
        (GHDL analyses no FOREIGN architecture), or None."""
        for d in self.t.chain(arch, "declaration_chain"):
            if kind(d) != "attribute_specification" or d.get("entity_class") != "architecture":
                continue
            des = self.t.field(d, "attribute_designator")
            if des is None or des.get("identifier") != "kit_foreign":
                continue
            e = self.t.field(d, "expression")
            sid = e.find("string8_id") if e is not None else None
            if sid is None:
                refuse(d, "a kit_foreign attribute that is not a string literal")
            return sid.get("content")
        return None

    def arch_decl(self, d):
        k = kind(d)
        u = self.u
        if d.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            return      # the operations a type declaration brings
        if k == "anonymous_type_declaration":
            return      # the base of a constrained array type: its subtype follows
        if k == "object_alias_declaration":
            return      # names are followed where they are used (named(), unalias())
        if k == "type_declaration":
            if kind(self.t.field(d, "type_definition")) == "incomplete_type_definition":
                return      # described with its full declaration
            if kind(self.t.field(d, "type_definition")) == "array_type_definition":
                return      # an unconstrained array: described by its constrained subtypes
            self.scalar_type(self.t.field(d, "type_definition"), d)
        elif k == "subtype_declaration":
            self.scalar_type(self.t.field(d, "subtype_indication") or self.t.field(d, "type"), d)
        elif k == "signal_declaration":
            self.signal_decl(d, 0)
        elif k == "constant_declaration":
            self.constant_decl(d)
        elif k in ("function_declaration", "procedure_declaration", "function_body", "procedure_body"):
            pass        # translated where they are called
        elif k == "component_declaration":
            pass
        elif k == "file_declaration":
            self.file_decl(d, self.region, self.elab)
        elif k == "variable_declaration":
            self.shared_variable(d)
        elif k == "attribute_declaration" and d.get("identifier") == "kit_foreign":
            pass
        elif k == "attribute_specification" and d.get("entity_class") == "architecture" and \
                self.foreign_text(self.t.field(d, "parent") or d) is not None:
            pass        # the foreign architecture's text (architecture())
        elif k == "attribute_declaration" or k == "attribute_specification":
            refuse(d, "user attributes")
        elif k == "signal_attribute_declaration":
            # GHDL declares the implicit signals of 'STABLE, 'QUIET, 'DELAYED
            # and 'TRANSACTION in the region, one per use.
            at = self.t.field(d, "signal_attribute_chain")
            while at is not None:
                self.implicit_signal(at)
                at = self.t.field(at, "attr_chain")
        else:
            refuse(d, "the declaration " + k.replace("_", " "))

    def shared_variable(self, d):
        """A shared variable: its value in the region's data, set by the
        elaboration code, read and written by the processes and functions
        through the static link as a variable of their own."""
        u = self.u
        typ = self.type_of(d)
        dv = self.t.field(d, "default_value")
        name = d.get("identifier")
        if typ.tkind in ("array", "record"):
            at = self.region.alloc(typ.size)
            if typ.tkind == "record":
                data = self.record_bytes(typ, dv) if dv is not None else self.record_default(typ)
                src = u.data("initial value of " + name, [data]) if data is not None else None
            else:
                vals = self.static_array(dv, typ) if dv is not None else self.default_values(typ)
                src = self.array_data(typ, vals, "initial value of " + name) if vals is not None else None
            if src is None:
                refuse(dv, "a shared variable's initial value that is not static")
            self.elab += ["C_PARAM &[esi+%d]" % at, "C_PARAM " + src, "C_PARAM #%d" % typ.size,
                          "C_CALL_PROC @memcpy"]
        else:
            v = self.static(dv) if dv is not None else self.left_of(d)
            if v is None:
                refuse(dv, "a shared variable's initial value that is not static")
            if typ.size == 8:
                at = self.region.alloc(8)
                lo, hi = split64(v)
                self.elab += ["STORE4 m4[esi+%d], #%d" % (at, lo), "STORE4 m4[esi+%d], #%d" % (at + 4, hi)]
            else:
                at = self.region.alloc(4)
                self.elab.append("STORE%d m%d[esi+%d], #%d" % (typ.size, typ.size, at, v))
        self.objs[d.get("id")] = Obj("variable", typ, at, name, Region("esi"))

    def signal_decl(self, d, mode):
        """A signal or port: its record and the address of its value in two
        words of the region's data."""
        u = self.u
        typ = self.type_of(d)
        dv = self.t.field(d, "default_value")
        if typ.tkind in ("array", "record"):
            self.array_signal_decl(d, mode, typ, dv)
            return
        init = self.static(dv) if dv is not None else self.left_of(d)
        if init is None:
            refuse(dv, "a signal's initial value that is not static")
        where = self.region.alloc(8)
        name = d.get("identifier")
        desc = u.data("object descriptor of " + name, [1100, 0, line(d), u.text(name), 0, 0, 0])
        value = u.data("initial value of " + name, [self.value_bytes(typ, init)])
        record = u.data("value record of " + name, [0, value])
        tmp = u.new_temp()
        tv = u.new_temp()
        # 'LAST_VALUE and 'LAST_EVENT of the signal are read somewhere.
        flags = (0x18 if d.get("id") in self.last_read else 0) | self.activity_flag(d)
        if getattr(typ, "resolved", False):
            flags |= 0x10002
        self.elab += ["LINE #%d" % line(d), "C_PARAM " + desc, "C_PARAM " + record, "C_PARAM " + typ.td,
                      "C_PARAM #%d" % mode, "C_PARAM #%d" % flags, "C_CALL @create_signal, " + tmp,
                      "STORE4 m4[esi+%d], %s" % (where, tmp),
                      "LOADINDX_4 %s, %s/l, #28" % (tv, tmp),
                      "STORE4 m4[esi+%d], %s/l" % (where + 4, tv)]
        self.objs[d.get("id")] = Obj("signal", typ, where, name)
        self.objs[d.get("id")].init = init

    def activity_flag(self, d):
        """0x0004 for a signal of an architecture whose transactions nothing
        in it observes; 0 in a package (its readers are not seen here)."""
        if self.activity_read is None or d.get("id") in self.activity_read:
            return 0
        return 0x4

    def implicit_signal(self, a):
        """The implicit signal of a signal attribute: a hidden signal of the
        region (flag 0x100), BOOLEAN for 'STABLE and 'QUIET, BIT for
        'TRANSACTION, the prefix's type for 'DELAYED, that the kernel's
        process for the attribute drives from the prefix."""
        u = self.u
        k = kind(a)
        pre = self.t.field(a, "prefix")
        po = self.objs.get(self.signal_of(pre).get("id"))
        if po is None:
            refuse(a, "a signal attribute of this prefix")
        p = self.t.field(a, "parameter")
        fs = 0 if p is None else self.static(p)
        if fs is None:
            refuse(a, "a signal attribute with a time that is not static")
        lo, hi = split64(fs)
        name = "%s'%s" % (po.name, k[:-len("_attribute")])
        desc = u.data("object descriptor of " + name, [1100, 0, line(a), u.text(name), 0, 0, 0])
        composite = po.typ.tkind in ("array", "record")
        if k == "delayed_attribute":
            typ = po.typ
            init = po.init if not composite else None
        else:
            typ = self.scalar_type(self.t.field(a, "type"), a)
            init = 1 if k != "transaction_attribute" else 0
        tmp = u.new_temp()
        if k == "delayed_attribute" and composite:
            where = self.region.alloc(20)
            record = u.data("value record of " + name, [0, po.init])
            self.elab += ["LINE #%d" % line(a), "C_PARAM " + desc, "C_PARAM " + record, "C_PARAM " + typ.td,
                          "C_PARAM #0", "C_PARAM #%d" % (0x100 | (0x10002 if getattr(typ.elem, "resolved", False)
                                                                   else 0)),
                          "C_CALL @create_signal, " + tmp, "STORE4 m4[esi+%d], %s" % (where, tmp)]
            for n, off in ((1, 28), (2, 36), (3, 32), (4, 24)):
                tv = u.new_temp()
                self.elab += ["LOADINDX_4 %s, %s%s, #%d" % (tv, tmp, "/l" if n == 4 else "", off),
                              "STORE4 m4[esi+%d], %s/l" % (where + 4 * n, tv)]
            o = self.objs[a.get("id")] = Obj("signal", typ, where, name)
            o.init = po.init
            pw = po.where
            if typ.tkind == "record":
                self.elab += ["C_PARAM m4[esi+%d]" % (pw + 16), "C_PARAM m4[esi+%d]" % (where + 8),
                              "C_PARAM m4[esi+%d]" % (pw + 8), "C_PARAM #%d" % lo, "C_PARAM #%d" % hi,
                              "C_CALL_PROC @tarok_sig_delayed_record"]
            else:
                self.elab += ["C_PARAM #0", "C_PARAM #0", "C_PARAM m4[esi+%d]" % (where + 8),
                              "C_PARAM m4[esi+%d]" % (pw + 12), "C_PARAM m4[esi+%d]" % (pw + 8),
                              "C_PARAM #%d" % lo, "C_PARAM #%d" % hi, "C_CALL_PROC @tarok_sig_delayed_array"]
            return
        where = self.region.alloc(8)
        value = u.data("initial value of " + name, [self.value_bytes(typ, init)])
        record = u.data("value record of " + name, [0, value])
        flags = 0x100 | (0x10002 if getattr(typ, "resolved", False) else 0)
        tv = u.new_temp()
        self.elab += ["LINE #%d" % line(a), "C_PARAM " + desc, "C_PARAM " + record, "C_PARAM " + typ.td,
                      "C_PARAM #0", "C_PARAM #%d" % flags, "C_CALL @create_signal, " + tmp,
                      "STORE4 m4[esi+%d], %s" % (where, tmp),
                      "LOADINDX_4 %s, %s/l, #28" % (tv, tmp),
                      "STORE4 m4[esi+%d], %s/l" % (where + 4, tv)]
        o = self.objs[a.get("id")] = Obj("signal", typ, where, name)
        o.init = init
        pw = po.where
        if k == "delayed_attribute":
            self.elab += ["C_PARAM #0", "C_PARAM m4[esi+%d]" % where, "C_PARAM m4[esi+%d]" % pw,
                          "C_PARAM #%d" % lo, "C_PARAM #%d" % hi, "C_CALL_PROC @tarok_sig_delayed"]
        elif po.typ.tkind == "record":
            self.elab += ["C_PARAM m4[esi+%d]" % (pw + 16), "C_PARAM m4[esi+%d]" % where,
                          "C_PARAM m4[esi+%d]" % (pw + 8), "C_PARAM #%d" % lo, "C_PARAM #%d" % hi,
                          "C_PARAM #%d" % SIGNAL_ATTRS[k], "C_CALL_PROC @tarok_sig_attr_record"]
        elif composite:
            self.elab += ["C_PARAM #0", "C_PARAM m4[esi+%d]" % where, "C_PARAM m4[esi+%d]" % (pw + 12),
                          "C_PARAM m4[esi+%d]" % (pw + 8), "C_PARAM #%d" % lo, "C_PARAM #%d" % hi,
                          "C_PARAM #%d" % SIGNAL_ATTRS[k], "C_CALL_PROC @tarok_sig_attr_array"]
        else:
            self.elab += ["C_PARAM #0", "C_PARAM m4[esi+%d]" % where, "C_PARAM m4[esi+%d]" % pw,
                          "C_PARAM #%d" % lo, "C_PARAM #%d" % hi,
                          "C_PARAM #%d" % SIGNAL_ATTRS[k], "C_CALL_PROC @tarok_sig_attr"]

    def array_signal_decl(self, d, mode, typ, dv):
        """An array signal: five words of the region's data, its record, the
        address of its value, its element table, its layout and its value
        type (the record's words 7, 9, 8 and 6)."""
        u = self.u
        if typ.tkind == "record":
            data = self.record_bytes(typ, dv) if dv is not None else self.record_default(typ)
            if data is None:
                refuse(dv, "a signal's initial value that is not static")
        computed = None
        if typ.tkind != "record":
            init = self.static_array(dv, typ) if dv is not None else self.default_values(typ)
            if init is None and self.ieee_call_of_statics(dv):
                # A call of an ieee function with static arguments (such as
                # to_unsigned(5, 8)): the elaboration code computes it into
                # the initial value before the signal is made.
                computed, init = dv, self.default_values(typ)
            if init is None:
                refuse(dv, "a signal's initial value that is not static")
        where = self.region.alloc(20)
        name = d.get("identifier")
        desc = u.data("object descriptor of " + name, [1100, 0, line(d), u.text(name), 0, 0, 0])
        if typ.tkind == "record":
            value = u.data("initial value of " + name, [data])
        else:
            value = self.array_data(typ, init, "initial value of " + name)
        if computed is not None:
            saved = u.code
            u.code = self.elab
            av = self.aexpr(computed, typ)
            if av.typ.length != typ.length:
                refuse(computed, "an array assignment of another length")
            for p in (value, av.addr, "#%d" % typ.size):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @memcpy")
            u.code = saved
        record = u.data("value record of " + name, [0, value])
        flags = (0x18 if d.get("id") in self.last_read else 0) | self.activity_flag(d)
        if typ.elem is not None and getattr(typ.elem, "resolved", False):
            flags |= 0x10002
        tmp = u.new_temp()
        self.elab += ["LINE #%d" % line(d), "C_PARAM " + desc, "C_PARAM " + record, "C_PARAM " + typ.td,
                      "C_PARAM #%d" % mode, "C_PARAM #%d" % flags, "C_CALL @create_signal, " + tmp,
                      "STORE4 m4[esi+%d], %s" % (where, tmp)]
        for k, off in ((1, 28), (2, 36), (3, 32), (4, 24)):
            tv = u.new_temp()
            last = "/l" if k == 4 else ""
            self.elab += ["LOADINDX_4 %s, %s%s, #%d" % (tv, tmp, last, off),
                          "STORE4 m4[esi+%d], %s/l" % (where + 4 * k, tv)]
        o = self.objs[d.get("id")] = Obj("signal", typ, where, name)
        o.init = value

    def constant_decl(self, d):
        typ = self.type_of(d)
        dv = self.t.field(d, "default_value")
        if typ.tkind == "record":
            data = self.record_bytes(typ, dv) if dv is not None else None
            if data is None:
                refuse(d, "a constant whose value is not static")
            o = Obj("aconst", typ, self.u.data("constant " + d.get("identifier"), [data]), d.get("identifier"))
            o.bytes = data
            self.objs[d.get("id")] = o
            return
        if typ.tkind == "array":
            vals = self.static_array(dv, typ) if dv is not None else None
            if vals is None:
                refuse(d, "a constant whose value is not static")
            o = Obj("aconst", typ, self.array_data(typ, vals, "constant " + d.get("identifier")), d.get("identifier"))
            o.values = vals
            self.objs[d.get("id")] = o
            return
        v = self.static(dv)
        if v is None:
            refuse(d, "a constant whose value is not static")
        self.objs[d.get("id")] = Obj("constant", typ, v, d.get("identifier"))

    def elem_left(self, typ):
        e = typ.elem
        return 0 if e.tkind == "enum" else -2 ** 31

    def array_data(self, typ, values, comment):
        """Constant-area data of an array: its scalar values flat in index
        order (the bytes of each element for arrays of records)."""
        u = self.u
        if typ.leaf is None:
            return u.data(comment, [b"".join(values)] if values else [0])
        if typ.leaf.size == 1:
            return u.data(comment, [bytes(v & 0xff for v in values)] if values else [0])
        if typ.leaf.size == 8:
            return u.data(comment, [b"".join(self.value_bytes(typ.leaf, v) for v in values)] if values else [0])
        return u.data(comment, list(values) if values else [0])

    def default_values(self, typ):
        """The values array_data takes for an array's default: the leftmost
        value of each scalar, a record's default bytes per element."""
        if typ.leaf is None:
            e, n = typ.elem, typ.length
            while e.tkind == "array":
                n *= e.length
                e = e.elem
            return [self.record_default(e)] * n
        left = {"enum": 0, "time": -2 ** 63, "real": -1.7976931348623157e308}.get(typ.leaf.tkind, -2 ** 31)
        return [left] * typ.leaves

    def static_element(self, ex, etyp):
        """A static element of an array aggregate: a scalar, the flat values
        of an array, a record's bytes; None when not static."""
        if etyp.tkind == "array":
            return self.static_array(ex, etyp)
        if etyp.tkind == "record":
            return self.record_bytes(etyp, ex)
        return self.static(ex)

    def static_array(self, e, typ):
        """The element values of a static array expression of typ, or None."""
        k = kind(e)
        if k == "string_literal8":
            if typ.elem.tkind in ("array", "record"):
                return None
            text = e.find("string8_id").get("content")
            lits = typ.elem.literals or []
            out = []
            for ch in text:
                if "'%s'" % ch not in lits:
                    return None
                out.append(lits.index("'%s'" % ch))
            return out if len(out) == typ.length else None
        if k == "simple_aggregate":
            origin = self.t.field(e, "literal_origin")
            return self.static_array(origin, typ) if origin is not None else None
        if k == "parenthesis_expression" or k == "qualified_expression":
            return self.static_array(self.t.field(e, "expression"), typ)
        if k == "simple_name":
            d = self.named(e)
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is not None and o.okind == "aconst":
                return o.values
            return None
        if k == "aggregate":
            out = [None] * typ.length
            pos = 0
            others = None
            for a in self.t.chain(e, "association_choices_chain"):
                v = self.static_element(self.t.field(a, "associated_expr"), typ.elem)
                if v is None:
                    return None
                ck = kind(a)
                if ck == "choice_by_none":
                    if pos >= typ.length:
                        return None
                    out[pos] = v
                    pos += 1
                elif ck == "choice_by_others":
                    others = v
                elif ck == "choice_by_expression":
                    i = self.static(self.t.field(a, "choice_expression"))
                    if i is None:
                        return None
                    out[typ.offset(i)] = v
                elif ck == "choice_by_range":
                    r = self.t.field(a, "choice_range")
                    l, h = self.static(self.t.field(r, "left_limit")), self.static(self.t.field(r, "right_limit"))
                    if l is None or h is None:
                        return None
                    for i in (range(l, h + 1) if r.get("direction") == "to" else range(h, l + 1)):
                        out[typ.offset(i)] = v
                else:
                    return None
            for i, v in enumerate(out):
                if v is None:
                    if others is None:
                        return None
                    out[i] = others
            if typ.elem.tkind == "array":
                return [x for v in out for x in v]
            return out
        return None

    def aexpr(self, e, typ=None):
        """An array expression: its data address as an operand."""
        u = self.u
        e = self.unalias(e)
        if typ is None:
            try:
                typ = self.type_of(e)
            except Refusal:
                typ = None      # an operator's unconstrained result: its operands' bounds
        if typ is not None and typ.tkind not in ("array", "record"):
            refuse(e, "a scalar where an array is expected")
        if typ is not None and typ.tkind == "record":
            data = self.record_bytes(typ, e)
            if data is not None:
                return AVal(self.u.data("a record value", [data]), typ)
            if kind(e) == "aggregate":
                return self.record_aggregate(e, typ)
        vals = self.static_array(e, typ) if typ is not None and typ.tkind == "array" else None
        if vals is not None:
            return AVal(self.array_data(typ, vals, "an array value"), typ)
        k = kind(e)
        if k in ("parenthesis_expression", "qualified_expression"):
            return self.aexpr(self.t.field(e, "expression"), typ)
        if k == "type_conversion":
            # Between closely related arrays of the same elements: the same
            # data, seen with the operand's bounds.
            a = self.aexpr(self.t.field(e, "expression"))
            return a
        if k == "selected_element":
            a, (fname, ft, off, _) = self.field_of(e)
            t = u.new_temp()
            u.e("ADD %s, %s, #%d" % (t, a.addr, off))
            return AVal(t + "/l", ft)
        if k in ("dereference", "implicit_dereference"):
            pre = self.t.field(e, "prefix")
            dt = self.designated(self.type_of(pre), e)
            p = self.expr(pre)
            t = u.new_temp()
            u.e("ADD %s, %s, #0" % (t, p.use()))
            return AVal(t + "/l", dt)
        if k == "indexed_name":
            a, off, atyp = self.element(e)
            if atyp.elem.tkind not in ("array", "record"):
                refuse(e, "a scalar element where an array is expected")
            t = u.new_temp()
            u.e("ADD %s, %s, %s" % (t, a.addr, off.use()))
            return AVal(t + "/l", atyp.elem)
        if k == "slice_name":
            a, first, styp = self.slice(e)
            t = u.new_temp()
            if isinstance(first, Val):
                u.e("ADD %s, %s, %s" % (t, a.addr, self.byte_offset(first, styp.elem.size)))
            else:
                u.e("ADD %s, %s, #%d" % (t, a.addr, first * styp.elem.size))
            return AVal(t + "/l", styp)
        if k == "last_value_attribute":
            # An array signal's 'LAST_VALUE: a temporary the kernel fills
            # from the element signals (table and layout).
            o = self.objs[self.signal_of(self.t.field(e, "prefix")).get("id")]
            if o.typ.tkind != "array":
                refuse(e, "'LAST_VALUE of a record signal")
            t = u.new_temp()
            u.e("C_PARAM m4[esi+%d]" % (o.where + 8))
            u.e("C_PARAM m4[esi+%d]" % (o.where + 12))
            u.e("C_CALL @tick_last_value_array, " + t)
            return AVal(t + "/l", o.typ)
        if k == "simple_name" or k in SIGNAL_ATTRS:
            d = self.named(e) if k == "simple_name" else e
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is None:
                refuse(e, "the name " + e.get("identifier", "?"))
            if o.okind == "signal":
                return AVal("m4[esi+%d]" % (o.where + 4), o.typ)
            if o.okind == "variable":
                return AVal(o.frame.addr(o.where), o.typ)
            if o.okind in ("aconst", "aref"):
                return AVal(o.where, o.typ)
        impl = self.t.field(e, "implementation")
        op = impl.get("implicit_definition", "")[len("IIR_PREDEFINED_"):] if impl is not None else ""
        if op in ("TF_ARRAY_AND", "TF_ARRAY_OR", "TF_ARRAY_XOR", "TF_ARRAY_NAND", "TF_ARRAY_NOR", "TF_ARRAY_XNOR"):
            a = self.aexpr(self.t.field(e, "left"))
            self.keep_aval(a)
            b = self.aexpr(self.t.field(e, "right"))
            t = u.new_temp()
            for p in (a.typ.td, a.addr, b.typ.td, b.addr):
                u.e("C_PARAM " + p)
            u.e("C_CALL @array_%s, %s/w" % (op.split("_")[-1].lower(), t))
            d = u.new_temp()
            u.e("HIWORD %s, %s/lw" % (d, t))
            return AVal(d + "/l", a.typ)
        if impl is not None and self.is_ieee(impl):
            return self.ieee_vector(e, impl, self.call_args(e))
        if k == "function_call" and impl.get("implicit_definition", "IIR_PREDEFINED_NONE") == "IIR_PREDEFINED_NONE":
            formals, actuals = self.associate(e, impl)
            return self.expand_function(e, impl, formals, actuals, "array")
        if op in ("ARRAY_ARRAY_CONCAT", "ARRAY_ELEMENT_CONCAT", "ELEMENT_ARRAY_CONCAT", "ELEMENT_ELEMENT_CONCAT"):
            return self.concat(e, op)
        if op == "TF_ARRAY_NOT":
            a = self.aexpr(self.t.field(e, "operand"))
            t = u.new_temp()
            u.e("C_PARAM " + a.typ.td)
            u.e("C_PARAM " + a.addr)
            u.e("C_CALL @array_not, %s/w" % t)
            d = u.new_temp()
            u.e("HIWORD %s, %s/lw" % (d, t))
            return AVal(d + "/l", a.typ)
        refuse(e, (k or "?").replace("_", " ") + " as an array value")

    def index_origin(self, e):
        """(left, ascending) of the index subtype of an array expression's
        type: where the result of a concatenation begins."""
        t = self.t.field(e, "type")
        while t is not None and kind(t) == "array_subtype_definition":
            p = self.t.field(t, "parent_type")
            if p is None:
                break
            t = p
        idx = self.t.chain(t, "index_subtype_list") if t is not None else []
        if len(idx) != 1:
            refuse(e, "a concatenation of arrays of more than one dimension")
        l, r, asc = self.type_bounds(self.t.field(idx[0], "type") or idx[0], e)
        return l, asc

    def concat(self, e, op):
        """A concatenation as an array value: the concat_* built-ins make the
        result; its bounds begin at the left bound of the index subtype, in
        its direction."""
        u = self.u
        l, r = self.t.field(e, "left"), self.t.field(e, "right")
        t = u.new_temp()
        if op == "ARRAY_ARRAY_CONCAT":
            a = self.aexpr(l)
            self.keep_aval(a)
            b = self.aexpr(r)
            elem, n = a.typ.elem, a.typ.length + b.typ.length
            for p in (a.typ.td, a.addr, b.typ.td, b.addr):
                u.e("C_PARAM " + p)
            u.e("C_CALL @concat_array_array, %s/w" % t)
        elif op == "ARRAY_ELEMENT_CONCAT":
            a = self.aexpr(l)
            self.keep_aval(a)
            v = self.expr(r)
            elem, n = a.typ.elem, a.typ.length + 1
            for p in (a.typ.td, a.addr, v.use()):
                u.e("C_PARAM " + p)
            u.e("C_CALL @concat_array_elem, %s/w" % t)
        elif op == "ELEMENT_ARRAY_CONCAT":
            v = self.expr(l)
            vt = self.into_temp(v) if v.static is None else None
            if vt is not None:
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s/l" % (self.frame.m(4, at), vt))
                vop = self.frame.m(4, at)
            else:
                vop = v.use()
            b = self.aexpr(r)
            elem, n = b.typ.elem, b.typ.length + 1
            for p in (vop, b.typ.td, b.addr):
                u.e("C_PARAM " + p)
            u.e("C_CALL @concat_elem_array, %s/w" % t)
        else:
            elem = self.type_of(l)
            n = 2
        if elem.size == 8:
            refuse(e, "a concatenation of 64-bit elements")
        left, asc = self.index_origin(e)
        rtyp = self.result_array_bounds(elem, left, left + n - 1 if asc else left - n + 1, asc)
        if op == "ELEMENT_ELEMENT_CONCAT":
            a = self.expr(l)
            at = self.frame.alloc(4)
            u.e("STORE4 %s, %s" % (self.frame.m(4, at), a.use()))
            b = self.expr(r)
            for p in (self.frame.m(4, at), b.use(), rtyp.td):
                u.e("C_PARAM " + p)
            u.e("C_CALL @concat_elems, %s/w" % t)
        d = u.new_temp()
        u.e("HIWORD %s, %s/lw" % (d, t))
        return AVal(d + "/l", rtyp)

    def slice(self, e):
        """A slice by static bounds: (the prefix's value, the offset of its
        first element, the slice's type)."""
        a = self.aexpr(self.t.field(e, "prefix"))
        r = self.t.field(e, "suffix")
        if kind(r) != "range_expression":
            refuse(e, "a slice by a range other than a range expression")
        ln, hn = self.t.field(r, "left_limit"), self.t.field(r, "right_limit")
        l, h = self.static(ln), self.static(hn)
        asc = r.get("direction") == "to"
        if asc != a.typ.asc:
            refuse(e, "a slice against the direction of its prefix")
        if l is None or h is None:
            return self.computed_slice(e, a, ln, hn, asc)
        styp = self.result_array_bounds(a.typ.elem, l, h, asc)
        first = a.typ.offset(l)
        if styp.length and (first < 0 or a.typ.offset(h) >= a.typ.length or a.typ.offset(h) < 0):
            refuse(e, "a slice outside the bounds")
        return a, first, styp

    def linear(self, e):
        """An integer expression as (constant, {declaration id: factor}),
        or None: sums, differences and static multiples of names."""
        v = self.static(e)
        if v is not None:
            return (v, {}) if isinstance(v, int) else None
        k = kind(e)
        if k == "parenthesis_expression":
            return self.linear(self.t.field(e, "expression"))
        if k == "simple_name":
            d = self.named(e)
            return (0, {d.get("id"): 1}) if d is not None else None
        impl = self.t.field(e, "implementation")
        op = impl.get("implicit_definition", "") if impl is not None else ""
        if op in ("IIR_PREDEFINED_INTEGER_PLUS", "IIR_PREDEFINED_INTEGER_MINUS", "IIR_PREDEFINED_INTEGER_MUL"):
            a, b = self.linear(self.t.field(e, "left")), self.linear(self.t.field(e, "right"))
            if a is None or b is None:
                return None
            if op.endswith("MUL"):
                if a[1] and b[1]:
                    return None
                (f, _), (c, terms) = (a, b) if not a[1] else (b, a)
                return c * f, {n: x * f for n, x in terms.items()}
            sign = 1 if op.endswith("PLUS") else -1
            terms = dict(a[1])
            for n, x in b[1].items():
                terms[n] = terms.get(n, 0) + sign * x
            return a[0] + sign * b[0], {n: x for n, x in terms.items() if x}
        if k == "integer_literal":
            return int(e.get("value")), {}
        return None

    def slice_length_static(self, e):
        """Whether a slice has static bounds or bounds that differ by a
        constant."""
        r = self.t.field(e, "suffix")
        if kind(r) != "range_expression":
            return True
        ln, hn = self.t.field(r, "left_limit"), self.t.field(r, "right_limit")
        if self.static(ln) is not None and self.static(hn) is not None:
            return True
        la, ha = self.linear(ln), self.linear(hn)
        return la is not None and ha is not None and la[1] == ha[1]

    def dynamic_slice(self, e):
        """A slice whose length is computed: slice_array makes its
        {descriptor, data} pair (a descriptor of the slice's own bounds,
        checked against the prefix's), kept in two frame words."""
        u = self.u
        a = self.aexpr(self.t.field(e, "prefix"))
        self.keep_aval(a)
        r = self.t.field(e, "suffix")
        asc = r.get("direction") == "to"
        ops = []
        for n in ("left_limit", "right_limit"):
            v = self.expr(self.t.field(r, n))
            w = self.frame.alloc(4)
            u.e("STORE4 %s, %s" % (self.frame.m(4, w), v.use()))
            ops.append(self.frame.m(4, w))
        t = u.new_temp()
        for p in (a.typ.td, a.addr, ops[0], ops[1], "#%d" % (1 if asc else -1)):
            u.e("C_PARAM " + p)
        u.e("C_CALL @slice_array, %s/w" % t)
        st = self.split(t)
        self.keep_pair(st)
        return st

    def pair_of(self, e):
        """An array value as a {descriptor, data} pair of operands, kept in
        frame words: a slice of computed length, or any array value."""
        if kind(e) == "slice_name" and not self.slice_length_static(e):
            return self.dynamic_slice(e)
        a = self.aexpr(e)
        self.keep_aval(a)
        return Str(a.typ.td, a.addr)

    def computed_slice(self, e, a, ln, hn, asc):
        """A slice whose bounds are computed but whose length is static (the
        two bounds differ by a constant): the offset of its first element is
        computed and checked, kept in a frame word; the slice is seen with
        the bounds (n-1 downto 0) or (0 to n-1)."""
        u = self.u
        la, ha = self.linear(ln), self.linear(hn)
        if la is None or ha is None or la[1] != ha[1]:
            refuse(e, "a slice whose length is not static")
        n = (ha[0] - la[0] + 1) if asc else (la[0] - ha[0] + 1)
        if n <= 0 or n > a.typ.length:
            refuse(e, "a slice with computed bounds that is null or longer than its prefix")
        self.keep_aval(a)
        v = self.expr(ln)
        t = u.new_temp()
        if asc:
            u.e("SUB %s, %s, #%d" % (t, v.use(), a.typ.left))
        else:
            t0 = u.new_temp()
            u.e("SUB %s, %s, #%d" % (t0, v.use(), a.typ.left))
            u.e("NEG %s, %s/l" % (t, t0))
        u.e("BOUNDS_CHECK %s, #0, #%d" % (t, a.typ.length - n))
        at = self.frame.alloc(4)
        u.e("STORE4 %s, %s/l" % (self.frame.m(4, at), t))
        styp = self.result_array_bounds(a.typ.elem, 0 if asc else n - 1, n - 1 if asc else 0, asc)
        return a, Val(self.frame.m(4, at)), styp

    def byte_offset(self, first, size):
        """A computed element offset (a Val) as a byte offset operand."""
        if size == 1:
            return first.use()
        t = self.u.new_temp()
        self.u.e("INT_SHIFT_LEFT %s, %s, #2" % (t, first.use()))
        return t + "/l"

    def result_array_bounds(self, elem, l, r, asc):
        key = ("bounds", elem.td, l, r, asc)
        if key not in self.types:
            u = self.u
            desc = u.data("type descriptor of a slice %d %s %d" % (l, "to" if asc else "downto", r), [bytes(48)])
            for p in (desc, "#0", "#%d" % l, "#%d" % r, "#%d" % (1 if asc else -1), elem.td):
                u.init.append("C_PARAM " + p)
            u.init.append("C_CALL_PROC @init_array_desc")
            self.types[key] = ArrType(elem, l, r, asc, desc)
        return self.types[key]

    def keep_aval(self, a):
        """An array address in a temporary, kept in a frame word while the
        other operand is computed."""
        if a.addr.endswith("/l"):
            at = self.frame.alloc(4)
            self.u.e("STORE4 %s, %s" % (self.frame.m(4, at), a.addr))
            a.addr = self.frame.m(4, at)

    def element(self, e):
        """An indexed name: (base address operand, byte offset Val, element
        type, the prefix's object)."""
        u = self.u
        pre = self.t.field(e, "prefix")
        idx = self.t.chain(e, "index_list")
        a = self.aexpr(pre)
        typ = a.typ
        if len(idx) > getattr(typ, "dims", 1):
            refuse(e, "more indexes than the array has dimensions")
        if len(idx) > 1 or typ.elem.tkind in ("array", "record"):
            self.keep_aval(a)
        static_off, dyn = 0, None
        for n, ix in enumerate(idx):
            if n:
                typ = typ.elem
            i = self.static(ix)
            if i is not None:
                off = typ.offset(i)
                if off < 0 or off >= typ.length:
                    refuse(e, "an index outside the bounds")
                static_off += off * typ.elem.size
                continue
            v = self.expr(ix)
            t = u.new_temp()
            if typ.asc:
                u.e("SUB %s, %s, #%d" % (t, v.use(), typ.left))
            else:
                t0 = u.new_temp()
                u.e("SUB %s, %s, #%d" % (t0, v.use(), typ.left))
                u.e("NEG %s, %s/l" % (t, t0))
            u.e("BOUNDS_CHECK %s, #0, #%d" % (t, typ.length - 1))
            size = typ.elem.size
            if size != 1:
                t2 = u.new_temp()
                if size & (size - 1) == 0:
                    u.e("INT_SHIFT_LEFT %s, %s/l, #%d" % (t2, t, size.bit_length() - 1))
                else:
                    u.e("C_PARAM %s/l" % t)
                    u.e("C_PARAM #%d" % size)
                    u.e("C_CALL @tarok_mult, %s" % t2)
                t = t2
            if dyn is not None:
                t3 = u.new_temp()
                u.e("ADD %s, %s, %s/l" % (t3, dyn, t))
                t = t3
            if len(idx) > 1 and n < len(idx) - 1:
                # Kept in a frame word while the next index is computed.
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s/l" % (self.frame.m(4, at), t))
                dyn = self.frame.m(4, at)
            else:
                dyn = t + "/l"
        if dyn is None:
            return a, imm(static_off), typ
        if static_off:
            t = u.new_temp()
            u.e("ADD %s, %s, #%d" % (t, dyn, static_off))
            dyn = t + "/l"
        return a, Val(dyn[:-2] if dyn.endswith("/l") else dyn, temp=dyn.endswith("/l")), typ

    def string_generic_type(self, g):
        """"string" for a STRING generic, "constrained" for one of a
        constrained STRING subtype, else None."""
        node = self.t.deref(self.t.field(g, "type"))
        if kind(node) == "array_type_definition" and self.type_name(node) == "string" and self.in_standard(node):
            return "string"
        if kind(node) == "array_subtype_definition":
            base = self.t.deref(self.t.field(node, "parent_type"))
            if base is not None and self.type_name(base) == "string" and self.in_standard(base):
                return "constrained"
        return None

    def generic(self, g):
        """A generic: its value in a word (a byte for enumerations) of the
        region's data, given by the instantiating code or its default."""
        u = self.u
        st = self.string_generic_type(g)
        if st == "string":
            self.string_generic(g)
            return
        typ = self.type_of(g)
        if st == "constrained":
            # A constrained STRING: the value must have its length.
            self.string_generic(g, typ.td)
            return
        if typ.size == 8 and typ.tkind not in ("time", "real"):
            refuse(g, "generics of 64-bit types other than TIME and REAL")
        if typ.tkind == "array" and typ.leaf is not None and g.get("id") in self.gvalues:
            self.array_generic(g, typ)
            return
        if typ.tkind in ("array", "record"):
            refuse(g, "generics of composite types")
        at = self.region.alloc(typ.size if typ.size == 8 else 4)
        dv = self.t.field(g, "default_value")
        self.elab.append("LINE #%d" % line(g))
        if dv is not None:
            v = self.static(dv)
            if v is None:
                refuse(dv, "a generic's default that is not static")
            if typ.size == 8:
                lo, hi = split64(real_bits(v) if typ.tkind == "real" else v)
                self.elab += ["STORE4 m4[esi+%d], #%d" % (at, lo), "STORE4 m4[esi+%d], #%d" % (at + 4, hi)]
            else:
                self.elab.append("STORE%d m%d[esi+%d], #%d" % (typ.size, typ.size, at, v))
        self.elab += ["C_PARAM " + u.text(g.get("identifier")), "C_PARAM " + typ.td,
                      "C_PARAM &[esi+%d]" % at, "C_PARAM #%d" % (1 if dv is not None else 0),
                      "C_CALL_PROC @generic_lookup"]
        self.objs[g.get("id")] = Obj("variable", typ, at, g.get("identifier"), Region("esi"))
        if g.get("id") in self.gvalues:
            # A translation for one value: the generic is a constant. The
            # value the lookup found must be it (a command-line override of
            # a top-level generic may give another).
            v = self.gvalues[g.get("id")]
            if typ.size in (1, 4):
                ok, t = u.new_code_label(), u.new_temp()
                msg = "the test kit translated this architecture for %s = %d" % (g.get("identifier"), v)
                self.elab += ["ADD %s, m%d[esi+%d], #0" % (t, typ.size, at), "BEQ %s, #%d, %s" % (t, v, ok),
                              "C_PARAM #4", "C_PARAM " + u.text(msg), "C_CALL_PROC @assert_msg", ok + ":"]
            self.objs[g.get("id")] = Obj("constant", typ, v, g.get("identifier"))
            self.objs[g.get("id")].at = at

    def array_default(self, g, dv):
        """The value of a generic's static default (a tuple of the values of
        a constrained array), or None."""
        if kind(self.t.deref(self.t.field(g, "type"))) in ("array_subtype_definition", "array_type_definition"):
            try:
                typ = self.type_of(g)
            except Refusal:
                return None
            v = self.static_array(dv, typ) if typ.tkind == "array" else None
            return tuple(v) if v is not None else None
        return self.static(dv)

    def array_generic(self, g, typ):
        """A generic of a constrained array type in a translation for one
        value (an architecture with one refuses a translation for all its
        instances): its {type, data} pair in the region's data, the data
        the value (which the lookup copies in again), and a constant array
        for the architecture's code."""
        u = self.u
        vals = list(self.gvalues[g.get("id")])
        data = self.array_data(typ, vals, "value of the generic " + g.get("identifier"))
        at = self.region.alloc(8)
        self.elab += ["LINE #%d" % line(g), "STORE4 m4[esi+%d], %s" % (at, typ.td),
                      "STORE4 m4[esi+%d], %s" % (at + 4, data),
                      "C_PARAM " + u.text(g.get("identifier")), "C_PARAM " + typ.td, "C_PARAM &[esi+%d]" % at,
                      "C_PARAM #%d" % (1 if self.t.field(g, "default_value") is not None else 0),
                      "C_CALL_PROC @generic_lookup"]
        o = Obj("aconst", typ, data, g.get("identifier"))
        o.values = vals
        o.at = at
        self.objs[g.get("id")] = o

    def string_generic(self, g, td=None):
        """A STRING generic: two words of the region's data, the value's
        descriptor and data, which the lookup fills with a copy of the value
        given (its bounds its own, or those of td, a constrained subtype's
        descriptor); a default is a static text."""
        u = self.u
        at = self.region.alloc(8)
        self.elab.append("LINE #%d" % line(g))
        dv = self.t.field(g, "default_value")
        if dv is not None:
            text = self.static_string(dv)
            if text is None:
                refuse(dv, "a generic's default that is not static")
            self.elab += ["STORE4 m4[esi+%d], %s" % (at, self.string_td(len(text))),
                          "STORE4 m4[esi+%d], %s" % (at + 4, u.text(text))]
        if td is None and self.any_string_td is None:
            # An unconstrained STRING: the value brings its bounds.
            self.any_string_td = u.data("type descriptor of STRING", [bytes(48)])
            for p in (self.any_string_td, "#0", "#1", "#0", "#0", "@unit1#3"):
                u.init.append("C_PARAM " + p)
            u.init.append("C_CALL_PROC @init_array_desc")
        self.elab += ["C_PARAM " + u.text(g.get("identifier")), "C_PARAM " + (td or self.any_string_td),
                      "C_PARAM &[esi+%d]" % at, "C_PARAM #%d" % (1 if dv is not None else 0),
                      "C_CALL_PROC @generic_lookup"]
        self.objs[g.get("id")] = Obj("string", None, at, g.get("identifier"), Region("esi"))

    def statements(self, stmts):
        """Concurrent statements: processes, instances and blocks in order,
        then the generate statements."""
        later = []
        for s in stmts:
            if kind(s) in ("for_generate_statement", "if_generate_statement"):
                later.append(s)
            else:
                self.concurrent(s)
        for s in later:
            self.generate(s)

    def configured_scope(self, s, body):
        """body() with the bindings of the block configuration of the block
        or generate statement s (none when the configuration has none)."""
        saved = (self.bindings, self.block_bindings)
        bc = self.block_bindings.get(s.get("label"))
        if bc is not None:
            self.take_bindings(bc)
        else:
            self.bindings, self.block_bindings = {}, {}
        try:
            body()
        finally:
            self.bindings, self.block_bindings = saved

    def generate(self, s):
        self.configured_scope(s, lambda: self.generate1(s))

    def generate1(self, s):
        """A generate statement is expanded at translation time, its
        parameter a constant in each copy. Each copy is a region of its own
        (for_generate, if_generate) whose objects lie in the enclosing
        region's data (see region_copy())."""
        u = self.u
        label = s.get("label")
        k = kind(s)
        if k == "if_generate_statement":
            # A condition on generics is tested by the elaboration code.
            end = u.new_code_label()
            clause = s
            while clause is not None:
                cond = self.t.field(clause, "condition")
                nxt = u.new_code_label()
                v = self.static(cond) if cond is not None else 1
                if v is None:
                    saved = u.code
                    u.code = self.elab
                    self.jump_unless(cond, nxt)
                    u.code = saved
                if v != 0:
                    desc = u.data("descriptor of the generate " + label,
                                  [1030 | (1030 << 16), 0, line(s), u.text(label), 0, 0, 0])
                    self.region_copy(lambda size: ["C_PARAM " + desc, "C_PARAM #%d" % (self.level + 1),
                                                   "C_PARAM #0", "C_CALL @if_generate, %s/l" % u.new_temp()],
                                     self.t.field(clause, "generate_statement_body"))
                    self.elab.append("JUMP " + end)
                self.elab.append(nxt + ":")
                if v is not None and v != 0:
                    break
                clause = self.t.field(clause, "generate_else_clause")
            self.elab.append(end + ":")
            return
        p = self.t.field(s, "parameter_specification")
        rng = self.t.field(self.t.field(p, "type"), "range_constraint")
        if kind(rng) != "range_expression":
            refuse(s, "a generate range other than a range expression")
        l, r = self.static(self.t.field(rng, "left_limit")), self.static(self.t.field(rng, "right_limit"))
        if l is None or r is None:
            refuse(s, "a generate range that is not static")
        values = range(l, r + 1) if rng.get("direction") == "to" else range(l, r - 1, -1)
        typ = self.type_of(p)
        for i in values:
            self.objs[p.get("id")] = Obj("constant", typ, i, p.get("identifier"))
            self.region_copy(lambda size, i=i: ["C_PARAM " + u.text(label), "C_PARAM #%d" % i,
                                                "C_PARAM #%d" % (self.level + 1), "C_PARAM #0",
                                                "C_PARAM #%d" % line(s),
                                                "C_CALL @for_generate, %s/l" % u.new_temp()],
                             self.t.field(s, "generate_statement_body"))

    def block(self, s):
        """A block is a region of its own (block_open ... block_close) whose
        objects live in the enclosing region's data, so its processes keep
        the enclosing static link. Its generics are the constants of its
        generic map; its ports name the signals of its port map (an open
        port is a signal of the block)."""
        u = self.u
        label = s.get("label")
        desc = u.data("descriptor of the block " + label, [1020 | (1020 << 16), 0, line(s), u.text(label), 0, 0, 0])
        self.elab += ["LINE #%d" % line(s), "C_PARAM " + desc, "C_CALL_PROC @block_open"]
        guard = self.t.field(s, "guard_decl")
        hdr = self.t.field(s, "block_header")
        if hdr is not None:
            gens = self.t.chain(hdr, "generic_chain")
            ports = self.t.chain(hdr, "port_chain")
            gmap = {}
            for i, a in enumerate(self.t.chain(hdr, "generic_map_aspect_chain")):
                gmap[self.formal_name(a, [g.get("identifier") for g in gens], i)] = a
            pmap = {}
            for i, a in enumerate(self.t.chain(hdr, "port_map_aspect_chain")):
                pmap[self.formal_name(a, [p.get("identifier") for p in ports], i)] = a
            for g in gens:
                a = gmap.get(g.get("identifier"))
                ex = self.t.field(a, "actual") if a is not None and kind(a) != "association_element_open" else None
                if ex is None:
                    ex = self.t.field(g, "default_value")
                v = self.static(ex) if ex is not None else None
                if v is None:
                    refuse(g, "a block generic whose value is not static")
                self.objs[g.get("id")] = Obj("constant", self.type_of(g), v, g.get("identifier"))
            for p in ports:
                a = pmap.get(p.get("identifier"))
                if a is None or kind(a) == "association_element_open":
                    self.signal_decl(p, 0)
                    continue
                ac = self.t.field(a, "actual")
                if kind(a) != "association_element_by_name" and kind(a) != "association_element_by_expression":
                    refuse(a, "a block port association of this kind")
                if kind(ac) != "simple_name" or kind(self.named(ac)) not in SIGNALS:
                    refuse(a, "a block port associated with other than a signal")
                self.alias[p.get("id")] = self.named(ac)
        for d in self.t.chain(s, "declaration_chain"):
            self.arch_decl(d)
        if guard is not None:
            self.guard_signal(guard)
        self.configured_scope(s, lambda: self.statements(self.t.chain(s, "concurrent_statement_chain")))
        self.elab.append("C_CALL_PROC @block_close")

    def guard_signal(self, g):
        """The GUARD signal of a guarded block: a BOOLEAN signal of the block
        (initially FALSE) that a process named "guard" drives with the guard
        expression's value at once. The guarded assignments inside are processes that GHDL's
        tree already gives as "if GUARD then" statements."""
        self.signal_decl(g, 0)
        st = ET.Element("el", {"kind": "simple_signal_assignment_statement", "file": g.get("file", ""),
                               "line": g.get("line", "0"), "delay_mechanism": "inertial"})
        target = ET.SubElement(st, "target", {"kind": "simple_name", "identifier": g.get("identifier")})
        ET.SubElement(target, "named_entity").set("ref", g.get("id"))
        wf = ET.SubElement(ET.SubElement(st, "waveform_chain"), "el", {"kind": "waveform_element"})
        ET.SubElement(wf, "we_value").set("ref", self.t.field(g, "guard_expression").get("id"))
        # As GHDL's GUARD: computed in the cycle its signals change, before
        # the processes of that cycle (an immediate process), and only when
        # the signals the expression names change, the prefixes of its
        # implicit signals standing for them; so a guard of "not
        # clk'stable" stays TRUE until clk changes again. In that cycle
        # 'STABLE and 'QUIET without a time are read as "not 'EVENT" and
        # "not 'ACTIVE" of the prefix (the implicit signals are updated
        # after the immediate processes).
        sens = []
        for n in self.t.chain(g, "guard_sensitivity_list"):
            if kind(n) in SIGNAL_ATTRS:
                n = self.signal_of(self.t.field(n, "prefix"))
            if n not in sens:
                sens.append(n)
        self.in_guard = True
        try:
            self.process(g, "guard", [st], sens, [], immediate=True)
        finally:
            self.in_guard = False

    def region_copy(self, opener, body):
        """A generate copy: a region of its own (opened with a data size of
        0, so the kernel gives it the enclosing region's area) whose objects
        take further words of the enclosing region's data, so its processes
        keep the enclosing static link."""
        self.elab += opener(0)
        self.level += 1
        for d in self.t.chain(body, "declaration_chain"):
            self.arch_decl(d)
        self.statements(self.t.chain(body, "concurrent_statement_chain"))
        self.level -= 1
        self.elab.append("C_CALL_PROC @block_close")

    def instance(self, s):
        """A component or entity instance: the instantiating code posts its
        generics and port map, then calls instantiate."""
        u = self.u
        label = s.get("label")
        iu = self.t.field(s, "instantiated_unit")
        if kind(iu) == "entity_aspect_entity":
            ent = self.t.field(self.t.field(iu, "entity_name"), "named_entity")
            an = self.t.field(iu, "architecture")
            arch = an.get("identifier") if an is not None else self.last_architecture(ent, s)
        elif kind(iu) == "simple_name" and kind(self.t.field(iu, "named_entity")) == "component_declaration":
            comp = self.t.field(iu, "named_entity")
            ent = self.entity_named(comp.get("identifier"), s, other_language=True)
            if ent is None:
                # A unit of the library in another language (a Verilog
                # module): the component gives the generics and ports, and
                # no architecture is named.
                ent, arch = comp, ""
            else:
                arch = self.last_architecture(ent, s)
            gorder = [g.get("identifier") for g in self.t.chain(comp, "generic_chain")]
            porder = [p.get("identifier") for p in self.t.chain(comp, "port_chain")]
        else:
            refuse(s, "an instance of " + (kind(iu) or "?").replace("_", " "))
        if kind(iu) == "entity_aspect_entity":
            gorder = [g.get("identifier") for g in self.t.chain(ent, "generic_chain")]
            porder = [p.get("identifier") for p in self.t.chain(ent, "port_chain")]
        # The associations as (formal name, association).
        gassoc = [(self.formal_name(a, gorder, pos), a) for pos, a in
                  enumerate(self.t.chain(s, "generic_map_aspect_chain")) if kind(a) != "association_element_open"]
        passoc = [(self.formal_name(a, porder, pos), a) for pos, a in
                  enumerate(self.t.chain(s, "port_map_aspect_chain")) if kind(a) != "association_element_open"]
        configured = False
        cc = self.bindings.get(label)
        if cc is not None and self.t.field(cc, "binding_indication") is None:
            if self.t.field(cc, "block_configuration") is not None:
                refuse(cc, "a configuration of the instances inside a component bound by default")
            cc = None       # no binding indication: the default binding
        if cc is not None and kind(iu) == "simple_name":
            # Bound by the configuration: its entity and architecture, the
            # binding's maps composed with the instance's.
            bi = self.t.field(cc, "binding_indication")
            ea = self.t.field(bi, "entity_aspect")
            if ea is None or kind(ea) == "entity_aspect_open":
                return      # left unbound
            if kind(ea) != "entity_aspect_entity":
                refuse(cc, "a binding to " + kind(ea)[len("entity_aspect_"):].replace("_", " "))
            ent = self.t.field(self.t.field(ea, "entity_name"), "named_entity")
            an = self.t.field(ea, "architecture")
            arch = an.get("identifier") if an is not None else self.last_architecture(ent, s)
            if self.t.field(cc, "block_configuration") is not None:
                arch = self.configured_architecture(cc, ent, arch, s)
                configured = True
            gassoc = self.compose(bi, "generic_map_aspect_chain", ent, "generic_chain", dict(gassoc))
            passoc = self.compose(bi, "port_map_aspect_chain", ent, "port_chain", dict(passoc))
        if cc is None and kind(iu) == "simple_name" and ent is not comp:
            # The default binding associates each generic of the entity with
            # the component's generic of its name: one the instance leaves
            # out takes the component's default.
            given = {n for n, _ in gassoc}
            for g in self.t.chain(comp, "generic_chain"):
                dv = self.t.field(g, "default_value")
                if g.get("identifier") not in given and dv is not None:
                    gassoc.append((g.get("identifier"), self.default_association(g, dv)))
        ename = ent.get("identifier")
        child = None
        adu = self.arch_unit(ent, arch) if arch and not configured else None
        if adu is not None and self.packages.variants is not None and self.packages.variants.needs_values(adu):
            # An architecture written per set of generic values: the unit
            # for this instance's, whose port types are seen with them.
            given = dict(gassoc)
            values, child = [], {}
            for g in self.t.chain(ent, "generic_chain"):
                if self.string_generic_type(g):
                    values.append(None)
                    continue
                a = given.get(g.get("identifier"))
                ex = self.t.field(a, "actual") if a is not None else self.t.field(g, "default_value")
                if ex is None:
                    refuse(s, "an instance that leaves a generic without a value")
                gt = self.formal_type(g, child)
                if gt.tkind == "array":
                    # (a constrained array: its values, flat)
                    v = self.with_constants(child, lambda: self.static_array(ex, gt)) if a is None \
                        else self.static_array(ex, gt)
                    v = tuple(v) if v is not None else None
                else:
                    v = self.static(ex)
                if v is None:
                    refuse(a if a is not None else g, "a generic value that is not static")
                values.append(v)
                if gt.tkind == "array":
                    o = Obj("aconst", gt, None, g.get("identifier"))
                    o.values = list(v)
                    child[g.get("id")] = o
                else:
                    child[g.get("id")] = Obj("constant", gt, v, g.get("identifier"))
            arch = self.packages.variants.variant(adu, tuple(values))
        self.instance_maps(s, label, ent, ename, arch, gassoc, passoc, child)

    def arch_unit(self, ent, arch):
        """The design unit of the architecture arch of ent in the files
        translated, or None."""
        for el in self.t.root.iter("library_unit"):
            if kind(el) == "architecture_body" and el.get("identifier") == arch and \
                    self.t.field(self.t.field(el, "entity_name"), "named_entity") is ent:
                du = self.t.field(el, "parent")
                return du if kind(du) == "design_unit" else None
        return None

    def instance_maps(self, s, label, ent, ename, arch, gassoc, passoc, child=None):
        """The instantiating code: the generic and port maps posted, then
        instantiate. child: the instance's generics as constants, with
        which the port types are seen (of an architecture written per set
        of generic values)."""
        u = self.u
        egen = {g.get("identifier"): g for g in self.t.chain(ent, "generic_chain")}
        eport = {p.get("identifier"): p for p in self.t.chain(ent, "port_chain")}
        self.elab.append("LINE #%d" % line(s))
        for name, a in gassoc:
            g = egen.get(name)
            if g is None:
                refuse(a, "a generic the entity does not have")
            if self.string_generic_type(g):
                # A STRING value: its own bounds and characters.
                text = self.static_string(self.t.field(a, "actual"))
                if text is None:
                    refuse(a, "a generic value that is not static")
                self.elab += ["C_PARAM " + u.text(name), "C_PARAM #0", "C_PARAM " + self.string_td(len(text)),
                              "C_PARAM " + u.text(text), "C_CALL_PROC @post_generic_array"]
                continue
            typ = self.formal_type(g, child)
            if typ.tkind == "array" and child:
                # A constrained array: its value's descriptor and data.
                vals = self.static_array(self.t.field(a, "actual"), typ)
                if vals is None:
                    refuse(a, "a generic value that is not static")
                self.elab += ["C_PARAM " + u.text(name), "C_PARAM #0", "C_PARAM " + typ.td,
                              "C_PARAM " + self.array_data(typ, vals, "value of the generic " + name),
                              "C_CALL_PROC @post_generic_array"]
                continue
            v = self.static(self.t.field(a, "actual"))
            if v is None:
                refuse(a, "a generic value that is not static")
            if typ.size == 8:
                lo, hi = split64(real_bits(v) if typ.tkind == "real" else v)
                self.elab += ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #%d" % lo,
                              "C_PARAM #%d" % hi, "C_CALL_PROC @post_generic_64"]
                continue
            self.elab += ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #%d" % v,
                          "C_CALL_PROC @post_generic"]
        self.port_map(passoc, eport, child)
        desc = u.data("descriptor of the instance " + label, [1010 | (1010 << 16), 0, line(s), u.text(label), 0, 0, 0])
        self.elab += ["C_PARAM " + desc, "C_PARAM " + u.text("work"), "C_PARAM " + u.text(ename),
                      "C_PARAM " + u.text(arch), "C_CALL_PROC @instantiate"]

    def port_map(self, passoc, eport, child):
        """The posting of an instance's port map."""
        u = self.u
        for name, a in passoc:
            p = eport.get(name)
            if p is None:
                refuse(a, "a port the entity does not have")
            if kind(a) not in ("association_element_by_expression", "association_element_by_name"):
                refuse(a, (kind(a) or "?").replace("_", " "))
            typ = self.formal_type(p, child)
            actual = self.t.field(a, "actual")
            # Conversion functions (a formal's and an actual's): the
            # kernel calls their routines on the values crossing the port.
            fconv = self.conversion_routine(self.t.field(a, "formal_conversion"))
            aconv = self.conversion_routine(self.t.field(a, "actual_conversion"))
            if fconv != "#0" or aconv != "#0":
                if kind(actual) != "simple_name" or kind(self.named(actual)) not in ("signal_declaration",
                                                                                     "interface_signal_declaration"):
                    refuse(actual, "a conversion of a port actual other than a signal name")
                o = self.objs[self.named(actual).get("id")]
                self.elab += ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #0",
                              "C_PARAM m4[esi+%d]" % o.where, "C_PARAM " + fconv, "C_PARAM " + aconv,
                              "C_CALL @post_scalar_item, %s/l" % u.new_temp()]
                continue
            v = self.static(actual)
            if v is not None:
                self.elab += ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #0", "C_PARAM #%d" % v,
                              "C_CALL %s, %s/l" % ("@post_value_32", u.new_temp())]
                continue
            elem = self.port_element(actual, typ)
            if elem is not None:
                # An element of an array signal by a static index: its own
                # signal record, from the array's element table.
                code, rec = elem
                self.elab += code + ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #0",
                                     "C_PARAM %s/l" % rec, "C_PARAM #0", "C_PARAM #0",
                                     "C_CALL @post_scalar_item, %s/l" % u.new_temp()]
                continue
            if kind(actual) != "simple_name" or kind(self.named(actual)) not in ("signal_declaration",
                                                                                 "interface_signal_declaration"):
                refuse(actual, "a port actual other than a signal name or a static value")
            o = self.objs[self.named(actual).get("id")]
            self.elab += ["C_PARAM " + u.text(name), "C_PARAM " + typ.td, "C_PARAM #0",
                          "C_PARAM m4[esi+%d]" % o.where, "C_PARAM #0", "C_PARAM #0",
                          "C_CALL @post_scalar_item, %s/l" % u.new_temp()]

    def conversion_routine(self, conv):
        """The routine of a port map's conversion function (a user function
        of one scalar parameter), as a parameter word; "#0" for none."""
        if conv is None:
            return "#0"
        decl = self.t.field(conv, "implementation") if kind(conv) == "function_call" else None
        if decl is None or self.is_ieee(decl) or \
                decl.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            refuse(conv, "a conversion other than by a function of the design")
        formals = self.t.chain(decl, "interface_declaration_chain")
        if len(formals) != 1 or kind(formals[0]) != "interface_constant_declaration":
            refuse(conv, "a conversion function of other than one parameter")
        ptyp = self.scalar_type(self.t.field(formals[0], "type"), formals[0])
        rtyp = self.scalar_type(self.t.deref(self.t.field(decl, "return_type")), conv)
        if ptyp.tkind == "record" or rtyp.tkind == "record" or \
                (ptyp.tkind == "array") != (rtyp.tkind == "array"):
            refuse(conv, "a conversion function other than from a scalar to a scalar or an array to an array")
        if ptyp.tkind == "array":
            # Called by the kernel with the argument's descriptor and data;
            # gives back the result's descriptor and data.
            key = ("conversion", decl.get("id"))
            if key not in self.routines:
                self.routines[key] = self.u.new_code_label()
                self.pending.append((decl, self.routines[key], (ptyp, rtyp)))
            return self.routines[key]
        key = decl.get("id")
        home = self.packages.functions.get(key)
        if home is not None and home[:2] != self.pkg_self:
            return "@unit%d#%d" % (self.pkg_key(home[0], home[1]), home[2])
        if key not in self.routines:
            self.routines[key] = self.u.new_code_label()
            self.pending.append((decl, self.routines[key]))
        return self.routines[key]

    def formal_type(self, p, child):
        """The type of the port p, seen with the instance's generics as the
        constants child (when not None)."""
        if not child:
            return self.type_of(p)
        return self.with_constants(child, lambda: self.type_of(p))

    def with_constants(self, child, fn):
        """fn() with the objects child (declaration id -> Obj) in place of
        this translation's, and a types memo of its own, as an instance of
        the entity itself sees the same declarations with other values."""
        saved = (self.types, {k: self.objs.get(k) for k in child})
        self.types = {}
        self.objs.update(child)
        try:
            return fn()
        finally:
            self.types = saved[0]
            for k, o in saved[1].items():
                if o is None:
                    self.objs.pop(k, None)
                else:
                    self.objs[k] = o

    def port_element(self, actual, typ):
        """(code, temporary): the code that loads the signal record of a
        port actual that is an element of a one-dimensional array signal of
        scalars by a static index or one computed from generics, or None
        for any other actual."""
        if kind(actual) != "indexed_name" or typ.tkind in ("array", "record"):
            return None
        pre = self.t.field(actual, "prefix")
        if kind(pre) != "simple_name" or kind(self.named(pre)) not in ("signal_declaration",
                                                                       "interface_signal_declaration"):
            return None
        o = self.objs.get(self.named(pre).get("id"))
        idx = self.t.chain(actual, "index_list")
        if o is None or o.typ.tkind != "array" or len(idx) != 1 or o.typ.elem.tkind in ("array", "record"):
            return None
        i = self.static(idx[0])
        if i is None:
            if not self.elab_computable(idx[0]):
                return None
            return self.element_record(o, idx[0])
        if o.typ.offset(i) < 0 or o.typ.offset(i) >= o.typ.length:
            refuse(actual, "an index outside the bounds")
        t = self.u.new_temp()
        return ["LOADINDX_4 %s, m4[esi+%d], #%d" % (t, o.where + 8, 4 * o.typ.offset(i))], t

    def element_record(self, o, ix):
        """(code, temporary): elaboration code that computes the index ix of
        the array signal o, checks it and loads its element's record."""
        u = self.u
        t = u.new_temp()
        saved, u.code = u.code, []
        v = self.expr(ix)
        k, k4 = u.new_temp(), u.new_temp()
        if o.typ.asc:
            u.e("SUB %s, %s, #%d" % (k, v.use(), o.typ.left))
        else:
            k0 = u.new_temp()
            u.e("SUB %s, %s, #%d" % (k0, v.use(), o.typ.left))
            u.e("NEG %s, %s/l" % (k, k0))
        u.e("BOUNDS_CHECK %s, #0, #%d" % (k, o.typ.length - 1))
        u.e("INT_SHIFT_LEFT %s, %s/l, #2" % (k4, k))
        u.e("LOADINDX_4 %s, m4[esi+%d], %s/l" % (t, o.where + 8, k4))
        code, u.code = u.code, saved
        return [c.strip() for c in code], t

    def default_association(self, at, dv):
        """An association whose actual is a default value (an element made
        for the translation, with the file and line of at)."""
        a = ET.Element("el", {"kind": "association_element_by_expression", "file": at.get("file", ""),
                              "line": at.get("line", "0")})
        ET.SubElement(a, "actual").set("ref", dv.get("id"))
        return a

    def compose(self, bi, chain, ent, decls, inner):
        """The associations of a configuration's binding (entity formal <=
        component generic or port, or a value) composed with the instance's
        (component formal <= actual): (entity formal name, association)."""
        order = [d.get("identifier") for d in self.t.chain(ent, decls)]
        out = []
        for pos, a in enumerate(self.t.chain(bi, chain)):
            if kind(a) == "association_element_open":
                continue
            name = self.formal_name(a, order, pos)
            act = self.t.field(a, "actual")
            d = self.t.field(act, "named_entity") if kind(act) == "simple_name" else None
            if d is not None and kind(self.t.field(d, "parent")) == "component_declaration":
                got = inner.get(d.get("identifier"))
                if got is None:
                    dv = self.t.field(d, "default_value")
                    if dv is None:
                        continue          # open: the entity's default
                    got = self.default_association(a, dv)
                out.append((name, got))
            else:
                out.append((name, a))
        return out

    def formal_name(self, a, order, pos):
        f = self.t.field(a, "formal")
        if f is None and pos < len(order):
            return order[pos]
        if f is None or kind(f) != "simple_name":
            refuse(a, "an association without a formal name or with a part of a formal")
        return f.get("identifier")

    def entity_named(self, name, at, other_language=False):
        for el in self.t.by_id.values():
            if kind(el) == "entity_declaration" and el.get("identifier") == name and not el.get("file", "").startswith("*"):
                return el
        if other_language:
            return None
        refuse(at, "a component without an entity of its name")

    def last_architecture(self, ent, at):
        found = None
        for el in self.t.root.iter("library_unit"):
            if kind(el) == "architecture_body":
                en = self.t.field(self.t.field(el, "entity_name"), "named_entity")
                if en is ent:
                    found = el.get("identifier")
        if found is None:
            refuse(at, "an entity without an architecture")
        return found

    def left_of(self, d):
        """The default initial value: the leftmost value of the subtype."""
        t = self.t.field(d, "type")
        typ = self.scalar_type(t, d)
        rc = self.t.field(t, "range_constraint")
        if rc is not None and kind(rc) == "range_expression":
            v = self.static(self.t.field(rc, "left_limit"))
            if v is not None:
                return v
        if typ.tkind == "enum":
            return 0
        if typ.tkind == "int":
            return -2 ** 31
        if typ.tkind == "phys":
            return typ.bounds[0]
        if typ.tkind == "time":
            return -2 ** 63
        if typ.tkind in ("line", "access"):
            return 0
        if typ.tkind == "real":
            return -1.7976931348623157e308
        return None

    def value_bytes(self, typ, v):
        if typ.tkind == "real":
            return struct.pack("<d", float(v))
        if typ.size == 1:
            return bytes([v & 0xff])
        if typ.size == 4:
            return (v & 0xffffffff).to_bytes(4, "little")
        return (v & 0xffffffffffffffff).to_bytes(8, "little")

    # ---- concurrent statements
    def concurrent(self, s):
        k = kind(s)
        if k in ("process_statement", "sensitized_process_statement"):
            self.process(s, s.get("label") or "line__%d" % line(s), self.t.chain(s, "sequential_statement_chain"),
                         self.t.chain(s, "sensitivity_list") if k == "sensitized_process_statement" else None,
                         self.t.chain(s, "declaration_chain"))
        elif k in ("concurrent_simple_signal_assignment", "concurrent_conditional_signal_assignment",
                   "concurrent_selected_signal_assignment"):
            reads = []
            self.reads_of(s, reads)
            self.process(s, s.get("label") or "line__%d" % line(s), [s], reads, [])
        elif k == "component_instantiation_statement":
            self.instance(s)
        elif k == "concurrent_assertion_statement":
            reads = []
            self.reads_of(s, reads)
            self.process(s, s.get("label") or "line__%d" % line(s), [s], reads, [])
        elif k == "block_statement":
            self.block(s)
        else:
            refuse(s, (k or "?").replace("_", " "))

    def reads_of(self, n, out):
        """The signals an expression tree reads (sensitivity of a
        concurrent statement)."""
        for c in n:
            if c.tag in ("target", "parent", "type", "base_name", "implementation", "named_entity"):
                continue
            el = c if c.get("ref") is None else None
            if el is None:
                continue
            if kind(el) in SIGNAL_ATTRS:
                if el not in out:
                    out.append(el)
                continue
            if kind(el) == "simple_name":
                self.reads_of_name(el, out)
            self.reads_of(el, out)

    def reads_of_name(self, el, out):
        d = self.t.field(el, "named_entity")
        if kind(d) == "object_alias_declaration":
            name = self.t.field(d, "name")
            while name is not None and kind(name) != "simple_name":
                name = self.t.field(name, "prefix")
            if name is not None:
                self.reads_of_name(name, out)
            return
        d = self.named(el)
        if d is not None and kind(d) in SIGNALS and d not in out:
            out.append(d)

    def process(self, s, name, stmts, sens, decls, immediate=False):
        u = self.u
        self.frame = Region()
        self.drivers = {}
        self.driven = {}
        self.pending_drivers = []
        self.zero_sites = []
        self.delayed_inertial = set()
        self.loops = []
        self.loop_scopes = []
        self.scope_stack = []
        self.proc_elab = []
        for d in decls:
            self.proc_decl(d)
        # The process's variables and constants, as its debug code reports
        # them: (kind, type, frame offset, name).
        shown = []
        for d in decls:
            o = self.objs.get(d.get("id"))
            if o is not None and o.frame is self.frame and kind(d) in ("variable_declaration", "constant_declaration"):
                shown.append((1110 if kind(d) == "variable_declaration" else 600, o, d.get("identifier")))
        entry = u.new_code_label()
        top = u.new_code_label()
        body_start = len(u.code)
        u.place(entry)
        u.e("SIM_ENTRY")
        u.place(top)
        for st in stmts:
            self.stmt(st)
        if sens is not None:
            w = u.new_code_label()
            u.e("WAIT " + w)
            u.place(w)
            u.e("SIM_REENTRY")
        u.e("JUMP " + top)
        end = u.new_code_label()
        u.place(end)
        u.e("RETURN")
        scope = (entry, end, name, [])
        for k, o, oname in shown:
            if o.typ.tkind == "array":
                # An array is reported by its {type, data} pair.
                pair = self.frame.alloc(8)
                scope[3].append((k, o.typ.td, pair, oname, o.where))
            else:
                scope[3].append((k, o.typ.td, o.where, oname, None))
        self.debug_scopes.append(scope)
        self.debug_scopes += self.loop_scopes
        self.loop_scopes = None
        for at, drv, slot in reversed(self.zero_sites):
            if drv in self.delayed_inertial:
                u.code[at:at + 1] = ["        C_PARAM 0fs", "        C_PARAM #0", "        C_PARAM 0fs",
                                     "        C_CALL_PROC @tarok_drive_%s" % slot]
        # The process's elaboration: its frame, variables, drivers, triggers.
        el = self.elab
        el.append("LINE #%d" % line(s))
        el += ["C_PARAM " + entry, "C_PARAM #%d" % max(self.frame.size, 4), "C_PARAM " + u.text(name),
               "C_PARAM #2", "C_PARAM #%d" % (1 if sens is not None else 0),
               "C_PARAM #%d" % (1 if s.get("postponed_flag") == "true" else 0),
               "C_CALL @init_process, %s/l" % u.new_temp()]
        if immediate:
            el.append("C_CALL_PROC @immediate_process")
        el += self.proc_elab
        for sig, at in self.pending_drivers:
            o = self.objs[sig.get("id")]
            parts = self.driven.get(sig.get("id"))
            if o.typ.tkind == "record" and parts is not None:
                # Drivers of the fields assigned only, each scalar's own,
                # starting at its initial value.
                w, lts = o.where, leaf_types(o.typ)
                for k in sorted(parts):
                    off, lt = lts[k]
                    sr, iv = u.new_temp(), u.new_temp()
                    el += ["LOADINDX_4 %s, m4[esi+%d], #%d" % (sr, w + 8, 4 * k)]
                    if lt.size == 8:
                        hi = u.new_temp()
                        el += ["LOADINDX_4 %s, m4[esi+%d], #%d" % (iv, w + 4, off),
                               "LOADINDX_4 %s, m4[esi+%d], #%d" % (hi, w + 4, off + 4),
                               "C_PARAM &[edi+%d]" % (at + 4 * k), "C_PARAM %s/l" % sr, "C_PARAM " + lt.td,
                               "C_PARAM %s/l" % iv, "C_PARAM %s/l" % hi, "C_CALL_PROC @tarok_create_int64_driver"]
                        continue
                    el += ["LOADINDX_%d %s, m4[esi+%d], #%d" % (lt.size, iv, w + 4, off),
                           "C_PARAM &[edi+%d]" % (at + 4 * k), "C_PARAM %s/l" % sr, "C_PARAM " + lt.td,
                           "C_PARAM %s/l" % iv, "C_CALL_PROC @tarok_create_scalar_driver"]
                continue
            if o.typ.tkind == "record":
                w = o.where
                el += ["C_PARAM &[edi+%d]" % at, "C_PARAM m4[esi+%d]" % (w + 8), "C_PARAM m4[esi+%d]" % (w + 16),
                       "C_PARAM " + o.init, "C_CALL_PROC @tarok_create_record_driver"]
                continue
            if o.typ.tkind == "array" and parts is not None:
                # Drivers of the elements assigned only (the scalars of the
                # rows assigned, for an array of arrays), each starting at
                # the element's initial value.
                w, size = o.where, o.typ.leaf.size
                for k in sorted(parts):
                    sr, iv = u.new_temp(), u.new_temp()
                    el += ["LOADINDX_4 %s, m4[esi+%d], #%d" % (sr, w + 8, 4 * k),
                           "LOADINDX_%d %s, m4[esi+%d], #%d" % (size, iv, w + 4, size * k),
                           "C_PARAM &[edi+%d]" % (at + 4 * k), "C_PARAM %s/l" % sr, "C_PARAM " + o.typ.leaf.td,
                           "C_PARAM %s/l" % iv, "C_CALL_PROC @tarok_create_scalar_driver"]
                continue
            if o.typ.tkind == "array":
                w = o.where
                el += ["C_PARAM #0", "C_PARAM &[edi+%d]" % at, "C_PARAM m4[esi+%d]" % (w + 12),
                       "C_PARAM m4[esi+%d]" % (w + 8), "C_PARAM m4[esi+%d]" % (w + 16), "C_PARAM #0",
                       "C_PARAM " + o.init, "C_CALL_PROC @tarok_create_array_driver"]
                continue
            if o.typ.size == 8:
                lo, hi = split64(o.init)
                el += ["C_PARAM &[edi+%d]" % at, "C_PARAM m4[esi+%d]" % o.where, "C_PARAM " + o.typ.td,
                       "C_PARAM #%d" % lo, "C_PARAM #%d" % hi, "C_CALL_PROC @tarok_create_int64_driver"]
                continue
            el += ["C_PARAM &[edi+%d]" % at, "C_PARAM m4[esi+%d]" % o.where, "C_PARAM " + o.typ.td,
                   "C_PARAM #%d" % o.init, "C_CALL_PROC @tarok_create_scalar_driver"]
        if sens is not None:
            for n in sens:
                el += self.sensitize_name(n)
        self.u.code = u.code

    def sensitize_name(self, n):
        """The trigger calls for a signal of a sensitivity list: a whole
        signal, or an element of an array signal by a static index."""
        while n is not None and n.get("id") in self.alias:
            n = self.alias[n.get("id")]
        if kind(n) in SIGNALS or kind(n) in SIGNAL_ATTRS:
            return self.sensitize(self.objs[n.get("id")])
        if kind(n) == "object_alias_declaration":
            n = self.t.field(n, "name")
        n = self.unalias(n)
        if kind(n) == "indexed_name":
            pre = self.t.field(n, "prefix")
            o = self.objs[self.signal_of(pre).get("id")]
            idx = self.t.chain(n, "index_list")
            if o.typ.tkind != "array" or len(idx) != 1 or o.typ.elem.tkind in ("array", "record"):
                refuse(n, "a sensitivity to an element by a computed index")
            i = self.static(idx[0])
            t = self.u.new_temp()
            if i is not None:
                return ["LOADINDX_4 %s, m4[esi+%d], #%d" % (t, o.where + 8, 4 * o.typ.offset(i)),
                        "C_PARAM %s/l" % t, "C_PARAM " + o.typ.elem.td, "C_CALL_PROC @trigger_process"]
            # An index computed once by the elaboration code (one that
            # depends on generics): the element's record, found and checked
            # there.
            if not self.elab_computable(idx[0]):
                refuse(n, "a sensitivity to an element by a computed index")
            code, t = self.element_record(o, idx[0])
            return code + ["C_PARAM %s/l" % t, "C_PARAM " + o.typ.elem.td, "C_CALL_PROC @trigger_process"]
        return self.sensitize(self.objs[self.signal_of(n).get("id")])

    def element_signal(self, n):
        """A temporary holding the record of a scalar element of an array
        signal named by a static index (from the signal's element table)."""
        o = self.objs[self.signal_of(self.t.field(n, "prefix")).get("id")]
        idx = self.t.chain(n, "index_list")
        i = self.static(idx[0]) if len(idx) == 1 else None
        if o.typ.tkind != "array" or o.typ.elem.tkind in ("array", "record") or i is None:
            refuse(n, "an element of a signal other than by a static index")
        t = self.u.new_temp()
        self.u.e("LOADINDX_4 %s, m4[esi+%d], #%d" % (t, o.where + 8, 4 * o.typ.offset(i)))
        return t

    def sensitize(self, o):
        if o.typ.tkind in ("array", "record"):
            w = o.where
            return ["C_PARAM m4[esi+%d]" % (w + 8), "C_PARAM m4[esi+%d]" % (w + 4), "C_PARAM m4[esi+%d]" % (w + 16),
                    "C_CALL_PROC @array_trigger_process"]
        return ["C_PARAM m4[esi+%d]" % o.where, "C_PARAM " + o.typ.td, "C_CALL_PROC @trigger_process"]

    def proc_decl(self, d):
        k = kind(d)
        if d.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            return
        if k == "variable_declaration":
            typ = self.type_of(d)
            dv = self.t.field(d, "default_value")
            if typ.tkind in ("array", "record"):
                at = self.frame.alloc(typ.size)
                self.objs[d.get("id")] = Obj("variable", typ, at, d.get("identifier"), self.frame)
                # The initial value: static data, or an expression computed
                # where the variable is made (vals None), in a subprogram.
                in_code = self.frame.base == "fp" or self.inline_depth
                if dv is not None and not in_code and (self.record_bytes(typ, dv) is None if typ.tkind == "record"
                                                       else self.static_array(dv, typ) is None):
                    refuse(dv, "a variable's initial value that is not static")
                if typ.tkind == "record":
                    data = self.record_bytes(typ, dv) if dv is not None else self.record_default(typ)
                    vals = None if data is None else [0]
                    src = self.aexpr(dv, typ).addr if data is None else \
                        self.u.data("initial value of " + d.get("identifier"), [data])
                else:
                    vals = self.static_array(dv, typ) if dv is not None else self.default_values(typ)
                    if vals is None:
                        src = self.aexpr(dv, typ).addr
                    else:
                        src = self.array_data(typ, vals, "initial value of " + d.get("identifier"))
                code = ["C_PARAM " + self.frame.addr(at), "C_PARAM " + src, "C_PARAM #%d" % typ.size,
                        "C_CALL_PROC @memcpy"]
                if self.frame.base == "fp" or self.inline_depth or vals is None:
                    for c in code:
                        self.u.e(c)
                else:
                    self.proc_elab += code
                return
            if typ.size == 8 and typ.tkind not in ("time", "real"):
                refuse(d, "variables of 64-bit types other than TIME and REAL")
            if typ.size == 8:
                at = self.frame.alloc(8)
                self.objs[d.get("id")] = Obj("variable", typ, at, d.get("identifier"), self.frame)
                sv = self.static(dv) if dv is not None else (-2 ** 63 if typ.tkind == "time" else -1.7976931348623157e308)
                if sv is None:
                    if self.frame.base != "fp" and not self.inline_depth:
                        refuse(dv, "a variable's initial value that is not static")
                    v = self.expr(dv)
                    self.u.e("STORE8 %s, %s" % (self.frame.m(8, at), v.use()))
                    return
                lo, hi = split64(sv)
                code = ["STORE4 %s, #%d" % (self.frame.m(4, at), lo), "STORE4 %s, #%d" % (self.frame.m(4, at + 4), hi)]
                if self.frame.base == "fp" or self.inline_depth:
                    for c in code:
                        self.u.e(c)
                else:
                    self.proc_elab += code
                return
            at = self.frame.alloc(typ.size if typ.size == 4 else 4)
            self.objs[d.get("id")] = Obj("variable", typ, at, d.get("identifier"), self.frame)
            if dv is not None:
                v = self.static(dv)
                if v is None and (self.frame.base == "fp" or self.inline_depth):
                    # A subprogram's variable takes its value on each call.
                    val = self.expr(dv)
                    self.u.e("STORE%d %s, %s" % (typ.size, self.frame.m(typ.size, at), val.use()))
                    return
                if v is None:
                    # A process's variable: computed by the elaboration code
                    # once the process's frame is made.
                    saved = self.u.code
                    self.u.code = self.proc_elab
                    val = self.expr(dv)
                    self.u.e("STORE%d %s, %s" % (typ.size, self.frame.m(typ.size, at), val.use()))
                    self.u.code = saved
                    return
            else:
                v = self.left_of(d)
            if self.frame.base == "fp" or self.inline_depth:
                self.u.e("STORE%d %s, #%d" % (typ.size, self.frame.m(typ.size, at), v))
                return
            self.proc_elab.append("STORE%d %s, #%d" % (typ.size, self.frame.m(typ.size, at), v))
        elif k == "constant_declaration":
            self.constant_decl(d)
        elif k in ("type_declaration", "subtype_declaration", "anonymous_type_declaration",
                   "object_alias_declaration", "signal_attribute_declaration"):
            self.arch_decl(d)
        elif k in ("function_declaration", "procedure_declaration", "function_body", "procedure_body"):
            pass        # translated where they are called
        elif k == "file_declaration":
            if self.frame.base != "edi" or self.inline_depth:
                refuse(d, "files in subprograms")
            self.file_decl(d, self.frame, self.proc_elab)
        else:
            refuse(d, "the declaration " + k.replace("_", " ") + " in a process")

    def named(self, n):
        """The declaration a name stands for, through the formals of the
        procedures being expanded."""
        d = self.t.field(n, "named_entity")
        while d is not None:
            if d.get("id") in self.alias:
                d = self.alias[d.get("id")]
            elif kind(d) == "object_alias_declaration" and kind(self.t.field(d, "name")) == "simple_name":
                d = self.t.field(self.t.field(d, "name"), "named_entity")
            else:
                break
        return d

    def unalias(self, e):
        """The name an alias of a part of an object stands for."""
        while e is not None and kind(e) == "simple_name":
            d = self.t.field(e, "named_entity")
            if kind(d) != "object_alias_declaration":
                break
            e = self.t.field(d, "name")
        return e

    def signal_of(self, n):
        d = self.named(n)
        if kind(d) not in SIGNALS or kind(n) != "simple_name":
            refuse(n, "a signal name other than a simple name")
        return d

    def driver_of(self, target, whole=True):
        """The driver word of a signal the process assigns (the first of its
        element drivers for a composite). With whole, the process drives
        every element; else the caller names the element it drives
        (drives_element)."""
        d = self.signal_of(target)
        key = d.get("id")
        if key not in self.drivers:
            o = self.objs[key]
            at = self.frame.alloc(4 * leaves(o.typ))
            self.drivers[key] = at
            self.driven[key] = set()
            self.pending_drivers.append((d, at))
        if whole:
            self.driven[key] = None
        if self.frame.base != "edi":
            refuse(target, "a signal assignment in a function")
        return "m4[edi+%d]" % self.drivers[key]

    # ---- sequential statements
    def stmt(self, s):
        """A sequential statement. In a process body (not in a subprogram,
        nor expanded from one), a statement whose code called a routine
        that may leave temporaries is followed by pop_heap, so that the
        temporaries of one statement do not outlive it."""
        start = len(self.u.code)
        self.statement(s)
        if self.frame.base == "edi" and not self.inline_depth and not self.subprograms and \
                any("C_CALL @" in c for c in self.u.code[start:]):
            self.u.e("C_CALL_PROC @pop_heap")

    def statement(self, s):
        u = self.u
        k = kind(s)
        u.e("LINE #%d" % line(s))
        if k == "wait_statement":
            self.wait(s)
        elif k in ("simple_signal_assignment_statement", "concurrent_simple_signal_assignment"):
            self.signal_assign(s, self.t.field(s, "target"), self.t.chain(s, "waveform_chain"))
        elif k == "concurrent_conditional_signal_assignment" or k == "conditional_signal_assignment_statement":
            end = u.new_code_label()
            for cw in self.t.chain(s, "conditional_waveform_chain"):
                cond = self.t.field(cw, "condition")
                nxt = u.new_code_label()
                if cond is not None:
                    self.jump_unless(cond, nxt)
                self.signal_assign(s, self.t.field(s, "target"), self.t.chain(cw, "waveform_chain"))
                u.e("JUMP " + end)
                u.place(nxt)
            u.place(end)
        elif k == "concurrent_selected_signal_assignment" or k == "selected_waveform_assignment_statement":
            target = self.t.field(s, "target")
            self.case(s, self.t.field(s, "expression"), self.t.chain(s, "selected_waveform_chain"),
                      lambda ch: self.signal_assign(s, target, self.t.chain(ch, "associated_chain")))
        elif k == "variable_assignment_statement":
            target = self.unalias(self.t.field(s, "target"))
            src = self.t.field(s, "expression")
            if kind(target) == "indexed_name":
                a, off, typ = self.element(target)
                if typ.elem.size == 8 and typ.elem.tkind in ("time", "real"):
                    self.keep_aval(a)
                    if off.temp:
                        w = self.frame.alloc(4)
                        u.e("STORE4 %s, %s" % (self.frame.m(4, w), off.use()))
                        off = Val(self.frame.m(4, w))
                    v = self.expr(src)
                    if v.static is not None:
                        v = Val(self.into_temp(v), temp=True, wide=True)
                    t = u.new_temp()
                    u.e("ADD %s, %s, %s" % (t, a.addr, off.use()))
                    u.e("STORE8 %s/l, %s" % (t, v.use()))
                    return
                if typ.elem.tkind in ("array", "record"):
                    # A composite element: copied from the value.
                    t = u.new_temp()
                    u.e("ADD %s, %s, %s" % (t, a.addr, off.use()))
                    at = self.frame.alloc(4)
                    u.e("STORE4 %s, %s/l" % (self.frame.m(4, at), t))
                    b = self.aexpr(src, typ.elem)
                    if b.typ.size != typ.elem.size:
                        refuse(s, "an array assignment of another length")
                    for p in (self.frame.m(4, at), b.addr, "#%d" % typ.elem.size):
                        u.e("C_PARAM " + p)
                    u.e("C_CALL_PROC @memcpy")
                    return
                v = self.expr(src)
                if off.static is not None and a.addr.startswith("&["):
                    base = self.t.field(target, "prefix")
                    o = self.objs[self.named(base).get("id")]
                    u.e("STORE%d %s, %s" % (typ.elem.size, o.frame.m(typ.elem.size, o.where + off.static), v.use()))
                else:
                    t = u.new_temp()
                    u.e("ADD %s, %s, %s" % (t, a.addr, off.use()))
                    u.e("STORE%d %s/l, %s" % (typ.elem.size, t, v.use()))
                return
            if kind(target) == "slice_name":
                pre = self.t.field(target, "prefix")
                o = self.objs.get(self.named(pre).get("id")) if kind(pre) == "simple_name" else None
                if o is None or o.okind != "variable":
                    refuse(target, "a slice target other than a slice of a variable")
                if not self.slice_length_static(target) or \
                        (kind(src) == "slice_name" and not self.slice_length_static(src)):
                    # Lengths known at run time: array_assign checks them.
                    dst = self.pair_of(target)
                    b = self.pair_of(src)
                    for p in (dst.td, dst.data, b.td, b.data):
                        u.e("C_PARAM " + p)
                    u.e("C_CALL_PROC @array_assign")
                    return
                a, first, styp = self.slice(target)
                b = self.aexpr(src, styp)
                if b.typ.length != styp.length:
                    refuse(s, "an array assignment of another length")
                if isinstance(first, Val):
                    self.keep_aval(b)
                    t = u.new_temp()
                    u.e("ADD %s, %s, %s" % (t, o.frame.addr(o.where), self.byte_offset(first, styp.elem.size)))
                    u.e("C_PARAM %s/l" % t)
                else:
                    u.e("C_PARAM " + o.frame.addr(o.where + first * styp.elem.size))
                u.e("C_PARAM " + b.addr)
                u.e("C_PARAM #%d" % styp.size)
                u.e("C_CALL_PROC @memcpy")
                return
            if kind(target) == "dereference":
                pre = self.t.field(target, "prefix")
                dt = self.designated(self.type_of(pre), target)
                p = self.expr(pre)
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s" % (self.frame.m(4, at), p.use()))
                if dt.tkind in ("record", "array"):
                    b = self.aexpr(src, dt)
                    if b.typ.size != dt.size:
                        refuse(s, "an array assignment of another length")
                    for p_ in (self.frame.m(4, at), b.addr, "#%d" % dt.size):
                        u.e("C_PARAM " + p_)
                    u.e("C_CALL_PROC @memcpy")
                    return
                v = self.expr(src)
                if dt.size == 8 and v.static is not None:
                    v = Val(self.into_temp(v), temp=True, wide=True)
                t = u.new_temp()
                u.e("ADD %s, %s, #0" % (t, self.frame.m(4, at)))
                u.e("STORE%d %s/l, %s" % (dt.size, t, v.use()))
                return
            if kind(target) == "selected_element":
                pre = self.t.field(target, "prefix")
                a, (fname, ft, off, _) = self.field_of(target)
                # A field of a field: the offsets along the path.
                rec = a
                while kind(pre) == "selected_element":
                    off += self.field_of(pre)[1][2]
                    pre = self.t.field(pre, "prefix")
                if kind(pre) in ("indexed_name", "implicit_dereference", "dereference"):
                    # A field of an array element or of a designated record:
                    # stored through its address.
                    base = pre
                    while kind(base) in ("indexed_name", "selected_element"):
                        base = self.t.field(base, "prefix")
                    o = self.objs.get(self.named(base).get("id")) if kind(base) == "simple_name" else None
                    if kind(base) not in ("implicit_dereference", "dereference") and \
                            (o is None or o.okind != "variable"):
                        refuse(target, "a field target other than a field of a variable")
                    self.keep_aval(rec)
                    fo = self.field_of(target)[1][2]
                    if ft.tkind in ("array", "record"):
                        b = self.aexpr(src, ft)
                        self.keep_aval(b)
                        t = u.new_temp()
                        u.e("ADD %s, %s, #%d" % (t, rec.addr, fo))
                        for p in (t + "/l", b.addr, "#%d" % ft.size):
                            u.e("C_PARAM " + p)
                        u.e("C_CALL_PROC @memcpy")
                        return
                    v = self.expr(src)
                    t = u.new_temp()
                    u.e("ADD %s, %s, #%d" % (t, rec.addr, fo))
                    if ft.size == 8 and v.static is not None:
                        v = Val(self.into_temp(v), temp=True, wide=True)
                    u.e("STORE%d %s/l, %s" % (ft.size, t, v.use()))
                    return
                o = self.objs.get(self.named(pre).get("id")) if kind(pre) == "simple_name" else None
                if o is None or o.okind != "variable":
                    refuse(target, "a field target other than a field of a variable")
                if ft.tkind in ("array", "record"):
                    b = self.aexpr(src, ft)
                    u.e("C_PARAM " + o.frame.addr(o.where + off))
                    u.e("C_PARAM " + b.addr)
                    u.e("C_PARAM #%d" % ft.size)
                    u.e("C_CALL_PROC @memcpy")
                    return
                v = self.expr(src)
                if ft.size == 8 and v.static is not None:
                    v = Val(self.into_temp(v), temp=True, wide=True)
                u.e("STORE%d %s, %s" % (ft.size, o.frame.m(ft.size, o.where + off), v.use()))
                return
            d = self.named(target)
            if kind(target) != "simple_name" or kind(d) not in ("variable_declaration",
                                                                  "interface_variable_declaration"):
                refuse(target, "a variable target other than a simple name or an element")
            o = self.objs[d.get("id")]
            if o.typ.tkind in ("array", "record"):
                a = self.aexpr(src, o.typ if o.typ.tkind == "record" else None)
                if a.typ.length != o.typ.length:
                    refuse(s, "an array assignment of another length")
                u.e("C_PARAM " + o.frame.addr(o.where))
                u.e("C_PARAM " + a.addr)
                u.e("C_PARAM #%d" % o.typ.size)
                u.e("C_CALL_PROC @memcpy")
                return
            v = self.expr(src)
            v = self.check_range(v, self.t.field(d, "type"), s, d.get("identifier"))
            if o.typ.size == 8 and v.static is not None:
                v = Val(self.into_temp(v), temp=True, wide=True)
            u.e("STORE%d %s, %s" % (o.typ.size, o.mem(), v.use()))
        elif k == "if_statement":
            end = u.new_code_label()
            clause = s
            while clause is not None:
                cond = self.t.field(clause, "condition")
                nxt = u.new_code_label()
                if cond is not None:
                    self.jump_unless(cond, nxt)
                for st in self.t.chain(clause, "sequential_statement_chain"):
                    self.stmt(st)
                u.e("JUMP " + end)
                u.place(nxt)
                clause = self.t.field(clause, "else_clause")
            u.place(end)
        elif k == "case_statement":
            self.case(s, self.t.field(s, "expression"), self.t.chain(s, "case_statement_alternative_chain"),
                      lambda ch: [self.stmt(st) for st in self.t.chain(ch, "associated_chain")])
        elif k == "for_loop_statement":
            self.for_loop(s)
        elif k == "while_loop_statement":
            top, end, nxt = u.new_code_label(), u.new_code_label(), u.new_code_label()
            u.place(top)
            cond = self.t.field(s, "condition")
            if cond is not None:
                self.jump_unless(cond, end)
            self.loops.append((s, nxt, end))
            for st in self.t.chain(s, "sequential_statement_chain"):
                self.stmt(st)
            self.loops.pop()
            u.place(nxt)
            u.e("JUMP " + top)
            u.place(end)
        elif k in ("next_statement", "exit_statement"):
            loop = self.t.field(s, "loop_label")
            target = self.loops[-1]
            if loop is not None:
                ld = self.t.field(loop, "named_entity")
                target = [l for l in self.loops if l[0] is ld][0]
            dest = target[1] if k == "next_statement" else target[2]
            cond = self.t.field(s, "condition")
            if cond is not None:
                skip = u.new_code_label()
                self.jump_unless(cond, skip)
                u.e("JUMP " + dest)
                u.place(skip)
            else:
                u.e("JUMP " + dest)
        elif k == "null_statement":
            pass
        elif k in ("report_statement", "assertion_statement", "concurrent_assertion_statement"):
            self.report(s)
        elif k == "procedure_call_statement":
            self.procedure_call(s, self.t.field(s, "procedure_call"))
        elif k == "return_statement":
            if not self.subprograms:
                refuse(s, "return outside a subprogram")
            ret = self.t.field(s, "expression")
            top = self.subprograms[-1]
            if ret is not None and len(top) > 2 and top[3] == "conversion":
                a = self.aexpr(ret, top[2])
                if a.typ.length != top[2].length:
                    refuse(s, "a conversion function whose result has another length")
                # A copy on the heap of temporaries: the value may lie in
                # this function's frame (a variable), which the return frees.
                u.e("C_PARAM " + top[2].td)
                u.e("C_PARAM " + a.addr)
                t = u.new_temp()
                u.e("C_CALL @copy_array_desc, %s/w" % t)
                u.e("RETURN_VALUE %s/w" % t)
            elif ret is not None and len(top) > 2 and top[3] == "string":
                st = self.string(ret)
                self.keep_pair(st)
                u.e("STORE4 %s, %s" % (self.frame.m(4, top[2]), st.td))
                u.e("STORE4 %s, %s" % (self.frame.m(4, top[2] + 4), st.data))
            elif ret is not None and len(top) > 2 and top[3] == "array":
                h = top[2]
                a = self.aexpr(ret, h["declared"])
                if h["typ"] is None:
                    # A constrained result type gives the bounds.
                    h["typ"] = h["declared"] or a.typ
                    h["at"] = self.frame.alloc(h["typ"].size)
                elif a.typ.size != h["typ"].size or a.typ.length != h["typ"].length:
                    refuse(s, "a function whose returns give arrays of different lengths")
                for p in (self.frame.addr(h["at"]), a.addr, "#%d" % a.typ.size):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @memcpy")
            elif ret is not None:
                v = self.expr(ret)
                if len(top) > 2:
                    # An expanded function: the result goes to its frame word.
                    u.e("STORE%d %s, %s" % (top[3], top[2], v.use()))
                else:
                    u.e("RETURN_VALUE " + v.use())
            u.e("JUMP " + top[1])
        else:
            refuse(s, (k or "?").replace("_", " "))

    def check_range(self, v, t, at, name, always=False):
        """A value assigned to an object of an integer subtype with a range
        narrower than its type's is checked (always: any scalar subtype)."""
        t = self.t.deref(t)
        if always:
            lo, hi, asc = self.type_bounds(t, at)
        else:
            if kind(t) != "integer_subtype_definition":
                return v
            rc = self.t.field(t, "range_constraint")
            if kind(rc) != "range_expression":
                return v
            lo, hi = self.static(self.t.field(rc, "left_limit")), self.static(self.t.field(rc, "right_limit"))
            asc = rc.get("direction") == "to"
        if lo is None or hi is None or (lo == -2 ** 31 and hi == 2 ** 31 - 1):
            return v
        if v.static is not None:
            if (asc and lo <= v.static <= hi) or (not asc and hi <= v.static <= lo):
                return v
        u = self.u
        tv = self.into_temp(v)
        u.e("C_PARAM " + tv)
        u.e("C_PARAM #%d" % lo)
        u.e("C_PARAM #%d" % hi)
        u.e("C_PARAM #%d" % (1 if asc else -1))
        u.e("C_PARAM " + u.text(name))
        u.e("C_CALL_PROC @check_bounds")
        return Val(tv, temp=True)

    def into_temp(self, v):
        u = self.u
        t = u.new_temp()
        if v.wide:
            u.e("ASSIGN4 %s/w, %s" % (t, v.use()))
            return t
        u.e("ADD %s, %s, #0" % (t, v.use()))
        return t

    def scope_room(self, subprogram=True):
        """Whether the debug code gets a scope here: a subprogram's, or
        (subprogram False) a loop's, which without subprogram scopes only
        a process's own loops get."""
        if getattr(self, "loop_scopes", None) is None:
            return False
        return SUBPROGRAM_SCOPES or not (subprogram or self.frame.base != "edi" or self.inline_depth or
                                         self.subprograms)

    def scope_object(self, k, o, name):
        """An object as the debug code reports it: (kind, type, place, name,
        array data, base), the base "edi" (the process's frame), "fp" (a
        subprogram's own frame) or "data" (a word of the unit's constants,
        for a parameter given a static value); None for what it cannot
        show (an array referred to from a subprogram's own frame, a 64-bit
        constant)."""
        if o is None or o.typ is None:
            return None
        if o.okind == "variable" and o.frame is not None:
            base = o.frame.base
            if o.typ.tkind == "array":
                # An array is reported by its {type, data} pair, in two
                # words of the frame it lies in.
                return (k, o.typ.td, o.frame.alloc(8), name, o.where, base)
            return (k, o.typ.td, o.where, name, None, base)
        if o.okind == "constant" and o.typ.size in (1, 4) and isinstance(o.where, int):
            return (k, o.typ.td, self.u.data("value of " + name, [o.where]), name, None, "data")
        if o.okind == "aref" and o.where.startswith("m4[edi") and self.frame.base == "edi" and \
                re.match(r"(L\d+|@unit\d+#\d+|m4\[edi[+-]\d+\])$", str(o.typ.td)):
            # An array parameter that takes its actual's bounds: the word
            # that holds the actual's data address gives the pair's data,
            # when the actual's descriptor is one the debug code can name
            # (a unit's own or a frame word's, not a value of the call).
            return (k, o.typ.td, self.frame.alloc(8), name, o.where, "edi")
        return None

    def subprogram_objects(self, decl, body, formals=None):
        """The parameters and the variables and constants of a subprogram
        as its scope reports them; a variable parameter that names its
        actual shows the actual's value."""
        shown = []
        for f in formals if formals is not None else self.t.chain(decl, "interface_declaration_chain"):
            k = 1110 if kind(f) == "interface_variable_declaration" else 600
            o = self.objs.get(f.get("id"))
            actual = self.alias.get(f.get("id"))
            if actual is not None:
                o = self.objs.get(actual.get("id")) if kind(actual) not in SIGNALS else None
            shown.append(self.scope_object(k, o, f.get("identifier")))
        for d in self.t.chain(body, "declaration_chain"):
            if kind(d) in ("variable_declaration", "constant_declaration"):
                k = 1110 if kind(d) == "variable_declaration" else 600
                shown.append(self.scope_object(k, self.objs.get(d.get("id")), d.get("identifier")))
        return [o for o in shown if o is not None]

    def open_expansion(self):
        """Where a subprogram's body expanded at its call starts: a label
        and the list of the expansions nested in it, or None."""
        if not self.scope_room():
            return None
        start = self.u.new_code_label()
        self.u.place(start)
        holes = SubprogramHoles()
        self.scope_stack.append(holes)
        return start, holes

    def close_expansion(self, opened, end, decl, body, formals):
        """The expanded body's scope, its code from its start to the end
        label less the expansions nested in it; the code of the scope it
        lies in leaves it out, so that the caller's locals and loop
        parameters are not seen from the subprogram."""
        if opened is None:
            return
        start, holes = opened
        self.scope_stack.pop()
        # Every loop between the call and the subprogram it lies in (or the
        # process) leaves the body out, and so does that subprogram: the
        # ranges of a scope are its own code only.
        for outer in reversed(self.scope_stack):
            outer.append((start, end))
            if isinstance(outer, SubprogramHoles):
                break
        self.loop_scopes.append((start, end, decl.get("identifier"),
                                 self.subprogram_objects(decl, body, formals), 1060, holes))

    def for_loop(self, s):
        u = self.u
        p = self.t.field(s, "parameter_specification")
        rng = self.t.field(self.t.field(p, "type"), "range_constraint")
        fixed = self.loop_range(rng, s)
        f = self.frame
        at = f.alloc(4)
        hi_at = f.alloc(4)
        typ = self.type_of(p)
        self.objs[p.get("id")] = Obj("variable", typ, at, p.get("identifier"), f)
        if fixed:
            left, right, asc = fixed
        else:
            asc = rng.get("direction") == "to"
            left = self.expr(self.t.field(rng, "left_limit"))
        u.e("STORE%d %s, %s" % (typ.size, f.m(typ.size, at), left.use()))
        if not fixed:
            right = self.expr(self.t.field(rng, "right_limit"))
        u.e("STORE4 %s, %s" % (f.m(4, hi_at), right.use()))
        top, end, nxt = u.new_code_label(), u.new_code_label(), u.new_code_label()
        m = f.m(typ.size, at)
        hi = f.m(4, hi_at)
        if typ.size == 1:
            t = u.new_temp()
            u.e("ADD %s, %s, #0" % (t, m))
            u.e("%s %s/l, %s, %s" % ("BGT" if asc else "BLT", t, hi, end))
        else:
            u.e("%s %s, %s, %s" % ("BGT" if asc else "BLT", m, hi, end))
        u.place(top)
        shown = self.scope_object(600, self.objs[p.get("id")], p.get("identifier"))
        holes = None
        if shown is not None and self.scope_room(subprogram=False):
            # The loop's parameter is a constant of the loop's scope, the
            # code from its first pass to its end.
            label = s.get("label") or "loop__%d" % line(s)
            holes = []
            self.loop_scopes.append((top, end, label, [shown], 1080, holes))
            self.scope_stack.append(holes)
        self.loops.append((s, nxt, end))
        for st in self.t.chain(s, "sequential_statement_chain"):
            self.stmt(st)
        self.loops.pop()
        if holes is not None:
            self.scope_stack.pop()
        u.place(nxt)
        t = u.new_temp()
        u.e("ADD %s, %s, #0" % (t, m))
        u.e("BEQ %s/l, %s, %s" % (t, hi, end))
        t = u.new_temp()
        u.e("ADD %s, %s, #%d" % (t, m, 1 if asc else -1))
        u.e("STORE%d %s, %s/l" % (typ.size, m, t))
        u.e("JUMP " + top)
        u.place(end)

    def long_case(self, s, sel, st, alts, body):
        """A case on an array of more than four one-byte elements: the
        selector is copied into frame words, four elements a word (the
        first in the low byte), and each choice is compared word by word."""
        u = self.u
        a = self.aexpr(sel)
        words = (st.length + 3) // 4
        at = self.frame.alloc(4 * words)
        for w in range(words):
            n = min(4, st.length - 4 * w)
            t, t2 = u.new_temp(), u.new_temp()
            u.e("LOADINDX_4 %s, %s, #%d" % (t, a.addr, 4 * w))
            u.e("AND %s, %s/l, #%d" % (t2, t, (1 << (8 * n)) - 1 if n < 4 else -1))
            u.e("STORE4 %s, %s/l" % (self.frame.m(4, at + 4 * w), t2))
        end = u.new_code_label()
        groups = []   # (choices, label, alternative)
        cur = None
        for ch in alts:
            if cur is None or ch.get("same_alternative_flag") != "true":
                cur = ([], u.new_code_label(), ch)
                groups.append(cur)
            cur[0].append(ch)
        default = end
        for choices, lab, alt in groups:
            for ch in choices:
                k = kind(ch)
                if k == "choice_by_others":
                    default = lab
                    continue
                if k != "choice_by_expression":
                    refuse(ch, "the case choice " + k.replace("_", " "))
                vals = self.static_array(self.t.field(ch, "choice_expression"), st)
                if vals is None:
                    refuse(ch, "a case choice that is not static")
                skip = u.new_code_label()
                for w in range(words):
                    c = sum(b << (8 * i) for i, b in enumerate(vals[4 * w:4 * w + 4]))
                    m = self.frame.m(4, at + 4 * w)
                    if w < words - 1:
                        u.e("BNEQ %s, #%d, %s" % (m, c, skip))
                    else:
                        u.e("BEQ %s, #%d, %s" % (m, c, lab))
                u.place(skip)
        u.e("JUMP " + default)
        for choices, lab, alt in groups:
            u.place(lab)
            body(alt)
            u.e("JUMP " + end)
        u.place(end)

    def case(self, s, sel, alts, body):
        u = self.u
        packed = None
        try:
            st = self.type_of(sel)
        except Refusal:
            st = None
        if st is not None and st.tkind == "array" and st.elem.size == 1 and st.length > 4:
            self.long_case(s, sel, st, alts, body)
            return
        if st is not None and st.tkind == "array":
            # A selector of up to four one-byte elements is compared as the
            # word its bytes make, the first element in the low byte.
            if st.elem.size != 1 or st.length > 4:
                refuse(sel, "a case on an array other than of one-byte elements")
            a = self.aexpr(sel)
            t, t2 = u.new_temp(), u.new_temp()
            u.e("LOADINDX_4 %s, %s, #0" % (t, a.addr))
            u.e("AND %s, %s/l, #%d" % (t2, t, (1 << (8 * st.length)) - 1 if st.length < 4 else -1))
            v = Val(t2, temp=True)
            packed = st
        else:
            v = self.expr(sel)
        at = self.frame.alloc(4)
        m = self.frame.m(4, at)
        u.e("STORE4 %s, %s" % (m, v.use()))
        end = u.new_code_label()
        groups = []   # (choices, label, alternative)
        cur = None
        for ch in alts:
            if cur is None or ch.get("same_alternative_flag") != "true":
                cur = ([], u.new_code_label(), ch)
                groups.append(cur)
            cur[0].append(ch)
        default = end
        for choices, lab, alt in groups:
            for ch in choices:
                k = kind(ch)
                if k == "choice_by_others":
                    default = lab
                elif k == "choice_by_expression":
                    ce = self.t.field(ch, "choice_expression")
                    if packed is not None:
                        vals = self.static_array(ce, packed)
                        c = None if vals is None else sum(b << (8 * k) for k, b in enumerate(vals))
                    else:
                        c = self.static(ce)
                    if c is None:
                        refuse(ch, "a case choice that is not static")
                    u.e("BEQ %s, #%d, %s" % (m, c, lab))
                elif k == "choice_by_range":
                    r = self.t.field(ch, "choice_range")
                    if kind(r) != "range_expression":
                        refuse(ch, "a choice range other than a range expression")
                    a, b = self.static(self.t.field(r, "left_limit")), self.static(self.t.field(r, "right_limit"))
                    if r.get("direction") == "downto":
                        a, b = b, a
                    skip = u.new_code_label()
                    u.e("BLT %s, #%d, %s" % (m, a, skip))
                    u.e("BLEQ %s, #%d, %s" % (m, b, lab))
                    u.place(skip)
                else:
                    refuse(ch, "the case choice " + k.replace("_", " "))
        u.e("JUMP " + default)
        for choices, lab, alt in groups:
            u.place(lab)
            body(alt)
            u.e("JUMP " + end)
        u.place(end)

    def signal_assign(self, s, target, waves):
        u = self.u
        target = self.unalias(target)
        element = None
        field = None
        if kind(target) == "slice_name":
            self.slice_assign(s, target, waves)
            return
        if kind(target) == "indexed_name":
            element = target
            target = self.t.field(target, "prefix")
            while kind(target) == "indexed_name":
                target = self.t.field(target, "prefix")
        elif kind(target) == "selected_element":
            field = target
            target = self.t.field(target, "prefix")
            while kind(target) == "selected_element":
                target = self.t.field(target, "prefix")
            if kind(target) == "indexed_name":
                self.record_element_assign(s, field, target, waves)
                return
        if kind(target) != "simple_name":
            refuse(target, "a signal target other than a simple name or an element")
        d = self.signal_of(target)
        o = self.objs[d.get("id")]
        # A process that assigns elements of an array signal by static
        # indexes only drives those elements (the longest static prefix of
        # its targets), so that other processes may drive the others.
        drv = self.driver_of(target, whole=element is None and field is None)
        at = self.drivers[d.get("id")]
        typ = o.typ
        if typ.tkind == "record" and field is None:
            self.record_assign(s, o, at, waves)
            return
        if field is not None:
            a, (fname, ft, off, ordinal) = self.field_of(field)
            # The scalar ordinal of the field in the whole record: the sum
            # along the path of selections.
            pre = self.t.field(field, "prefix")
            while kind(pre) == "selected_element":
                ordinal += self.field_of(pre)[1][3]
                pre = self.t.field(pre, "prefix")
            # The process drives the scalars of the fields it assigns only,
            # so that other processes may drive the other fields.
            parts = self.driven[d.get("id")]
            if parts is not None:
                parts.update(range(ordinal, ordinal + leaves(ft)))
            if ft.tkind == "record":
                self.record_assign(s, o, at + 4 * ordinal, waves, ft)
                return
            if ft.tkind == "array" and ft.leaf is not None and ft.leaf.size in (1, 4):
                # Each scalar of the value drives the record's driver of
                # that element of the field.
                self.element_assign(s, at + 4 * ordinal, imm(0), ft.leaf, ft, waves)
                return
            if ft.tkind not in ("enum", "int", "phys", "time", "real"):
                refuse(field, "an assignment to an array field of a signal")
            drv = "m4[edi+%d]" % (at + 4 * ordinal)
            typ = ft
        if typ.tkind == "array" and element is None:
            self.array_assign(s, o, at, waves)
            return
        if element is not None:
            # The element's own driver among the process's drivers of the
            # array.
            if o.typ.leaf is None:
                self.record_element_assign(s, None, element, waves)
                return
            a, off, typ = self.element(element)
            typ = typ.elem
            leaf = o.typ.leaf
            base = "m4[esi+%d]" % (o.where + 4)
            if off.static is None or a.addr != base:
                # The element's offset from the signal's first element.
                t = u.new_temp()
                u.e("ADD %s, %s, %s" % (t, a.addr, off.use()))
                t2 = u.new_temp()
                u.e("SUB %s, %s/l, %s" % (t2, t, base))
                off = Val(t2, temp=True)
            if typ.tkind in ("array", "record"):
                parts = self.driven[d.get("id")]
                if parts is not None and off.static is not None and typ.tkind == "array" and \
                        typ.leaf is leaf and leaf.size in (1, 4):
                    # A row by a fixed index: the drivers of its elements.
                    first = off.static // leaf.size
                    parts.update(range(first, first + leaves(typ)))
                else:
                    self.driven[d.get("id")] = None
                self.element_assign(s, at, off, leaf, typ, waves)
                return
            if off.static is not None:
                drv = "m4[edi+%d]" % (at + 4 * (off.static // typ.size))
                parts = self.driven[d.get("id")]
                if parts is not None and typ.size in (1, 4) and o.typ.elem is typ:
                    parts.add(off.static // typ.size)
                else:
                    self.driven[d.get("id")] = None
            else:
                self.driven[d.get("id")] = None
                k = off
                if typ.size == 1:
                    t = u.new_temp()
                    u.e("INT_SHIFT_LEFT %s, %s, #2" % (t, off.use()))
                    k = Val(t, temp=True)
                elif typ.size == 8:
                    t = u.new_temp()
                    u.e("INT_SHIFT_RIGHT %s, %s, #1" % (t, off.use()))
                    k = Val(t, temp=True)
                t = u.new_temp()
                u.e("LOADINDX_4 %s, &[edi+%d], %s" % (t, at, k.use()))
                slot_ = self.frame.alloc(4)
                u.e("STORE4 m4[edi+%d], %s/l" % (slot_, t))
                drv = "m4[edi+%d]" % slot_
        o = Obj("signal", typ, o.where, o.name)
        mech = s.get("delay_mechanism", "inertial")
        rej = self.t.field(s, "reject_time_expression")
        reject = None
        if rej is not None:
            reject = self.static(rej)
            if reject is None:
                refuse(rej, "a reject time that is not static")
        slot = {1: "char", 4: "int32", 8: "int64"}.get(o.typ.size)
        for i, w in enumerate(waves):
            val = self.t.field(w, "we_value")
            if kind(val) == "null_literal":
                refuse(w, "null waveform elements")
            v = self.expr(val)
            if o.typ.size == 8 and v.static is not None:
                v = Val(self.into_temp(v), temp=True, wide=True)
            tm = self.t.field(w, "time")
            delay = 0
            if tm is not None:
                delay = self.static(tm)
                if delay is None:
                    # A computed delay, kept in a frame word pair: it is
                    # also the reject limit.
                    dv = self.expr(tm)
                    at = self.frame.alloc(8)
                    u.e("STORE8 %s, %s" % (self.frame.m(8, at), dv.use()))
                    delay = self.frame.m(8, at)
            if i == 0 and mech == "inertial" and delay == 0 and reject is None:
                # The zero-delay routine replaces the driver's value at
                # once; where the process also makes a delayed inertial
                # assignment to the signal, which must be able to remove
                # this transaction, the general routine is written instead
                # (see process()).
                u.e("C_PARAM " + drv)
                u.e("C_PARAM " + v.use())
                self.zero_sites.append((len(u.code), drv, slot))
                u.e("C_CALL_PROC @drive_%s_zero_delay" % slot)
                continue
            transport = mech == "transport" or i > 0
            if not transport:
                self.delayed_inertial.add(drv)
            r = 0 if transport else (reject if reject is not None else delay)
            u.e("C_PARAM " + drv)
            u.e("C_PARAM " + v.use())
            u.e("C_PARAM " + (delay if isinstance(delay, str) else time_operand(delay)))
            u.e("C_PARAM #%d" % (1 if transport else 0))
            u.e("C_PARAM " + (r if isinstance(r, str) else time_operand(r)))
            u.e("C_CALL_PROC @tarok_drive_%s" % slot)

    def slice_assign(self, s, target, waves):
        """A slice of an array signal: each element of the value drives its
        element's driver."""
        u = self.u
        pre = self.t.field(target, "prefix")
        d = self.signal_of(pre)
        self.driver_of(pre)
        at = self.drivers[d.get("id")]
        a, first, styp = self.slice(target)
        mech = s.get("delay_mechanism", "inertial")
        slot = {1: "char", 4: "int32"}[styp.elem.size]
        for i, wf in enumerate(waves):
            v = self.aexpr(self.t.field(wf, "we_value"), styp)
            if v.typ.length != styp.length:
                refuse(wf, "an array assignment of another length")
            self.keep_aval(v)
            tm = self.t.field(wf, "time")
            delay = self.static(tm) if tm is not None else 0
            if delay is None:
                refuse(tm, "a delay that is not static")
            transport = mech == "transport" or i > 0
            for k in range(styp.length):
                if isinstance(first, Val):
                    # The element's driver: the frame word at the computed
                    # offset.
                    d4, dk, drv = u.new_temp(), u.new_temp(), u.new_temp()
                    u.e("INT_SHIFT_LEFT %s, %s, #2" % (d4, first.use()))
                    u.e("ADD %s, %s/l, #%d" % (dk, d4, at + 4 * k))
                    u.e("LOADINDX_4 %s, &[edi+0], %s/l" % (drv, dk))
                    driver = drv + "/l"
                else:
                    driver = "m4[edi+%d]" % (at + 4 * (first + k))
                t = u.new_temp()
                u.e("LOADINDX_%d %s, %s, #%d" % (styp.elem.size, t, v.addr, k * styp.elem.size))
                for p in (driver, t + "/l", time_operand(delay),
                          "#%d" % (1 if transport else 0), time_operand(0 if transport else delay)):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @tarok_drive_%s" % slot)

    def record_element_assign(self, s, field, element, waves):
        """An element of a signal that is an array of records, or a field of
        one (field, the selected name, else None): the element's drivers
        begin at its index times the record's scalars, the field's at its
        ordinal after them; each scalar of a whole element drives its own."""
        u = self.u
        pre = self.t.field(element, "prefix")
        if kind(pre) != "simple_name":
            refuse(element, "an element of an element of a signal of records")
        d = self.signal_of(pre)
        o = self.objs[d.get("id")]
        self.driver_of(pre)
        at = self.drivers[d.get("id")]
        idx = self.t.chain(element, "index_list")
        if o.typ.tkind != "array" or o.typ.elem.tkind != "record" or len(idx) != 1:
            refuse(element, "an element of a signal of this type")
        rec = o.typ.elem
        i = self.static(idx[0])
        if i is not None:
            k = o.typ.offset(i)
            if k < 0 or k >= o.typ.length:
                refuse(element, "an index outside the bounds")
            first = imm(4 * k * rec.length)
        else:
            v = self.expr(idx[0])
            t = u.new_temp()
            if o.typ.asc:
                u.e("SUB %s, %s, #%d" % (t, v.use(), o.typ.left))
            else:
                t0 = u.new_temp()
                u.e("SUB %s, %s, #%d" % (t0, v.use(), o.typ.left))
                u.e("NEG %s, %s/l" % (t, t0))
            u.e("BOUNDS_CHECK %s, #0, #%d" % (t, o.typ.length - 1))
            t2 = u.new_temp()
            u.e("C_PARAM %s/l" % t)
            u.e("C_PARAM #%d" % (4 * rec.length))
            u.e("C_CALL @tarok_mult, %s" % t2)
            w = self.frame.alloc(4)
            u.e("STORE4 %s, %s/l" % (self.frame.m(4, w), t2))
            first = Val(self.frame.m(4, w))
        etyp, ordinal = rec, 0
        if field is not None:
            path = []
            f = field
            while kind(f) == "selected_element":
                path.insert(0, self.t.field(f, "named_entity").get("identifier"))
                f = self.t.field(f, "prefix")
            for name in path:
                fl = [x for x in etyp.fields if x[0] == name]
                if not fl:
                    refuse(field, "the field " + name)
                ordinal += fl[0][3]
                etyp = fl[0][1]
        layout = leaf_layout(etyp)
        mech = s.get("delay_mechanism", "inertial")
        for n, wf in enumerate(waves):
            val = self.t.field(wf, "we_value")
            if etyp.tkind in ("array", "record"):
                v = self.aexpr(val, etyp)
                self.keep_aval(v)
            else:
                sv = self.expr(val)
                if etyp.size == 8:
                    if sv.static is not None:
                        sv = Val(self.into_temp(sv), temp=True, wide=True)
                    w = self.frame.alloc(8)
                    u.e("STORE8 %s, %s" % (self.frame.m(8, w), sv.use()))
                else:
                    w = self.frame.alloc(4)
                    u.e("STORE4 %s, %s" % (self.frame.m(4, w), sv.use()))
                v = None
            tm = self.t.field(wf, "time")
            delay = self.static(tm) if tm is not None else 0
            if delay is None:
                refuse(tm, "a delay that is not static")
            transport = mech == "transport" or n > 0
            for j, (boff, size) in enumerate(layout):
                word = at + 4 * (ordinal + j)
                if first.static is not None:
                    drv = "m4[edi+%d]" % (word + first.static)
                else:
                    dk, dt = u.new_temp(), u.new_temp()
                    u.e("ADD %s, %s, #%d" % (dk, first.use(), word))
                    u.e("LOADINDX_4 %s, &[edi+0], %s/l" % (dt, dk))
                    drv = dt + "/l"
                if v is not None and size == 8:
                    # A 64-bit scalar as its two words.
                    lo, hi = u.new_temp(), u.new_temp()
                    u.e("LOADINDX_4 %s, %s, #%d" % (lo, v.addr, boff))
                    u.e("LOADINDX_4 %s, %s, #%d" % (hi, v.addr, boff + 4))
                    value = [lo + "/l", hi + "/l"]
                elif v is not None:
                    t = u.new_temp()
                    u.e("LOADINDX_%d %s, %s, #%d" % (size, t, v.addr, boff))
                    value = [t + "/l"]
                elif size == 8:
                    value = [self.frame.m(4, w), self.frame.m(4, w + 4)]
                else:
                    value = [self.frame.m(4, w)]
                for p in [drv] + value + [time_operand(delay), "#%d" % (1 if transport else 0),
                                          time_operand(0 if transport else delay)]:
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @tarok_drive_%s" % {1: "char", 4: "int32", 8: "int64"}[size])

    def element_assign(self, s, at, off, leaf, etyp, waves):
        """A composite element of an array signal (a row of an array of
        arrays): each scalar of the value drives its own element driver,
        the first at the element's byte offset off."""
        u = self.u
        at_off = self.frame.alloc(4)
        t = u.new_temp()
        if leaf.size == 1:
            u.e("INT_SHIFT_LEFT %s, %s, #2" % (t, off.use()))
        else:
            u.e("ADD %s, %s, #0" % (t, off.use()))
        u.e("STORE4 %s, %s/l" % (self.frame.m(4, at_off), t))
        mech = s.get("delay_mechanism", "inertial")
        slot = {1: "char", 4: "int32"}[leaf.size]
        for i, wf in enumerate(waves):
            v = self.aexpr(self.t.field(wf, "we_value"), etyp)
            if v.typ.size != etyp.size:
                refuse(wf, "an array assignment of another length")
            self.keep_aval(v)
            tm = self.t.field(wf, "time")
            delay = self.static(tm) if tm is not None else 0
            if delay is None:
                refuse(tm, "a delay that is not static")
            transport = mech == "transport" or i > 0
            for k in range(leaves(etyp)):
                dk, drv, t = u.new_temp(), u.new_temp(), u.new_temp()
                u.e("ADD %s, %s, #%d" % (dk, self.frame.m(4, at_off), at + 4 * k))
                u.e("LOADINDX_4 %s, &[edi+0], %s/l" % (drv, dk))
                u.e("LOADINDX_%d %s, %s, #%d" % (leaf.size, t, v.addr, k * leaf.size))
                for p in (drv + "/l", t + "/l", time_operand(delay), "#%d" % (1 if transport else 0),
                          time_operand(0 if transport else delay)):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @tarok_drive_%s" % slot)

    def record_assign(self, s, o, at, waves, typ=None):
        """A whole record, or a record field of a record signal (typ, its
        drivers from the frame word at): tarok_drive_record."""
        u = self.u
        mech = s.get("delay_mechanism", "inertial")
        w = o.where
        for i, wf in enumerate(waves):
            a = self.aexpr(self.t.field(wf, "we_value"), typ or o.typ)
            tm = self.t.field(wf, "time")
            delay = self.static(tm) if tm is not None else 0
            if delay is None:
                refuse(tm, "a delay that is not static")
            transport = mech == "transport" or i > 0
            for p in ("&[edi+%d]" % at, a.addr, time_operand(delay), "#%d" % (1 if transport else 0),
                      "m4[esi+%d]" % (w + 16) if typ is None else typ.td, time_operand(0 if transport else delay)):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @tarok_drive_record")

    def array_assign(self, s, o, at, waves):
        u = self.u
        mech = s.get("delay_mechanism", "inertial")
        rej = self.t.field(s, "reject_time_expression")
        reject = self.static(rej) if rej is not None else None
        if rej is not None and reject is None:
            refuse(rej, "a reject time that is not static")
        w = o.where
        for i, wf in enumerate(waves):
            a = self.aexpr(self.t.field(wf, "we_value"), None)
            if a.typ.length != o.typ.length:
                refuse(wf, "an array assignment of another length")
            tm = self.t.field(wf, "time")
            delay = self.static(tm) if tm is not None else 0
            if delay is None:
                refuse(tm, "a delay that is not static")
            transport = mech == "transport" or i > 0
            r = 0 if transport else (reject if reject is not None else delay)
            for p in ("m4[esi+%d]" % (w + 12), "&[edi+%d]" % at, o.typ.td, a.addr, time_operand(delay),
                      "#%d" % (1 if transport else 0), "#0", time_operand(r)):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @tarok_drive_array")

    def wait(self, s):
        u = self.u
        sens = list(self.t.chain(s, "sensitivity_list"))
        cond = self.t.field(s, "condition_clause")
        tmo = self.t.field(s, "timeout_clause")
        if cond is not None and not sens:
            reads = []
            self.reads_of_expr(cond, reads)
            sens = reads
        fs = None
        if tmo is not None:
            fs = self.static(tmo)
            v = self.expr(tmo) if fs is None else Val(None, static=fs, wide=True)
            fs = v
            u.e("C_PARAM " + v.use())
            u.e("C_CALL_PROC @tarok_set_timeout")
        arm, re, done = u.new_code_label(), u.new_code_label(), u.new_code_label()
        u.place(arm)
        for d in sens:
            for line_ in self.sensitize_name(d):
                u.e(line_)
        u.e("WAIT " + re)
        u.place(re)
        u.e("SIM_REENTRY")
        if sens:
            u.e("C_CALL_PROC @tarok_clear_triggers")
        if fs is not None:
            t = u.new_temp()
            u.e("C_CALL @tarok_test_timeout, " + t)
            u.e("BNEQ %s/l, #0, %s" % (t, done))
            if not sens:
                u.e("WAIT " + re)
        if not sens and fs is None:
            u.e("JUMP " + arm)       # wait; suspends for ever
        if cond is not None:
            self.jump_unless(cond, arm)
        u.place(done)
        if fs is not None:
            u.e("C_CALL_PROC @tarok_clear_timeout")

    def reads_of_expr(self, e, out):
        if kind(e) in SIGNAL_ATTRS:
            out.append(e)
            return
        if kind(e) == "simple_name":
            self.reads_of_name(e, out)
        self.reads_of(e, out)

    def report(self, s):
        u = self.u
        k = kind(s)
        skip = None
        if k != "report_statement":
            skip = u.new_code_label()
            cond = self.t.field(s, "assertion_condition")
            self.jump_if(cond, skip)
        sev = self.t.field(s, "severity_expression")
        sv = 0 if k == "report_statement" else 2
        if sev is not None:
            sv = self.static(sev)
            if sv is None:
                refuse(sev, "a severity that is not static")
        msg = self.t.field(s, "report_expression")
        if msg is None:
            text = "L%s" % u.text("Assertion violation.")[1:]
            u.e("C_PARAM #%d" % sv)
            u.e("C_PARAM " + text)
        else:
            st = self.string(msg)
            # A zero byte after the text.
            t = u.new_temp()
            u.e("C_PARAM " + st.td)
            u.e("C_PARAM " + st.data)
            u.e("C_PARAM #0")
            u.e("C_CALL @concat_array_elem, %s/w" % t)
            d = u.new_temp()
            u.e("HIWORD %s, %s/lw" % (d, t))
            u.e("C_PARAM #%d" % sv)
            u.e("C_PARAM %s/l" % d)
        u.e("C_CALL_PROC @assert_msg")
        if skip:
            u.place(skip)

    # ---- subprograms
    def body_of(self, decl, at):
        b = self.t.field(decl, "subprogram_body")
        if b is None:
            refuse(at, "a subprogram without a body (foreign or from a library)")
        return b

    def associate(self, call, decl):
        """The actual (or default) of each formal, in the formals' order."""
        formals = self.t.chain(decl, "interface_declaration_chain")
        actuals = [None] * len(formals)
        pos = 0
        for a in self.t.chain(call, "parameter_association_chain"):
            f = self.t.field(a, "formal")
            if f is not None:
                fd = self.t.field(f, "named_entity")
                i = [x.get("id") for x in formals].index(fd.get("id")) if fd in formals else None
                if i is None:
                    refuse(a, "an association with a part of a formal")
            else:
                i = pos
            pos += 1
            if kind(a) == "association_element_open":
                continue
            if kind(a) not in ("association_element_by_expression", "association_element_by_name"):
                refuse(a, (kind(a) or "?").replace("_", " "))
            actuals[i] = self.t.field(a, "actual")
        for i, f in enumerate(formals):
            if actuals[i] is None:
                actuals[i] = self.t.field(f, "default_value")
                if actuals[i] is None:
                    refuse(call, "a call without a value for " + f.get("identifier"))
        return formals, actuals

    def elab_computable(self, e):
        """Whether e reads only generics, constants and literals through
        the predefined operators (a value the elaboration code can compute
        without a frame)."""
        k = kind(e)
        if self.static(e) is not None:
            return True
        if k == "simple_name":
            return kind(self.named(e)) == "interface_constant_declaration"
        if k in ("addition_operator", "substraction_operator", "multiplication_operator",
                 "parenthesis_expression"):
            return all(self.elab_computable(self.t.field(e, f)) for f in ("left", "right", "expression")
                       if self.t.field(e, f) is not None)
        return False

    def ieee_call_of_statics(self, e):
        """Whether e calls a function of an ieee package with static scalar
        arguments only (computable by elaboration code, which has no frame)."""
        if kind(e) != "function_call":
            return False
        impl = self.t.field(e, "implementation")
        if impl is None or not self.is_ieee(impl):
            return False
        for a in self.t.chain(e, "parameter_association_chain"):
            act = self.t.field(a, "actual")
            if act is None or self.static(act) is None:
                return False
        return True

    def is_ieee(self, decl):
        return "/ieee/" in decl.get("file", "")

    def std_logic_table(self, name):
        """A std_logic_1164 truth table in the constant area: 81 bytes for
        the operators of two operands (row: left operand), 9 for the others."""
        if not hasattr(self, "sl_tables"):
            self.sl_tables = {}
        if name not in self.sl_tables:
            x01 = [1, 1, 2, 3, 1, 1, 2, 3, 1]
            def and_(a, b):
                a, b = x01[a], x01[b]
                return 2 if 2 in (a, b) else (3 if a == b == 3 else 1)
            def or_(a, b):
                a, b = x01[a], x01[b]
                return 3 if 3 in (a, b) else (2 if a == b == 2 else 1)
            def xor_(a, b):
                a, b = x01[a], x01[b]
                return 1 if 1 in (a, b) else (3 if a != b else 2)
            def not_(a):
                return {2: 3, 3: 2}.get(x01[a], 1)
            def u_first(f):
                # 'U' wins over everything but the dominating values.
                def g(a, b):
                    r = f(a, b)
                    if r == 1 and (a == 0 or b == 0):
                        return 0
                    return r
                return g
            two = {"and": u_first(and_), "or": u_first(or_), "xor": u_first(xor_)}
            if name in two:
                vals = [two[name](a, b) for a in range(9) for b in range(9)]
            elif name in ("nand", "nor", "xnor"):
                base = two[name[1:] if name != "xnor" else "xor"]
                vals = [(lambda r: r if r < 2 else 5 - r)(base(a, b)) for a in range(9) for b in range(9)]
            elif name == "not":
                vals = [0 if a == 0 else not_(a) for a in range(9)]
            elif name == "x01":
                vals = x01
            elif name == "is_one":
                vals = [1 if v == 3 else 0 for v in x01]
            elif name == "is_zero":
                vals = [1 if v == 2 else 0 for v in x01]
            elif name == "to_bit":
                vals = [1 if v == 3 else 0 for v in x01]
            self.sl_tables[name] = self.u.data("std_logic_1164 table " + name, [bytes(vals)])
        return self.sl_tables[name]

    NUMERIC_OPS = {"+": "plus", "-": "minus", "*": "mult", "/": "div", "rem": "rem", "mod": "mod",
                   ">": "gt", "<": "lt", "<=": "lte", ">=": "gte", "=": "eq", "/=": "neq"}

    def numeric_letters(self, decl):
        """The letters of the numeric built-in's name for a function's
        formals: u UNSIGNED, s SIGNED, n NATURAL, i INTEGER."""
        out = []
        for f in self.t.chain(decl, "interface_declaration_chain"):
            ty = self.t.deref(self.t.field(f, "type"))
            d = self.t.field(ty, "type_declarator")
            name = d.get("identifier") if d is not None else ""
            if kind(ty) in ("array_type_definition", "array_subtype_definition"):
                name = self.type_name(ty) or self.type_name(self.t.field(ty, "parent_type") or ty)
            letter = {"unsigned": "u", "signed": "s", "natural": "n", "integer": "i"}.get(name)
            if letter is None:
                return None
            out.append(letter)
        return "".join(out)

    def numeric_call(self, e, decl, args):
        """numeric_std and numeric_bit through their built-ins: arrays as
        {descriptor, data}, scalars as words. Returns a Val or an AVal."""
        u = self.u
        name = decl.get("identifier").lower()
        letters = self.numeric_letters(decl)
        bit = "numeric_bit" in decl.get("file", "")
        if name == "std_match" and not bit and len(args) == 2:
            # Of two std_ulogic values, or of two vectors (of any of the
            # array types numeric_std declares it for).
            t = u.new_temp()
            if self.type_of(args[0]).tkind in ("array",):
                ops = []
                for a in args:
                    av = self.aexpr(a)
                    self.keep_aval(av)
                    ops += [av.typ.td, av.addr]
                for p in ops:
                    u.e("C_PARAM " + p)
                u.e("C_CALL @numstd_array_match_1164, %s" % t)
                return Val(t, temp=True)
            vals = []
            for a in args:
                v = self.expr(a)
                self.keep_val(v)
                vals.append(v)
            for v in vals:
                u.e("C_PARAM " + v.use())
            u.e("C_CALL @numstd_match_xx, %s" % t)
            return Val(t, temp=True)
        if letters is None:
            refuse(e, "the numeric function " + name)
        ops = []
        lengths = []
        elem = None
        for a, l in zip(args, letters):
            if l in "us":
                av = self.aexpr(a)
                self.keep_aval(av)
                ops += [av.typ.td, av.addr]
                lengths.append(av.typ.length)
                elem = av.typ.elem
            else:
                v = self.expr(a)
                if v.temp:
                    at = self.frame.alloc(4)
                    u.e("STORE4 %s, %s" % (self.frame.m(4, at), v.use()))
                    v = Val(self.frame.m(4, at))
                ops.append(v.use())
                lengths.append(v.static)
        t = u.new_temp()
        if name in ("abs", "-") and letters == "s" and not bit:
            # The unary operators of SIGNED: a result of the operand's length.
            length = lengths[0]
            slot = "numstd_abs_ss" if name == "abs" else "numstd_unary_minus_ss"
        elif name in self.NUMERIC_OPS:
            op = self.NUMERIC_OPS[name]
            if op in ("gt", "lt", "lte", "gte", "eq", "neq"):
                for p in ops:
                    u.e("C_PARAM " + p)
                u.e("C_CALL @numstd_%s_%s, %s" % (op, letters, t))
                return Val(t, temp=True)
            result = letters + ("u" if "u" in letters else "s")
            arrays = [n for n, l in zip(lengths, letters) if l in "us"]
            if op == "mult":
                length = sum(arrays) if len(arrays) == 2 else 2 * arrays[0]
            elif op in ("plus", "minus"):
                length = max(arrays)
            elif op == "mod":
                length = lengths[1] if letters[1] in "us" else arrays[0]
            else:
                length = lengths[0] if letters[0] in "us" else arrays[0]
            slot = "numstd_%s_%s" % (op, result)
        elif name == "to_integer":
            for p in ops:
                u.e("C_PARAM " + p)
            u.e("C_CALL @numstd_conv_integer_%s, %s" % ("un" if letters == "u" else "si", t))
            return Val(t, temp=True)
        elif name in ("to_unsigned", "to_signed"):
            length = lengths[1]
            if length is None:
                refuse(e, "a size that is not static")
            slot = ("numbit" if bit else "numstd") + ("_conv_unsigned_nu" if name == "to_unsigned" else "_conv_signed_is")
            elem = self.scalar_type(self.t.field(self.t.deref(self.t.field(decl, "return_type")), "element_subtype"), e)
        elif name == "resize":
            length = lengths[1]
            if length is None:
                refuse(e, "a size that is not static")
            slot = "numstd_resize_%s" % ("unu" if letters[0] == "u" else "sns")
        else:
            refuse(e, "the numeric function " + name)
        for p in ops:
            u.e("C_PARAM " + p)
        u.e("C_CALL @%s, %s/w" % (slot, t))
        d = u.new_temp()
        u.e("HIWORD %s, %s/lw" % (d, t))
        return AVal(d + "/l", self.result_array(elem, length))

    def result_array(self, elem, length):
        """The (length - 1 downto 0) array of elem that numeric results have."""
        key = ("result", elem.td, length)
        if key not in self.types:
            u = self.u
            desc = u.data("type descriptor of a result of %d elements" % length, [bytes(48)])
            for p in (desc, "#0", "#%d" % (length - 1), "#0", "#-1", elem.td):
                u.init.append("C_PARAM " + p)
            u.init.append("C_CALL_PROC @init_array_desc")
            self.types[key] = ArrType(elem, length - 1, 0, False, desc)
        return self.types[key]

    MATH_REAL = ("ceil", "floor", "round", "trunc", "sign", "sqrt", "cbrt", "exp", "log", "log2", "log10",
                 "sin", "cos", "tan", "arcsin", "arccos", "arctan", "sinh", "cosh", "tanh")

    def math_call(self, e, decl, args):
        """math_real through the mathr_* built-ins: REAL arguments as
        doubles, REAL results as their bits."""
        u = self.u
        name = decl.get("identifier").lower()
        names = {"arcsin": "asin", "arccos": "acos", "arctan": "atan", "**": "starstar"}
        slot = names.get(name, name)
        if name not in self.MATH_REAL + ("realmax", "realmin", "mod", "**") or len(args) > 2:
            refuse(e, "the math_real function " + name)
        if name == "**" and self.type_of(args[1]).tkind != "real":
            refuse(e, "the math_real function ** of an integer exponent")
        vals = []
        for a in args:
            v = self.expr(a)
            self.keep_val(v)
            vals.append(v)
        for v in vals:
            u.e("C_PARAM " + v.use())
        t = u.new_temp()
        u.e("C_CALL @mathr_%s, %s/w" % (slot, t))
        return Val(t, temp=True, wide=True)

    def ieee_call(self, e, decl, args):
        """The functions of std_logic_1164 on scalars and vectors."""
        u = self.u
        name = decl.get("identifier")
        if "math_real" in decl.get("file", ""):
            return self.math_call(e, decl, args)
        if "numeric_" in decl.get("file", ""):
            v = self.numeric_call(e, decl, args)
            if isinstance(v, AVal):
                refuse(e, "an array where a scalar is expected")
            return v
        if name in ("rising_edge", "falling_edge"):
            o = self.objs[self.signal_of(args[0]).get("id")]
            ev, now_, last = u.new_temp(), u.new_temp(), u.new_temp()
            u.e("C_PARAM m4[esi+%d]" % o.where)
            u.e("C_CALL @tick_event, %s" % ev)
            u.e("LOADVAL1 %s, m4[esi+%d]" % (now_, o.where + 4))
            u.e("C_PARAM m4[esi+%d]" % o.where)
            u.e("C_CALL @tick_last_value, %s" % last)
            a, b = u.new_temp(), u.new_temp()
            one, zero = ("is_one", "is_zero") if name == "rising_edge" else ("is_zero", "is_one")
            u.e("LOADINDX_1 %s, %s, %s/l" % (a, self.std_logic_table(one), now_))
            u.e("LOADINDX_1 %s, %s, %s/l" % (b, self.std_logic_table(zero), last))
            c, d = u.new_temp(), u.new_temp()
            u.e("AND %s, %s/l, %s/l" % (c, a, b))
            u.e("AND %s, %s/l, %s/l" % (d, c, ev))
            return Val(d, temp=True)
        if name in ("and", "or", "nand", "nor", "xor", "xnor") and len(args) == 2:
            a = self.expr(args[0])
            b = self.expr(args[1])
            t, i, t2 = u.new_temp(), u.new_temp(), u.new_temp()
            if a.static is not None:
                a = Val(self.into_temp(a), temp=True)
            # The row of the left operand: 9 * a + b.
            u.e("INT_SHIFT_LEFT %s, %s, #3" % (t, a.op))
            u.e("ADD %s, %s/l, %s" % (t2, t, a.use()))
            u.e("ADD %s, %s/l, %s" % (i, t2, b.use()))
            r = u.new_temp()
            u.e("LOADINDX_1 %s, %s, %s/l" % (r, self.std_logic_table(name), i))
            return Val(r, temp=True)
        if name in ("not", "to_x01", "to_bit") and len(args) >= 1:
            a = self.expr(args[0])
            if a.static is not None:
                a = Val(self.into_temp(a), temp=True)
            r = u.new_temp()
            table = {"not": "not", "to_x01": "x01", "to_bit": "to_bit"}[name]
            u.e("LOADINDX_1 %s, %s, %s" % (r, self.std_logic_table(table), a.use()))
            return Val(r, temp=True)
        if name in ("to_stdulogic",):
            a = self.expr(args[0])
            t = u.new_temp()
            u.e("ADD %s, %s, #2" % (t, a.use()))
            return Val(t, temp=True)
        refuse(e, "the std_logic_1164 function " + name)

    def ieee_vector(self, e, decl, args):
        u = self.u
        name = decl.get("identifier")
        if "numeric_" in decl.get("file", ""):
            v = self.numeric_call(e, decl, args)
            if not isinstance(v, AVal):
                refuse(e, "a scalar where an array is expected")
            return v
        if name in ("and", "or", "nand", "nor", "xor", "xnor") and len(args) == 2:
            a = self.aexpr(args[0])
            self.keep_aval(a)
            b = self.aexpr(args[1])
            t = u.new_temp()
            for p in (a.typ.td, a.addr, b.typ.td, b.addr):
                u.e("C_PARAM " + p)
            u.e("C_CALL @array_%s_1164, %s/w" % (name, t))
            d = u.new_temp()
            u.e("HIWORD %s, %s/lw" % (d, t))
            return AVal(d + "/l", a.typ)
        if name == "not" and len(args) == 1:
            a = self.aexpr(args[0])
            t = u.new_temp()
            u.e("C_PARAM " + a.typ.td)
            u.e("C_PARAM " + a.addr)
            u.e("C_CALL @array_not_1164, %s/w" % t)
            d = u.new_temp()
            u.e("HIWORD %s, %s/lw" % (d, t))
            return AVal(d + "/l", a.typ)
        refuse(e, "the std_logic_1164 function " + name + " on vectors")

    def call_args(self, e):
        if kind(e) == "function_call":
            decl = self.t.field(e, "implementation")
            formals, actuals = self.associate(e, decl)
            return actuals
        o = self.t.field(e, "operand")
        if o is not None:
            return [o]
        return [self.t.field(e, "left"), self.t.field(e, "right")]

    def function_call(self, e):
        u = self.u
        decl = self.t.field(e, "implementation")
        if self.is_ieee(decl):
            return self.ieee_call(e, decl, self.call_args(e))
        if decl.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            refuse(e, "the predefined function " + decl.get("identifier"))
        if kind(e) != "function_call":
            refuse(e, "user-defined operators")
        formals, actuals = self.associate(e, decl)
        if any(kind(self.t.deref(self.t.field(f, "type"))) in ("array_type_definition", "array_subtype_definition",
                                                               "record_type_definition") or
               kind(f) == "interface_signal_declaration" for f in formals):
            return self.expand_function(e, decl, formals, actuals)
        vals = []
        for f, a in zip(formals, actuals):
            typ = self.scalar_type(self.t.field(f, "type"), f)
            if typ.size == 8:
                refuse(f, "64-bit parameters")
            vals.append(self.expr(a))
        key = decl.get("id")
        home = self.packages.functions.get(key)
        if home is not None and home[:2] != self.pkg_self:
            # A function of a package unit: called at its export.
            target = "@unit%d#%d" % (self.pkg_key(home[0], home[1]), home[2])
        else:
            if key not in self.routines:
                self.routines[key] = u.new_code_label()
                self.pending.append((decl, self.routines[key]))
            target = self.routines[key]
        for v in vals:
            u.e("VHDL_PARAM " + v.use())
        t = u.new_temp()
        u.e("VHDL_CALL %s, %s" % (target, t))
        return Val(t, temp=True)

    def expand_function(self, e, decl, formals, actuals, result="scalar"):
        """A function with a parameter of an unconstrained array type, a
        signal parameter or a composite result is expanded where it is
        called, an array formal taking the actual's bounds and a signal
        formal naming the actual. A scalar result goes to a word of the
        caller's frame; a string result (result "string") to two words, its
        descriptor and data; an array or record result (result "array") is
        copied into frame bytes by each return, its bounds those of the
        returned value (every return of one call must give the same
        length)."""
        u = self.u
        if any(p[0] is decl for p in self.subprograms):
            refuse(e, "a recursive function expanded where it is called")
        body = self.body_of(decl, e)
        rnode = self.t.deref(self.t.field(decl, "return_type"))
        rtyp = None if kind(rnode) == "array_type_definition" else self.scalar_type(rnode, e)
        if result == "scalar" and (rtyp is None or rtyp.tkind in ("array", "record")):
            refuse(e, "function call as a scalar value")
        for f, a in zip(formals, actuals):
            ft = self.t.deref(self.t.field(f, "type"))
            if kind(f) == "interface_signal_declaration":
                if kind(a) != "simple_name" or kind(self.named(a)) not in SIGNALS:
                    refuse(a, "a signal actual other than a signal name")
                self.alias[f.get("id")] = self.named(a)
                continue
            if kind(ft) in ("array_type_definition", "array_subtype_definition", "record_type_definition"):
                av = self.aexpr(a)
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s" % (self.frame.m(4, at), av.addr))
                self.objs[f.get("id")] = Obj("aref", av.typ, self.frame.m(4, at), f.get("identifier"))
                continue
            typ = self.scalar_type(self.t.field(f, "type"), f)
            sv = self.static(a)
            if sv is not None and kind(f) == "interface_constant_declaration" and typ.size != 8:
                self.objs[f.get("id")] = Obj("constant", typ, sv, f.get("identifier"))
                continue
            v = self.expr(a)
            at = self.frame.alloc(8 if typ.size == 8 else 4)
            u.e("STORE%d %s, %s" % (typ.size if typ.size != 1 else 1, self.frame.m(typ.size, at), v.use()))
            self.objs[f.get("id")] = Obj("variable", typ, at, f.get("identifier"), self.frame)
        end = u.new_code_label()
        if result == "string":
            res = self.frame.alloc(8)
            self.subprograms.append((decl, end, res, "string"))
        elif result == "array":
            holder = {"typ": None, "at": None, "declared": rtyp}
            self.subprograms.append((decl, end, holder, "array"))
        else:
            size = 8 if rtyp.size == 8 else 4
            res = self.frame.alloc(size)
            self.subprograms.append((decl, end, self.frame.m(rtyp.size, res), rtyp.size))
        opened = self.open_expansion()
        self.expanded_body(body)
        self.subprograms.pop()
        u.place(end)
        self.close_expansion(opened, end, decl, body, formals)
        if result == "string":
            return Str(self.frame.m(4, res), self.frame.m(4, res + 4))
        if result == "array":
            if holder["typ"] is None:
                refuse(e, "a function without a return statement")
            return AVal(self.frame.addr(holder["at"]), holder["typ"])
        t = u.new_temp()
        if rtyp.size == 8:
            u.e("ASSIGN4 %s/w, %s" % (t, self.frame.m(8, res)))
            return Val(t, temp=True, wide=True)
        u.e("ADD %s, %s, #0" % (t, self.frame.m(rtyp.size, res)))
        return Val(t, temp=True)

    def expanded_body(self, body):
        """The declarations and statements of a subprogram expanded where it
        is called. The array subtypes first met there are forgotten after
        it: their bounds may come from this call's actuals (x'range,
        x'length - 1 downto 0), which the next call gives other values."""
        known = set(self.types)
        self.inline_depth += 1
        for d in self.t.chain(body, "declaration_chain"):
            self.proc_decl(d)
        for st in self.t.chain(body, "sequential_statement_chain"):
            self.stmt(st)
        self.inline_depth -= 1
        for k in [k for k, t in self.types.items() if k not in known and getattr(t, "tkind", "") == "array"]:
            del self.types[k]

    def function_body(self, decl, label, arrays=None):
        """A function as a routine: its arguments at fp+0 on, one word each,
        its locals below fp; the static link and frame stay the caller's, so
        the function reads the signals of the architecture. With arrays
        (its parameter's and result's array types), a conversion function
        of arrays: the argument's descriptor at fp+0 and data at fp+4, and
        each return gives the result's descriptor and data as one 64-bit
        value."""
        u = self.u
        body = self.body_of(decl, decl)
        # An architecture with no process of its own has no frame yet.
        saved = (getattr(self, "frame", None), getattr(self, "loops", []), self.subprograms, self.inline_depth,
                 getattr(self, "loop_scopes", None), getattr(self, "scope_stack", []))
        self.frame = Region("fp")
        self.loops = []
        self.inline_depth = 0
        # The routine's own scope and those of its loops and expansions, in
        # an architecture's debug code.
        self.loop_scopes = [] if getattr(self, "debug_scopes", None) is not None else None
        holes = SubprogramHoles()
        self.scope_stack = [holes]
        args = Region("fp")
        for i, f in enumerate(self.t.chain(decl, "interface_declaration_chain")):
            if kind(f) not in ("interface_constant_declaration", "interface_variable_declaration"):
                refuse(f, "a function parameter of class " + kind(f)[len("interface_"):-len("_declaration")])
            if arrays is not None:
                self.objs[f.get("id")] = Obj("aref", arrays[0], "m4[fp+4]", f.get("identifier"))
                continue
            typ = self.scalar_type(self.t.field(f, "type"), f)
            self.objs[f.get("id")] = Obj("variable", typ, 4 * i, f.get("identifier"), args)
        exit_label = u.new_code_label()
        self.subprograms = [(decl, exit_label)]
        if arrays is not None:
            self.subprograms = [(decl, exit_label, arrays[1], "conversion")]
        u.code.append("")
        u.code.append("; function %s" % decl.get("identifier"))
        u.place(label)
        enter = len(u.code)
        u.e("ENTER_FUNC _, #1, #0")
        u.e("LINE #%d" % line(body))
        for d in self.t.chain(body, "declaration_chain"):
            self.proc_decl(d)
        for st in self.t.chain(body, "sequential_statement_chain"):
            self.stmt(st)
        u.place(exit_label)
        u.e("EXIT_FUNC #0")
        if self.scope_room():
            # The scope's arrays take words of the frame for their pairs.
            after = u.new_code_label()
            u.place(after)
            self.debug_scopes.append((label, after, decl.get("identifier"),
                                      self.subprogram_objects(decl, body), 1060, holes))
        u.code[enter] = "        ENTER_FUNC _, #1, #%d" % self.frame.size
        if self.loop_scopes:
            self.debug_scopes += self.loop_scopes
        self.frame, self.loops, self.subprograms, self.inline_depth, self.loop_scopes, self.scope_stack = saved

    def procedure_call(self, s, call):
        """A procedure is expanded where it is called: its signal and
        variable formals of mode out and inout name the actuals, the others
        take the actuals' values in words of the caller's frame."""
        u = self.u
        decl = self.t.field(call, "implementation")
        implicit = decl.get("implicit_definition", "")
        if "/std/" in decl.get("file", "") and "textio" in decl.get("file", "") and \
                implicit not in ("IIR_PREDEFINED_FILE_OPEN", "IIR_PREDEFINED_FILE_CLOSE"):
            self.textio_call(s, call, decl)
            return
        if implicit == "IIR_PREDEFINED_DEALLOCATE":
            # The designated object is given back and the pointer is null.
            formals, actuals = self.associate(call, decl)
            p = actuals[0]
            d = self.named(p) if kind(p) == "simple_name" else None
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is None or o.okind != "variable":
                refuse(p, "a deallocation of other than a variable")
            u.e("C_PARAM " + o.mem())
            u.e("C_CALL_PROC @sim_free")
            u.e("STORE4 %s, #0" % o.mem())
            return
        if implicit in ("IIR_PREDEFINED_FILE_OPEN", "IIR_PREDEFINED_FILE_CLOSE"):
            formals, actuals = self.associate(call, decl)
            f = self.file_of(actuals[0])
            if implicit.endswith("CLOSE"):
                u.e("C_PARAM " + f)
                u.e("C_CALL_PROC @vhdl_file_close")
                return
            text = self.static_string(actuals[1])
            if text is None:
                refuse(actuals[1], "a file name that is not static")
            mode = self.static(actuals[2]) if len(actuals) > 2 else 0
            for p in (f, self.string_td(1), self.string_td(len(text)), u.text(text), "#%d" % mode, "#0"):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @vhdl_file_open")
            return
        if decl.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            refuse(s, "the predefined procedure " + decl.get("identifier"))
        if any(p[0] is decl for p in self.subprograms):
            refuse(s, "a recursive procedure")
        body = self.body_of(decl, s)
        formals, actuals = self.associate(call, decl)
        for f, a in zip(formals, actuals):
            k = kind(f)
            mode = f.get("mode", "in")
            if k == "interface_signal_declaration" or (k == "interface_variable_declaration" and mode != "in"):
                if kind(a) != "simple_name":
                    refuse(a, "an actual other than a simple name for " + f.get("identifier"))
                self.alias[f.get("id")] = self.named(a)
            elif k in ("interface_constant_declaration", "interface_variable_declaration") and \
                    kind(self.t.deref(self.t.field(f, "type"))) in ("array_type_definition", "array_subtype_definition"):
                av = self.aexpr(a)
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s" % (self.frame.m(4, at), av.addr))
                self.objs[f.get("id")] = Obj("aref", av.typ, self.frame.m(4, at), f.get("identifier"))
            elif k == "interface_constant_declaration" and self.static(a) is not None:
                typ = self.scalar_type(self.t.field(f, "type"), f)
                self.objs[f.get("id")] = Obj("constant", typ, self.static(a), f.get("identifier"))
            elif k in ("interface_constant_declaration", "interface_variable_declaration"):
                typ = self.scalar_type(self.t.field(f, "type"), f)
                if typ.size == 8:
                    refuse(f, "64-bit parameters")
                v = self.expr(a)
                at = self.frame.alloc(4)
                u.e("STORE%d %s, %s" % (typ.size, self.frame.m(typ.size, at), v.use()))
                self.objs[f.get("id")] = Obj("variable", typ, at, f.get("identifier"), self.frame)
            else:
                refuse(f, "a procedure parameter of class " + k[len("interface_"):-len("_declaration")])
        end = u.new_code_label()
        self.subprograms.append((decl, end))
        opened = self.open_expansion()
        self.expanded_body(body)
        self.subprograms.pop()
        u.place(end)
        self.close_expansion(opened, end, decl, body, formals)
        for f in formals:
            self.alias.pop(f.get("id"), None)

    # ---- files and textio
    TEXTIO_TYPES = {"bit": 1, "bit_vector": 2, "boolean": 3, "character": 4, "integer": 5, "real": 6,
                    "string": 7, "time": 8}

    def file_decl(self, d, frame, code):
        """A file object: a word holding its file record, made and opened by
        code (the elaboration's or the process's)."""
        u = self.u
        at = frame.alloc(4)
        self.objs[d.get("id")] = Obj("file", None, at, d.get("identifier"), frame)
        code += ["C_PARAM " + frame.addr(at), "C_CALL_PROC @vhdl_file_create_desc"]
        name = self.t.field(d, "file_logical_name")
        if name is None:
            return
        text = self.static_string(name)
        if text is None:
            refuse(name, "a file name that is not static")
        mode = self.t.field(d, "file_open_kind_expression")
        kindv = self.static(mode) if mode is not None else 0
        code += ["C_PARAM " + frame.m(4, at), "C_PARAM " + self.string_td(1), "C_PARAM " + self.string_td(len(text)),
                 "C_PARAM " + u.text(text), "C_PARAM #%d" % kindv, "C_PARAM #0", "C_CALL_PROC @vhdl_file_open"]

    def file_of(self, e):
        d = self.named(e)
        if kind(e) != "simple_name" or kind(d) != "file_declaration":
            refuse(e, "a file other than a file name")
        key = d.get("id")
        if key not in self.objs:
            if "textio" not in d.get("file", ""):
                refuse(e, "the file " + d.get("identifier"))
            # OUTPUT and INPUT of std.textio: this region's own records of
            # the STD_OUTPUT and STD_INPUT channels.
            at = self.region.alloc(4)
            name = {"output": "STD_OUTPUT", "input": "STD_INPUT"}.get(d.get("identifier"))
            if name is None:
                refuse(e, "the file " + d.get("identifier"))
            u = self.u
            self.elab += ["C_PARAM &[esi+%d]" % at, "C_CALL_PROC @vhdl_file_create_desc",
                          "C_PARAM m4[esi+%d]" % at, "C_PARAM " + self.string_td(1),
                          "C_PARAM " + self.string_td(len(name)), "C_PARAM " + u.text(name),
                          "C_PARAM #%d" % (1 if name == "STD_OUTPUT" else 0), "C_PARAM #0",
                          "C_CALL_PROC @vhdl_file_open"]
            self.objs[key] = Obj("file", None, at, d.get("identifier"), Region("esi"))
        o = self.objs[key]
        return o.frame.m(4, o.where)

    def var_address(self, e, what):
        d = self.named(e)
        o = self.objs.get(d.get("id")) if d is not None else None
        if kind(e) != "simple_name" or o is None or o.okind != "variable":
            refuse(e, what + " other than a variable name")
        return o.frame.addr(o.where), o

    def textio_call(self, s, call, decl):
        u = self.u
        name = decl.get("identifier")
        formals, actuals = self.associate(call, decl)
        if name in ("writeline", "readline"):
            f = self.file_of(actuals[0])
            line_at, _ = self.var_address(actuals[1], "a LINE")
            u.e("C_PARAM " + f)
            u.e("C_PARAM " + line_at)
            u.e("C_CALL_PROC @textio_%s" % name)
            return
        if name not in ("write", "read"):
            refuse(s, "the textio procedure " + name)
        line_at, _ = self.var_address(actuals[0], "a LINE")
        vt = self.t.field(formals[1], "type")
        tname = self.type_name(self.base(vt)) if kind(self.t.deref(vt)) != "array_type_definition" \
            else self.type_name(self.t.deref(vt))
        code = self.TEXTIO_TYPES.get(tname)
        if code is None:
            refuse(s, "textio %s of %s values" % (name, tname))
        if name == "write":
            side = self.expr(actuals[2])
            field = self.expr(actuals[3])
            if code in (6, 8):
                # REAL with its DIGITS, TIME with its UNIT: 64-bit values.
                v = self.expr(actuals[1])
                last = self.expr(actuals[4])
                for p in (line_at, v.use(), side.use(), field.use(), last.use()):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @textio_write_%s" % ("64" if code == 6 else "time"))
            elif code in (2, 7):
                a = self.string(actuals[1]) if code == 7 else None
                if a is None:
                    av = self.aexpr(actuals[1])
                    a = Str(av.typ.td, av.addr)
                for p in ("#%d" % code, line_at, a.td, a.data, side.use(), field.use()):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @textio_write_array")
            else:
                v = self.expr(actuals[1])
                for p in ("#%d" % code, line_at, v.use(), side.use(), field.use()):
                    u.e("C_PARAM " + p)
                u.e("C_CALL_PROC @textio_write")
            return
        # read (L, VALUE [, GOOD])
        addr, o = self.var_address(actuals[1], "a READ target")
        good = "#0"
        if len(actuals) > 2:
            good, _ = self.var_address(actuals[2], "a GOOD flag")
        if code in (2, 7):
            for p in ("#%d" % code, "#%d" % (1 if len(actuals) > 2 else 0), line_at, o.typ.td, addr, good):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @textio_read_array")
        else:
            for p in ("#%d" % code, "#%d" % (1 if len(actuals) > 2 else 0), line_at, addr, good):
                u.e("C_PARAM " + p)
            u.e("C_CALL_PROC @textio_read")

    # ---- strings
    def static_string(self, e):
        k = kind(e)
        if k == "string_literal8":
            return e.find("string8_id").get("content")
        if k == "simple_aggregate":
            # A value GHDL folded: its text is that of the expression it
            # came from.
            origin = self.t.field(e, "literal_origin")
            return self.static_string(origin) if origin is not None else None
        if k in ("parenthesis_expression", "qualified_expression"):
            return self.static_string(self.t.field(e, "expression"))
        if k == "concatenation_operator":
            impl = self.t.field(e, "implementation").get("implicit_definition")
            l, r = self.t.field(e, "left"), self.t.field(e, "right")
            parts = []
            for side, whole in ((l, impl.startswith("IIR_PREDEFINED_ARRAY_")),
                                (r, impl.endswith("ARRAY_CONCAT"))):
                if whole:
                    parts.append(self.static_string(side))
                else:
                    v = self.static(side)
                    parts.append(None if v is None else chr(v))
            return None if None in parts else "".join(parts)
        if k == "image_attribute":
            v = self.static(self.t.field(e, "parameter"))
            if v is None:
                return None
            typ = self.scalar_type(self.t.field(self.t.field(e, "prefix"), "type"), e)
            if typ.tkind == "enum":
                lit = typ.literals[v]
                return lit if lit.startswith("'") else lit.lower()
            if typ.tkind == "int":
                return str(v)
            return None
        return None

    def string(self, e):
        u = self.u
        k = kind(e)
        text = self.static_string(e)
        if text is not None:
            td = self.string_td(len(text))
            return Str(td, u.text(text))
        if k == "image_attribute":
            prefix_t = self.scalar_type(self.t.field(e, "type") and self.t.field(self.t.field(e, "prefix"), "type"),
                                        e)
            v = self.expr(self.t.field(e, "parameter"))
            if prefix_t.size == 8 and v.static is not None:
                v = Val(self.into_temp(v), temp=True, wide=True)
            t = u.new_temp()
            u.e("C_PARAM " + prefix_t.td)
            u.e("C_PARAM " + v.use())
            if prefix_t.size != 8:
                u.e("C_PARAM #0")
            u.e("C_CALL @value_to_image, %s/w" % t)
            return self.split(t)
        if k == "concatenation_operator":
            impl = self.t.field(e, "implementation").get("implicit_definition")
            l, r = self.t.field(e, "left"), self.t.field(e, "right")
            t = u.new_temp()
            if impl == "IIR_PREDEFINED_ARRAY_ARRAY_CONCAT":
                a = self.string(l)
                b = self.string(r)
                self.keep_pair(a)
                u.e("C_PARAM " + a.td)
                u.e("C_PARAM " + a.data)
                u.e("C_PARAM " + b.td)
                u.e("C_PARAM " + b.data)
                u.e("C_CALL @concat_array_array, %s/w" % t)
            elif impl == "IIR_PREDEFINED_ARRAY_ELEMENT_CONCAT":
                a = self.string(l)
                self.keep_pair(a)
                v = self.expr(r)
                u.e("C_PARAM " + a.td)
                u.e("C_PARAM " + a.data)
                u.e("C_PARAM " + v.use())
                u.e("C_CALL @concat_array_elem, %s/w" % t)
            elif impl == "IIR_PREDEFINED_ELEMENT_ARRAY_CONCAT":
                v = self.expr(l)
                vt = self.into_temp(v) if v.static is None else None
                b = self.string(r)
                u.e("C_PARAM " + (vt + "/l" if vt else v.use()))
                u.e("C_PARAM " + b.td)
                u.e("C_PARAM " + b.data)
                u.e("C_CALL @concat_elem_array, %s/w" % t)
            elif impl == "IIR_PREDEFINED_ELEMENT_ELEMENT_CONCAT":
                # Two characters: a STRING(1 to 2).
                v = self.expr(l)
                vt = self.into_temp(v) if v.static is None else None
                w = self.expr(r)
                u.e("C_PARAM " + (vt + "/l" if vt else v.use()))
                u.e("C_PARAM " + w.use())
                u.e("C_PARAM " + self.string_td(2))
                u.e("C_CALL @concat_elems, %s/w" % t)
            else:
                refuse(e, "this concatenation")
            return self.split(t)
        if k in ("parenthesis_expression", "qualified_expression"):
            return self.string(self.t.field(e, "expression"))
        if k == "slice_name" and not self.slice_length_static(e):
            return self.dynamic_slice(e)
        if k == "simple_name":
            o = self.objs.get(self.t.field(e, "named_entity").get("id"))
            if o is not None and o.okind == "string":
                return Str(o.frame.m(4, o.where), o.frame.m(4, o.where + 4))
        if k in ("simple_name", "slice_name", "selected_element", "indexed_name"):
            # A string object, or a string field or element of one.
            a = self.aexpr(e)
            return Str(a.typ.td, a.addr)
        impl = self.t.field(e, "implementation")
        if k == "function_call" and impl.get("implicit_definition", "IIR_PREDEFINED_NONE") == "IIR_PREDEFINED_NONE" \
                and not self.is_ieee(impl):
            formals, actuals = self.associate(e, impl)
            return self.expand_function(e, impl, formals, actuals, "string")
        refuse(e, (k or "?").replace("_", " ") + " as a string")

    def keep_pair(self, p):
        """Temporaries of a pair live across the calls of the other operand;
        they are kept in frame words instead."""
        u = self.u
        for attr in ("td", "data"):
            op = getattr(p, attr)
            if op.endswith("/l"):
                at = self.frame.alloc(4)
                u.e("STORE4 %s, %s" % (self.frame.m(4, at), op))
                setattr(p, attr, self.frame.m(4, at))

    def split(self, t):
        u = self.u
        a, b = u.new_temp(), u.new_temp()
        u.e("LOWORD %s, %s/w" % (a, t))
        u.e("HIWORD %s, %s/lw" % (b, t))
        return Str(a + "/l", b + "/l")

    # ---- scalar expressions
    def jump_unless(self, cond, label):
        self.branch(cond, label, False)

    def jump_if(self, cond, label):
        self.branch(cond, label, True)

    REL = {"EQUALITY": ("BEQ", "BNEQ"), "INEQUALITY": ("BNEQ", "BEQ"), "LESS": ("BLT", "BGEQ"),
           "LESS_EQUAL": ("BLEQ", "BGT"), "GREATER": ("BGT", "BLEQ"), "GREATER_EQUAL": ("BGEQ", "BLT")}

    def branch(self, cond, label, when):
        u = self.u
        impl = self.t.field(cond, "implementation")
        op = impl.get("implicit_definition", "IIR_PREDEFINED_NONE") if impl is not None else "IIR_PREDEFINED_NONE"
        rel = None
        for prefix in ("IIR_PREDEFINED_INTEGER_", "IIR_PREDEFINED_ENUM_"):
            if op.startswith(prefix) and op[len(prefix):] in self.REL:
                rel = self.REL[op[len(prefix):]]
        if rel is not None:
            a = self.expr(self.t.field(cond, "left"))
            b = self.expr(self.t.field(cond, "right"))
            if a.static is not None and b.static is not None:
                if bool(fold2(op[len("IIR_PREDEFINED_"):], a.static, b.static)) == when:
                    u.e("JUMP " + label)
                return
            if a.static is not None:
                a = Val(self.into_temp(a), temp=True)
            u.e("%s %s, %s, %s" % (rel[0] if when else rel[1], a.use(), b.use(), label))
            return
        v = self.expr(cond)
        if v.static is not None:
            if bool(v.static) == when:
                u.e("JUMP " + label)
            return
        u.e("%s %s, #0, %s" % ("BNEQ" if when else "BEQ", v.use(), label))

    def expr(self, e):
        e = self.unalias(e)
        s = self.static(e)
        if s is not None:
            typ = self.t.field(e, "type")
            if typ is not None and self.scalar_type(typ, e).size == 8:
                st = self.scalar_type(typ, e)
                if st.tkind == "real":
                    return self.real_const(s)
                if st.tkind != "time":
                    refuse(e, "64-bit values other than TIME and REAL")
                return Val(None, static=s, wide=True)
            if isinstance(s, float):
                return self.real_const(s)
            return imm(s)
        u = self.u
        k = kind(e)
        if k in ("stable_attribute", "quiet_attribute") and getattr(self, "in_guard", False) and \
                (self.t.field(e, "parameter") is None or self.static(self.t.field(e, "parameter")) == 0):
            o = self.objs[self.signal_of(self.t.field(e, "prefix")).get("id")]
            t, t2 = u.new_temp(), u.new_temp()
            u.e("C_PARAM m4[esi+%d]" % o.where)
            u.e("C_CALL @tick_%s, %s" % ("event" if k == "stable_attribute" else "active", t))
            u.e("XOR %s, %s/l, #1" % (t2, t))
            return Val(t2, temp=True)
        if k == "simple_name" or k in SIGNAL_ATTRS or k == "guard_signal_declaration":
            # (GHDL's guarded assignments name the GUARD declaration itself.)
            d = self.named(e) if k == "simple_name" else e
            o = self.objs.get(d.get("id")) if d is not None else None
            if o is None:
                refuse(e, "the name " + e.get("identifier", "?"))
            t = u.new_temp()
            if o.typ.size == 8:
                if o.typ.tkind not in ("time", "real"):
                    refuse(e, "64-bit values other than TIME and REAL")
                if o.okind == "signal":
                    u.e("LOADVAL8 %s/w, m4[esi+%d]" % (t, o.where + 4))
                else:
                    u.e("ASSIGN4 %s/w, %s" % (t, o.mem()))
                return Val(t, temp=True, wide=True)
            if o.okind == "signal":
                u.e("LOADVAL%d %s, m4[esi+%d]" % (o.typ.size, t, o.where + 4))
            elif o.okind == "variable":
                u.e("ADD %s, %s, #0" % (t, o.mem()))
            else:
                return imm(o.where)
            return Val(t, temp=True)
        if k == "indexed_name":
            a, off, typ = self.element(e)
            t = u.new_temp()
            if typ.elem.size == 8:
                # The address first: base, index and the result pair would
                # take every register.
                ad = u.new_temp()
                u.e("ADD %s, %s, %s" % (ad, a.addr, off.use()))
                u.e("LOADINDX_8 %s/w, %s/l, #0" % (t, ad))
                return Val(t, temp=True, wide=True)
            u.e("LOADINDX_%d %s, %s, %s" % (typ.elem.size, t, a.addr, off.use()))
            return Val(t, temp=True)
        if k in ("allocator_by_expression", "allocator_by_subtype"):
            return self.allocator(e)
        if k in ("dereference", "implicit_dereference"):
            pre = self.t.field(e, "prefix")
            typ = self.designated(self.type_of(pre), e)
            if typ.tkind in ("record", "array"):
                refuse(e, "a composite value where a scalar is expected")
            p = self.expr(pre)
            t = u.new_temp()
            if typ.size == 8:
                u.e("LOADINDX_8 %s/w, %s, #0" % (t, p.use()))
                return Val(t, temp=True, wide=True)
            u.e("LOADINDX_%d %s, %s, #0" % (typ.size, t, p.use()))
            return Val(t, temp=True)
        if k == "selected_element":
            a, (fname, ft, off, _) = self.field_of(e)
            if ft.tkind not in ("enum", "int", "phys", "access", "time", "real"):
                refuse(e, "a field of this type in an expression")
            t = u.new_temp()
            if ft.size == 8:
                ad = u.new_temp()
                u.e("ADD %s, %s, #%d" % (ad, a.addr, off))
                u.e("LOADINDX_8 %s/w, %s/l, #0" % (t, ad))
                return Val(t, temp=True, wide=True)
            u.e("LOADINDX_%d %s, %s, #%d" % (ft.size, t, a.addr, off))
            return Val(t, temp=True)
        if k == "parenthesis_expression":
            return self.expr(self.t.field(e, "expression"))
        if k == "type_conversion":
            rt = self.type_of(e)
            src = self.t.field(e, "expression")
            st = self.type_of(src)
            v = self.expr(src)
            if rt.tkind == "int" and st.tkind == "real":
                t = u.new_temp()
                u.e("C_PARAM " + v.use())
                u.e("C_CALL @tarok_real_to_int, " + t)
                return Val(t, temp=True)
            if rt.tkind == "real" and st.tkind == "int":
                t = u.new_temp()
                u.e("C_PARAM " + v.use())
                u.e("C_CALL @tarok_int_to_real, %s/w" % t)
                return Val(t, temp=True, wide=True)
            if rt.tkind != st.tkind or rt.tkind not in ("int", "real"):
                refuse(e, "a type conversion to " + (rt.name or rt.tkind))
            return v
        if k == "qualified_expression":
            return self.expr(self.t.field(e, "expression"))
        impl = self.t.field(e, "implementation")
        if impl is not None and impl.get("implicit_definition", "IIR_PREDEFINED_NONE") != "IIR_PREDEFINED_NONE":
            op = impl.get("implicit_definition")[len("IIR_PREDEFINED_"):]
            if op.startswith("IEEE_"):
                return self.ieee_call(e, impl, self.call_args(e))
            if op == "NOW_FUNCTION":
                t = u.new_temp()
                u.e("ASSIGN4 %s/w, m8@&now" % t)
                return Val(t, temp=True, wide=True)
            if op.startswith("PHYSICAL_") or op == "INTEGER_PHYSICAL_MUL":
                return self.physical(e, op)
            if op.startswith("FLOATING_"):
                return self.floating(e, op)
            if op == "ENDFILE":
                f = self.file_of(self.call_args(e)[0])
                t = u.new_temp()
                u.e("C_PARAM " + f)
                u.e("C_CALL @vhdl_file_end, " + t)
                return Val(t, temp=True)
            if op in ("RECORD_EQUALITY", "RECORD_INEQUALITY"):
                a = self.aexpr(self.t.field(e, "left"))
                self.keep_aval(a)
                b = self.aexpr(self.t.field(e, "right"))
                t = u.new_temp()
                for p in (a.addr, b.addr, a.typ.td):
                    u.e("C_PARAM " + p)
                u.e("C_CALL @record_%s, %s" % ("equal" if op == "RECORD_EQUALITY" else "not_equal", t))
                return Val(t, temp=True)
            if op in ("ARRAY_EQUALITY", "ARRAY_INEQUALITY"):
                a = self.pair_of(self.t.field(e, "left"))
                b = self.pair_of(self.t.field(e, "right"))
                t = u.new_temp()
                for p in (a.td, a.data, b.td, b.data):
                    u.e("C_PARAM " + p)
                u.e("C_CALL @array_%s, %s" % ("equal" if op == "ARRAY_EQUALITY" else "not_equal", t))
                return Val(t, temp=True)
            o = self.t.field(e, "operand")
            if o is not None:
                return self.unary(e, op, self.expr(o))
            return self.binary(e, op, self.t.field(e, "left"), self.t.field(e, "right"))
        if k in ("pos_attribute", "val_attribute"):
            v = self.expr(self.t.field(e, "parameter"))
            if k == "val_attribute":
                return self.check_range(v, self.t.field(self.t.field(e, "prefix"), "type"), e, "'VAL", True)
            return v
        if k in ("succ_attribute", "pred_attribute", "leftof_attribute", "rightof_attribute"):
            pt = self.t.field(self.t.field(e, "prefix"), "type")
            l, r, asc = self.type_bounds(pt, e)
            up = k in ("succ_attribute", "rightof_attribute") if asc or k in ("succ_attribute", "pred_attribute") \
                else k == "leftof_attribute"
            v = self.expr(self.t.field(e, "parameter"))
            t = u.new_temp()
            u.e("ADD %s, %s, #%d" % (t, v.use(), 1 if up else -1))
            return self.check_range(Val(t, temp=True), pt, e, "'" + k.split("_")[0].upper(), True)
        if k in ("last_event_attribute", "last_active_attribute"):
            pre = self.t.field(e, "prefix")
            o = self.objs[self.signal_of(pre).get("id")]
            t = u.new_temp()
            u.e("C_PARAM m4[esi+%d]" % o.where)
            u.e("C_CALL @tick_%s, %s/w" % (k[:-len("_attribute")], t))
            return Val(t, temp=True, wide=True)
        if k == "value_attribute":
            typ = self.scalar_type(self.t.field(self.t.field(e, "prefix"), "type"), e)
            if typ.size == 8:
                refuse(e, "'VALUE of 64-bit types")
            st = self.string(self.t.field(e, "parameter"))
            t = u.new_temp()
            for p in (typ.td, st.td, st.data):
                u.e("C_PARAM " + p)
            u.e("C_CALL @image_to_value_32, " + t)
            return Val(t, temp=True)
        if k in ("event_attribute", "active_attribute", "last_value_attribute"):
            pre = self.t.field(e, "prefix")
            t = u.new_temp()
            if k == "last_value_attribute" and kind(pre) == "indexed_name":
                u.e("C_PARAM %s/l" % self.element_signal(pre))
            else:
                o = self.objs[self.signal_of(pre).get("id")]
                if k == "last_value_attribute" and o.typ.tkind == "record":
                    refuse(e, "'LAST_VALUE of a record signal")
                if k == "last_value_attribute" and o.typ.tkind == "array":
                    refuse(e, "an array where a scalar is expected")
                u.e("C_PARAM m4[esi+%d]" % o.where)
            u.e("C_CALL @tick_%s, %s" % (k[:-len("_attribute")], t))
            return Val(t, temp=True)
        if k == "function_call" or impl is not None:
            return self.function_call(e)
        refuse(e, (k or "?").replace("_", " "))

    def real_const(self, v):
        """A REAL constant: its bits in the constant area, loaded as a 64-bit
        temporary."""
        u = self.u
        lo, hi = split64(float(v))
        lab = u.data("the REAL %r" % float(v), [lo, hi])
        t = u.new_temp()
        u.e("LOADINDX_8 %s/w, %s, #0" % (t, lab))
        return Val(t, temp=True, wide=True)

    REAL_CALLS = {"FLOATING_PLUS": "tarok_fadd", "FLOATING_MINUS": "tarok_fsub", "FLOATING_MUL": "tarok_fmult",
                  "FLOATING_DIV": "tarok_fdiv"}
    REAL_CMP = {"FLOATING_LESS": "tarok_flt", "FLOATING_LESS_EQUAL": "tarok_fleq", "FLOATING_GREATER": "tarok_fgt",
                "FLOATING_GREATER_EQUAL": "tarok_fgeq", "FLOATING_EQUALITY": "tarok_feq",
                "FLOATING_INEQUALITY": "tarok_fneq"}

    def floating(self, e, op):
        """REAL arithmetic through the floating-point built-ins: a REAL is a
        double pushed as two words, a REAL result its bits in EDX:EAX."""
        u = self.u
        o = self.t.field(e, "operand")
        t = u.new_temp()
        if o is not None:
            v = self.expr(o)
            if op == "FLOATING_IDENTITY":
                return v
            slot = {"FLOATING_NEGATION": "tarok_fneg", "FLOATING_ABSOLUTE": "tarok_fabs"}.get(op)
            if slot is None:
                refuse(e, "the operator " + op.lower())
            u.e("C_PARAM " + v.use())
            u.e("C_CALL @%s, %s/w" % (slot, t))
            return Val(t, temp=True, wide=True)
        a = self.expr(self.t.field(e, "left"))
        self.keep_val(a)
        b = self.expr(self.t.field(e, "right"))
        u.e("C_PARAM " + a.use())
        u.e("C_PARAM " + b.use())
        if op in self.REAL_CALLS:
            u.e("C_CALL @%s, %s/w" % (self.REAL_CALLS[op], t))
            return Val(t, temp=True, wide=True)
        if op == "FLOATING_EXP":
            u.e("C_CALL @tarok_fexp, %s/w" % t)
            return Val(t, temp=True, wide=True)
        if op in self.REAL_CMP:
            u.e("C_CALL @%s, %s" % (self.REAL_CMP[op], t))
            return Val(t, temp=True)
        refuse(e, "the operator " + op.lower().replace("_", " "))

    def keep_val(self, v):
        """A value in a temporary kept in frame words while the other
        operand is computed (it may call a built-in)."""
        if v.temp:
            at = self.frame.alloc(8 if v.wide else 4)
            self.u.e("STORE%d %s, %s" % (8 if v.wide else 4, self.frame.m(8 if v.wide else 4, at), v.use()))
            v.op, v.temp = self.frame.m(8 if v.wide else 4, at), False

    PHYS32 = {"PHYSICAL_PLUS": "INTEGER_PLUS", "PHYSICAL_MINUS": "INTEGER_MINUS",
              "PHYSICAL_INTEGER_MUL": "INTEGER_MUL", "INTEGER_PHYSICAL_MUL": "INTEGER_MUL",
              "PHYSICAL_INTEGER_DIV": "INTEGER_DIV", "PHYSICAL_PHYSICAL_DIV": "INTEGER_DIV",
              "PHYSICAL_NEGATION": "INTEGER_NEGATION", "PHYSICAL_IDENTITY": "INTEGER_IDENTITY",
              "PHYSICAL_ABSOLUTE": "INTEGER_ABSOLUTE"}

    def physical(self, e, op):
        """TIME arithmetic on 64-bit values; that of the 32-bit physical
        types of the design is integer arithmetic."""
        u = self.u
        operands = [self.t.field(e, n) for n in ("operand", "left", "right")]
        if any(x is not None and self.t.field(x, "type") is not None and self.type_of(x).tkind == "phys"
               for x in operands):
            iop = self.PHYS32.get(op) or ("INTEGER_" + op[len("PHYSICAL_"):])
            if operands[0] is not None:
                return self.unary(e, iop, self.expr(operands[0]))
            return self.binary(e, iop, operands[1], operands[2])
        o = self.t.field(e, "operand")
        if o is not None:
            v = self.expr(o)
            if op == "PHYSICAL_IDENTITY":
                return v
            if op != "PHYSICAL_NEGATION":
                refuse(e, "the operator " + op.lower())
            t = u.new_temp()
            u.e("NEG %s/w, %s" % (t, v.use()))
            return Val(t, temp=True, wide=True)
        a = self.expr(self.t.field(e, "left"))
        b = self.expr(self.t.field(e, "right"))
        t = u.new_temp()
        if op in ("PHYSICAL_PLUS", "PHYSICAL_MINUS"):
            if a.static is not None:
                a = Val(self.into_temp(a), temp=True, wide=True)
            u.e("%s %s/w, %s, %s" % ("ADD" if op == "PHYSICAL_PLUS" else "SUB", t, a.use(), b.use()))
            return Val(t, temp=True, wide=True)
        calls = {"PHYSICAL_INTEGER_MUL": ("tarok_mult64_32", True), "INTEGER_PHYSICAL_MUL": ("tarok_mult32_64", True),
                 "PHYSICAL_INTEGER_DIV": ("tarok_div64_32", True), "PHYSICAL_PHYSICAL_DIV": ("tarok_div64_return_32", False)}
        if op in calls:
            name, wide = calls[op]
            u.e("C_PARAM " + a.use())
            u.e("C_PARAM " + b.use())
            u.e("C_CALL @%s, %s%s" % (name, t, "/w" if wide else ""))
            return Val(t, temp=True, wide=wide)
        for suffix, cmp in self.CMP.items():
            if op == "PHYSICAL_" + suffix:
                if a.static is not None:
                    a = Val(self.into_temp(a), temp=True, wide=True)
                u.e("%s %s, %s, %s" % (cmp, t, a.use(), b.use()))
                return Val(t, temp=True)
        refuse(e, "the operator " + op.lower().replace("_", " "))

    def unary(self, e, op, v):
        u = self.u
        t = u.new_temp()
        if op in ("BIT_NOT", "BOOLEAN_NOT"):
            u.e("XOR %s, %s, #1" % (t, v.use()))
        elif op == "INTEGER_NEGATION":
            u.e("NEG %s, %s" % (t, v.use()))
        elif op == "INTEGER_ABSOLUTE":
            u.e("ABS %s, %s" % (t, v.use()))
        elif op == "INTEGER_IDENTITY":
            return v
        else:
            refuse(e, "the operator " + op.lower())
        return Val(t, temp=True)

    ARITH = {"INTEGER_PLUS": "ADD", "INTEGER_MINUS": "SUB", "BIT_AND": "AND", "BOOLEAN_AND": "AND",
             "BIT_OR": "OR", "BOOLEAN_OR": "OR", "BIT_XOR": "XOR", "BOOLEAN_XOR": "XOR"}
    CALLS = {"INTEGER_MUL": "tarok_mult", "INTEGER_DIV": "tarok_div", "INTEGER_MOD": "tarok_mod",
             "INTEGER_REM": "tarok_rem", "INTEGER_EXP": "tarok_exp"}
    CMP = {"EQUALITY": "EQ", "INEQUALITY": "NEQ", "LESS": "LT", "LESS_EQUAL": "LEQ", "GREATER": "GT",
           "GREATER_EQUAL": "GEQ"}

    def binary(self, e, op, l, r):
        u = self.u
        a = self.expr(l)
        b = self.expr(r)
        t = u.new_temp()
        if op in self.CALLS:
            u.e("C_PARAM " + a.use())
            u.e("C_PARAM " + b.use())
            u.e("C_CALL @%s, %s" % (self.CALLS[op], t))
            return Val(t, temp=True)
        if a.static is not None:
            a = Val(self.into_temp(a), temp=True)
        if op in self.ARITH:
            u.e("%s %s, %s, %s" % (self.ARITH[op], t, a.use(), b.use()))
            return Val(t, temp=True)
        if op in ("BIT_NAND", "BOOLEAN_NAND", "BIT_NOR", "BOOLEAN_NOR", "BIT_XNOR", "BOOLEAN_XNOR"):
            base = {"NAND": "AND", "NOR": "OR", "XNOR": "XOR"}[op.split("_")[1]]
            u.e("%s %s, %s, %s" % (base, t, a.use(), b.use()))
            t2 = u.new_temp()
            u.e("XOR %s, %s/l, #1" % (t2, t))
            return Val(t2, temp=True)
        for prefix in ("INTEGER_", "ENUM_", "ACCESS_"):
            if op.startswith(prefix) and op[len(prefix):] in self.CMP:
                u.e("%s %s, %s, %s" % (self.CMP[op[len(prefix):]], t, a.use(), b.use()))
                return Val(t, temp=True)
        refuse(e, "the operator " + op.lower().replace("_", " "))


def real_bits(v):
    return struct.unpack("<q", struct.pack("<d", float(v)))[0]


def split64(v):
    """The low and high words of a 64-bit value (a REAL as its bits), each
    as a signed 32-bit number."""
    if isinstance(v, float):
        v = real_bits(v)
    lo, hi = v & 0xffffffff, (v >> 32) & 0xffffffff
    return (lo - (1 << 32) if lo >= 1 << 31 else lo), (hi - (1 << 32) if hi >= 1 << 31 else hi)


def fold1(op, v):
    if op == "FLOATING_NEGATION":
        return -v
    if op == "FLOATING_IDENTITY":
        return v
    if op == "FLOATING_ABSOLUTE":
        return abs(v)
    if op in ("BIT_NOT", "BOOLEAN_NOT"):
        return 1 - v
    if op in ("INTEGER_NEGATION", "PHYSICAL_NEGATION"):
        return -v
    if op in ("INTEGER_IDENTITY", "PHYSICAL_IDENTITY"):
        return v
    if op in ("INTEGER_ABSOLUTE", "PHYSICAL_ABSOLUTE"):
        return abs(v)
    return None


def vhdl_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def fold2(op, a, b):
    if op.startswith("FLOATING_") or op.startswith("UNIVERSAL_"):
        f = {"FLOATING_PLUS": lambda: a + b, "FLOATING_MINUS": lambda: a - b, "FLOATING_MUL": lambda: a * b,
             "FLOATING_DIV": lambda: a / b if b else None, "UNIVERSAL_R_I_MUL": lambda: a * b,
             "UNIVERSAL_I_R_MUL": lambda: a * b, "UNIVERSAL_R_I_DIV": lambda: a / b if b else None,
             "FLOATING_EXP": lambda: a ** b}.get(op)
        if f is not None:
            return float(f())
        for suffix, g in (("_EQUALITY", lambda: a == b), ("_INEQUALITY", lambda: a != b),
                          ("_LESS_EQUAL", lambda: a <= b), ("_GREATER_EQUAL", lambda: a >= b),
                          ("_LESS", lambda: a < b), ("_GREATER", lambda: a > b)):
            if op.endswith(suffix):
                return int(g())
        return None
    kind_, _, rest = op.partition("_")
    if op in ("INTEGER_PLUS", "PHYSICAL_PLUS"):
        return a + b
    if op in ("INTEGER_MINUS", "PHYSICAL_MINUS"):
        return a - b
    if op in ("INTEGER_MUL", "PHYSICAL_INTEGER_MUL", "INTEGER_PHYSICAL_MUL"):
        return a * b
    if op in ("INTEGER_DIV", "PHYSICAL_INTEGER_DIV", "PHYSICAL_PHYSICAL_DIV"):
        return vhdl_div(a, b) if b else None
    if op == "INTEGER_MOD":
        return a - b * (a // b) if b else None
    if op == "INTEGER_REM":
        return a - b * vhdl_div(a, b) if b else None
    if op == "INTEGER_EXP":
        return a ** b if b >= 0 else None
    if op.endswith("_AND"):
        return a & b
    if op.endswith("_OR") and not op.endswith("_XOR") and not op.endswith("_NOR"):
        return a | b
    if op.endswith("_XOR") and not op.endswith("_XNOR"):
        return a ^ b
    for suffix, f in (("_EQUALITY", lambda: a == b), ("_INEQUALITY", lambda: a != b),
                      ("_LESS_EQUAL", lambda: a <= b), ("_GREATER_EQUAL", lambda: a >= b),
                      ("_LESS", lambda: a < b), ("_GREATER", lambda: a > b)):
        if op.endswith(suffix) and not op.startswith("ARRAY"):
            return int(f())
    return None


# ---------------------------------------------------------------- driver

# The packages of the kit libraries std and ieee that the front end writes
# as units when a design uses them (std.standard is the kit's own unit).
SYSTEM_PACKAGES = {"std": ("textio",), "ieee": ("std_logic_1164", "numeric_std", "numeric_bit", "math_real")}


class Variants:
    """The architectures of a run. One of an entity with generics that the
    kit cannot translate once for all its instances (bounds, generate
    ranges, indices, constants or generic values passed down computed from
    generics are refused there) is written once per set of generic values
    its instances give, its generics constants: a unit named after the
    architecture and the values, which the instantiating code names; and
    once under its own name with the generics' defaults, for a top level
    (not at all when it needs a generic that has no default). Any other
    architecture is written once for all its instances."""

    def __init__(self, tree, packages, src):
        self.tree, self.packages, self.src = tree, packages, src
        self.plain = {}    # id of an architecture's design unit -> its units; None when it needs values
        self.names = {}    # (id, values) -> name of the architecture unit for those values
        self.units = []    # the units written for sets of values

    def generics(self, adu):
        arch = self.tree.field(adu, "library_unit")
        ent = self.tree.field(self.tree.field(arch, "entity_name"), "named_entity")
        return self.tree.chain(ent, "generic_chain")

    def needs_values(self, adu):
        key = adu.get("id")
        if key not in self.plain:
            # (None while it is tried: an instance of itself inside takes a
            # unit for its values.)
            self.plain[key] = None
            tr = Translator(self.tree, self.packages)
            try:
                res = tr.architecture(adu, self.src)
            except Refusal:
                if all(tr.string_generic_type(g) for g in self.generics(adu)):
                    raise
                return True
            self.plain[key] = [("work",) + res] + tr.extra_units
        return self.plain[key] is None

    def translation(self, adu, values, name):
        tr = Translator(self.tree, self.packages)
        tr.gvalues = {g.get("id"): v for g, v in zip(self.generics(adu), values) if v is not None}
        return [("work",) + tr.architecture(adu, self.src, variant=name)] + tr.extra_units

    def variant(self, adu, values):
        """The name of the architecture unit for the generic values (in the
        order of the entity's generics; None for a STRING generic, which
        its lookup gives)."""
        key = (adu.get("id"), values)
        if key not in self.names and values == self.defaults(adu)[0]:
            # The unit written under the architecture's own name.
            self.names[key] = self.tree.field(adu, "library_unit").get("identifier")
        if key not in self.names:
            arch = self.tree.field(adu, "library_unit").get("identifier")
            parts = ["%s%s" % (g.get("identifier"), str(v).replace("-", "m").replace(".", "p").replace("+", ""))
                     for g, v in zip(self.generics(adu), values) if v is not None]
            name = arch + "__" + "_".join(parts)
            if len(name) > 40 or any(isinstance(v, tuple) for v in values):
                name = "%s__g%d" % (arch, zlib.crc32(repr(values).encode()) % 1000000)
            self.names[key] = name
            try:
                self.units += self.translation(adu, values, name)
            except Refusal:
                del self.names[key]
                raise
        return self.names[key]

    def defaults(self, adu):
        """(the generics' default values, None where a generic has no
        static default or is a STRING; whether only STRINGs are None)."""
        tr = Translator(self.tree, self.packages)
        tr.u = Unit(self.tree, "")      # (descriptors of array types made here are not kept)
        values, complete = [], True
        for g in self.generics(adu):
            dv = self.tree.field(g, "default_value")
            v = None if dv is None or tr.string_generic_type(g) else tr.array_default(g, dv)
            complete = complete and (v is not None or tr.string_generic_type(g) is not None)
            values.append(v)
        return tuple(values), complete

    def units_of(self, adu):
        """The units of an architecture under its own name."""
        if not self.needs_values(adu):
            return self.plain[adu.get("id")]
        values, complete = self.defaults(adu)
        try:
            return self.translation(adu, values, None)
        except Refusal:
            if complete:
                raise
            return []


def package_version(node, name):
    try:
        text = open(node.get("file"), errors="replace").read()
    except OSError:
        text = node.get("file", "")
    return str(zlib.crc32((text + name).encode()) % 1000000)


def translate(tree, files, src_text):
    """The units of the files: (library, file name, lines) each, the
    packages first (those of std and ieee the design uses, then the files'
    own), in the order the tree has them, so a package's users follow it."""
    out = []
    root = tree.root
    wanted = {os.path.basename(f) for f in files}
    packages = Packages()
    system = {}
    for lib in root.findall("el"):
        lname = lib.get("identifier")
        if lname not in SYSTEM_PACKAGES:
            continue
        for df in tree.chain(lib, "design_file_chain"):
            for du in tree.chain(df, "first_design_unit"):
                lu = tree.field(du, "library_unit")
                # (A package GHDL did not load has no file.)
                if kind(lu) == "package_declaration" and lu.get("identifier") in SYSTEM_PACKAGES[lname] \
                        and lu.get("file") is not None:
                    system[(lname, lu.get("identifier"))] = (du, lu)

    bodies = {}    # id of a package declaration of the files -> its body

    def write(key, path):
        # The packages a package uses are written before it.
        if key not in system or key in packages.versions or key in path:
            return
        du, lu = system[key]
        for cl in tree.chain(du, "context_items"):
            n = tree.field(cl, "selected_name") if kind(cl) == "use_clause" else None
            names = []
            while n is not None and n.find("prefix") is not None:
                n = tree.field(n, "prefix")
                names.insert(0, n.get("identifier"))
            if len(names) >= 2:
                write(tuple(names[:2]), path + [key])
        out.extend(Translator(tree, packages).package(key[0], du, lu, package_version(lu, key[1]),
                                                      bodies.get(lu.get("id"))))
    for key in sorted(system):
        write(key, [])
    own, arches, configs = [], [], []
    for lib in root.findall("el"):
        for df in tree.chain(lib, "design_file_chain"):
            if os.path.basename(df.get("design_file_filename", "")) not in wanted:
                continue
            units = tree.chain(df, "first_design_unit")
            for du in units:
                lu = tree.field(du, "library_unit")
                for cl in tree.chain(du, "context_items"):
                    if kind(cl) == "library_clause":
                        if cl.get("identifier") not in ("std", "work", "ieee"):
                            refuse(cl, "the library " + cl.get("identifier"))
                    elif kind(cl) == "use_clause":
                        n = tree.field(cl, "selected_name")
                        names = []
                        while n is not None and n.find("prefix") is not None:
                            n = tree.field(n, "prefix")
                            names.insert(0, n.get("identifier"))
                        if not names or names[0] not in ("std", "work", "ieee"):
                            refuse(cl, "the library " + (names[0] if names else "?"))
                        if names[0] == "ieee" and names[1] not in ("std_logic_1164", "numeric_std", "numeric_bit",
                                                                    "math_real"):
                            refuse(cl, "the package ieee." + ".".join(names[1:]))
                k = kind(lu)
                if k == "entity_declaration":
                    continue
                if k == "package_body":
                    # Written as the body unit of its package; its deferred
                    # constants take their values from here.
                    for d in tree.chain(lu, "declaration_chain"):
                        if kind(d) in SIGNALS:
                            refuse(d, "signals in packages")
                        if kind(d) == "variable_declaration":
                            refuse(d, "shared variables in packages")
                        dd = tree.field(d, "deferred_declaration") if kind(d) == "constant_declaration" else None
                        if dd is not None:
                            tree.deferred[dd.get("id")] = d
                    pkg = tree.field(lu, "package")
                    if pkg is None:
                        pkg = tree.field(tree.field(lu, "package_name"), "named_entity") \
                            if lu.find("package_name") is not None else None
                    if pkg is None:
                        refuse(lu, "a package body whose package is not found")
                    bodies[pkg.get("id")] = lu
                    continue
                if k == "package_declaration":
                    system[("work", lu.get("identifier"))] = (du, lu)
                    own.append(("work", lu.get("identifier")))
                elif k == "architecture_body":
                    arches.append(du)
                elif k == "configuration_declaration":
                    configs.append(du)
                else:
                    refuse(lu, (k or "?").replace("_", " "))
    # The files' packages before the architectures that use them (the tree
    # holds the files last analysed first).
    for key in own:
        write(key, [])
    variants = packages.variants = Variants(tree, packages, src_text)
    for du in arches:
        out.extend(variants.units_of(du))
    for du in configs:
        cfg = tree.field(du, "library_unit")
        bc = tree.field(cfg, "block_configuration")
        arch = tree.field(tree.field(bc, "block_specification"), "named_entity") if bc is not None else None
        adu = tree.field(arch, "parent") if arch is not None else None
        if adu is None or kind(adu) != "design_unit":
            refuse(cfg, "a configuration whose architecture is not found")
        tr = Translator(tree, packages)
        if variants.needs_values(adu):
            # A top-level configuration: the architecture with its
            # generics' defaults.
            tr.gvalues = {g.get("id"): v for g, v in zip(variants.generics(adu), variants.defaults(adu)[0])
                          if v is not None}
        out.append(("work",) + tr.configuration(du, adu, src_text))
        out.extend(tr.extra_units)
    return out + variants.units


def main(argv):
    psmasm = lib = keep = None
    libs = {}
    std = "93c"
    files = []
    i = 0
    while i < len(argv):
        a = argv[i]
        if a == "--psmasm":
            psmasm = os.path.abspath(argv[i + 1])
            i += 1
        elif a == "--lib":
            lib = argv[i + 1]
            i += 1
        elif a in ("--lib-std", "--lib-ieee"):
            libs[a[len("--lib-"):]] = argv[i + 1]
            i += 1
        elif a == "--keep":
            keep = argv[i + 1]
            i += 1
        elif a.startswith("--std="):
            std = a[len("--std="):]
        else:
            files.append(a)
        i += 1
    if not files or not lib or not psmasm:
        sys.stderr.write("usage: vhdl_kit.py --psmasm PSMASM --lib DIR [--lib-std DIR] [--lib-ieee DIR] [--keep DIR]"
                         " [--std=93c|08] FILE.vhd...\n")
        return 2
    work = tempfile.mkdtemp(prefix="vhdl_kit.")
    try:
        p = subprocess.run(["ghdl", "--file-to-xml", "--std=" + std, "--workdir=" + work] + files,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # GHDL reports a source error on standard error and writes no tree
        # (its exit status stays 0).
        if p.returncode != 0 or not p.stdout.strip():
            err = p.stderr.decode(errors="replace")
            sys.stderr.write(err if err.endswith("\n") or not err else err + "\n")
            return 1
        src = "".join(open(f, errors="replace").read() for f in files)
        global SUBPROGRAM_SCOPES
        try:
            try:
                units = translate(Tree(ET.fromstring(p.stdout)), files, src)
            except Refusal as r:
                if r.construct != LABELS_REFUSED:
                    raise
                # The scopes of subprograms cost labels of their own.
                SUBPROGRAM_SCOPES = False
                units = translate(Tree(ET.fromstring(p.stdout)), files, src)
        except Refusal as r:
            n = r.node
            where = "%s:%d" % (n.get("file"), line(n)) if n is not None else files[0] + ":0"
            sys.stderr.write("%s: not supported by the test kit: %s\n" % (where, r.construct))
            return 1
        sdir = keep or os.path.join(work, "units")
        os.makedirs(sdir, exist_ok=True)
        # The libraries std and ieee default to folders beside work.
        dirs = {"work": lib}
        for name in ("std", "ieee"):
            dirs[name] = libs.get(name) or os.path.join(os.path.dirname(os.path.abspath(lib)), name)
        # Each library written is assembled into a copy that replaces it
        # only when every unit of every library went in.
        stages = {}
        for lname, name, lines in units:
            if lname not in stages:
                stages[lname] = os.path.join(work, "lib." + lname)
                if os.path.isdir(dirs[lname]):
                    shutil.copytree(dirs[lname], stages[lname])
            path = os.path.join(sdir, name)
            with open(path, "w") as f:
                f.write("\n".join(lines) + "\n")
            a = subprocess.run([psmasm, "--lib", stages[lname], path], stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
            if a.returncode != 0:
                sys.stderr.write(a.stdout.decode(errors="replace"))
                sys.stderr.write("%s: the unit written from it does not assemble\n" % files[0])
                return 1
        if "work" not in stages:
            stages["work"] = os.path.join(work, "lib.work")
            if os.path.isdir(lib):
                shutil.copytree(lib, stages["work"])
            else:
                os.makedirs(stages["work"])
        for lname, stage in stages.items():
            if os.path.isdir(dirs[lname]):
                shutil.rmtree(dirs[lname])
            os.makedirs(os.path.dirname(os.path.abspath(dirs[lname])), exist_ok=True)
            shutil.move(stage, dirs[lname])
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
