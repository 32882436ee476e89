#!/usr/bin/env python3
"""The types of a kernel-written log (wlfdump --types) against GHDL's run
time information of the design's twin (the design run with --dump-rti):
for every object of the log that GHDL's dump has under the same path, the
enumeration literals, the record fields in order with their types, the
index ranges of arrays and the ranges of scalar subtypes must be GHDL's.

Both sides are read into one form: Enum(literals), Scalar(L dir R),
Integer, Real, Physical, Array(L dir R) of T (one level per dimension),
Record{field: T; ...}. The log format keeps no range for reals and
physical types and shares one record for integer and scalar ranges, so a
scalar of GHDL's is an Integer or a Scalar of the same range in the log.

usage: rti_types.py RTI_DUMP TYPES TOP"""
import re
import sys

# "  ghdl_rtik_KIND[, D=N][, sloc=L:C]: REST" (";" before an object).
HEAD = re.compile(r"^( *)ghdl_rtik_(\w+)(?:, D=\d+)?(?:, sloc=\d+:\d+)?[:;] (.*)$")


class Unknown(Exception):
    pass


def split_top(text, sep=","):
    """TEXT split at SEP outside parentheses and quotes."""
    parts, depth, cur, quote = [], 0, "", False
    i = 0
    while i < len(text):
        c = text[i]
        if c == "'" and i + 2 < len(text) and text[i + 2] == "'" and not quote:
            cur += text[i:i + 3]
            i += 3
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        if c == sep and depth == 0:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += c
        i += 1
    parts.append(cur.strip())
    return parts


def bound(text, literals=None):
    text = text.strip()
    if literals is not None:
        if text.lower() in literals:
            return literals.index(text.lower())
        if text in literals:
            return literals.index(text)
    return int(text)


