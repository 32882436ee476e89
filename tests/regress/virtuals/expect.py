#!/usr/bin/env python3
"""The virtuals sessions' macros and the lines they must show, from the ALU
design's wlf.gold (GHDL's VCD of the design: "path time-in-fs value").

    expect.py WLF_GOLD DIR
writes DIR/first.do .. DIR/fifth.do and DIR/expect.first.txt ..
DIR/expect.fifth.txt. The virtual objects:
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
O = "old::" + T
instants = [0, 1_000_000, 2_500_000, 4_000_000, 5_000_000, 8_000_000, 9_500_000]
create = [
    "virtual signal -env %s {flags(0) & flags(1)} swapped" % O,
    "virtual signal -env %s {flags(1 downto 0)} both" % O,
    "virtual function -env %s {a + b} total" % O,
]


def examines(macro, expected, tag, O=O):
    for t in instants:
        for name, fn in (("flags", flags), ("swapped", swapped), ("both", flags), ("total", total)):
            macro.append('echo "R %s %s %d [examine -time %d fs %s/%s]"' % (tag, name, t, t, O, name))
            expected.append("R %s %s %d %s" % (tag, name, t, fn(t)))


def write(name, macro, expected):
    open(os.path.join(out, name + ".do"), "w").write("\n".join(macro) + "\n")
    open(os.path.join(out, "expect.%s.txt" % name), "w").write("\n".join(expected) + "\n")


# The first session logs the design.
write("first", ["log -r /*", "run 12 ns", "quit -f"], [])

# The second opens that log, makes the objects over it, reads them and
# saves them (made by a macro, they count as saved already).
macro, expected = ["dataset open first.wlf old"], []
for c in create:
    macro.append('echo "R made [%s]"' % c)
    expected.append("R made %s/%s" % (T, c.split()[-1]))
examines(macro, expected, "second")
macro.append('echo "R unsaved [virtual count]"')
expected.append("R unsaved 0")
macro.append("virtual save")
macro += ["quit -f"]
write("second", macro, expected)

# The third replays the saved file over the same log; then over the live
# log, an object made before restart -f stands again after it.
macro, expected = ["dataset open first.wlf old", "do virtuals.do"], []
macro.append('echo "R replayed [virtual count]"')
expected.append("R replayed 0")
examines(macro, expected, "third")
macro += ["log -r /*", "run 12 ns",
          'echo "R live [virtual signal -env sim::%s {a} lflags]"' % T]
# Two logs are open: paths carry their dataset prefix. (An alias: a
# concatenation of live elements made before they are logged is refused.)
expected.append("R live sim::%s/lflags" % T)
macro.append("restart -f")
macro.append('echo "R again [lsort [string trim [virtual show]]]"')
expected.append("R again %s/both %s/swapped %s/total sim::%s/lflags" % (O, O, O, T))
# A function expands to its inputs; hiding finds what it names or says it
# found nothing; the inputs of a live object are logged; cleanup of the
# view dataset leaves the object over the live log.
macro.append('echo "R expand [virtual expand %s/total]"' % O)
expected.append("R expand {%s/a %s/b}" % (O, O))
macro.append('echo "R hide [virtual hide -region %s a]"' % O)
expected.append("R hide ")
macro.append('echo "R nohide [catch {virtual nohide -region %s nothere} m] [string trim $m]"' % O)
expected.append("R nohide 1 No object found: nothere")
macro.append('echo "R vlog [virtual log -region sim::%s lflags]"' % T)
expected.append("R vlog ")
macro.append('echo "R cleanup [catch {virtual cleanup nods} m] [string trim $m]"')
expected.append("R cleanup 1 Dataset not found: nods")
macro.append("virtual cleanup old")
macro.append('echo "R left [string trim [virtual show]]"')
expected.append("R left sim::%s/lflags" % T)
macro += ["quit -f"]
write("third", macro, expected)

# The fourth makes the same objects over the live log while the kernel
# writes it and reads them at the same instants; after restart -f they
# stand again and read the new log afresh.
L = "sim::" + T
macro, expected = ["log -r /*", "run 12 ns"], []
for c in create:
    macro.append('echo "R made [%s]"' % c.replace(O, L))
    expected.append("R made %s/%s" % (T, c.split()[-1]))
examines(macro, expected, "live", L)
macro += ["restart -f", "log -r /*", "run 12 ns"]
examines(macro, expected, "restarted", L)
macro += ["quit -f"]
write("fourth", macro, expected)

# The fifth reads the objects over the live log at the current time: the
# kernel is asked for each member's value, so a member no longer logged
# still reads its present value; at an earlier time the log answers.
now = 12_000_000
macro, expected = ["log -r /*", "run 3 ns"], []
for c in create[:2]:
    macro.append('echo "R made [%s]"' % c.replace(O, L))
    expected.append("R made %s/%s" % (T, c.split()[-1]))
macro += ["nolog %s/flags" % T, "run 9 ns"]
for name, fn in (("flags", flags), ("swapped", swapped), ("both", flags)):
    macro.append('echo "R now %s [examine %s/%s]"' % (name, L, name))
    expected.append("R now %s %s" % (name, fn(now)))
# An element of the design's own vector, named by the shell from the
# vector's value.
macro.append('echo "R now element [examine %s/flags(0)]"' % L)
expected.append("R now element %s" % at("/vhdl_alu/flags(0)", now))
for option, fmt in (("-hex", "%X"), ("-unsigned", "%d")):
    for name in ("flags", "both"):
        macro.append('echo "R now %s %s [examine %s %s/%s]"' % (option, name, option, L, name))
        expected.append("R now %s %s %s" % (option, name, fmt % int(flags(now), 2)))
macro.append('echo "R before both [examine -time 2500 ps %s/both]"' % L)
expected.append("R before both %s" % flags(2_500_000))
macro += ["quit -f"]
write("fifth", macro, expected)
