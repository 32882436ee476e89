#!/bin/sh
# Three designs run by the kernel program, by GHDL's mcode backend and by
# Icarus Verilog in one job, the final reports of the three checked equal:
#   - COUNTERS counters of numeric_std UNSIGNED(31 downto 0) on one clock
#     for UCYCLES cycles;
#   - a std_logic shift chain of 1000 stages for SCYCLES cycles (many
#     signal elements, two processes);
#   - the cost curve: 100, 1000 and 10000 integer counters, each measured
#     over the same number of activations (see below): processor time per
#     process activation and peak resident memory per counter, per signal
#     and per process; then, when it is built, bench_code_bodies: what
#     100, 1000 and 10000 distinct bodies of code cost the processor alone
#     (the floor under the curve from the code of ten thousand processes).
# For each run it prints the whole process's wall and user time, the
# kernel's wall time from LoadDesign to the run's end (by its Tcl clock),
# the peak resident memory, and the kernel's user time against the others'.
# Times are taken by timed.py to the microsecond, the kernel's measured
# span by its own thread's processor time. Each program runs REPEAT times
# (3 unless set) and its fastest run counts (by the measured span for the
# kernel, by user time for the others), so that a busy machine disturbs
# the figures less.
#   designs_bench.sh BUILD_DIR [COUNTERS [UCYCLES [SCYCLES [CCYCLES]]]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
ucycles=${3:-20000}
scycles=${4:-5000}
ccycles=${5:-2000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
reports="$src/tests/regress/reports.sh"
for tool in ghdl iverilog vvp python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
repeat=${REPEAT:-3}
ghdl=ghdl
if command -v ghdl-mcode >/dev/null 2>&1; then ghdl=ghdl-mcode; fi
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$work"' EXIT; echo "work $work"
cd "$work"
status=0

"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n' > sorvan.ini

# kernel NAME STOP [WARM]: runs work.NAME in the kernel program to STOP ns;
# leaves NAME.kernel.counts (its reports) and NAME.kernel.m ("wall user
# rss_kb cpu load_to_run_end_seconds run_seconds measured_cpu peak_kb"): the
# whole process's times and peak memory (with its children's), the run's
# wall times by the kernel's Tcl clock, measured_cpu, the processor time the
# kernel's own thread spent from WARM ns to STOP ns, read from
# /proc/self/schedstat (nanoseconds) inside the process, so that the start,
# the load, the time-zero initialisation and the first touch of every object
# are all outside it, and peak_kb, the kernel process's own peak resident
# memory (VmHWM) at the end.
kernel() {
    name=$1; stop=$2; warm=${3:-0}
    {
        echo 'proc cpu_ns {} { set f [open /proc/self/schedstat]; set t [lindex [read $f] 0]; close $f; return $t }'
        printf '%s\n' 'proc peak_kb {} { set f [open /proc/self/status]; regexp {VmHWM:\s*(\d+)} [read $f] - k; close $f; return $k }'
        echo 'set t0 [clock microseconds]'
        echo "LoadDesign work.$name"
        echo 'set t1 [clock microseconds]'
        if [ "$warm" -gt 0 ]; then echo "tvr_run $warm ns"; fi
        echo 'set c1 [cpu_ns]'
        echo "tvr_run $((stop - warm)) ns"
        echo 'set c2 [cpu_ns]'
        echo 'set t2 [clock microseconds]'
        echo 'puts "elapsed [format %.6f [expr {($t2 - $t0) / 1e6}]] [format %.6f [expr {($t2 - $t1) / 1e6}]] [format %.6f [expr {($c2 - $c1) / 1e9}]] [peak_kb]"'
        echo 'quit'
    } > commands.tcl
    rm -f "$name.kernel.m"
    i=0
    while [ $i -lt "$repeat" ]; do
        i=$((i + 1))
        run_kernel "$name" commands.tcl
        m="$(cat "$name.kernel.m0") $run_s"
        # Fields: wall user rss cpu load_to_run_end run measured peak; the
        # least measured time stays.
        if [ ! -f "$name.kernel.m" ] || [ "$(echo "$m $(cat "$name.kernel.m")" | awk '{print ($7 < $15)}')" = 1 ]; then
            echo "$m" > "$name.kernel.m"
        fi
        sh "$reports" < "$name.kernel.txt" | sed 's/ note / /' | sort > "$name.kernel.counts"
    done
}

# run_kernel NAME COMMANDS: one run of the kernel program on COMMANDS;
# leaves NAME.kernel.txt (its transcript), NAME.kernel.m0 (timed.py's
# figures) and run_s (the "elapsed" line's figures).
run_kernel() {
    rm -f "$1.kernel.txt"
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/$1.kernel.txt" TAVREL="$work" TVR_TF_LIMIT=0 \
        python3 "$here/timed.py" "$1.kernel.m0" "$build/bin/tarok" -c < "$2" > tarok.out 2>&1 || true
    run_s=$(sed -n 's/^elapsed //p' "$1.kernel.txt" 2>/dev/null || true)
    if [ -z "$run_s" ]; then echo "$1: the kernel's run did not end:"; cat "$1.kernel.txt" tarok.out; exit 1; fi
}

# fastest FILE OUTPUT COMMAND...: runs COMMAND REPEAT times, its output
# to OUTPUT, and leaves in FILE "wall user rss_kb cpu" of the run with the
# least user time.
fastest() {
    out=$1; log=$2; shift 2
    rm -f "$out"
    i=0
    while [ $i -lt "$repeat" ]; do
        i=$((i + 1))
        python3 "$here/timed.py" "$out.0" "$@" > "$log" 2>&1
        m=$(cat "$out.0")
        if [ ! -f "$out" ] || [ "$(echo "$m $(cat "$out")" | awk '{print ($2 < $6)}')" = 1 ]; then
            echo "$m" > "$out"
        fi
    done
}

# others NAME STOP: GHDL and Icarus Verilog on NAME.vhd and NAME.v
# (analysis, elaboration and compilation are not timed).
others() {
    name=$1; stop=$2
    $ghdl -a "$name.vhd"
    $ghdl -e "$name"
    fastest "$name.ghdl.m" "$name.ghdl.txt" $ghdl -r "$name" --stop-time="${stop}ns"
    sh "$reports" < "$name.ghdl.txt" | sed 's/ note / /' | sort > "$name.ghdl.counts"
    iverilog -o "$name.vvp" "$name.v"
    fastest "$name.vvp.m" "$name.vvp.txt" vvp -n "$name.vvp"
    sed -n 's/^\([0-9][0-9]*\) \([a-z0-9]*=[0-9]*\)$/\1 ns \2/p' "$name.vvp.txt" | sort > "$name.vvp.counts"
}

# check NAME EXPECTED_REPORTS: the three agree and report what they should.
check() {
    name=$1; want=$2
    n=$(wc -l < "$name.kernel.counts")
    if [ "$n" != "$want" ]; then echo "$name: the kernel made $n final reports of $want"; status=1; fi
    for other in ghdl vvp; do
        if ! cmp -s "$name.kernel.counts" "$name.$other.counts"; then
            echo "$name: final reports differ from $other's:"; diff "$name.kernel.counts" "$name.$other.counts" | head; status=1
        fi
    done
}

# show NAME ACTIVATIONS: the figures and ratios of one design.
show() {
    python3 - "$1" "$2" "$(cat "$1.kernel.m")" "$(cat "$1.ghdl.m")" "$(cat "$1.vvp.m")" <<'PY'
import sys
name, acts = sys.argv[1], int(sys.argv[2])
k, g, v = ([float(x) for x in a.split()] for a in sys.argv[3:6])
print("%s (%d activations)" % (name, acts))
print("  kernel:  wall %.3f s  user %.3f s  LoadDesign to run end %.3f s  run %.3f s  peak %d KB" % (k[0], k[1], k[4], k[5], k[7]))
print("  ghdl -r: wall %.3f s  user %.3f s  peak %d KB" % (g[0], g[1], g[2]))
print("  vvp:     wall %.3f s  user %.3f s  peak %d KB" % (v[0], v[1], v[2]))
print("  user time ratio kernel / ghdl: %.3f   kernel / vvp: %.3f" % (k[1] / max(g[1], 1e-6), k[1] / max(v[1], 1e-6)))
PY
}

python3 "$here/make_designs.py" . "$counters" "$ucycles" 1000 "$scycles"
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units \
    unsigned_counters.vhd shift.vhd > kit.txt 2>&1 || { cat kit.txt; exit 1; }

kernel unsigned_counters $((ucycles * 10)); others unsigned_counters $((ucycles * 10))
check unsigned_counters "$counters"; show unsigned_counters $((counters * ucycles * 2))
kernel shift $((scycles * 10 + 10)); others shift $((scycles * 10 + 10))
check shift 3; show shift $((scycles * 2))

# The cost curve. Every point is measured over the same number of
# activations, 2 * 10000 * CCYCLES (4 * 10^7 by default, a second or more
# of processor time even at 100 counters): the 10000-counter design runs
# CCYCLES cycles, the 1000- and 100-counter designs 10 and 100 times as
# many, so a small design's figure is no run of a few milliseconds. The
# kernel's time is its own thread's processor time over the cycles after
# the first tenth (see kernel); GHDL's and vvp's the whole process's user
# and system time less that of a run of the same design to 10 ns (start,
# load and, for GHDL, compilation). Memory: the peak resident memory of
# each design, and of its twin with the signals but no counter process,
# each against the 100-counter one: bytes per counter, per signal, and per
# process with its driver and code (the difference of the two). Beside the
# kernel's curve, that of its twin whose counter processes all run one body
# of code: what the records cost, without ten thousand bodies of code.
for size in 100 1000 10000; do
    cycles=$((ccycles * 10000 / size)); warmc=$((cycles / 10))
    python3 "$here/make_counters.py" "c$size" "$size" "$cycles"
    "$asm" --lib lib/work "c$size/counters.s"
    cp "c$size/counters.vhd" counters.vhd; cp "c$size/counters.v" counters.v
    kernel counters $((cycles * 10)) $((warmc * 10)); others counters $((cycles * 10))
    check counters "$size"
    fastest counters.ghdl0.m counters.ghdl0.txt $ghdl -r counters --stop-time=10ns
    sed 's/initial #[0-9]* \$finish/initial #10 $finish/' counters.v > counters_start.v
    iverilog -o counters_start.vvp counters_start.v
    fastest counters.vvp0.m counters.vvp0.txt vvp -n counters_start.vvp
    for t in kernel ghdl vvp ghdl0 vvp0; do cp counters.$t.m "c$size.$t.m"; done
    cp counters.kernel.counts "c$size.kernel.counts"
    # The kernel on the same design with one body of code shared by all its
    # counter processes: the records' share of the curve.
    python3 "$here/make_counters.py" "h$size" "$size" "$cycles" shared
    "$asm" --lib lib/work "h$size/counters.s"
    kernel counters $((cycles * 10)) $((warmc * 10))
    if ! cmp -s counters.kernel.counts "c$size.kernel.counts"; then
        echo "counters $size, one shared body: final reports differ"; status=1
    fi
    cp counters.kernel.m "h$size.kernel.m"
    # The signals alone: the same design without its counter processes.
    python3 "$here/make_counters.py" "s$size" "$size" "$cycles" signals
    "$asm" --lib lib/work "s$size/counters.s"
    cp "s$size/counters.vhd" counters.vhd; cp "s$size/counters.v" counters.v
    sed -i 's/initial #[0-9]* \$finish/initial #10 $finish/' counters.v
    kernel counters 10; others counters 10
    for t in kernel ghdl vvp; do cp counters.$t.m "s$size.$t.m"; done
done
python3 - "$ccycles" 100 1000 10000 <<'PY'
import sys
ccycles, sizes = int(sys.argv[1]), [int(a) for a in sys.argv[2:]]
def load(d):
    return {t: [float(x) for x in open("%s.%s.m" % (d, t)).read().split()] for t in ("kernel", "ghdl", "vvp", "ghdl0", "vvp0")
            if d[0] == "c" or t in ("kernel", "ghdl", "vvp")}
c = {n: load("c%d" % n) for n in sizes}
s = {n: load("s%d" % n) for n in sizes}
h = {n: [float(x) for x in open("h%d.kernel.m" % n).read().split()] for n in sizes}
print("cost curve: every point over %d activations (2 per counter and cycle: 10000 * %d / counters cycles);"
      " processor time per activation: the kernel's thread's over the cycles after the first tenth, GHDL's"
      " and vvp's less a run to 10 ns" % (2 * 10000 * ccycles, ccycles))
print("  counters  cycles  kernel s  kernel ns/act  kernel wall ns/act (run)  ghdl ns/act  vvp ns/act"
      "  kernel KB  ghdl KB  vvp KB")
per = []
for n in sizes:
    m = c[n]
    k = m["kernel"]
    cycles = ccycles * 10000 // n
    acts, measured = 2 * n * cycles, 2 * n * (cycles - cycles // 10)
    per.append(k[6] / measured)
    print("  %8d  %6d  %8.3f  %13.1f  %24.1f  %11.1f  %10.1f  %9d  %7d  %6d" % (
        n, cycles, k[6], k[6] / measured * 1e9, k[5] / acts * 1e9,
        (m["ghdl"][3] - m["ghdl0"][3]) / acts * 1e9, (m["vvp"][3] - m["vvp0"][3]) / acts * 1e9,
        k[7], m["ghdl"][2], m["vvp"][2]))
print("  kernel processor time per activation, largest / smallest over the curve: %.2f" % (max(per) / min(per)))
shared = [h[n][6] / (2 * n * (ccycles * 10000 // n - ccycles * 10000 // n // 10)) for n in sizes]
print("  kernel, one body of code for all counters: %s ns/act, largest / smallest %.2f" % (
    " ".join("%.1f" % (x * 1e9) for x in shared), max(shared) / min(shared)))
lo, hi = sizes[0], sizes[-1]
print("  peak resident memory, growth from %d to %d counters, bytes per counter / per signal / per process"
      " (with its driver and code):" % (lo, hi))
def peak(m, t):
    return m[t][7] if t == "kernel" else m[t][2]
for t in ("kernel", "ghdl", "vvp"):
    counter = (peak(c[hi], t) - peak(c[lo], t)) * 1024 / (hi - lo)
    signal = (peak(s[hi], t) - peak(s[lo], t)) * 1024 / (hi - lo)
    print("    %-6s  %6.0f  %6.0f  %6.0f" % (t, counter, signal, counter - signal))
PY
bodies="$build/bench/kernel/tarok/bench_code_bodies"
if [ -x "$bodies" ]; then "$bodies" "$repeat"; fi
exit $status
