#!/usr/bin/env python3
"""The check reports the contention design's twin implies.

    checks_golden.py DESIGN.vhd CONTENTION_NS STOP_NS [float=NS]

GHDL runs the twin to STOP_NS and writes its VCD; the driver mirrors a_m
and b_m give each driver's value of bus_s (a_m drv_a's, b_m drv_b's), flt
the floating signal. A contention is two or more drivers at the strongest
level present (U X 0 1 - strong, W L H weak, Z none); it is reported when
it lasts CONTENTION_NS: "begins" then, "continues" at each driver change
while it lasts, "ends" with its full duration. A float (flt at 'Z') that
lasts the float constraint (CONTENTION_NS unless given) is reported when
it begins and when it ends. Reports are printed as the kernel's transcript
shows them, each report's driver lines in name order."""
import os
import subprocess
import sys
import tempfile

FS_PER_NS = 1000000


def vcd_changes(path, names):
    ids, out, now = {}, [], 0
    with open(path) as f:
        for line in f:
            w = line.split()
            if not w:
                continue
            if w[0] == "$var" and w[4] in names:
                ids[w[3]] = w[4]
            elif w[0].startswith("#"):
                now = int(w[0][1:])
            elif len(w) == 1 and w[0][1:] in ids:
                out.append((now, ids[w[0][1:]], w[0][0].upper()))
    return out


def level(v):
    return 0 if v == "Z" else 1 if v in "WLH" else 2


def ns(t):
    return "%d ns" % (t // FS_PER_NS)


def report(kind, how, name, now, start, duration, constraint, drivers):
    text = "** Error: %s violation %s on %s.\n" % (kind, how, name)
    text += "          Now: %s  Start: %s  Duration: %s  Constraint: %s\n" % (
        ns(now), ns(start), ns(duration), ns(constraint))
    for d, v in sorted(drivers):
        text += "             %s = %s\n" % (d, v)
    return text


def main():
    design, cns, stop = os.path.abspath(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    fns = cns
    for a in sys.argv[4:]:
        if a.startswith("float="):
            fns = int(a[6:])
    c, fc = cns * FS_PER_NS, fns * FS_PER_NS
    with tempfile.TemporaryDirectory() as work:
        for step in (["ghdl", "-a", "--std=08", design], ["ghdl", "-e", "--std=08", "contention"],
                     ["ghdl", "-r", "--std=08", "contention", "--vcd=run.vcd", "--stop-time=%dns" % stop]):
            subprocess.run(step, cwd=work, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        changes = vcd_changes(os.path.join(work, "run.vcd"), {"a_m", "b_m", "flt"})
    names = {"a_m": "/contention/drv_a", "b_m": "/contention/drv_b"}
    value = {"a_m": "Z", "b_m": "Z", "flt": "1"}
    reports = []   # (time, order, text)
    # Contention and float, in time order, each limit checked before the
    # changes at later times.
    open_c, start_c, reported_c = False, 0, False
    open_f, start_f, reported_f = False, 0, False
    times = sorted({t for t, _, _ in changes})
    for t in times:
        if open_c and not reported_c and start_c + c < t:
            reported_c = True
            drivers = [(names[k], value[k]) for k in names]
            reports.append((start_c + c, report("Contention", "begins", "/contention/bus_s", start_c + c, start_c,
                                                c, c, drivers)))
        if open_f and not reported_f and start_f + fc < t:
            reported_f = True
            reports.append((start_f + fc, report("Float", "begins", "/contention/flt", start_f + fc, start_f, fc,
                                                 fc, [])))
        moved = set()
        for tt, name, v in changes:
            if tt == t and value[name] != v:
                value[name] = v
                moved.add(name)
        if moved & set(names) and t > 0:
            levels = [level(value[k]) for k in names]
            top = max(levels)
            strong = top > 0 and levels.count(top) >= 2
            if strong and not open_c:
                open_c, start_c, reported_c = True, t, False
            elif strong and reported_c:
                drivers = [(names[k], value[k]) for k in names]
                reports.append((t, report("Contention", "continues", "/contention/bus_s", t, start_c, t - start_c,
                                          c, drivers)))
            elif not strong and open_c:
                if reported_c:
                    reports.append((t, report("Contention", "ends", "/contention/bus_s", t, start_c, t - start_c, c,
                                              [])))
                open_c = False
        if "flt" in moved:
            if value["flt"] == "Z" and not open_f:
                open_f, start_f, reported_f = True, t, False
            elif value["flt"] != "Z" and open_f:
                if reported_f:
                    reports.append((t, report("Float", "ends", "/contention/flt", t, start_f, t - start_f, fc, [])))
                open_f = False
    end = stop * FS_PER_NS
    if open_c and not reported_c and start_c + c <= end:
        drivers = [(names[k], value[k]) for k in names]
        reports.append((start_c + c, report("Contention", "begins", "/contention/bus_s", start_c + c, start_c, c, c,
                                            drivers)))
    if open_f and not reported_f and start_f + fc <= end:
        reports.append((start_f + fc, report("Float", "begins", "/contention/flt", start_f + fc, start_f, fc, fc,
                                             [])))
    sys.stdout.write("".join(text for _, text in sorted(reports, key=lambda r: r[0])))


main()
