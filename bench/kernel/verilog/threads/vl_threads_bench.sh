#!/bin/sh
# Verilog threads and non-blocking assignments through the whole kernel:
# FLOPS flip-flops "q <= d" on one clock, and COUNTERS counters on one clock
# (the Verilog form of the counters design), each run by the kernel program
# (its commands typed into "tarok -c" through the test stand-in shell) and
# by Icarus Verilog's vvp in one job. The kernel runs a tenth of the cycles
# to warm up, then the rest timed by its Tcl clock; the growth of the
# memory taken for pools over the timed part ("total_mem" of "tvr_kcmd
# memstats") and the stack copies it made ("stack copies") are printed;
# both must be 0. vvp's time is its whole run
# less the run of the same twin ended at time 0 (its load). Checks that both
# show the same final values and prints the ratios.
#   vl_threads_bench.sh BUILD_DIR [FLOPS [COUNTERS [CYCLES]]]
set -eu
build=$(cd "$1" && pwd)
flops=${2:-100000}
counters=${3:-100}
cycles=${4:-100}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
for tool in iverilog vvp python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_vl_bench.py" "$work" "$flops" "$counters" "$cycles"
status=0
for design in flops counters; do
    d="$work/$design"
    python3 "$src/tests/regress/make_vl_design.py" "$d/design.txt" "$d"
    cd "$d"
    "$build/tests/kit/psmasm" --lib lib/work top.s
    printf '[library]\nwork = lib/work\n' > sorvan.ini
    # The macro's one stop: a tenth of it to warm up, the rest timed, the
    # pool totals around the timed part, then the values.
    stop=$(sed -n 's/^run //p' run.do | head -1)
    ticks=${stop% ns}
    warm=$((ticks / 10))
    # The values through the kernel's own examine command.
    shown=$(sed -n 's/^puts "\(.*\)"$/\1/p' run.do | head -1 | sed 's/\[examine /[tvr_examine /g')
    cat > bench.tcl <<TCL
LoadDesign work.top
tvr_run $warm ns
tvr_kcmd memstats
set t0 [clock microseconds]
tvr_run $((ticks - warm)) ns
puts "elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]"
tvr_kcmd memstats
puts "$shown"
quit
TCL
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$d/kernel.txt" TAVREL="$d" "$build/bin/tarok" -c < bench.tcl > tarok.txt 2>&1 || true
    cat kernel.txt >> tarok.txt 2>/dev/null || true
    kernel_s=$(sed -n 's/^elapsed //p' tarok.txt | head -1)
    growth=$(sed -n 's/^total_mem = //p' tarok.txt | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
    copies=$(sed -n 's/^stack copies = //p' tarok.txt | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
    grep -E "^$ticks " tarok.txt | head -1 > kernel.values
    iverilog -o twin.vvp top.v
    sed 's/^endmodule$/  initial $finish;\nendmodule/' top.v > load.v
    iverilog -o load.vvp load.v
    t0=$(python3 -c 'import time; print(time.monotonic())')
    vvp -n load.vvp > /dev/null 2>&1
    t1=$(python3 -c 'import time; print(time.monotonic())')
    vvp -n twin.vvp > vvp.txt 2>&1
    t2=$(python3 -c 'import time; print(time.monotonic())')
    grep -E "^$ticks " vvp.txt | head -1 > vvp.values
    vvp_s=$(python3 -c "print('%.3f' % max(($t2 - $t1) - ($t1 - $t0), 0.001))")
    same=equal
    if [ -z "$kernel_s" ] || ! cmp -s kernel.values vvp.values; then same=DIFFERENT; status=1; fi
    echo "$design: $( [ $design = flops ] && echo "$flops flip-flops" || echo "$counters counters" ), $cycles cycles, final values $same"
    echo "  kernel (timed run):   ${kernel_s:-none} s"
    echo "  vvp (less its load):  ${vvp_s} s"
    echo "  after warm-up: pool growth ${growth:-none} bytes, stack copies ${copies:-none}"
    if [ "${growth:-x}" != 0 ] || [ "${copies:-x}" != 0 ]; then status=1; fi
    [ -n "$kernel_s" ] && python3 -c "print('  time ratio kernel / vvp: %.2f' % ($kernel_s / $vvp_s))"
    if [ "$same" != equal ]; then tail -5 tarok.txt; fi
    cd "$work"
done
exit $status