class Dump:
    """GHDL's declarations: named types, and objects by path."""

    def __init__(self, path, top):
        self.scopes = [{}]
        self.objects = {}
        lines = [line.rstrip("\n") for line in open(path, encoding="latin-1")]
        self.lines = lines
        # The stack of (indent, kind, name) of the enclosing declarations.
        stack = []
        pending_record = None
        for n, line in enumerate(lines):
            m = HEAD.match(line)
            if not m:
                continue
            depth, kind, rest = len(m.group(1)), m.group(2), m.group(3)
            while stack and stack[-1][0] >= depth:
                popped = stack.pop()
                if popped[1] == "scope":
                    self.scopes.pop()
            if pending_record is not None and not (kind == "element" and depth > pending_record[0]):
                pending_record = None
            if kind == "element" and pending_record is not None:
                name, expr = rest.split(":", 1)
                pending_record[1].append((name.strip().lower(), expr.strip()))
                continue
            if kind in ("package", "package_body"):
                # A package's types are seen everywhere.
                stack.append((depth, "package", None))
                continue
            if kind in ("architecture", "entity"):
                # The top architecture at the left margin names the top
                # region; an instance's architecture and the entities add
                # declarations only.
                label = top.lower() if kind == "architecture" and depth == 0 else None
                stack.append((depth, "scope", label))
                self.scopes.append({})
                continue
            if kind == "for_generate":
                # Its bodies are the regions, named LABEL__VALUE by their
                # iterator's value (the line after the body's).
                stack.append((depth, "scope", None, rest.strip().lower()))
                self.scopes.append({})
                continue
            if kind == "generate_body":
                outer = stack[-1] if stack and len(stack[-1]) > 3 else None
                stack.append((depth, "scope", None, outer[3] if outer else None))
                self.scopes.append({})
                continue
            if kind == "iterator" and stack and len(stack[-1]) > 3 and stack[-1][3]:
                value = rest.split(" := ")[-1].strip()
                stack[-1] = (stack[-1][0], "scope", f"{stack[-1][3]}__{value}")
                continue
            if kind in ("instance", "process", "block", "if_generate", "case_generate"):
                label = rest.split(":")[-1].strip().lower()
                stack.append((depth, "scope", label))
                self.scopes.append({})
                continue
            if kind.startswith("type_") or kind.startswith("subtype_"):
                name, _, defn = rest.partition(" is ")
                name = name.strip().lower()
                if kind == "type_record" or (kind == "subtype_record" and defn.strip() == "record"):
                    fields = []
                    pending_record = (depth, fields)
                    self.scopes[-1][name] = ("record", fields)
                    continue
                physical = n + 1 < len(lines) and "ghdl_rtik_unit" in lines[n + 1]
                self.scopes[-1][name] = (kind, defn.strip(), physical)
                continue
            if kind in ("signal", "port", "variable", "guard"):
                name, expr = rest.split(":", 1)
                expr = expr.split(" := ")[0].strip()
                where = "/" + "/".join(s[2] for s in stack if s[2])
                self.objects[(where + "/" + name.strip()).lower()] = (expr, [dict(s) for s in self.scopes])

    def lookup(self, name, scopes):
        for s in reversed(scopes):
            if name in s:
                return s[name]
        raise Unknown(f"type {name} not declared in the dump")

    def form(self, expr, scopes):
        """The normalised form of a type expression (a subtype indication)."""
        expr = expr.strip()
        m = re.match(r"^([\w#]+)\s+range\s+(.+?)\s+(to|downto)\s+(.+)$", expr)
        if m:
            base = self.named(m.group(1), scopes)
            return self.ranged(base, m.group(2), m.group(3), m.group(4))
        m = re.match(r"^([\w#]+)\s*\((.*)\)$", expr)
        if m:
            base = self.lookup(m.group(1).lower(), scopes)
            return self.constrain(base, split_top(m.group(2)), scopes)
        return self.named(expr, scopes)

    def named(self, name, scopes):
        if name.startswith("ghdl_rtik_#"):
            raise Unknown(f"an anonymous type ({name})")
        d = self.lookup(name.lower(), scopes)
        if d[0] == "record":
            return ("Record", [(f, self.form(t, scopes)) for f, t in d[1]])
        kind, defn, physical = d
        if kind in ("type_e8", "type_e32", "type_b1"):
            lits = split_top(defn[1:-1])
            return ("Enum", [lit.lower() if not lit.startswith("'") else lit for lit in lits])
        if kind == "subtype_scalar":
            m = re.match(r"^(.+?)\s+(to|downto)\s+(.+)$", defn)
            if re.match(r"^[\w#]+(\s+range\b|$)", defn) and not re.match(r"^-?\d", defn):
                # A subtype of another type, with or without a range.
                return self.form(defn, scopes)
            if physical:
                return ("Physical",)
            if re.search(r"[.e]", m.group(1) + m.group(3)):
                return ("Real",)
            return ("Scalar", int(m.group(1)), m.group(2), int(m.group(3)))
        if kind == "subtype_array":
            m = re.match(r"^([\w#]+)\s*\((.*)\)\s+of\s+.+$", defn)
            if not m:
                raise Unknown(f"array subtype {defn}")
            inner = self.lookup(m.group(1).lower(), scopes)
            if inner[0] == "subtype_array" and m.group(1).lower() == name.lower():
                # "mat is mat (0 to 1, 3 downto 0) of bit": the element type
                # follows the last "of".
                elem = defn.rsplit(" of ", 1)[1]
                return self.dims(split_top(m.group(2)), self.form(elem, scopes), scopes, None)
            return self.constrain(inner, split_top(m.group(2)), scopes)
        if kind == "type_array":
            raise Unknown(f"an unconstrained array {name}")
        raise Unknown(f"a type of kind {kind}")

    def ranged(self, base, left, direction, right):
        if base[0] == "Enum":
            return base
        if base[0] in ("Real", "Physical"):
            return base
        return ("Scalar", int(left), direction, int(right))

    def constrain(self, base, ranges, scopes):
        kind, defn = base[0], base[1]
        if kind == "subtype_array":
            defn = defn.rsplit(" of ", 1)
            elem = defn[1]
        elif kind == "type_array":
            elem = defn.rsplit(" of ", 1)[1]
        else:
            raise Unknown(f"an index constraint on {kind}")
        m = re.match(r"^array\s*\((.*)\)\s+of", base[1])
        indexes = split_top(m.group(1)) if m else [None] * len(ranges)
        return self.dims(ranges, self.form(elem, scopes), scopes, indexes)

    def dims(self, ranges, elem, scopes, indexes):
        out = elem
        for k in reversed(range(len(ranges))):
            m = re.match(r"^(.+?)\s+(to|downto)\s+(.+)$", ranges[k])
            if not m:
                raise Unknown(f"an index range {ranges[k]}")
            lits = None
            if indexes and indexes[k]:
                it = indexes[k].split(" range ")[0].strip()
                try:
                    b = self.named(it, scopes)
                    lits = b[1] if b[0] == "Enum" else None
                except Unknown:
                    lits = None
            out = ("Array", bound(m.group(1), lits), m.group(2), bound(m.group(3), lits), out)
        return out


