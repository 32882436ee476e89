#!/bin/sh
# GHDL's reports of a regression design's VHDL twin, normalised by
# reports.sh, as the design's gold.txt.
#   ghdl_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T, lines
# and the VHDL standard std=NN are used; the folder's .dat files are
# copied beside the run; twin=DIR adds the .vhd files of the folder's DIR,
# VHDL twins of units of another language).
# Analyses every .vhd file of the folder (or, where the folder's twin/
# holds a file of the same name, that one: the all-VHDL twin of a foreign
# architecture), runs the top to the stop time and
# writes DESIGN_DIR/gold.txt, ended by failure_line.sh's line when a
# run-time error stopped the run; with --check, compares with the stored file
# instead. Exit 77 when ghdl is missing. With variant=V the file is
# gold.V.txt; with model=F the twin is the design with the VHDL text of
# the folder's file F put in before the top's "end architecture;" (a
# session's commands modelled by processes of their own).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ghdl_common.sh"
design=$(cd "$1" && pwd); shift
top=$(basename "$design"); stop=""; lines=""; std=""; variant=""; model=""; twin=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    lines) lines=--lines ;;
    std=*) std="--std=${f#std=}" ;;
    variant=*) variant="${f#variant=}" ;;
    model=*) model="${f#model=}" ;;
    twin=*) twin="$design/${f#twin=}" ;;
    esac
done
ghdl_begin
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
sources=""
for f in "$design"/*.vhd; do
    t="$design/twin/$(basename "$f")"
    if [ -e "$t" ]; then sources="$sources $t"; else sources="$sources $f"; fi
done
if [ -n "$model" ]; then
    mkdir model
    for f in $sources; do
        awk -v extra="$design/$model" '/^end architecture;/ { while ((getline l < extra) > 0) print l } { print }' \
            "$f" > "model/$(basename "$f")"
    done
    sources=$(ls model/*.vhd)
fi
if [ -n "$twin" ]; then
    for t in "$twin"/*.vhd; do
        [ -e "$design/$(basename "$t")" ] || sources="$sources $t"
    done
fi
ghdl -a $std $sources
ghdl --elab-run $std "$top" ${stop:+--stop-time=$stop} > run.txt 2>&1 || true
sh "$here/reports.sh" $lines < run.txt > gold.txt
sh "$here/failure_line.sh" < run.txt >> gold.txt
if [ ! -s gold.txt ]; then
    echo "GHDL made no reports:"; cat run.txt; exit 1
fi
gold_name="gold${variant:+.$variant}.txt"
ghdl_end gold.txt "$design/$gold_name" "GHDL's reports equal $gold_name"
