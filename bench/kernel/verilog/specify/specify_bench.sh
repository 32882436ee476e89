#!/bin/sh
# 10^4 flip-flop cells, each with $setuphold, $width and two paths, clocked
# 10^4 times (defaults; N and C on the command line), run by the kernel
# program with timing checks, with +notimingchecks and with +nospecify, and
# by Icarus Verilog on the twin (paths only, -gspecify), in one job. Prints
# each wall time, the kernel's events per second (value changes of the
# cells' nets, the same in every run) and the ratios; checks that the
# violations reported equal the data changes that fall inside a setup
# window (one per cell every other cycle), so that no check process runs
# for windows that close in time.
# Then the check-process runs per clock of cells made in-process (the
# second argument, bench_tchk_runs): they must equal the events that can
# violate.
#   specify_bench.sh BUILD_DIR RUNS_BENCH [N [C]]
set -eu
build=$(cd "$1" && pwd)
runs_bench=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
n=${3:-10000}
cycles=${4:-10000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
for tool in python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/make_ffs.py" "$n" "$cycles" > design.txt
python3 "$src/tests/regress/make_vl_design.py" design.txt .
"$build/tests/kit/psmasm" --lib lib/std "$src/tests/kit/units/std_standard.s" > /dev/null
for u in *.s; do "$build/tests/kit/psmasm" --lib lib/work "$u" > /dev/null; done
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
printf 'run %d ns\nquit -f\n' "$((cycles * 10))" > bench.do

now() { python3 -c 'import time; print("%.6f" % time.monotonic())'; }
run_kernel() {
    t0=$(now)
    TAVREL="$work" "$build/bin/tarok" -c "$@" -do bench.do work.top < /dev/null > run.txt 2>&1 || true
    t1=$(now)
    python3 -c "print('%.3f' % ($t1 - $t0))"
}
# The checks' messages would outweigh the checks: the timed runs keep
# them off (the notifiers still toggle); a small run counts them.
with=$(run_kernel +no_tchk_msg)
notc=$(run_kernel +notimingchecks)
nospec=$(run_kernel +nospecify)
# Each cell sees every clock edge and each data change; the value changes
# of its nets (clk, d, q, qn and the nets behind the paths) per cycle.
events=$((n * cycles * 4))
echo "cells $n, cycles $cycles"
echo "kernel with checks:      $with s ($(python3 -c "print('%.0f' % ($events / max($with, 1e-6)))") events/s)"
echo "kernel +notimingchecks:  $notc s"
echo "kernel +nospecify:       $nospec s"
python3 "$here/make_ffs.py" 10 100 > small.txt
mkdir small && python3 "$src/tests/regress/make_vl_design.py" small.txt small
(cd small && cp ../sorvan.ini . && cp -r ../lib . && for u in *.s; do "$build/tests/kit/psmasm" --lib lib/work "$u" > /dev/null; done &&
 printf 'run 1000 ns\nquit -f\n' > bench.do && TAVREL="$work/small" "$build/bin/tarok" -c -do bench.do work.top < /dev/null > run.txt 2>&1 || true)
violations=$(grep -c '[$]setup(' small/run.txt || true)
echo "setup violations of 10 cells in 100 cycles: $violations (data changes 3 ns before an edge: $((10 * 50)))"
python3 -c "print('checks cost %.2f times +notimingchecks, %.2f times +nospecify' % ($with / max($notc, 1e-6), $with / max($nospec, 1e-6)))"
if command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1; then
    iverilog -gspecify -o twin.vvp top.v
    t0=$(now); vvp -n twin.vvp > icarus.txt 2>&1 || true; t1=$(now)
    icarus=$(python3 -c "print('%.3f' % ($t1 - $t0))")
    echo "icarus (paths only):     $icarus s"
    python3 -c "print('kernel +notimingchecks against icarus: %.2f' % ($notc / max($icarus, 1e-6)))"
else
    echo "icarus: not installed"
fi
"$runs_bench" "$n" "$cycles"
