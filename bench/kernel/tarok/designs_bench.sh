#!/bin/sh
# Three designs run by the kernel program, by GHDL's mcode backend and by
# Icarus Verilog in one job, the final reports of the three checked equal:
#   - COUNTERS counters of numeric_std UNSIGNED(31 downto 0) on one clock
#     for UCYCLES cycles;
#   - a std_logic shift chain of 1000 stages for SCYCLES cycles (many
#     signal elements, two processes);
#   - the cost curve: 100, 1000 and 10000 integer counters for CCYCLES
#     cycles each: time per process activation and peak resident memory
#     per counter (one signal, one process and its driver).
# For each run it prints the whole process's wall and user time, the
# kernel's time from LoadDesign to the run's end (by its Tcl clock), the
# peak resident memory, and the kernel's user time against the others'.
# Each program runs REPEAT times (3 unless set) and its fastest run counts
# (the kernel's by its run time, the others' by user time), so that a busy
# machine disturbs the short runs of the cost curve less.
#   designs_bench.sh BUILD_DIR [COUNTERS [UCYCLES [SCYCLES [CCYCLES]]]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
ucycles=${3:-20000}
scycles=${4:-5000}
ccycles=${5:-1000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
reports="$src/tests/regress/reports.sh"
for tool in ghdl iverilog vvp python3 /usr/bin/time; do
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

# kernel NAME STOP: runs work.NAME in the kernel program to STOP ns; leaves
# NAME.kernel.counts (its reports) and NAME.kernel.m ("wall user rss_kb
# load_to_run_end_seconds run_seconds").
kernel() {
    name=$1; stop=$2
    cat > commands.tcl <<TCL
set t0 [clock microseconds]
LoadDesign work.$name
set t1 [clock microseconds]
tvr_run $stop ns
set t2 [clock microseconds]
puts "elapsed [format %.6f [expr {(\$t2 - \$t0) / 1e6}]] [format %.6f [expr {(\$t2 - \$t1) / 1e6}]]"
quit
TCL
    rm -f "$name.kernel.m"
    i=0
    while [ $i -lt "$repeat" ]; do
        i=$((i + 1))
        rm -f "$name.kernel.txt"
        env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
            STDOUT="$work/$name.kernel.txt" TAVREL="$work" TVR_TF_LIMIT=0 \
            /usr/bin/time -f "%e %U %M" -o "$name.kernel.m0" "$build/bin/tarok" -c < commands.tcl > tarok.out 2>&1 || true
        run_s=$(sed -n 's/^elapsed //p' "$name.kernel.txt" 2>/dev/null || true)
        if [ -z "$run_s" ]; then echo "$name: the kernel's run did not end:"; cat "$name.kernel.txt" tarok.out; exit 1; fi
        m="$(tail -n 1 "$name.kernel.m0") $run_s"
        # Fields: wall user rss load_to_run_end run; the shortest run stays.
        if [ ! -f "$name.kernel.m" ] || [ "$(echo "$m $(cat "$name.kernel.m")" | awk '{print ($5 < $10)}')" = 1 ]; then
            echo "$m" > "$name.kernel.m"
        fi
    done
    sh "$reports" < "$name.kernel.txt" | sed 's/ note / /' | sort > "$name.kernel.counts"
}

# fastest FILE OUTPUT COMMAND...: runs COMMAND REPEAT times, its output
# to OUTPUT, and leaves in FILE "wall user rss_kb" of the run with the
# least user time.
fastest() {
    out=$1; log=$2; shift 2
    rm -f "$out"
    i=0
    while [ $i -lt "$repeat" ]; do
        i=$((i + 1))
        /usr/bin/time -f "%e %U %M" -o "$out.0" "$@" > "$log" 2>&1
        m=$(tail -n 1 "$out.0")
        if [ ! -f "$out" ] || [ "$(echo "$m $(cat "$out")" | awk '{print ($2 < $5)}')" = 1 ]; then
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
print("  kernel:  wall %.3f s  user %.3f s  LoadDesign to run end %.3f s  run %.3f s  peak %d KB" % (k[0], k[1], k[3], k[4], k[2]))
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

# The cost curve.
for size in 100 1000 10000; do
    python3 "$here/make_counters.py" "c$size" "$size" "$ccycles"
    "$asm" --lib lib/work "c$size/counters.s"
    cp "c$size/counters.vhd" counters.vhd; cp "c$size/counters.v" counters.v
    kernel counters $((ccycles * 10)); others counters $((ccycles * 10))
    check counters "$size"
    for t in kernel ghdl vvp; do cp counters.$t.m "c$size.$t.m"; done
done
python3 - "$ccycles" c100 c1000 c10000 <<'PY'
import sys
cycles = int(sys.argv[1])
rows = []
for d in sys.argv[2:]:
    n = int(d[1:])
    m = {t: [float(x) for x in open("%s.%s.m" % (d, t)).read().split()] for t in ("kernel", "ghdl", "vvp")}
    rows.append((n, m))
print("cost curve: %d cycles, one activation per counter per clock edge" % cycles)
print("  counters  kernel ns/act (run)  kernel ns/act (user)  ghdl ns/act  vvp ns/act  kernel KB  ghdl KB  vvp KB")
for n, m in rows:
    acts = 2 * n * cycles
    print("  %8d  %19.1f  %20.1f  %11.1f  %10.1f  %9d  %7d  %6d" % (
        n, m["kernel"][4] / acts * 1e9, m["kernel"][1] / acts * 1e9, m["ghdl"][1] / acts * 1e9,
        m["vvp"][1] / acts * 1e9, m["kernel"][2], m["ghdl"][2], m["vvp"][2]))
lo, hi = rows[0], rows[-1]
per = [(lambda a, b: a / b)(r[1]["kernel"][4], 2 * r[0] * cycles) for r in rows]
print("  kernel time per activation, largest / smallest over the curve: %.2f" % (max(per) / min(per)))
for t in ("kernel", "ghdl", "vvp"):
    print("  %s peak memory per counter (one signal, one process): %.0f bytes" % (
        t, (hi[1][t][2] - lo[1][t][2]) * 1024 / (hi[0] - lo[0])))
PY
exit $status
