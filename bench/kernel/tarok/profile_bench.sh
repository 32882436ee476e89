#!/bin/sh
# The profiler's cost on the counters design (COUNTERS counters on one
# clock for CYCLES cycles, the kit's text form), run by the kernel program
# unprofiled, at 10 ms and at 1 ms in one job. Prints each wall time
# (the run command alone, by the kernel's Tcl clock), the slowdown against
# the unprofiled run, the samples per second and the miss rate (anomalies
# the verbose profiler reports, against samples plus misses).
#   profile_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
cycles=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
command -v python3 >/dev/null 2>&1 || { echo "python3 is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/make_counters.py" counters "$counters" "$cycles"
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
"$asm" --lib lib/work counters/counters.s
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini

run() {   # interval (0: unprofiled) -> "seconds samples misses"
    {
        echo "LoadDesign work.counters"
        if [ "$1" != 0 ]; then
            echo "tvr_kcmd profverbose"
            echo "profile interval $1"
            echo "profile on"
        fi
        echo "set t0 [clock microseconds]"
        echo "tvr_run $((cycles * 10)) ns"
        echo "puts \"elapsed [expr {([clock microseconds] - \$t0) / 1e6}]\""
        echo "quit"
    } > commands.tcl
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/kernel.txt" TAVREL="$work" "$build/bin/tarok" -c < commands.tcl > tarok.out 2> tarok.err || true
    s=$(sed -n 's/^elapsed //p' kernel.txt)
    [ -n "$s" ] || { echo "the run did not end:"; cat kernel.txt tarok.err; exit 1; }
    n=$(sed -n 's/^Profiling paused, \([0-9]*\) samples taken.*/\1/p' kernel.txt)
    m=$(grep -c '^Profiler anomaly\|^Profiler exception' tarok.err || true)
    echo "$s ${n:-0} $m"
}

set -- $(run 0); base=$1
printf 'unprofiled: %.3f s\n' "$base"
for interval in 10 1; do
    set -- $(run $interval)
    python3 -c "
s, n, m, base = $1, $2, $3, $base
print('%2d ms: %.3f s, slowdown %.3f, %d samples (%.1f per second), miss rate %.1f %%' %
      ($interval, s, s / base, n, n / s, 100.0 * m / (n + m) if n + m else 0))"
done
