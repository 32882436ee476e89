#!/usr/bin/env python3
"""The answers of a design's questions from GHDL's VCD of its twin.

  expr_vcd.py FILE.vcd QUESTIONS [STROBES]

QUESTIONS holds lines "EXPRESSION | NAME" (the bar between blanks): question N (from 1) is answered
by the twin's signal NAME of the top region, which computes the
expression's value with numeric_std; or "EXPRESSION | py: PYTHON": the
answer is the Python expression over the top region's signals (each the
text of its value: a letter, a name or decimal digits) at every time step
at which any of them changes (and4, or4, xor4, not4 and add4 compute
four-state bit strings as Verilog does). The output has one line "qN TIME VALUE" per
question and time step at which the value changed (times in the VCD's
unit, fs): vectors as their elements' letters leftmost first, integers in
decimal, std_logic as its letter, booleans as 0 and 1. STROBES is the
twin's output of $strobe lines "TIME NAME=VALUE ..." (Icarus Verilog's %v
of nets: their strengths, which a VCD lacks): strength(NAME) is the value
the first such line at or after the time step shows (the twin strobes
after its changes settle).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wlf_vcd  # noqa: E402


# Four-state operators on the VCD's bit strings (0 1 X Z, leftmost first),
# as Verilog defines them, for the Python answers.
def _bits(a, b):
    n = max(len(a), len(b))
    return a.rjust(n, "0"), b.rjust(n, "0")


def and4(a, b):
    a, b = _bits(a, b)
    return "".join("0" if "0" in (x, y) else "1" if x == y == "1" else "X" for x, y in zip(a, b))


def or4(a, b):
    a, b = _bits(a, b)
    return "".join("1" if "1" in (x, y) else "0" if x == y == "0" else "X" for x, y in zip(a, b))


def xor4(a, b):
    a, b = _bits(a, b)
    return "".join(str(int(x) ^ int(y)) if x in "01" and y in "01" else "X" for x, y in zip(a, b))


def not4(a):
    return "".join({"0": "1", "1": "0"}.get(x, "X") for x in a)


def add4(a, b):
    """Unsigned sum at the wider width; any X or Z makes every bit X."""
    a, b = _bits(a, b)
    if any(c not in "01" for c in a + b):
        return "X" * len(a)
    return format((int(a, 2) + int(b, 2)) % (1 << len(a)), "0%db" % len(a))


HELPERS = {"and4": and4, "or4": or4, "xor4": xor4, "not4": not4, "add4": add4}


def read_strobes(path):
    """[(time, {name: value})] of the lines that begin with a time."""
    out = []
    for ln in open(path):
        words = ln.split()
        if len(words) < 2 or not words[0].isdigit():
            continue
        out.append((int(words[0]), dict(w.split("=", 1) for w in words[1:] if "=" in w)))
    return out


def strobe_value(strobes, name, time):
    for t, values in strobes:
        if t >= time and name in values:
            return values[name]
    raise KeyError("no strobe of %s at or after %d" % (name, time))


def main():
    vcd, questions = sys.argv[1], sys.argv[2]
    strobes = read_strobes(sys.argv[3]) if len(sys.argv) > 3 else []
    lines = wlf_vcd.vcd_form(vcd, [])
    changes = {}   # name -> [(time, value)]
    for ln in lines:
        name, time, value = ln.split()
        changes.setdefault(name, []).append((int(time), value))
    top = os.path.commonprefix(list(changes)).rsplit("/", 1)[0]
    number = 0
    out = []
    for ln in open(questions):
        ln = ln.strip()
        if not ln or ln.startswith("#"):
            continue
        number += 1
        answer = ln.split(" | ", 1)[1].strip()
        if answer.startswith("py:"):
            code = compile(answer[3:].strip(), "question %d" % number, "eval")
            names = {n[len(top) + 1:]: n for n in changes if "/" not in n[len(top) + 1:]}
            times = sorted({t for n in names.values() for t, _ in changes[n]})
            series = []
            for t in times:
                env = {short: wlf_vcd.value_at(changes[n], t) for short, n in names.items()}
                helpers = dict(HELPERS)
                helpers["strength"] = lambda name, t=t: strobe_value(strobes, name, t)
                value = eval(code, helpers, env)
                series.append((t, str(int(value)) if isinstance(value, bool) else str(value)))
            prev = None
            for t, v in series:
                if v != prev:
                    out.append("q%d %d %s" % (number, t, v))
                prev = v
            continue
        mirror = top + "/" + answer
        if mirror in changes:
            series = changes[mirror]
        else:
            # A vector: its elements, leftmost (highest index) first.
            elems = sorted((int(m.group(1)), n) for n in changes
                           for m in [re.match(re.escape(mirror) + r"\((-?\d+)\)$", n)] if m)
            if not elems:
                sys.stderr.write("no signal %s in the VCD\n" % mirror)
                return 1
            elems.reverse()
            times = sorted({t for _, n in elems for t, _ in changes[n]})
            series = []
            for t in times:
                word = ""
                for _, n in elems:
                    word += wlf_vcd.value_at(changes[n], t)
                series.append((t, word))
        prev = None
        for t, v in series:
            if v != prev:
                out.append("q%d %d %s" % (number, t, v))
            prev = v
    sys.stdout.write("".join(l + "\n" for l in out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
