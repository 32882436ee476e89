#!/usr/bin/env python3
"""The extended dump of ports of Verilog ports through the kernel program
("vcd file -dumpports", "vcd add" on an instance of vl_dumpports) against
a hand table: each port's state letter and strengths by its direction,
the net's value and the drivers inside and outside the instance (the
inout's "0 6 0" at 2 comes from driver activity alone: the net keeps its
strong 0), again in a new file after a restart; -in selects the inputs
only, plain nets are no ports; ports kept as one packed value are dumped
bit by bit (vl_dumpports_whole); GTKWave's evcd2vcd reads the files
without a complaint (Icarus Verilog has no $dumpports to compare with).

  vcd_ports_cases.py PSMASM REGRESS_DIR WORK_DIR
Needs TVR_TAROK, TVR_PALWIN, TVR_TCL and TVR_KIT_UNITS (exit 77 without).
"""
import os
import shutil
import subprocess
import sys

asm, regress, work = sys.argv[1:4]
tarok = os.environ.get("TVR_TAROK", "")
palwin = os.environ.get("TVR_PALWIN", "")
if not os.access(tarok, os.X_OK) or not os.path.isdir(palwin):
    print("no kernel program or shell")
    sys.exit(77)
failures = 0
folder = os.path.join(regress, "vl_dumpports")
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
os.chdir(work)
subprocess.run([asm, "--lib", "lib/std", os.path.join(os.environ["TVR_KIT_UNITS"], "std_standard.s")], check=True)
for f in sorted(os.listdir(folder)):
    if f.endswith(".s"):
        subprocess.run([asm, "--lib", "lib/work", os.path.join(folder, f)], check=True)
with open("sorvan.ini", "w") as f:
    f.write("[library]\nstd = lib/std\nwork = lib/work\n")


def run(macro):
    with open("p.do", "w") as f:
        f.write(macro + "\nquit -f\n")
    env = dict(os.environ, TAVREL_EXE=palwin, TAVREL_TCL=os.environ["TVR_TCL"], TAVREL=work)
    for name in ("SORVAN", "DEBUG_PALWIN_EXE", "STDOUT"):
        env.pop(name, None)
    return subprocess.run([tarok, "-c", "-do", "p.do", "work.top"], stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, env=env, timeout=120)


def body(path):
    """The lines from the first $scope on."""
    lines = open(path).read().splitlines()
    return lines[next(i for i, l in enumerate(lines) if l.startswith("$scope")):]


def check(what, want, got):
    global failures
    if want != got:
        failures += 1
        print("---- %s: expected\n%s\n---- got\n%s" % (what, "\n".join(want), "\n".join(got)))


# i and e: inputs by the net's value; o: the output by the inside not
# gate; io: the inside bufif1 against the outside strong and weak
# assignments (1: inside 0 beats the weak 1, L; 2: both strong 0, 0 with
# the net unchanged; 3: inside 1 against outside 0, A; 4: the outside
# strong driver off, H; 5: the inside off, the weak 1 read as U 0 3; 6:
# the weak driver x, N 3 3).
r = run("vcd file -dumpports p.vcd\nvcd add /top/u1/* /top/ra /top/a\nrun 9 ns")
TABLE = """$scope module top $end
$scope module u1 $end
$var port 1 <0 i $end
$var port 1 <1 e $end
$var port 1 <2 o $end
$var port 1 <3 io $end
$upscope $end
$upscope $end
$enddefinitions $end
#0
$dumpvars
pD 6 0 <0
pD 6 0 <1
pH 0 6 <2
pN 6 6 <3
$end
pU 0 3 <3
#1
pU 0 6 <1
pL 6 0 <3
#2
p0 6 0 <3
#3
pU 0 6 <0
pL 6 0 <2
pA 6 6 <3
#4
pH 0 6 <3
#5
pD 6 0 <1
pU 0 3 <3
#6
pN 3 3 <3
#7
pN 6 6 <0
pX 6 6 <2""".splitlines()
check("dumpports", TABLE, body("p.vcd") if os.path.exists("p.vcd") else [r.stdout + r.stderr])
if shutil.which("evcd2vcd") and os.path.exists("p.vcd"):
    c = subprocess.run(["evcd2vcd", "p.vcd"], capture_output=True, text=True)
    if c.returncode or "$var wire 1" not in c.stdout or c.stderr.strip():
        failures += 1
        print("---- evcd2vcd: %s" % (c.stdout[-400:] + c.stderr))

