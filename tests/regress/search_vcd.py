#!/usr/bin/env python3
"""The answers of wlf_search_answers from a design's values in the form of
wlf_vcd.py (GHDL's VCD of the twin: wlf.gold, or the gold made at the
test for a long run).

  search_vcd.py GOLD SIGNALS [EVERY [VALUES [late [LIMIT [CONDITIONS]]]]]

SIGNALS is wlf_search_answers's output: its "first F end E" line and its
"sig PATH KIND" lines name the chains' start and end and the top region's
signals with their kinds (logic: std_logic or bit; integer, real: edges
rise and fall in value; scalar: other enumerations; vector); its "value
PATH TEXT" and "rvalue PATH TEXT ..." lines name the texts searched for.
Every other answer comes from GOLD: a signal's events are the times after
the start at which one of its elements (or fields) changed; value searches
compare as the library does (std_logic by nine-valued equality: 'H'
equals '1', '-' equals anything); edges follow the nine-valued rules
(rising: to '1' or 'H', or from '0' or 'L' to anything else). EVERY,
VALUES and LIMIT are the program's arguments (reverse starts, value
searches, finds per chain), and CONDITIONS the expressions searched for
(their answers from the Python form on each line). The positions of time and delta ("dnext"),
which a VCD lacks, come from the log library's dump of the same log
(--dump FILE, wlfdump's output). The output is sorted.
"""
import bisect
import sys


def edge(prev, cur, falling):
    one, zero = ("0", "L") if falling else ("1", "H"), ("1", "H") if falling else ("0", "L")
    return cur in one or (prev in zero and cur not in zero)


LOGIC = "UX01ZWLH-"
# Nine-valued equality of the log library's value searches: 1 equal.
EQUAL = ["110000001", "110000001", "001000101", "000100011", "000010001",
         "000001001", "001000101", "000100011", "111111111"]


def equal(kind, cur, text):
    if kind == "logic" and cur in LOGIC and text in LOGIC:
        return EQUAL[LOGIC.index(cur)][LOGIC.index(text)] == "1"
    # Booleans are 0 and 1 in the form.
    text = {"FALSE": "0", "TRUE": "1"}.get(text, text)
    return cur == text


def dump_events(path):
    """Each top-region signal's event positions in the log library's dump
    of the log (wlfdump): the records of its archive numbers."""
    archives, events = {}, {}
    current = None
    for line in open(path):
        w = line.split()
        if line.startswith("    ") and not line.startswith("      ") and len(w) == 3 and w[2].startswith("archives="):
            archives[w[1]] = [int(a) for a in w[2][9:].split(",") if a]
        elif w and w[0] == "archive" and len(w) == 2:
            current = int(w[1])
        elif current is not None and len(w) == 4 and w[3] == "WLF_EVENT":
            events.setdefault(current, set()).add((int(w[0]), int(w[1])))
    return {name: sorted(set().union(*[events.get(a, set()) for a in nums])) for name, nums in archives.items()}


def conditions(path, changes, first, end, limit, prefix):
    """Condition searches: line N "EXPRESSION | py: PYTHON | INPUTS" (bars
    between blanks) is true
    at a time step at which one of INPUTS (names of the region) changes and
    PYTHON, over the signals' values at the step's end (each its text) and
    rising(name) (the name changed to '1' or 'H' at the step), is true."""
    out = []
    n = 0
    for line in open(path):
        if line.startswith("#") or " | " not in line:
            continue
        parts = [p.strip() for p in line.split(" | ")]
        n += 1
        py = parts[1][3:].strip()
        inputs = parts[2].split()
        steps = sorted({t for name in inputs for t in changes.get(prefix + name, {}) if t >= first})
        names = sorted(k[len(prefix):] for k in changes if k.startswith(prefix) and "/" not in k[len(prefix):])

        def value_at(name, t):
            hist = changes.get(prefix + name, {})
            times = ordered.get(name)
            if times is None:
                times = ordered[name] = sorted(hist)
            i = bisect.bisect_right(times, t)
            return hist[times[i - 1]].get(prefix + name) if i else None

        hits = []
        ordered = {}
        for t in steps:
            env = {name: value_at(name, t) for name in names}
            env["rising"] = lambda name, t=t: t in changes.get(prefix + name, {}) and value_at(name, t) in ("1", "H")
            if t > first and eval(py, {}, env):
                hits.append(t)
        out.append("cond %d%s" % (n, "".join(" %d" % t for t in hits[:limit])))
        before = [t for t in hits if t < end]
        out.append("rcond %d 0 %d %d" % (n, 1 if before else 0, before[-1] if before else -1))
    return out


