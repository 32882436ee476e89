#!/bin/sh
# GHDL's VCD of a regression design's VHDL twin, in the form of wlf_vcd.py,
# as the design's wlf.gold: what the kernel's waveform log of the same run
# must hold.
#   ghdl_wlf_golden.sh [--check] [--out FILE] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T, the
# VHDL standard std=NN and model=F, the folder's VHDL text F put in before
# the top's "end architecture;" as ghdl_golden.sh does, are used); the
# folder's "mirrors" file names the objects the VCD leaves out by the
# signals that show them. With --check,
# compares with the stored file instead; with --out, writes FILE in place
# of the folder's wlf.gold. A folder with a "questions" file also gets
# expr.gold, the answers of expr_vcd.py. Exit 77 when ghdl is missing.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ghdl_common.sh"
out=""
if [ "${1:-}" = "--out" ]; then out="$2"; shift 2; fi
design=$(cd "$1" && pwd); shift
top=$(basename "$design"); stop=""; std=""; model=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    model=*) model="${f#model=}" ;;
    stop=*) stop="${f#stop=}" ;;
    std=*) std="--std=${f#std=}" ;;
    esac
done
ghdl_begin
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
sources=$(ls "$design"/*.vhd)
if [ -n "$model" ]; then
    mkdir model
    for f in $sources; do
        awk -v extra="$design/$model" '/^end architecture;/ { while ((getline l < extra) > 0) print l } { print }' \
            "$f" > "model/$(basename "$f")"
    done
    sources=$(ls model/*.vhd)
fi
ghdl -a $std $sources
ghdl --elab-run $std "$top" ${stop:+--stop-time=$stop} --vcd=twin.vcd > run.txt 2>&1 || true
mirrors=""
[ -e "$design/mirrors" ] && mirrors="$design/mirrors"
python3 "$here/wlf_vcd.py" vcd twin.vcd $mirrors > wlf.gold
if [ ! -s wlf.gold ]; then
    echo "GHDL's VCD holds no values:"; cat run.txt; exit 1
fi
ghdl_end wlf.gold "${out:-$design/wlf.gold}" "GHDL's VCD equals wlf.gold"
# A design with questions for the log library's expressions: their answers
# from the twin's signals that compute them (expr.gold).
if [ -e "$design/questions" ] && [ -z "$out" ]; then
    python3 "$here/expr_vcd.py" twin.vcd "$design/questions" > expr.gold
    ghdl_end expr.gold "$design/expr.gold" "GHDL's VCD equals expr.gold"
fi