def read_log(path):
    """(path, kind) -> the description lines of wlfdump --types."""
    objects, cur = {}, None
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("  "):
            objects[cur].append(line[2:])
        else:
            name, _, kind = line.rpartition(" ")
            cur = (name, kind)
            objects[cur] = []
    return objects


def parse_described(lines):
    """The form of a type description of the log library."""
    pos = [0]

    def level(line):
        return (len(line) - len(line.lstrip(" "))) // 2

    def one():
        line = lines[pos[0]]
        depth = level(line)
        text = line.strip()
        pos[0] += 1
        m = re.match(r"^Array\((-?\d+) (to|downto) (-?\d+)\) of$", text)
        if m:
            return ("Array", int(m.group(1)), m.group(2), int(m.group(3)), one())
        if text == "Record":
            fields = []
            while pos[0] < len(lines) and level(lines[pos[0]]) == depth and lines[pos[0]].strip().startswith("field "):
                name = lines[pos[0]].strip()[6:-3]
                pos[0] += 1
                fields.append((name.lower(), one()))
            return ("Record", fields)
        if text.startswith("Enum: ("):
            body = text[7:]
            # A long list goes on over indented lines.
            while not body.endswith(")") and pos[0] < len(lines):
                body += lines[pos[0]].strip()
                pos[0] += 1
            return ("Enum", [lit if lit.startswith("'") else lit.lower() for lit in split_top(body[:-1])])
        m = re.match(r"^Scalar \((-?\d+) (to|downto) (-?\d+)\)$", text)
        if m:
            return ("Scalar", int(m.group(1)), m.group(2), int(m.group(3)))
        return {"Integer": ("Integer",), "Real type": ("Real",), "Physical type": ("Physical",)}.get(text, ("?", text))

    return one()


def same(ghdl, log):
    if ghdl[0] == "Scalar" and log[0] == "Integer":
        # The log's integers keep no range of their own.
        return ghdl[1:] == (-2147483648, "to", 2147483647)
    if ghdl[0] != log[0]:
        return False
    if ghdl[0] == "Array":
        return ghdl[1:4] == log[1:4] and same(ghdl[4], log[4])
    if ghdl[0] == "Record":
        return [f for f, _ in ghdl[1]] == [f for f, _ in log[1]] and all(
            same(a, b) for (_, a), (_, b) in zip(ghdl[1], log[1]))
    return ghdl == log


def text_of(form):
    k = form[0]
    if k == "Array":
        return f"Array({form[1]} {form[2]} {form[3]}) of {text_of(form[4])}"
    if k == "Record":
        return "Record{" + "; ".join(f"{f}: {text_of(t)}" for f, t in form[1]) + "}"
    if k == "Enum":
        return "Enum(" + ",".join(form[1]) + ")"
    if k == "Scalar":
        return f"Scalar({form[1]} {form[2]} {form[3]})"
    return k if k != "?" else f"? {form[1]}"


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    dump = Dump(sys.argv[1], sys.argv[3])
    log = read_log(sys.argv[2])
    bad, checked, unchecked = [], 0, []
    kinds = {"Enum": 0, "Record": 0, "Array": 0, "Scalar": 0}
    for (path, kind), lines in sorted(log.items()):
        entry = dump.objects.get(path.lower())
        if entry is None:
            unchecked.append(f"{path} ({kind}): not in GHDL's dump")
            continue
        try:
            ghdl = dump.form(entry[0], entry[1])
        except Unknown as e:
            unchecked.append(f"{path}: GHDL's type {entry[0]!r} not read ({e})")
            continue
        ours = parse_described(lines)
        checked += 1

        def count(f):
            if f[0] in kinds:
                kinds[f[0]] += 1
            if f[0] == "Array":
                count(f[4])
            if f[0] == "Record":
                for _, t in f[1]:
                    count(t)
        count(ghdl)
        if not same(ghdl, ours):
            bad.append(f"{path}: GHDL {text_of(ghdl)}, the log {text_of(ours)}")
    for u in unchecked:
        print("unchecked: " + u)
    for b in bad:
        print(b)
    print(f"{checked} objects of the log checked against GHDL's dump ({kinds['Enum']} enumerations, "
          f"{kinds['Record']} records, {kinds['Array']} array ranges, {kinds['Scalar']} scalar ranges), "
          f"{len(unchecked)} unchecked, {len(bad)} differences")
    return 1 if bad or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
