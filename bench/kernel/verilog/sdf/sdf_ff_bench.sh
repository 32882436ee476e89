#!/bin/sh
# Constructs annotated per second: 10^4 flip-flop cells (the cells of
# bench_specify's make_ffs.py on shared output nets, N on the command line), an SDF file of one
# CELL each (IOPATH clk q, IOPATH clk qn, SETUPHOLD d (posedge clk)). The
# kernel program loads the design and quits, with -sdfmax and without; the
# difference is the annotation (reading, parsing and applying). Against
# it: the file parsed alone (bench_sdf_parse, streaming) and Icarus
# Verilog's $sdf_annotate of the same file into the twin (vvp with and
# without the call, the simulation ending at time 0). One job; prints the
# processor times, constructs per second and the ratios.
#   sdf_ff_bench.sh BUILD_DIR PARSE_BENCH [N]
set -eu
build=$(cd "$1" && pwd)
parse_bench=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
n=${3:-10000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
command -v python3 >/dev/null 2>&1 || { echo "python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The cells share their output nets: the generator numbers a module's
# net records in blocks of a hundred.
python3 "$src/bench/kernel/verilog/specify/make_ffs.py" "$n" 1 |
    python3 -c "
import re, sys
for line in sys.stdin:
    if re.match(r'wire qn?[0-9]+\$', line):
        continue
    line = re.sub(r'^(inst ff f[0-9]+ clk d) q[0-9]+ qn[0-9]+', r'\1 q qn', line)
    line = line.replace('shown q0 qn0', 'wire q\nwire qn\nshown q qn')
    sys.stdout.write(line)
" > design.txt
python3 "$src/tests/regress/make_vl_design.py" design.txt .
for u in *.s; do "$build/tests/kit/psmasm" --lib lib/work "$u" > /dev/null; done
printf '[library]\nwork = lib/work\n' > sorvan.ini
python3 - "$n" > ffs.sdf <<'PY'
import sys
n = int(sys.argv[1])
w = sys.stdout.write
w('(DELAYFILE (SDFVERSION "3.0") (DESIGN "top") (DIVIDER /) (TIMESCALE 1ps)\n')
for k in range(n):
    w(' (CELL (CELLTYPE "ff") (INSTANCE f%d)\n' % k)
    w('  (DELAY (ABSOLUTE (IOPATH clk q (%d:%d:%d) (%d:%d:%d)) (IOPATH clk qn (500:600:700) (800:900:1000))))\n'
      % (100 + k % 7, 200 + k % 7, 300 + k % 7, 400, 500, 600))
    w('  (TIMINGCHECK (SETUPHOLD d (posedge clk) (1000:2000:3000) (100:200:300))))\n')
w(')\n')
PY
constructs=$((n * 3))
# The processor time (user and system) of a command and its children: the
# machine may be shared, so wall times would measure the others.
cpu() {
    python3 -c "
import resource, subprocess, sys
out = open(sys.argv[1], 'w')
subprocess.run(sys.argv[2:], stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print('%.3f' % (r.ru_utime + r.ru_stime))" "$@"
}
load() { TAVREL="$work" cpu load.txt "$build/bin/tarok" -c "$@" -do "quit -f" work.top; }
plain=$(load)
annotated=$(load -sdfmax /top=ffs.sdf +sdf_verbose)
grep -q "Module path delays = *$((n * 2))" load.txt || { echo "the paths were not all annotated:"; tail -20 load.txt; exit 1; }
grep -q "Timing checks      = *$n" load.txt || { echo "the checks were not all annotated:"; tail -20 load.txt; exit 1; }
parse=$(cpu parse.txt "$parse_bench" ffs.sdf)
echo "cells $n, constructs $constructs"
echo "kernel load:                $plain s"
echo "kernel load with -sdfmax:   $annotated s"
python3 -c "
d = max($annotated - $plain, 1e-6)
print('annotation:                 %.3f s, %.0f constructs/s' % (d, $constructs / d))"
echo "bench_sdf_parse (all modes): $parse s"
if command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1; then
    sed -e 's|^module top;|module top;\n  initial $finish;|' top.v > plain.v
    sed -e 's|^module top;|module top;\n  initial begin $sdf_annotate("ffs.sdf", top); $finish; end|' top.v > sdf.v
    iverilog -gspecify -o plain.vvp plain.v && iverilog -gspecify -o sdf.vvp sdf.v
    iplain=$(cpu /dev/null vvp -n plain.vvp)
    isdf=$(cpu icarus.txt vvp -n sdf.vvp)
    python3 -c "
i = max($isdf - $iplain, 1e-6)
k = max($annotated - $plain, 1e-6)
print('icarus \$sdf_annotate:       %.3f s, %.0f constructs/s' % (i, $constructs / i))
print('kernel against icarus:      %.2f' % (k / i))"
else
    echo "icarus: not installed"
fi
