#!/usr/bin/env python3
"""The kernel program's VCD of Verilog nets kept bit by bit ("vcd add
/top/*" on the regression designs named, or the design's own $dumpvars)
against Icarus Verilog's
$dumpvars of each design's twin: every net bit's (time, value) list, one
value a time step, equal; the kernel writes one $var line per bit with the
net's declared kind (Icarus writes "wire" for every kind); registers,
integers, time variables, reals ("r" records, compared as numbers), named
events (every "1" record an occurrence) and nets kept whole (followed through acc
value-change links) are vectors as Icarus writes them, a time variable
with the kind "time" where Icarus writes "reg".
A parameter (Icarus leaves them out) is its declared value, unchanged
by $dumpoff.
Reviewed, not compared: $dumpoff writes "x" for a named event and nothing
for a real, where Icarus writes nothing and "rNaN" (the designs compared
call $dumpoff only over registers).
GTKWave's vcd2fst, when installed, reads each file without a warning.

  vcd_nets_cases.py PSMASM REGRESS_DIR WORK_DIR DESIGN...
Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_KIT_UNITS and iverilog (exit 77
without).
"""
import os
import re
import shutil
import subprocess
import sys

asm, regress, work = sys.argv[1:4]
designs = sys.argv[4:]
tarok = os.environ.get("TVR_TAROK", "")
palwin = os.environ.get("TVR_PALWIN", "")
if not os.access(tarok, os.X_OK) or not os.path.isdir(palwin):
    print("no kernel program or shell")
    sys.exit(77)
if not shutil.which("iverilog") or not shutil.which("vvp"):
    print("iverilog is not installed")
    sys.exit(77)
failures = 0


def parse_vcd(path):
    """{(scope/name, bit): [(time in fs, value)]}, one value a step, no
    repeats, vectors split into bits; and {(scope/name, bit): kind}."""
    units = {"fs": 1, "ps": 10**3, "ns": 10**6, "us": 10**9, "ms": 10**12, "s": 10**15}
    words = open(path).read().split()
    codes, kinds, changes, scope, scale, t, i = {}, {}, {}, [], 1, 0, 0
    while i < len(words):
        w = words[i]
        if w == "$timescale":
            j = words.index("$end", i)
            text = "".join(words[i + 1:j])
            digits = text.rstrip("fpnums")
            scale = int(digits) * units[text[len(digits):]]
            i = j
        elif w == "$scope":
            scope.append(words[i + 2])
            i = words.index("$end", i)
        elif w == "$upscope":
            scope.pop()
            i = words.index("$end", i)
        elif w == "$var":
            j = words.index("$end", i)
            kind, width, code, name = words[i + 1:i + 5]
            rest = "".join(words[i + 5:j])
            if int(width) == 1:
                bits = [int(rest[1:-1])] if rest.startswith("[") else [None]
            elif not rest:
                # An integer, time or parameter: no range, bits from 0.
                bits = list(range(int(width) - 1, -1, -1))
            else:
                hi, lo = (int(x) for x in rest[1:-1].split(":"))
                step = -1 if hi >= lo else 1
                bits = list(range(hi, lo + step, step))
            full = "/".join(scope + [name])
            codes.setdefault(code, []).append((full, bits))
            for b in bits:
                kinds[(full, b)] = kind
            i = j
        elif w.startswith("#"):
            t = int(w[1:]) * scale
        elif w[0] in "bB":
            value, code = w[1:].lower(), words[i + 1]
            i += 1
            for name, bits in codes.get(code, []):
                fill = "0" if value[0] == "1" else value[0]
                v = value.rjust(len(bits), fill)
                for b, c in zip(bits, v):
                    changes.setdefault((name, b), []).append((t, c))
        elif w[0] in "rR":
            # A real: its value as a number, one "bit".
            for name, bits in codes.get(words[i + 1], []):
                changes.setdefault((name, bits[0]), []).append((t, float(w[1:])))
            i += 1
        elif w[0] in "01xzXZ" and len(w) > 1:
            for name, bits in codes.get(w[1:], []):
                changes.setdefault((name, bits[0]), []).append((t, w[0].lower()))
        i += 1
    out = {}
    for key, seq in changes.items():
        if kinds.get(key) == "event":
            # Every record of an event is an occurrence.
            out[key] = seq
            continue
        last = {}
        for time, value in seq:
            last[time] = value
        kept = []
        for time in sorted(last):
            if not kept or kept[-1][1] != last[time]:
                kept.append((time, last[time]))
        out[key] = kept
    return out, kinds


