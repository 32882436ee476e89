#!/bin/sh
# GHDL's runs of the failure twins (fail_*.vhd beside this script): per
# twin, its reports as tests/regress/reports.sh gives them, then the
# failure as "<time> error <GHDL's error text>", the time from
# --disp-time's last "Now is" line before the error, or "load" for a
# design GHDL refuses to elaborate; every line begins with the twin's top.
#   fail_golden.sh [--check]
# Writes fail_gold.txt beside the script; with --check, compares with it.
# Exit 77 when ghdl is missing.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../regress/ghdl_common.sh"
ghdl_begin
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
ghdl_end gold.txt "$here/fail_gold.txt" "GHDL's failures equal fail_gold.txt"
