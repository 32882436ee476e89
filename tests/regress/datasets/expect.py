#!/usr/bin/env python3
"""The second session's macro and the lines it must show, from the counter
design's wlf.gold (GHDL's VCD of the design: "path time-in-fs value").

    expect.py WLF_GOLD MACRO EXPECTED
examine -time T gives the value of the last change at or before T; searchlog
forward from S the first change after S, -reverse the last change before S,
as "{{time} 1}" with the time in its largest unit that drops only zero groups.
"""
import sys

gold, macro_path, expected_path = sys.argv[1:4]
changes = {}
for line in open(gold):
    path, t, value = line.split()
    changes.setdefault(path, []).append((int(t), value))

# The values as the log library shows them: a character literal as its
# character, an integer in decimal (the VCD's forms).
def shown(path, value):
    return value

def at(path, t):
    v = None
    for ct, cv in changes[path]:
        if ct <= t:
            v = cv
    return shown(path, v)

UNITS = [("fs", 1), ("ps", 10**3), ("ns", 10**6), ("us", 10**9), ("ms", 10**12), ("sec", 10**15)]

def time_text(fs):
    unit, scale = UNITS[0]
    for u, s in UNITS:
        if fs % s == 0:
            unit, scale = u, s
    return "%d %s" % (fs // scale, unit)

macro, expected = [], []
macro.append("dataset open first.wlf old")
macro.append('echo "R [dataset list]"')
expected.append("R old")
instants = [0, 4_000_000, 5_000_000, 12_500_000, 20_000_000, 47_000_000, 95_000_000, 100_000_000]
for path in sorted(changes):
    for t in instants:
        macro.append('echo "R %s %d [examine -time %d fs old::%s]"' % (path, t, t, path))
        expected.append("R %s %d %s" % (path, t, at(path, t)))
# Forward and back from chosen starts.
for path in sorted(changes):
    times = [ct for ct, _ in changes[path]]
    for s in [2_000_000, 33_000_000, 91_000_000]:
        later = [ct for ct in times if ct > s]
        macro.append('echo "R fwd %s %d [searchlog %d fs old::%s]"' % (path, s, s, path))
        expected.append("R fwd %s %d %s" % (path, s, "{{%s} 1}" % time_text(later[0]) if later else "{{} 0}"))
    for s in [100_000_000, 33_000_000, 7_000_000]:
        earlier = [ct for ct in times if ct < s]
        macro.append('echo "R back %s %d [searchlog -reverse %d fs old::%s]"' % (path, s, s, path))
        expected.append("R back %s %d %s" % (path, s, "{{%s} 1}" % time_text(earlier[-1]) if earlier else "{{} 0}"))
# A value and the names: the count reaches 4 at 35 ns.
macro.append('echo "R value [searchlog -value 4 0 old::/counter/count]"')
expected.append("R value {{%s} 1}" % time_text([ct for ct, v in changes["/counter/count"] if v == "4"][0]))
macro.append('echo "R names [examine -name -time 50 ns old::/counter/count]"')
expected.append("R names {old::/counter/count %s}" % at("/counter/count", 50_000_000))
# More view datasets of the same file, renames and closes.
macro += [
    "dataset open first.wlf",
    "dataset open first.wlf",
    'echo "R [dataset list]"',
    "dataset close view",
    "dataset open first.wlf",
    'echo "R [dataset list]"',
    "dataset rename view2 other",
    'echo "R [dataset list]"',
    'echo "R [catch {dataset rename old other} m] $m"',
    'echo "R [catch {dataset close nothere} m] $m"',
    'echo "R [examine -time 35 ns other::/counter/count]"',
    "dataset close old",
    "dataset close other",
    'echo "R [dataset list]"',
    "quit -f",
]
expected += [
    "R view2 view old",
    "R view view2 old",
    "R view other old",
    'R 1 Cannot rename dataset.  Dataset "other" already exists.',
    'R 1 Dataset not found: "nothere"',
    "R %s" % at("/counter/count", 35_000_000),
    "R view",
]
open(macro_path, "w").write("\n".join(macro) + "\n")
open(expected_path, "w").write("\n".join(expected) + "\n")
