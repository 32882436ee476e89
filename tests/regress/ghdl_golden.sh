#!/bin/sh
# GHDL's reports of a regression design's VHDL twin, normalised by
# reports.sh, as the design's gold.txt.
#   ghdl_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T are used).
# Analyses every .vhd file of the folder, runs the top to the stop time and
# writes DESIGN_DIR/gold.txt; with --check, compares with the stored file
# instead. Exit 77 when ghdl is missing.
set -eu
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
design=$(cd "$1" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)
top=$(basename "$design"); stop=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    esac
done
if ! command -v ghdl >/dev/null 2>&1; then
    echo "ghdl is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ghdl -a "$design"/*.vhd
ghdl --elab-run "$top" ${stop:+--stop-time=$stop} > run.txt 2>&1 || true
sh "$here/reports.sh" < run.txt > gold.txt
if [ ! -s gold.txt ]; then
    echo "GHDL made no reports:"; cat run.txt; exit 1
fi
if [ "$check" = 1 ]; then
    diff -u "$design/gold.txt" gold.txt
    echo "GHDL's reports equal gold.txt"
else
    cp gold.txt "$design/gold.txt"
fi