for design in designs:
    folder = os.path.join(regress, design)
    d = os.path.join(work, design)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    os.chdir(d)
    subprocess.run([asm, "--lib", "lib/std", os.path.join(os.environ["TVR_KIT_UNITS"], "std_standard.s")],
                   check=True)
    for f in sorted(os.listdir(folder)):
        if f.endswith(".s"):
            subprocess.run([asm, "--lib", "lib/work", os.path.join(folder, f)], check=True)
    with open("sorvan.ini", "w") as f:
        f.write("[library]\nstd = lib/std\nwork = lib/work\n")
    # The design's own run lengths, in its unit.
    runs = re.findall(r"^run (\d+) (\w+)$", open(os.path.join(folder, "run.do")).read(), re.M)
    total = sum(int(n) for n, _ in runs[:len(runs) // 2 or 1])
    unit = runs[0][1] if runs else "ns"
    # A design that calls $dumpvars itself writes the file its $dumpfile
    # names, as its twin does; the others are dumped by the vcd command.
    own = re.search(r'\$dumpfile\("([^"]+)"\)', open(os.path.join(folder, "design.txt")).read())
    ours_file = own.group(1) if own else "d.vcd"
    with open("vcd.do", "w") as f:
        if own:
            f.write("run %d %s\nquit -f\n" % (total, unit))
        else:
            f.write("vcd file d.vcd\nvcd add /top/*\nrun %d %s\nquit -f\n" % (total, unit))
    env = dict(os.environ, TAVREL_EXE=palwin, TAVREL_TCL=os.environ["TVR_TCL"], TAVREL=d)
    for name in ("SORVAN", "DEBUG_PALWIN_EXE", "STDOUT"):
        env.pop(name, None)
    r = subprocess.run([tarok, "-c", "-do", "vcd.do", "work.top"], stdin=subprocess.DEVNULL, capture_output=True,
                       text=True, env=env, timeout=120)
    if r.returncode or not os.path.exists(ours_file):
        failures += 1
        print("---- %s: the kernel's run failed\n%s" % (design, r.stdout + r.stderr))
        continue
    os.makedirs("icarus")
    with open("icarus/dumper.v", "w") as f:
        f.write("module dumper;\n  initial begin\n    $dumpfile(\"i.vcd\");\n    $dumpvars(1, top);\n  end\nendmodule\n")
    sources = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".v"))
    subprocess.run(["iverilog", "-o", "icarus/twin.vvp"] + ([] if own else ["icarus/dumper.v"]) + sources, check=True)
    subprocess.run(["vvp", "-n", "twin.vvp"], capture_output=True, cwd="icarus")
    declared, params = {}, {}
    for line in open(os.path.join(folder, "design.txt")):
        w = line.split()
        if len(w) >= 3 and w[0] == "param":
            params[w[1]] = int(w[2])
        if len(w) >= 2 and w[0] == "wire":
            declared[w[1]] = "wire"
        elif len(w) >= 3 and w[0] == "net":
            declared[w[2]] = w[1]
    ours, our_kinds = parse_vcd(ours_file)
    theirs, their_kinds = parse_vcd(os.path.join("icarus", ours_file if own else "i.vcd"))
    end = max((t for seq in ours.values() for t, _ in seq), default=0)
    if not ours:
        failures += 1
        print("---- %s: the kernel dumped no nets" % design)
    for key in sorted(ours, key=str):
        want = [p for p in theirs.get(key, []) if p[0] <= end]
        if our_kinds.get(key) == "parameter":
            # Icarus leaves parameters out: the value is the declaration's,
            # from the $dumpvars block on ($dumpoff leaves it out).
            name = key[0].split("/")[-1]
            bit = format(params.get(name, 0) & 0xffffffff, "032b")[31 - key[1]] if name in params else None
            if ours[key] != [(0, bit)]:
                failures += 1
                print("---- %s %s: parameter bit %s, declared %s" % (design, key, ours[key], bit))
            continue
        if ours[key] != want:
            failures += 1
            print("---- %s %s: expected %s\n---- got %s" % (design, key, want, ours[key]))
        # Icarus writes every net as "wire": the kind is the declaration's.
        name = key[0].split("/")[-1]
        if our_kinds.get(key) in ("reg", "integer", "time", "real", "event"):
            if {"time": "reg"}.get(our_kinds[key], our_kinds[key]) != their_kinds.get(key):
                failures += 1
                print("---- %s %s: kind %s, Icarus %s" % (design, key, our_kinds[key], their_kinds.get(key)))
        elif our_kinds.get(key) != declared.get(name, "wire"):
            failures += 1
            print("---- %s %s: kind %s, declared %s" % (design, key, our_kinds.get(key), declared.get(name)))
    # Every net and variable Icarus dumps is in the kernel's file.
    for key in theirs:
        if their_kinds[key] != "parameter" and key not in ours:
            failures += 1
            print("---- %s %s: not dumped" % (design, key))
    if shutil.which("vcd2fst"):
        c = subprocess.run(["vcd2fst", ours_file, "d.fst"], capture_output=True, text=True)
        if c.returncode or re.search("warn|error", c.stdout + c.stderr, re.I):
            failures += 1
            print("---- %s: vcd2fst: %s" % (design, c.stdout + c.stderr))

if failures:
    print("%d difference(s)" % failures)
    sys.exit(1)
print("ok")
