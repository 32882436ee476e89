#!/usr/bin/env python3
"""One text form for the std_logic and bit values of a VCD file, so that
the kernel's VCD of a design and GHDL's VCD of its twin can be compared
line by line.

  vcd_form.py ghdl FILE.vcd [SKIP]   GHDL's --vcd output: std_logic letters
                                     through the default map "xx01zx01x";
                                     integer variables and the names SKIP
                                     lists (one a line: booleans and other
                                     enumerations GHDL writes as reg) left out
  vcd_form.py tarok FILE.vcd         the kernel's file, whose text rules are
                                     checked too (a whole header, one time
                                     marker per step, times ascending, every
                                     value record naming a declared code)

The form has one line "PATH TIME VALUE" per element and time step at
which its value changed, paths in sorted order: scopes, the name and the
bit index as "name[i]", joined by "/"; TIME in femtoseconds.
"""
import re
import sys

MAP = dict(zip("UX01ZWLH-", "xx01zx01x"))
UNIT = {"fs": 1, "ps": 10**3, "ns": 10**6, "us": 10**9, "ms": 10**12, "s": 10**15}


def fail(text):
    print("vcd_form: " + text, file=sys.stderr)
    sys.exit(1)


def tokens(path):
    with open(path, encoding="latin-1") as f:
        for line in f:
            for w in line.split():
                yield w


def read(path, ghdl, skip):
    words = list(tokens(path))
    i = 0
    scopes = []
    codes = {}          # code -> list of (path, width, left, right)
    scale = 1
    header_done = False
    events = []
    time = None
    markers = []

    def until_end(j):
        k = j
        while words[k] != "$end":
            k += 1
        return k

    while i < len(words):
        w = words[i]
        if w == "$scope":
            name = words[i + 2]
            if not ghdl:
                # The kernel names a generate's instance "label__N"
                # where GHDL writes "label(N)".
                name = re.sub(r"__(-?\d+)$", r"(\1)", name)
            scopes.append(name)
            i = until_end(i) + 1
        elif w == "$upscope":
            scopes.pop()
            i = until_end(i) + 1
        elif w == "$timescale":
            k = until_end(i)
            text = "".join(words[i + 1:k])
            m = re.fullmatch(r"(1|10|100)(fs|ps|ns|us|ms|s)", text)
            if not m:
                fail("bad timescale " + text)
            scale = int(m.group(1)) * UNIT[m.group(2)]
            i = k + 1
        elif w == "$var":
            k = until_end(i)
            kind, width, code, name = words[i + 1:i + 5]
            rest = words[i + 5:k]
            width = int(width)
            left = right = None
            m = re.fullmatch(r"(.*)\[(-?\d+)(?::(-?\d+))?\]", name)
            if m:
                name = m.group(1)
                left = int(m.group(2))
                right = int(m.group(3)) if m.group(3) is not None else left
            elif rest:
                m = re.fullmatch(r"\[(-?\d+)(?::(-?\d+))?\]", rest[0])
                if not m:
                    fail("bad $var " + " ".join(words[i:k + 1]))
                left = int(m.group(1))
                right = int(m.group(2)) if m.group(2) is not None else left
            full = "/".join(scopes + [name])
            keep = kind != "integer" and full not in skip and "/".join(scopes[1:] + [name]) not in skip
            if not ghdl and width != 1:
                fail("the kernel dumps elements of width 1: " + " ".join(words[i:k + 1]))
            if keep:
                codes.setdefault(code, []).append((full, width, left, right))
            elif not ghdl:
                fail("unexpected variable " + full)
            i = k + 1
        elif w == "$enddefinitions":
            header_done = True
            i = until_end(i) + 1
        elif w in ("$date", "$version", "$comment"):
            i = until_end(i) + 1
        elif w in ("$dumpvars", "$end", "$dumpall", "$dumpon"):
            i += 1
        elif w == "$dumpoff":
            fail("$dumpoff in a plain run")
        elif w.startswith("#"):
            if not header_done:
                fail("a time marker before $enddefinitions")
            time = int(w[1:]) * scale
            if markers and time <= markers[-1]:
                fail("time marker #%s does not advance" % w[1:])
            markers.append(time)
            i += 1
        else:
            if time is None:
                fail("a value before the first time marker: " + w)
            if w[0] in "bB":
                value, code = w[1:], words[i + 1]
                i += 2
            elif w[0] in "rR":
                i += 2
                continue
            else:
                value, code = w[0], w[1:]
                i += 1
            if code not in codes:
                if ghdl:
                    continue
                fail("a value of undeclared code " + code)
            for full, width, left, right in codes[code]:
                bits = value
                if len(bits) < width:
                    pad = "0" if bits[0] == "1" else bits[0]
                    bits = pad * (width - len(bits)) + bits
                if ghdl:
                    bits = "".join(MAP.get(c, c) for c in bits)
                if left is None:
                    events.append((full, time, bits))
                    continue
                step = -1 if left > right else 1
                for n, c in enumerate(bits):
                    events.append(("%s[%d]" % (full, left + step * n), time, c))
    if not ghdl and not header_done:
        fail("the header has no $enddefinitions")
    return events


def form(events):
    last = {}
    for name, time, value in events:
        last.setdefault(name, {})[time] = value
    lines = []
    for name in sorted(last):
        prev = None
        for time in sorted(last[name]):
            v = last[name][time]
            if v != prev:
                lines.append("%s %d %s" % (name, time, v))
            prev = v
    return lines


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("ghdl", "tarok"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    skip = set()
    if len(sys.argv) > 3:
        for ln in open(sys.argv[3]):
            if ln.strip() and not ln.startswith("#"):
                skip.add(ln.strip())
    for line in form(read(sys.argv[2], sys.argv[1] == "ghdl", skip)):
        print(line)


main()
