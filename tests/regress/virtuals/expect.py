#!/usr/bin/env python3
"""The virtuals sessions' macros and the lines they must show, from the ALU
design's wlf.gold (GHDL's VCD of the design: "path time-in-fs value").

    expect.py WLF_GOLD DIR
writes DIR/first.do, DIR/second.do and DIR/expect.first.txt,
DIR/expect.second.txt. The virtual objects:
  swapped  {flags(0) & flags(1)}   a concatenation
  both     {flags(1 downto 0)}     a slice
  total    {a + b}                 a function of two signals
A bit vector is shown as its bits, leftmost first, as examine shows the
design's own flags; an integer in decimal.
"""
import os
import sys

gold, out = sys.argv[1:3]
changes = {}
for line in open(gold):
    path, t, value = line.split()
    changes.setdefault(path, []).append((int(t), value))


def at(path, t):
    v = None
    for ct, cv in changes[path]:
        if ct <= t:
            v = cv
    return v


def flags(t):
    return at("/vhdl_alu/flags(1)", t) + at("/vhdl_alu/flags(0)", t)


def swapped(t):
    return at("/vhdl_alu/flags(0)", t) + at("/vhdl_alu/flags(1)", t)


def total(t):
    return str(int(at("/vhdl_alu/a", t)) + int(at("/vhdl_alu/b", t)))


T = "/vhdl_alu"
instants = [0, 1_000_000, 2_500_000, 4_000_000, 5_000_000, 8_000_000, 9_500_000]
create = [
    "virtual signal {%s/flags(0) & %s/flags(1)} swapped" % (T, T),
    "virtual signal {%s/flags(1 downto 0)} both" % T,
    "virtual function {%s/a + %s/b} total" % (T, T),
]


def examines(macro, expected, tag):
    for t in instants:
        for name, fn in (("flags", flags), ("swapped", swapped), ("both", flags), ("total", total)):
            macro.append('echo "R %s %s %d [examine -time %d fs %s/%s]"' % (tag, name, t, t, T, name))
            expected.append("R %s %s %d %s" % (tag, name, t, fn(t)))


# The first session logs, makes the objects, reads them and saves them.
macro, expected = ["log -r /*", "run 12 ns"], []
for c in create:
    macro.append('echo "R made [%s]"' % c)
    expected.append("R made %s/%s" % (T, c.split()[-1]))
examines(macro, expected, "first")
macro.append('echo "R unsaved [virtual count]"')
expected.append("R unsaved 3")
macro.append("virtual save")
macro.append('echo "R saved [virtual count]"')
expected.append("R saved 0")
macro.append("quit -f")
open(os.path.join(out, "first.do"), "w").write("\n".join(macro) + "\n")
open(os.path.join(out, "expect.first.txt"), "w").write("\n".join(expected) + "\n")

# The second session replays the saved file: nothing counts as unsaved;
# after restart -f the objects stand again over the new log.
macro, expected = ["log -r /*", "run 12 ns", "do virtuals.do"], []
macro.append('echo "R replayed [virtual count]"')
expected.append("R replayed 0")
examines(macro, expected, "second")
macro.append("restart -f")
macro.append("log -r /*")
macro.append("run 12 ns")
examines(macro, expected, "restarted")
macro.append('echo "R show [lsort [split [string trim [virtual show]] \\n]]"')
expected.append("R show {} {} %s/both %s/swapped %s/total" % (T, T, T))
macro.append("quit -f")
open(os.path.join(out, "second.do"), "w").write("\n".join(macro) + "\n")
open(os.path.join(out, "expect.second.txt"), "w").write("\n".join(expected) + "\n")
