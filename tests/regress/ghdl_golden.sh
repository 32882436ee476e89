#!/bin/sh
# GHDL's reports of a regression design's VHDL twin, normalised by
# reports.sh, as the design's gold.txt.
#   ghdl_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T, lines
# and the VHDL standard std=NN are used; the folder's .dat files are
# copied beside the run).
# Analyses every .vhd file of the folder (or, where the folder's twin/
# holds a file of the same name, that one: the all-VHDL twin of a foreign
# architecture), runs the top to the stop time and
# writes DESIGN_DIR/gold.txt, ended by failure_line.sh's line when a
# run-time error stopped the run; with --check, compares with the stored file
# instead. Exit 77 when ghdl is missing.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ghdl_common.sh"
design=$(cd "$1" && pwd); shift
top=$(basename "$design"); stop=""; lines=""; std=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    lines) lines=--lines ;;
    std=*) std="--std=${f#std=}" ;;
    esac
done
ghdl_begin
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
sources=""
for f in "$design"/*.vhd; do
    t="$design/twin/$(basename "$f")"
    if [ -e "$t" ]; then sources="$sources $t"; else sources="$sources $f"; fi
done
ghdl -a $std $sources
ghdl --elab-run $std "$top" ${stop:+--stop-time=$stop} > run.txt 2>&1 || true
sh "$here/reports.sh" $lines < run.txt > gold.txt
sh "$here/failure_line.sh" < run.txt >> gold.txt
if [ ! -s gold.txt ]; then
    echo "GHDL made no reports:"; cat run.txt; exit 1
fi
ghdl_end gold.txt "$design/gold.txt" "GHDL's reports equal gold.txt"
