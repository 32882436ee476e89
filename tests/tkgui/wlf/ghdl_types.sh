#!/bin/sh
# The types of a kernel-written log against GHDL's run time information of
# the design's VHDL twin: the twin is analysed and elaborated by GHDL and
# run for no time with --dump-rti, and rti_types.py compares the dump with
# the log library's listing of the types (wlfdump --types).
#   ghdl_types.sh WLFDUMP LOG DESIGN_DIR [top=U] [std=NN]
# Exit 77 when ghdl is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wlfdump=$1 log=$2 design=$(cd "$3" && pwd)
shift 3
top=$(basename "$design"); std=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    std=*) std="--std=${f#std=}" ;;
    esac
done
if ! command -v ghdl >/dev/null 2>&1; then
    echo "ghdl is not installed"
    exit 77
fi
"$wlfdump" --types "$log" > types.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(
    cd "$work"
    for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
    ghdl -a $std "$design"/*.vhd
    ghdl --elab-run $std "$top" --dump-rti --stop-time=0ns > rti.txt 2> run.txt || true
)
cp "$work/rti.txt" rti.txt
python3 "$here/rti_types.py" rti.txt types.txt "$top"