def main():
    dump = None
    if "--dump" in sys.argv:
        i = sys.argv.index("--dump")
        dump = dump_events(sys.argv[i + 1])
        del sys.argv[i:i + 2]
    gold, signals = sys.argv[1], sys.argv[2]
    every = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    values = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    limit = int(sys.argv[6]) if len(sys.argv) > 6 else None
    first = end = 0
    sigs = []
    texts = {}
    rvalues = {}
    for line in open(signals):
        w = line.split()
        if w and w[0] == "first":
            first, end = int(w[1]), int(w[3])
        elif w and w[0] == "sig":
            sigs.append((w[1], w[2]))
        elif w and w[0] == "value":
            texts.setdefault(w[1], []).append(w[2])
        elif w and w[0] == "rvalue":
            rvalues[w[1]] = w[2]
    changes = {}   # base path -> {time: {element: value}}
    for line in open(gold):
        name, time, value = line.split()
        base = name
        for i, c in enumerate(name):
            if c in "(." and "/" not in name[i:]:
                base = name[:i]
                break
        changes.setdefault(base, {}).setdefault(int(time), {})[name] = value
    out = []
    group = set()
    for path, kind in sigs:
        steps = changes.get(path, {})
        events = sorted(t for t in steps if t > first)
        group.update(events)
        out.append("next %s%s" % (path, "".join(" %d" % t for t in events[:limit])))
        out.append("sig %s %s" % (path, kind))
        if dump is not None:
            pos = [p for p in dump.get(path.rsplit("/", 1)[1], []) if p[0] >= first and p != (first, 0)]
            out.append("dnext %s%s" % (path, "".join(" %d:%d" % p for p in pos[:limit])))
        if kind in ("logic", "integer", "real"):
            # The value before and after each step.
            hist = sorted(steps.items())
            for falling, word in ((False, "rise"), (True, "fall")):
                prev = None
                hits = []
                for t, vals in hist:
                    cur = vals[path]
                    if kind == "logic":
                        hit = prev is not None and edge(prev, cur, falling)
                    else:
                        hit = prev is not None and (float(cur) < float(prev) if falling else float(cur) > float(prev))
                    if t > first and hit:
                        hits.append(t)
                    prev = cur
                out.append("%s %s%s" % (word, path, "".join(" %d" % t for t in hits[:limit])))
        elif kind == "vector":
            out.append("rise %s%s" % (path, "".join(" %d" % t for t in events[:limit])))
            out.append("fall %s%s" % (path, "".join(" %d" % t for t in events[:limit])))
        if values and kind in ("logic", "scalar", "integer"):
            for text in texts.get(path, []):
                hits = [t for t in events if path in steps[t] and equal(kind, steps[t][path], text)]
                out.append("value %s %s%s" % (path, text, "".join(" %d" % t for t in hits[:limit])))
        if path in rvalues:
            hits = [t for t in events if t < end and steps[t].get(path) == rvalues[path]]
            out.append("rvalue %s %s 0 %d %d" % (path, rvalues[path], 1 if hits else 0, hits[-1] if hits else -1))
        chain = events[:limit]
        for k in range(2):
            start = first
            if k == 1:
                if len(chain) < 3:
                    continue
                start = chain[-3]
            after = [t for t in events if t > start]
            n = min(3, len(after))
            out.append("count3 %s %d 0 %d %d" % (path, start, n, after[n - 1] if n else -1))
        starts = chain[1::every] + [end]
        line = "prev %s" % path
        for s in starts:
            before = [t for t in events if t < s]
            line += " %d:%d" % (s, before[-1] if before else -1)
        out.append(line)
        out.append("end %s 0 0 -1" % path)
    out.append("group%s" % "".join(" %d" % t for t in sorted(group)[:limit]))
    out.append("group-records-cleared 1")
    out.append("first %d end %d" % (first, end))
    if len(sys.argv) > 7:
        prefix = sigs[0][0].rsplit("/", 1)[0] + "/" if sigs else "/"
        out += conditions(sys.argv[7], changes, first, end, limit, prefix)
    for line in sorted(out):
        print(line)


if __name__ == "__main__":
    main()
