#!/usr/bin/env python3
"""One text form for a waveform log's values and a VCD's, so that the two
can be compared line by line.

  wlf_vcd.py vcd FILE.vcd [MIRRORS]   the form of GHDL's --vcd output
  wlf_vcd.py --verilog vcd ...        Icarus Verilog's: integers as their
                                      32 bits, as the log keeps them
  wlf_vcd.py wlf DUMP [MIRRORS]       the form of wlfcheckdump's output
  wlf_vcd.py within GOLD FORM         a log that kept only its newest
                                      segments: from the log's first time
                                      on, FORM holds GOLD's values
  wlf_vcd.py tessaly GOLD TEXT        the log-to-text converter's output
                                      TEXT holds GOLD's values (reals as
                                      the converter prints them, "%g")

The form has one line "NAME TIME VALUE" per name and time step at which
the name's value changed, names in sorted order, times ascending: a time
step keeps its last value (as a VCD does) and a step that leaves the value
as it was is left out. Names are paths with array elements as "(i)" and
record fields as ".f". Values: enumeration literals as their letter
(std_logic, bit) or name, booleans as 0 and 1, integers in decimal, reals
as Python's shortest repr.

MIRRORS names objects the VCD leaves out by a signal of the twin that
shows them, one a line: "WLFNAME VCDNAME [LITERAL ...]". In the VCD's form
the values of VCDNAME are copied under WLFNAME, an integer taken as the
position among the literals when they are given. A line "- VCDNAME" leaves
out the twin's own VCDNAME and every name below it ("VCDNAME/..."): the
mirrors themselves, and objects of the twin the design does not have.
"""
import bisect
import re
import sys


def collapse(events):
    """events: (name, time, value) in file order -> the form's lines."""
    last = {}
    for name, time, value in events:
        last.setdefault(name, {})[time] = value   # the last value of a step
    lines = []
    for name in sorted(last):
        prev = None
        for time in sorted(last[name]):
            v = last[name][time]
            if v != prev:
                lines.append("%s %d %s" % (name, time, v))
            prev = v
    return lines


def read_mirrors(path):
    out = []
    if path:
        for ln in open(path):
            w = ln.split()
            if w and not w[0].startswith("#"):
                out.append((w[0], w[1], w[2:]))
    return out


def real_text(text):
    return repr(float(text))