# After a restart (which closes the first file) a new file dumps the
# same ports again from <0 with the same records.
r = run("vcd file -dumpports p.vcd\nvcd add /top/u1/*\nrun 3 ns\nrestart -f\n"
        "vcd file -dumpports r.vcd\nvcd add /top/u1/*\nrun 9 ns")
check("dumpports after restart", TABLE, body("r.vcd") if os.path.exists("r.vcd") else [r.stdout + r.stderr])
if "Closing VCD file" not in r.stdout:
    failures += 1
    print("---- restart: no closing line\n" + r.stdout)

# -in: the inputs only, numbered from <0 again in a new file.
r = run("vcd file -dumpports q.vcd\nvcd add -in /top/u1/*\nrun 2 ns")
got = [l for l in body("q.vcd") if l.startswith("$var")] if os.path.exists("q.vcd") else [r.stdout + r.stderr]
check("dumpports -in", ["$var port 1 <0 i $end", "$var port 1 <1 e $end"], got)

# Ports kept as one packed value (vl_dumpports_whole): a port variable per
# bit from the left index, each bit's letter from the packed value and its
# drivers (the instance's own assignments; no port net kept whole is
# connected above, so the input floats and nothing drives from outside).
whole = os.path.join(work, "whole")
os.makedirs(whole)
os.chdir(whole)
shutil.copytree(os.path.join(work, "lib", "std"), os.path.join(whole, "lib", "std"))
for f in ("top.s", "sub.s"):
    subprocess.run([asm, "--lib", "lib/work", os.path.join(regress, "vl_dumpports_whole", f)], check=True)
shutil.copy(os.path.join(work, "sorvan.ini"), whole)
work = whole
r = run("vcd file -dumpports w.vcd\nvcd add /top/u1/*\nrun 5 ns")
WHOLE = """$scope module top $end
$scope module u1 $end
$var port 1 <0 i [2] $end
$var port 1 <1 i [1] $end
$var port 1 <2 i [0] $end
$var port 1 <3 o [2] $end
$var port 1 <4 o [1] $end
$var port 1 <5 o [0] $end
$var port 1 <6 io [2] $end
$var port 1 <7 io [1] $end
$var port 1 <8 io [0] $end
$upscope $end
$upscope $end
$enddefinitions $end
#0
$dumpvars
pZ 0 0 <0
pZ 0 0 <1
pZ 0 0 <2
pL 6 0 <3
pL 6 0 <4
pL 6 0 <5
pf 0 0 <6
pf 0 0 <7
pf 0 0 <8
$end
#1
pH 0 6 <3
pX 6 6 <4
#2
pL 6 0 <6
pH 0 6 <7
#3
pH 0 6 <6
pX 6 6 <7
pL 6 0 <8
pT 0 0 <3
pL 6 0 <4
pH 0 6 <5""".splitlines()
check("dumpports of packed ports", WHOLE, body("w.vcd") if os.path.exists("w.vcd") else [r.stdout + r.stderr])
if r.returncode != 0 or "kept as one value" in r.stdout:
    failures += 1
    print("---- packed ports: exit %d\n%s" % (r.returncode, r.stdout[-400:]))
if shutil.which("evcd2vcd") and os.path.exists("w.vcd"):
    c = subprocess.run(["evcd2vcd", "w.vcd"], capture_output=True, text=True)
    if c.returncode or "$var wire 1" not in c.stdout or c.stderr.strip():
        failures += 1
        print("---- evcd2vcd of packed ports: %s" % (c.stdout[-400:] + c.stderr))

if failures:
    print("%d difference(s)" % failures)
    sys.exit(1)
print("ok")
