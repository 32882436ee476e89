#!/bin/sh
# GHDL's reports of a regression design's VHDL twin, normalised by
# reports.sh, as the design's gold.txt.
#   ghdl_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T, lines
# and the VHDL standard std=NN are used; the folder's .dat files are
# copied beside the run).
# Analyses every .vhd file of the folder, runs the top to the stop time and
# writes DESIGN_DIR/gold.txt, ended by failure_line.sh's line when a
# run-time error stopped the run; with --check, compares with the stored file
# instead. Exit 77 when ghdl is missing. With variant=V the file is
# gold.V.txt; with twin=F the twin is the design with the VHDL text of the
# folder's file F put in before the top's "end architecture;" (a session's
# forces modelled by a process of its own).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ghdl_common.sh"
design=$(cd "$1" && pwd); shift
top=$(basename "$design"); stop=""; lines=""; std=""; variant=""; twin=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    lines) lines=--lines ;;
    std=*) std="--std=${f#std=}" ;;
    variant=*) variant="${f#variant=}" ;;
    twin=*) twin="${f#twin=}" ;;
    esac
done
ghdl_begin
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
if [ -n "$twin" ]; then
    mkdir twin
    for f in "$design"/*.vhd; do
        awk -v extra="$design/$twin" '/^end architecture;/ { while ((getline l < extra) > 0) print l } { print }' \
            "$f" > "twin/$(basename "$f")"
    done
    ghdl -a $std twin/*.vhd
else
    ghdl -a $std "$design"/*.vhd
fi
ghdl --elab-run $std "$top" ${stop:+--stop-time=$stop} > run.txt 2>&1 || true
sh "$here/reports.sh" $lines < run.txt > gold.txt
sh "$here/failure_line.sh" < run.txt >> gold.txt
if [ ! -s gold.txt ]; then
    echo "GHDL made no reports:"; cat run.txt; exit 1
fi
gold_name="gold${variant:+.$variant}.txt"
ghdl_end gold.txt "$design/$gold_name" "GHDL's reports equal $gold_name"
