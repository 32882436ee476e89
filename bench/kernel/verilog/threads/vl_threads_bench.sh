#!/bin/sh
# Verilog threads and non-blocking assignments through the whole kernel:
# FLOPS flip-flops "q <= d" on one clock, and COUNTERS counters on one clock
# (the Verilog form of the counters design), each run by the kernel program
# ("tarok -c -do") and by Icarus Verilog's vvp in one job. Prints the wall
# times (the kernel's from its Tcl clock over the run command, vvp's whole
# run), checks that both show the same final values and prints the ratios.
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
    # The macro's one stop, timed, then the values.
    stop=$(sed -n 's/^run //p' run.do | head -1)
    shown=$(sed -n 's/^puts "\(.*\)"$/\1/p' run.do | head -1)
    cat > bench.do <<TCL
set t0 [clock microseconds]
run $stop
puts "elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]"
puts "$shown"
quit -f
TCL
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$d" \
        "$build/bin/tarok" -c -do bench.do work.top < /dev/null > tarok.txt 2>&1 || true
    kernel_s=$(sed -n 's/^elapsed //p' tarok.txt | head -1)
    grep -E '^[0-9]+ ' tarok.txt | head -1 > kernel.values
    iverilog -o twin.vvp top.v
    t0=$(python3 -c 'import time; print(time.monotonic())')
    vvp -n twin.vvp > vvp.txt 2>&1
    t1=$(python3 -c 'import time; print(time.monotonic())')
    grep -E '^[0-9]+ ' vvp.txt | head -1 > vvp.values
    vvp_s=$(python3 -c "print('%.3f' % ($t1 - $t0))")
    same=equal
    if [ -z "$kernel_s" ] || ! cmp -s kernel.values vvp.values; then same=DIFFERENT; status=1; fi
    echo "$design: $( [ $design = flops ] && echo "$flops flip-flops" || echo "$counters counters" ), $cycles cycles, final values $same"
    echo "  kernel (run command): ${kernel_s:-none} s"
    echo "  vvp:                  ${vvp_s} s"
    [ -n "$kernel_s" ] && python3 -c "print('  time ratio kernel / vvp: %.2f' % ($kernel_s / $vvp_s))"
    if [ "$same" != equal ]; then tail -5 tarok.txt; fi
    cd "$work"
done
exit $status
