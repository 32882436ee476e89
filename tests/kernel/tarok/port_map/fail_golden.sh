#!/bin/sh
# GHDL's runs of the failure twins (fail_*.vhd beside this script): per
# twin, its reports as tests/regress/reports.sh gives them, then the
# failure as "<time> error <GHDL's error text>", the time from
# --disp-time's last "Now is" line before the error, or "load" for a
# design GHDL refuses to elaborate; every line begins with the twin's top.
#   fail_golden.sh [--check]
# Writes fail_gold.txt beside the script; with --check, compares with it.
# Exit 77 when ghdl is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
check=0
if [ "${1:-}" = "--check" ]; then check=1; fi
if ! command -v ghdl >/dev/null 2>&1; then
    echo "ghdl is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
: > gold.txt
for f in "$here"/fail_*.vhd; do
    top=$(basename "$f" .vhd)
    cp "$f" . && ghdl -a "$top.vhd"
    ghdl --elab-run "$top" --disp-time --stop-time=20ns > run.txt 2>&1 || true
    grep -v '^Now is ' run.txt | sh "$here/../../../regress/reports.sh" | sed "s/^/$top /" >> gold.txt
    awk -v top="$top" '
        /^Now is / { t = $3; sub(/ns$/, " ns", t) }
        # Refused before the run: the time is the load.
        t == "" && /^[a-z_]+\.vhd:[0-9]+:[0-9]+: / { print top " load error " $0; exit }
        /:error: / && !/simulation failed/ {
            text = $0; sub(/^[^ ]*:error: /, "", text)
            print top " " t " error " text; exit
        }' run.txt >> gold.txt
done
if [ "$check" = 1 ]; then
    diff -u "$here/fail_gold.txt" gold.txt
    echo "GHDL's failures equal fail_gold.txt"
else
    cp gold.txt "$here/fail_gold.txt"
fi
