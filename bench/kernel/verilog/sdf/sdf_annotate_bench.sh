#!/bin/sh
# Constructs annotated per second into a placed and routed netlist: a mesh
# of N one-bit registers (make_mesh.py, one logic cell each) synthesised
# by yosys (synth_ice40), placed and routed for the hx8k by nextpnr-ice40,
# which writes the SDF file and the routed netlist; the netlist becomes
# kit units (tests/kernel/verilog/sdf/pnr: netlist_to_kit.py and its test
# models) under a testbench of K instances u0..u(K-1) (mesh_tb.py), so
# the K requests annotate about N * K logic cells (the largest device holds
# 7680; the defaults 5000 and 2 give 10^4). Timed, one job, processor
# time: the kernel program loading the testbench and quitting, with K
# -sdfmax requests and without (the difference is the annotation:
# reading, parsing and applying); the same with K $sdf_annotate calls at
# time 0 (streaming); the file parsed alone (bench_sdf_parse); Icarus
# Verilog's $sdf_annotate of the same file into the same netlist and test
# models (vvp with and without the calls). The kernel's summaries must
# count every cell, IOPATH, SETUPHOLD and INTERCONNECT of the file, with
# no message. Prints the times, constructs per second and the ratios.
# yosys and nextpnr run once per N: their files are kept in the build
# folder (bench/sdf_mesh_N).
#   sdf_annotate_bench.sh BUILD_DIR PARSE_BENCH [N [K]]
set -eu
build=$(cd "$1" && pwd)
parse_bench=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
n=${3:-5000}
k=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
pnr=$src/tests/kernel/verilog/sdf/pnr
for tool in python3 yosys nextpnr-ice40; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
cache=$build/bench/sdf_mesh_$n
if [ ! -s "$cache/mesh.sdf" ] || [ ! -s "$cache/net.v" ]; then
    mkdir -p "$cache"
    echo "placing and routing a mesh of $n cells (once; kept in $cache)"
    python3 "$here/make_mesh.py" "$n" > "$cache/mesh.v"
    yosys -q -p "synth_ice40 -top mesh -json $cache/mesh.json" "$cache/mesh.v" > "$cache/yosys.txt" 2>&1
    nextpnr-ice40 --hx8k --package ct256 --json "$cache/mesh.json" --sdf "$cache/mesh.sdf.part" \
        --write "$cache/routed.json" --pcf-allow-unconstrained --seed 1 -q > "$cache/nextpnr.txt" 2>&1
    yosys -q -p "read_json $cache/routed.json; write_verilog -norename $cache/net.v" > "$cache/yosys2.txt" 2>&1
    # The SDF file last: an interrupted run starts over.
    mv "$cache/mesh.sdf.part" "$cache/mesh.sdf"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$cache/mesh.sdf" mesh.sdf
# The testbench twice: plain (tb), and with a $sdf_annotate call per
# instance at time 0 (tbt).
# The routed netlist's module (nextpnr names it top).
module=$(sed -n 's/^module \([^ (]*\).*/\1/p' "$cache/net.v" | head -1)
python3 "$here/mesh_tb.py" "$k" "$module" > tb.txt
sed -e 's/^module tb$/module tbt/' tb.txt | python3 -c "
import sys
k = int(sys.argv[1])
for line in sys.stdin:
    sys.stdout.write(line)
    if line.startswith('initial'):
        for i in range(k):
            sys.stdout.write('  \$sdf_annotate(\"mesh.sdf\", \"u%d\", , , \"maximum\")\n' % i)