def vcd_form(path, mirrors):
    ids = {}      # id -> list of (name, kind, indexes)
    scope = []
    events = []
    time = 0
    defs = True
    tokens = open(path).read().split()
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if defs:
            if t == "$scope":
                scope.append(tokens[i + 2])
                i += 4
                continue
            if t == "$upscope":
                scope.pop()
                i += 2
                continue
            if t == "$var":
                kind, width, ident, ref = tokens[i + 1], int(tokens[i + 2]), tokens[i + 3], tokens[i + 4]
                # An extended identifier keeps its spaces ("\odd Name\").
                k = i + 4
                while ref.startswith("\\") and (len(ref) < 2 or not ref.endswith("\\")) and tokens[k + 1] != "$end":
                    k += 1
                    ref += " " + tokens[k]
                m = re.match(r"^(.*)\[(-?\d+):(-?\d+)\]$", ref)
                if m and kind == "reg":
                    a, b = int(m.group(2)), int(m.group(3))
                    step = 1 if b >= a else -1
                    idx = list(range(a, b + step, step))
                    name = m.group(1)
                else:
                    idx, name = None, ref
                # A Verilog vector ("cnt [3:0]", the range a word of its
                # own) is one value of its whole width.
                whole = idx is None and re.match(r"^\[-?\d+:-?\d+\]$", tokens[k + 1]) is not None
                ids.setdefault(ident, []).append(("/" + "/".join(scope + [name]), kind, width, "whole" if whole else idx))
                j = i
                while tokens[j] != "$end":
                    j += 1
                i = j + 1
                continue
            if t == "$enddefinitions":
                defs = False
            if t.startswith("$"):
                j = i + 1
                while tokens[j] != "$end":
                    j += 1
                i = j + 1
                continue
            i += 1
            continue
        if t.startswith("#"):
            time = int(t[1:])
            i += 1
            continue
        if t.startswith("$"):
            i += 1   # $dumpvars, $end and the like
            continue
        if t[0] in "bBrR":
            value, ident = t[1:], tokens[i + 1]
            i += 2
        else:
            value, ident = t[0], t[1:]
            i += 1
        for name, kind, width, idx in ids.get(ident, []):
            if kind == "real":
                events.append((name, time, real_text(value)))
            elif kind == "integer" and VERILOG:
                # The log keeps a Verilog integer as a 32-bit register.
                pad = value[0] if value[0] in "xXzZ" else "0"
                events.append((name, time, value.rjust(width, pad).upper()))
            elif kind == "integer":
                bits = value.rjust(width, "0")
                n = int(bits, 2)
                if bits[0] == "1" and len(bits) == width:
                    n -= 1 << width
                events.append((name, time, str(n)))
            elif idx is None:
                events.append((name, time, value.upper()))
            elif idx == "whole":
                pad = value[0] if value[0] in "xXzZ" else "0"
                events.append((name, time, value.rjust(width, pad).upper()))
            else:
                pad = value[0] if value[0] in "xXzZ" else "0"
                value = value.rjust(len(idx), pad)
                for k, c in zip(idx, value):
                    events.append(("%s(%d)" % (name, k), time, c.upper()))
    for wlf_name, vcd_name, literals in mirrors:
        if wlf_name == "-":
            continue
        for name, t, v in [e for e in events if e[0] == vcd_name]:
            events.append((wlf_name, t, literals[int(v)] if literals else v))
    for vcd_name in [m[1] for m in mirrors if m[0] == "-"]:
        events = [e for e in events if e[0] != vcd_name and not e[0].startswith(vcd_name + "/")]
    return collapse(events)


def wlf_form(path):
    events = []
    in_changes = False
    for ln in open(path):
        ln = ln.rstrip("\n")
        if ln == "# changes":
            in_changes = True
            continue
        if not in_changes:
            continue
        # A name may hold spaces (an extended identifier).
        name, time, _delta, value = re.match(r"^(.*?) (\d+) (\d+) (.*)$", ln).groups()
        if value == "-nolog-":
            continue
        low = value.lower()
        if low in ("false", "true"):
            value = "0" if low == "false" else "1"
        elif re.match(r"^[-+]?(\d+\.\d*([eE][-+]?\d+)?|\d+[eE][-+]?\d+|inf|nan)$", value):
            value = real_text(value)
        events.append((name, int(time), value))
    return collapse(events)


def tessaly_form(path):
    """The converter's text -> the form's lines, and the names of reals."""
    from decimal import Decimal
    names, reals, verilog, nets, events = {}, set(), set(), set(), []
    time, resolution = 0, 0
    for ln in open(path):
        w = ln.rstrip("\n").split(" ")
        if ln.startswith("# Resolution = "):
            resolution = int(w[3])
        elif w[0] == "D":
            # "D NAME ID [INITIAL] TYPE"; a name may hold spaces.
            m = re.match(r"^D (.*) (\d+) (\[.*\]) (\S+)$", ln.rstrip("\n"))
            name, ident = (m.group(1), m.group(2)) if m else (w[1], w[2])
            names[ident] = name
            if w[-1] == "real":
                reals.add(name)
            if w[-1] in ("reg", "net", "reg_signed"):
                verilog.add(name)
            if w[-1] == "net":
                nets.add(name)
        elif w[0] == "T":
            # Nanoseconds with decimals -> ticks of the log's resolution.
            time = int(Decimal(w[1]) * Decimal(10) ** (6 - resolution))
        elif w[0] == "S":
            value = " ".join(w[2:])
            if value.startswith("['") and value.endswith("']"):
                value = value[2:-2]
            name = names[w[1]]
            low = value.lower()
            if low in ("false", "true"):
                value = "0" if low == "false" else "1"
            elif name in reals:
                value = real_text(value)
            elif name in verilog:
                value = value.upper()   # the VCD's form writes x and z as X and Z
                # A one-bit net's strength text (ST1, PU0, HIZ, 65X): the
                # VCD holds only its value.
                if name in nets and len(value) == 3 and value[2] in "01XZ":
                    value = value[2]
            events.append((name, time, value))
    return collapse(events), reals, set(names.values())


