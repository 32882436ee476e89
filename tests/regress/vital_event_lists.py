#!/usr/bin/env python3
# The event lists of accelerated VITAL cells and wires against those of the
# same cells through the plain routines, in one run of the kernel program
# (tarok -c -do run.do, the design's macro with its restarts), normally and
# under -strictvital: every change of an output, as its reporter sees it,
# with its time, delta (the report's iteration) and value.
#   vital_event_lists.py PSMASM REGRESS_DIR WORK DESIGN[/OPTION...]:GROUP[,GROUP...] ...
# Options after the design's name (e.g. vital_ffcell/+no_notifier) are
# given to the kernel in both runs; with them, each group's violation
# messages are compared too: those whose header starts with the group's
# names without their first letter (qp, qa: "p." and "a.") or with the
# whole name (c0p: "c0p.sh:"), header dropped.
# A group "p=a1=a2" wants the lists of a1 and a2 equal to p's; "p~a" wants
# a's times and values equal to p's and, normally, each of its deltas one
# less: a zero-delay wire, which the accelerated form makes an alias of its
# input (under -strictvital it is a signal and a process, as p is).
# Environment: TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_KIT_UNITS (exit 77 when
# the kernel program is missing).
import os
import re
import shutil
import subprocess
import sys

NOTE = re.compile(r"^\*\* Note: (\w+)=(.)$")
VIOLATION = re.compile(r"^\*\* Error: (\w+)\.(\w+:.*VIOLATION.*)$")
TIME = re.compile(r"^   Time: (\d+) (fs|ps|ns)  Iteration: (\d+) ")


def events(run_txt):
    lists = {}
    lines = run_txt.splitlines()
    for i, line in enumerate(lines[:-1]):
        m, t = NOTE.match(line), TIME.match(lines[i + 1])
        if m and t:
            lists.setdefault(m.group(1), []).append((int(t.group(1)), t.group(2), int(t.group(3)), m.group(2)))
    return lists


def violations(run_txt):
    found = {}
    for line in run_txt.splitlines():
        m = VIOLATION.match(line)
        if m:
            found.setdefault(m.group(1), []).append(m.group(2))
    return found


def run(asm, regress, work, design, args):
    d = os.path.join(work, design + ("".join(a.strip("+-") for a in args) or "-normal"))
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    folder = os.path.join(regress, design)
    units = [os.path.join(os.environ["TVR_KIT_UNITS"], "std_standard.s")]
    units += sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".s"))
    for u in units:
        lib = "lib/std" if u.endswith("std_standard.s") else "lib/work"
        subprocess.run([asm, "--lib", lib, u], cwd=d, check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(d, "sorvan.ini"), "w") as f:
        f.write("[library]\nstd = lib/std\nwork = lib/work\n")
    env = dict(os.environ, TAVREL_EXE=os.environ["TVR_PALWIN"], TAVREL_TCL=os.environ["TVR_TCL"], TAVREL=d)
    for k in ("SORVAN", "DEBUG_PALWIN_EXE", "STDOUT"):
        env.pop(k, None)
    p = subprocess.run([os.environ["TVR_TAROK"], "-c"] + args + ["-do", os.path.join(folder, "run.do"),
                        "work." + design], cwd=d, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       text=True)
    return p.stdout + p.stderr


def main():
    asm, regress, work = (os.path.abspath(p) for p in sys.argv[1:4])
    if not os.path.exists(os.environ.get("TVR_TAROK", "")) or not os.environ.get("TVR_PALWIN"):
        print("no kernel program or shell in this build")
        return 77
    failed = 0
    for request in sys.argv[4:]:
        design, groups = request.split(":")
        design, *options = design.split("/")
        for args in (options, options + ["-strictvital"]):
            text = run(asm, regress, work, design, args)
            lists = events(text)
            where = "%s %s" % (design, " ".join(args) or "(normal)")
            if options:
                found = violations(text)
                for group in groups.split(","):
                    letters = [n if n in found else n[1:] for n in re.split("[=~]", group)]
                    for k in letters[1:]:
                        if found.get(k, []) != found.get(letters[0], []):
                            print("%s: the violations of %s differ from %s's:" % (where, k, letters[0]))
                            print("  %s: %s" % (letters[0], found.get(letters[0], [])))
                            print("  %s: %s" % (k, found.get(k, [])))
                            failed = 1
                print("%s: %s" % (where, ", ".join("%s %d violations" % (n, len(v)) for n, v in sorted(found.items()))
                                      or "no violations"))
            for group in groups.split(","):
                near = "~" in group
                names = re.split("[=~]", group)
                plain = lists.get(names[0], [])
                if not plain:
                    print("%s: %s reported nothing" % (where, names[0]))
                    failed = 1
                    continue
                for a in names[1:]:
                    got = lists.get(a, [])
                    want = [(t, u, n - 1, v) for t, u, n, v in plain] if near and not args else plain
                    if got != want:
                        print("%s: the events of %s differ from %s's:" % (where, a, names[0]))
                        print("  %s: %s" % (names[0], plain))
                        print("  %s: %s" % (a, got))
                        failed = 1
            print("%s: %s" % (where, ", ".join("%s %d events" % (g.split("=")[0].split("~")[0],
                                                                 len(lists.get(re.split("[=~]", g)[0], [])))
                                              for g in groups.split(","))))
    print("ok" if not failed else "the event lists differ")
    return failed


if __name__ == "__main__":
    sys.exit(main())
