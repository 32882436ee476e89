#!/usr/bin/env python3
"""The -wavslim session's answers against GHDL's VCD of the counter.

    wavslim.py VCD ANSWERS LOG
ANSWERS holds the session's "R ..." lines: the probe's counts ("R probe
notices N dropping D equal E kept K oldest T mismatch M"), then
"R at T PATH VALUE" (instants from the oldest kept checkpoint to the end:
the VCD's value, the last change at or before T) and "R before T PATH
VALUE" (instants before it: "-N/A-"), "R radix T PATH RADIX VALUE" (an
integer's value in hexadecimal, octal, 32 binary digits or decimal), "R fwd
S PATH {{TIME} 1}" and "R back S PATH {{TIME} 1}" (searchlog: the first
change after S, the last change before S, in the largest unit that drops
only zero groups). LOG is the kernel's log file, which
the limit keeps small.
"""
import os
import sys

vcd_path, answers_path, log_path = sys.argv[1:4]

names, changes, now, scale = {}, {}, 0, None
with open(vcd_path) as vcd:
    words = iter(vcd.read().split())
    for w in words:
        if w == "$timescale":
            unit = ""
            for u in words:
                if u == "$end":
                    break
                unit += u
            scale = 1 if unit == "1fs" else None
        elif w == "$var":
            _kind, _size, ident, name = next(words), next(words), next(words), next(words)
            names[ident] = name
            changes[name] = []
        elif w.startswith("#"):
            now = int(w[1:])
        elif w.startswith("b"):
            ident = next(words)
            changes[names[ident]].append((now, str(int(w[1:], 2))))
        elif w[:1] in "01xz" and w[1:] in names:
            changes[names[w[1:]]].append((now, w[0]))
if scale != 1:
    sys.exit("the VCD's time scale is not 1 fs")

def at(name, t):
    value = None
    for ct, cv in changes[name]:
        if ct > t:
            break
        value = cv
    return value

failures = []
lines = [l.rstrip("\n") for l in open(answers_path)]
probe = [l for l in lines if l.startswith("R probe ")]
if len(probe) != 1:
    sys.exit("FAIL: no probe line among the answers:\n" + "\n".join(lines))
words = probe[0].split(" ", 12)
fields = dict(zip(words[2:12:2], words[3:12:2]))
mismatch = words[12] if len(words) > 12 else ""
notices, dropping, equal = int(fields["notices"]), int(fields["dropping"]), int(fields["equal"])
oldest = int(fields["oldest"])
print("notices %d, of which %d dropped segments; %d checkpoints kept, the oldest at %d fs" %
      (notices, dropping, int(fields["kept"]), oldest))
if notices < 2 or dropping < 1:
    failures.append("the run made too few notices to show the drop rule: %s" % probe[0])
if equal != notices or mismatch not in ("mismatch {}", "mismatch "):
    failures.append("the shell's checkpoint list differs from the kernel's: %s" % probe[0])
if oldest <= 0:
    failures.append("no checkpoint was dropped (the oldest is at %d)" % oldest)
UNITS = [("fs", 1), ("ps", 10**3), ("ns", 10**6), ("us", 10**9), ("ms", 10**12), ("sec", 10**15)]

def time_text(fs):
    unit, scale = UNITS[0]
    for u, s in UNITS:
        if fs % s == 0:
            unit, scale = u, s
    return "%d %s" % (fs // scale, unit)

checked = {"at": 0, "before": 0, "radix": 0, "fwd": 0, "back": 0}
RADIX = {"hexadecimal": "X", "octal": "o", "binary": "032b", "decimal": "d"}
for line in lines:
    w = line.split()
    if len(w) < 4 or w[1] not in checked:
        continue
    if w[1] == "radix":
        t, name, radix, got = int(w[2]), w[3], w[4], " ".join(w[5:])
        want = format(int(at(name, t)), RADIX[radix])
        if got != want:
            failures.append("%s at %d fs in %s: got %r, the VCD gives %r" % (name, t, radix, got, want))
        checked["radix"] += 1
        continue
    if w[1] in ("fwd", "back"):
        s, name, got = int(w[2]), w[3], " ".join(w[4:])
        times = [ct for ct, _ in changes[name]]
        found = [ct for ct in times if ct > s] if w[1] == "fwd" else [ct for ct in times if ct < s][-1:]
        want = "{{%s} 1}" % time_text(found[0]) if found else "{{} 0}"
        if found and found[0] < oldest:
            failures.append("searchlog %s from %d reaches %d, before the oldest checkpoint" % (w[1], s, found[0]))
        if got != want:
            failures.append("searchlog %s %s from %d fs: got %r, the VCD gives %r" % (w[1], name, s, got, want))
        checked[w[1]] += 1
        continue
    kind, t, name, got = w[1], int(w[2]), w[3], " ".join(w[4:])
    want = at(name, t) if kind == "at" else "-N/A-"
    if kind == "at" and t < oldest or kind == "before" and t >= oldest:
        failures.append("instant %d is on the wrong side of the oldest checkpoint %d" % (t, oldest))
    if got != want:
        failures.append("%s %s at %d fs: got %r, the VCD gives %r" % (kind, name, t, got, want))
    checked[kind] += 1
if checked["at"] != 10 or checked["before"] != 8 or checked["radix"] != 8 or checked["fwd"] != 4 or checked["back"] != 6:
    failures.append("answers missing: %r" % checked)
size = os.path.getsize(log_path)
if size > 2 * 1024 * 1024:
    failures.append("the log grew to %d bytes under a 1 MB limit" % size)
for f in failures:
    print("FAIL: " + f)
sys.exit(1 if failures else 0)
