#!/usr/bin/env python3
# Reads a profile report as the profile command writes it and checks its
# form: the header lines, the name column's width, the number columns'
# widths, the percentages and their arithmetic, "..." as the %Parent of
# top-level entries, the order of the entries; raw (sample count) reports
# too. Prints one line per entry: name, under, in (tab-separated).
#   check_report.py FILE
import re
import sys

CTIME = r"[A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}"


def fail(message):
    print("report %s: %s" % (sys.argv[1], message), file=sys.stderr)
    sys.exit(1)


lines = open(sys.argv[1]).read().split("\n")
if lines[-1] != "":
    fail("does not end with a newline")
lines = lines[:-1]
if len(lines) < 7 or lines[0] != "":
    fail("no empty first line")
m = re.fullmatch(r"(Hierarchical|Ranked) profile generated " + CTIME, lines[1])
if not m:
    fail("bad title line %r" % lines[1])
ranked = m.group(1) == "Ranked"
m = re.fullmatch(r"Number of samples: (\d+)", lines[2])
if not m:
    fail("bad sample line %r" % lines[2])
total = int(m.group(1))
i = 3
m = re.fullmatch(r"Number of samples in user code: (\d+) \((\d+)%\)", lines[i])
attributed = total
if m:
    attributed = int(m.group(1))
    if int(m.group(2)) != int(0.5 + 100.0 * attributed / total) or attributed >= total:
        fail("bad user-code share %r" % lines[i])
    i += 1
m = re.fullmatch(r"Cutoff percentage: (\d+)%", lines[i])
if not m or lines[i + 1] != "":
    fail("bad cutoff lines")
cutoff = int(m.group(1))
header, rule, body = lines[i + 2], lines[i + 3], lines[i + 4:]
raw = "Under(raw)" in header
if ranked:
    heads = ("Under(raw)  In(raw)", "----------  -------") if raw else ("Under(%)  In(%)", "--------  -----")
    widths = (9, 7) if raw else (7, 5)
else:
    heads = ("Under(raw)  In(raw)  %Parent", "----------  -------  -------") if raw else \
        ("Under(%)  In(%)  %Parent", "--------  -----  -------")
    widths = (9, 7, 7) if raw else (7, 5, 7)
if not header.startswith("Name") or not header.endswith(heads[0]):
    fail("bad heading %r" % header)
w = len(header) - len(heads[0])
if rule != "----" + " " * (w - 4) + heads[1]:
    fail("bad rule %r" % rule)
number_width = sum(widths) + 2 * (len(widths) - 1)
entries = []
widest = 0
for line in body:
    if len(line) != w + number_width:
        fail("line of the wrong width %r" % line)
    label = line[:w].rstrip()
    name = label.lstrip(" ")
    indent = len(label) - len(name)
    widest = max(widest, len(label))
    fields, at = [], w
    for k, fw in enumerate(widths):
        if k:
            if line[at:at + 2] != "  ":
                fail("columns not two apart %r" % line)
            at += 2
        fields.append(line[at:at + fw].strip())
        at += fw
    if indent % 2 or not name:
        fail("bad indent %r" % line)
    entries.append((indent // 2 + 1, name, fields))
if not entries:
    fail("no entries")
if widest + 2 != w:
    fail("name column %d wide, widest name %d" % (w, widest))


def share(count):
    return int(0.5 + 100.0 * count / total)


stack = []
previous_in = None
tops = []
for level, name, fields in entries:
    under, inside = int(fields[0]), int(fields[1])
    if not raw and not (0 <= inside <= under <= 100):
        fail("bad percentages for %s" % name)
    if raw and not (0 <= inside <= under <= attributed):
        fail("bad counts for %s" % name)
    if ranked:
        if level != 1:
            fail("indented ranked entry %s" % name)
        shown_in = share(inside) if raw else inside
        if previous_in is not None and inside > previous_in:
            fail("ranked entries not by falling In at %s" % name)
        if shown_in < cutoff:
            fail("entry below the cutoff %s" % name)
        previous_in = inside
    else:
        parent = fields[2]
        stack = stack[:level - 1]
        if len(stack) != level - 1:
            fail("level jumps at %s" % name)
        if level == 1:
            if parent != "...":
                fail("top-level %s without ..." % name)
            tops.append(under)
        else:
            if raw:
                expect = int(0.5 + 100.0 * under / stack[-1]) if stack[-1] else 0
                if int(parent) != expect or under > stack[-1]:
                    fail("%s: %%Parent %s, expected %d" % (name, parent, expect))
            elif not (0 <= int(parent) <= 100):
                fail("%s: bad %%Parent" % name)
        if (share(under) if raw else under) < cutoff:
            fail("entry below the cutoff %s" % name)
        stack.append(under)
    print("%s\t%s\t%s" % (name, fields[0], fields[1]))
if tops != sorted(tops, reverse=True):
    fail("top-level entries not by falling Under")
