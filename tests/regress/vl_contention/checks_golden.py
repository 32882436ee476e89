#!/usr/bin/env python3
"""The check reports the Verilog contention design's twin implies.

    checks_golden.py TWIN.v CONSTRAINT_NS STOP_NS REG=NAME...

Icarus Verilog runs the twin to STOP_NS and dumps the registers ra, rb
(the sources of bus's two continuous assignments) and rf (flt's). Each
REG=NAME gives the name a report prints for the driver fed by REG. A
driver drives St0, St1 or StX (strong) for 0, 1, x, HiZ (no strength)
for z; bus resolves two strong drivers that differ to StX. The check runs
whenever bus's value changes: a contention is two or more drivers at the
strongest strength present, reported when it lasts CONSTRAINT_NS
("begins" then, "continues" at each later check while it lasts, "ends"
with its full duration). A float (flt at z) that lasts the constraint is
reported when it begins and when it ends. Reports as the kernel's
transcript shows them, each report's driver lines in name order. Exit 77
without Icarus Verilog."""
import os
import shutil
import subprocess
import sys
import tempfile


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
                out.append((now, ids[w[0][1:]], w[0][0].lower()))
    return out


TEXT = {"0": "St0", "1": "St1", "x": "StX", "z": "HiZ"}


def resolve(values):
    driving = set(v for v in values if v != "z")
    if not driving:
        return "z"
    return driving.pop() if len(driving) == 1 else "x"


def report(kind, how, name, now, start, duration, constraint, drivers):
    text = "** Error: %s violation %s on %s.\n" % (kind, how, name)
    text += "          Now: %d ns  Start: %d ns  Duration: %d ns  Constraint: %d ns\n" % (
        now, start, duration, constraint)
    for d, v in sorted(drivers):
        text += "             %s = %s\n" % (d, TEXT[v])
    return text


def main():
    if not shutil.which("iverilog") or not shutil.which("vvp"):
        print("iverilog is not installed")
        return 77
    twin, cns, stop = os.path.abspath(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    names = dict(a.split("=", 1) for a in sys.argv[4:])
    work = tempfile.mkdtemp()
    try:
        with open(os.path.join(work, "dump.v"), "w") as f:
            f.write('`timescale 1ns/1ns\nmodule tvr_dump;\n  initial begin $dumpfile("twin.vcd"); '
                    '$dumpvars(1, top.ra, top.rb, top.rf); #%d; $finish; end\nendmodule\n' % stop)
        subprocess.run(["iverilog", "-s", "top", "-s", "tvr_dump", "-o", "twin.vvp", twin, "dump.v"],
                       cwd=work, check=True)
        subprocess.run(["vvp", "-n", "twin.vvp"], cwd=work, check=True, stdout=subprocess.DEVNULL)
        changes = vcd_changes(os.path.join(work, "twin.vcd"), {"ra", "rb", "rf"})
    finally:
        shutil.rmtree(work)
    value = {"ra": "x", "rb": "x", "rf": "x"}
    out = []
    bus = None
    cont = None        # [start, reported]
    flt_start = None
    times = sorted(set(t for t, _, _ in changes))
    pending = []       # (due, kind)
    for t in times + [stop + 1]:
        # Limit events due before this step.
        for due, kind in sorted(pending):
            if due <= t and due <= stop:
                if kind == "c" and cont and not cont[1] and cont[0] + cns == due:
                    cont[1] = True
                    out.append(report("Contention", "begins", "/top/bus", due, cont[0], cns, cns,
                                      [(names[r], value[r]) for r in ("ra", "rb")]))
                if kind == "f" and flt_start is not None and flt_start + cns == due:
                    out.append(report("Float", "begins", "/top/flt", due, flt_start, cns, cns, []))
                    flt_start = (flt_start, True)
        pending = [p for p in pending if p[0] > t]
        if t > stop:
            break
        for tt, name, v in changes:
            if tt == t:
                value[name] = v
        # flt follows rf.
        f = value["rf"]
        if f == "z" and flt_start is None:
            flt_start = t
            pending.append((t + cns, "f"))
        elif f != "z" and flt_start is not None:
            if isinstance(flt_start, tuple):
                out.append(report("Float", "ends", "/top/flt", t, flt_start[0], t - flt_start[0], cns, []))
            flt_start = None
        new_bus = resolve([value["ra"], value["rb"]])
        if new_bus == bus:
            continue
        bus = new_bus
        strong = [r for r in ("ra", "rb") if value[r] != "z"]
        if len(strong) < 2:
            if cont and cont[1] and t > 0:
                out.append(report("Contention", "ends", "/top/bus", t, cont[0], t - cont[0], cns, []))
            cont = None
            continue
        if cont is None:
            cont = [t, False]
            pending.append((t + cns, "c"))
        elif cont[1] and t > 0:
            out.append(report("Contention", "continues", "/top/bus", t, cont[0], t - cont[0], cns,
                              [(names[r], value[r]) for r in ("ra", "rb")]))
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
