#!/bin/sh
# Icarus Verilog's VCD of a regression design's Verilog twin, in the form of
# wlf_vcd.py, as the design's wlf.gold: what the kernel's waveform log of the
# same run ("log -r /*", run to stop=T) must hold.
#   icarus_wlf_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U names the twin's
# top module, stop=T the run's end; delays=min, typ or max picks the
# min:typ:max delays). The twin's own $dumpvars is not needed: a module of
# this script dumps every variable below the top. With --check, compares
# with the stored file instead of writing it. Exit 77 when iverilog is
# missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
design=$(cd "$1" && pwd); shift
top=top; stop=""; pick=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    delays=*) pick="-T${f#delays=}" ;;
    esac
done
if ! command -v iverilog >/dev/null 2>&1 || ! command -v vvp >/dev/null 2>&1; then
    echo "iverilog is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The run's end in the twin's time unit (its timescale is 1ns).
limit=""
case "$stop" in
*ns) limit="${stop%ns}" ;;
*us) limit="$((${stop%us} * 1000))" ;;
"") ;;
*) echo "stop=$stop: give it in ns or us"; exit 2 ;;
esac
# Icarus's VCD leaves parameters out: each parameter of the top module is
# shown by a 32-bit register of the dump module that takes its value, put
# under the parameter's own name (wlf_vcd.py's mirrors).
params=$(cat "$design"/*.v | awk -v top="$top" '
    $1 == "module" { m = $2; sub(/[;(].*/, "", m) }
    m == top && $1 == "parameter" && $3 == "=" { print $2 }')
# Memories too: each word of a memory of the top module ("reg [H:0] M
# [0:N];") is shown by a wire of the dump module, put under "M(i)".
mems=""
: > mirrors
cat "$design"/*.v | awk -v top="$top" '
    $1 == "module" { m = $2; sub(/[;(].*/, "", m) }
    m == top && $1 == "reg" && $NF ~ /^\[0:[0-9]+\];$/ {
        w = 1; if ($2 ~ /^\[[0-9]+:0\]$/) { w = $2; sub(/^\[/, "", w); sub(/:0\]$/, "", w); w = w + 1 }
        n = $NF; sub(/^\[0:/, "", n); sub(/\];$/, "", n)
        print $(NF - 1), w, n }' > memories
{
    echo '`timescale 1ns/1ns'
    echo 'module tvr_wlf_dump;'
    while read -r name width last; do
        i=0
        while [ "$i" -le "$last" ]; do
            echo "  wire [$((width - 1)):0] tvr_mem_${name}_$i = $top.$name[$i];"
            echo "/$top/$name($i) /tvr_wlf_dump/tvr_mem_${name}_$i" >> mirrors
            mems="$mems tvr_mem_${name}_$i"
            i=$((i + 1))
        done
    done < memories
    for p in $params; do
        echo "  reg [31:0] tvr_param_$p; initial tvr_param_$p = $top.$p;"
        echo "/$top/$p /tvr_wlf_dump/tvr_param_$p" >> mirrors
    done
    echo "  initial begin \$dumpfile(\"twin.vcd\"); \$dumpvars(0, $top);"
    for p in $params; do echo "    \$dumpvars(1, tvr_param_$p);"; done
    for m in $mems; do echo "    \$dumpvars(1, $m);"; done
    [ -n "$limit" ] && echo "    #$limit; #0; \$finish;"
    echo '  end'
    echo 'endmodule'
} > dump.v
iverilog $pick -s "$top" -s tvr_wlf_dump -o twin.vvp "$design"/*.v dump.v
vvp -n twin.vvp > run.txt 2>&1 || true
python3 "$here/wlf_vcd.py" --verilog vcd twin.vcd mirrors | grep -v '^/tvr_wlf_dump/' > wlf.gold || true
if [ ! -s wlf.gold ]; then
    echo "Icarus Verilog's VCD holds no values:"; cat run.txt; exit 1
fi
if [ "$check" = 1 ]; then
    diff -u "$design/wlf.gold" wlf.gold
    echo "Icarus Verilog's VCD equals wlf.gold"
else
    cp wlf.gold "$design/wlf.gold"
fi
# A design with questions for the log library's expressions: their answers
# from the VCD (expr.gold, expr_vcd.py).
if [ -e "$design/questions" ]; then
    python3 "$here/expr_vcd.py" twin.vcd "$design/questions" run.txt > expr.gold
    if [ "$check" = 1 ]; then
        diff -u "$design/expr.gold" expr.gold
        echo "Icarus Verilog's VCD equals expr.gold"
    else
        cp expr.gold "$design/expr.gold"
    fi
fi
