#!/usr/bin/env python3
"""The live dataset's types against the log's.

    live_types.py macro TYPES STOP   the second session's macro: log and
        run as the first did, then for every object of the first log's
        listing (wlfdump --types) a virtual signal aliasing the live
        object, described on one "R N ..." line (its lines joined by |);
    live_types.py check TYPES TRANSCRIPT   every object of the second
        log's listing is described, aliases the live object of its path,
        and its type's lines are the listing's.
"""
import re
import sys


def listing(name):
    """[(path, kind, [type lines])] in the order of the listing."""
    out = []
    for line in open(name):
        line = line.rstrip("\n")
        if line.startswith("  "):
            out[-1][2].append(line[2:].rstrip())
        elif line:
            path, kind = line.rsplit(" ", 1)
            out.append((path, kind, []))
    return out


mode, types = sys.argv[1:3]
objects = listing(types)
if mode == "macro":
    print("log -r /*")
    print("run %s" % sys.argv[3])
    for i, (path, _, _) in enumerate(objects):
        # The whole path, so that a name that is also a keyword of the
        # expressions reads as a name; the blank keeps an extended name's
        # closing backslash from quoting the brace.
        print("virtual signal -env sim::/ {%s } lt_%d" % (path, i))
        print('echo "R %d [join [split [virtual describe lt_%d] \\n] |]"' % (i, i))
    print("quit -f")
    sys.exit(0)

said = {}
for line in open(sys.argv[3], errors="replace"):
    m = re.search(r"\bR (\d+) (.*)$", line.rstrip("\n"))
    if m:
        said[int(m.group(1))] = m.group(2)
bad = 0
equal = 0
for i, (path, kind, lines) in enumerate(objects):
    text = said.get(i)
    m = re.match(r".* is a Virtual Signal of type:\|(.*)which is an alias of signal: \|\s*(.*?)\|*$", text or "")
    if not m:
        print("%s (%s): no type described: %r" % (path, kind, text))
        bad += 1
        continue
    # The description's words are joined by blanks: one before the type's
    # text, one after it; its indentation (a record's or array's nesting)
    # is kept.
    ours = [s.rstrip() for s in m.group(1)[1:].split("|") if s.strip()]
    # (the live log is the only dataset open: its paths carry no prefix)
    target = m.group(2).strip("|")
    if target.split("::")[-1] != path or target.split("::")[0] not in ("sim", path):
        print("%s: the alias names %s" % (path, target))
        bad += 1
    if ours != lines:
        print("%s (%s):\n  live: %s\n  log:  %s" % (path, kind, ours, lines))
        bad += 1
    else:
        equal += 1
if not objects:
    print("the log lists no objects")
    bad += 1
print("%d objects, %d types equal, %d differences" % (len(objects), equal, bad))
sys.exit(1 if bad else 0)