" "$k" > tbt.txt
for t in tb tbt; do
    mkdir "$t"
    python3 "$pnr/netlist_to_kit.py" "$cache/net.v" $t.txt "$pnr/models.txt" > $t/design.txt
    python3 "$src/tests/regress/make_vl_design.py" $t/design.txt $t
    for u in $t/*.s; do "$build/tests/kit/psmasm" --lib lib/work "$u" > /dev/null; done
done
printf '[library]\nwork = lib/work\n' > sorvan.ini
cells=$(grep -cE '\(CELL([[:space:]]|$)' mesh.sdf)
paths=$(grep -c '(IOPATH' mesh.sdf)
checks=$(grep -c '(SETUPHOLD' mesh.sdf)
wires=$(grep -c '(INTERCONNECT' mesh.sdf)
constructs=$((k * (paths + checks + wires)))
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
load() {
    out=$1
    shift
    cpu "$out" env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL="$work" "$build/bin/tarok" -c +nowarnTFMPC "$@"
}
# Every summary (one per request or call) counts the whole file, and the
# annotation says nothing else.
counted() {
    for what in "Cell instances:$cells" "Module path delays:$paths" "Timing checks:$checks" "Scalar MIPDs:$wires"; do
        got=$(grep -c "^#     ${what%%:*} *= *${what#*:}\$" "$1" || true)
        [ "$got" = "$k" ] || { echo "$1: not $k summaries of \"${what%%:*} = ${what#*:}\":"; tail -30 "$1"; exit 1; }
    done
    if grep -E 'ERROR|WARNING|Error|Warning' "$1"; then echo "$1: the annotation reported the lines above"; exit 1; fi
}
requests=""
i=0
while [ $i -lt "$k" ]; do requests="$requests -sdfmax /tb/u$i=mesh.sdf"; i=$((i + 1)); done
plain=$(load plain.txt -do "quit -f" work.tb)
annotated=$(load annotated.txt $requests +sdf_verbose -do "quit -f" work.tb)
counted annotated.txt
tplain=$(load tplain.txt -do "run 1 ns; quit -f" work.tb)
task=$(load task.txt +sdf_verbose -do "run 1 ns; quit -f" work.tbt)
counted task.txt
parse=$(cpu parse.txt "$parse_bench" mesh.sdf)
echo "netlist of $n cells ($cells SDF cells) as $k instances: $((k * paths)) IOPATH, $((k * checks)) SETUPHOLD, $((k * wires)) INTERCONNECT"
echo "kernel load:                      $plain s"
echo "kernel load with -sdfmax:         $annotated s"
echo "kernel run to 1 ns:               $tplain s"
echo "kernel run with \$sdf_annotate:    $task s"
python3 -c "
d = max($annotated - $plain, 1e-6)
t = max($task - $tplain, 1e-6)
print('-sdfmax annotation:               %.3f s, %.0f constructs/s' % (d, $constructs / d))
print('\$sdf_annotate annotation:         %.3f s, %.0f constructs/s' % (t, $constructs / t))"
echo "bench_sdf_parse (all modes):      $parse s"
sed -n 's/^/  /p' parse.txt
# The annotation against parsing the file alone: the command-line requests
# read it collecting, the calls streaming, once per instance each.
collect=$(sed -n 's/^SDF reader, collecting *\([0-9.]*\) .*/\1/p' parse.txt)
stream=$(sed -n 's/^SDF reader, streaming *\([0-9.]*\) .*/\1/p' parse.txt)
python3 -c "
d = max($annotated - $plain, 1e-6)
t = max($task - $tplain, 1e-6)
c = max($k * $collect, 1e-6)
s = max($k * $stream, 1e-6)
print('parsing alone, %d times:           %.3f s collecting, %.3f s streaming, %.0f constructs/s' % ($k, c, s, $constructs / c))
print('-sdfmax against parsing alone:    %.2f' % (d / c))
print('\$sdf_annotate against parsing:    %.2f' % (t / s))"
if command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1; then
    # The testbench as the generator writes it, the netlist in 1 ps, the
    # test models; Icarus reads no INTERCONNECT.
    calls=""
    i=0
    while [ $i -lt "$k" ]; do calls="$calls \$sdf_annotate(\"mesh.sdf\", u$i);"; i=$((i + 1)); done
    mkdir itb
    cp tb.txt itb/tb.txt
    python3 "$src/tests/regress/make_vl_design.py" itb/tb.txt itb
    # Without the attributes: nextpnr's routing texts are lines longer
    # than Icarus's scanner takes.
    { printf '`timescale 1ps/1ps\n'; python3 -c "
import re, sys
sys.stdout.write(re.sub(r'\(\*.*?\*\)', '', open(sys.argv[1]).read(), flags=re.S))" "$cache/net.v"; } > net.v
    sed -e 's|^module tb;|module tb;\n  initial $finish;|' itb/top.v > plain.v
    sed -e "s|^module tb;|module tb;\n  initial begin$calls \$finish; end|" itb/top.v > sdf.v
    iverilog -gspecify -o plain.vvp plain.v net.v "$pnr/models.v" > iverilog.txt 2>&1 || { tail -5 iverilog.txt; exit 1; }
    iverilog -gspecify -o sdf.vvp sdf.v net.v "$pnr/models.v" > iverilog.txt 2>&1 || { tail -5 iverilog.txt; exit 1; }
    iplain=$(cpu iplain.txt vvp -n plain.vvp)
    isdf=$(cpu icarus.txt vvp -n sdf.vvp)
    python3 -c "
i = max($isdf - $iplain, 1e-6)
k = max($annotated - $plain, 1e-6)
t = max($task - $tplain, 1e-6)
print('icarus \$sdf_annotate:             %.3f s, %.0f constructs/s (vvp %.3f s, plain %.3f s)' % (i, $constructs / i, $isdf, $iplain))
print('-sdfmax against icarus:           %.2f' % (k / i))
print('\$sdf_annotate against icarus:     %.2f' % (t / i))"
else
    echo "icarus: not installed"
fi
