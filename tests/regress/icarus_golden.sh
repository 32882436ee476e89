#!/bin/sh
# Icarus Verilog's $strobe lines of a regression design's Verilog twin as
# the design's gold.txt.
#   icarus_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (delays=min, typ or max
# picks the min:typ:max delays; specify makes the twin's module paths and
# timing checks count).
# Compiles every .v file of the folder and runs it; its output lines that
# begin with a time (the twin's $strobe lines, "<time> name=value ...") are
# kept. The design's run.do shows the same stops again after a restart, so
# the gold is those lines twice. With --check, compares with the stored
# file instead of writing it. Exit 77 when iverilog is missing.
set -eu
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
design=$(cd "$1" && pwd); shift
pick=""
for f in "$@"; do
    case "$f" in
    delays=*) pick="-T${f#delays=}" ;;
    specify) pick="$pick -gspecify" ;;
    esac
done
if ! command -v iverilog >/dev/null 2>&1 || ! command -v vvp >/dev/null 2>&1; then
    echo "iverilog is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The files a design reads ($readmemh) beside the run, as the runner puts them.
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
iverilog $pick -o twin.vvp "$design"/*.v
vvp -n twin.vvp > run.txt 2>&1 || true
grep -E '^[0-9]+ ' run.txt | sed 's/[ \t]*$//' > once.txt || true
if [ ! -s once.txt ]; then
    echo "the twin showed no values:"; cat run.txt; exit 1
fi
cat once.txt once.txt > gold.txt
if [ "$check" = 1 ]; then
    diff -u "$design/gold.txt" gold.txt
    echo "Icarus Verilog's values equal gold.txt"
else
    cp gold.txt "$design/gold.txt"
fi