def tessaly(gold_path, text_path):
    """The converter lists the signals of its walk: those of the gold."""
    lines, reals, listed = tessaly_form(text_path)
    if not listed:
        sys.stderr.write("tessaly lists no signal\n")
        return 1
    want = []
    for ln in open(gold_path):
        name, time, value = ln.rstrip("\n").rsplit(" ", 2)
        if name not in listed:
            continue
        if name in reals:
            value = real_text("%g" % float(value))
        want.append((name, time, value))
    # A real whose shown digits did not change is one line in the text.
    got = [tuple(ln.rsplit(" ", 2)) for ln in lines]
    want = [tuple(x.rsplit(" ", 2)) for x in collapse([(n, int(t), v) for n, t, v in want])]
    if got == want:
        return 0
    import difflib
    for d in difflib.unified_diff(["%s %s %s" % w for w in want], ["%s %s %s" % g for g in got],
                                  "gold", "tessaly", lineterm="", n=1):
        sys.stderr.write(d + "\n")
    return 1


def read_form(path):
    out = {}
    for ln in open(path):
        name, time, value = ln.rstrip("\n").rsplit(" ", 2)
        out.setdefault(name, []).append((int(time), value))
    return out


def value_at(lines, time):
    k = bisect.bisect_right(lines, (time, "\uffff")) - 1
    return lines[k][1] if k >= 0 else None


def within(gold_path, form_path):
    """Every line of the log's form holds the gold's value at its time, and
    every change of the gold behind the log's first time is in the form."""
    gold, form = read_form(gold_path), read_form(form_path)
    if set(gold) != set(form):
        sys.stderr.write("names differ: %s\n" % sorted(set(gold) ^ set(form)))
        return 1
    start = min(lines[0][0] for lines in form.values())
    bad = 0
    for name in sorted(gold):
        for t, v in form[name]:
            if value_at(gold[name], t) != v:
                sys.stderr.write("%s at %d: log %s, gold %s\n" % (name, t, v, value_at(gold[name], t)))
                bad += 1
        kept = set(form[name])
        for t, v in gold[name]:
            if t > start and (t, v) not in kept:
                sys.stderr.write("%s at %d: gold %s not in the log\n" % (name, t, v))
                bad += 1
        if bad > 20:
            break
    return 1 if bad else 0


VERILOG = False


def main():
    global VERILOG
    if len(sys.argv) > 1 and sys.argv[1] == "--verilog":
        VERILOG = True
        del sys.argv[1]
    if len(sys.argv) == 4 and sys.argv[1] == "within":
        return within(sys.argv[2], sys.argv[3])
    if len(sys.argv) == 4 and sys.argv[1] == "tessaly":
        return tessaly(sys.argv[2], sys.argv[3])
    if len(sys.argv) < 3 or sys.argv[1] not in ("vcd", "wlf"):
        sys.stderr.write(__doc__)
        return 2
    mirrors = read_mirrors(sys.argv[3] if len(sys.argv) > 3 else None)
    lines = vcd_form(sys.argv[2], mirrors) if sys.argv[1] == "vcd" else wlf_form(sys.argv[2])
    sys.stdout.write("".join(l + "\n" for l in lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
