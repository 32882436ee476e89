#!/bin/sh
# Runs the random-cell design's twin (ieee_twin.vhd) with GHDL over the IEEE VITAL
# packages' sources in DIR (timing_p.vhdl, timing_b.vhdl, prmtvs_p.vhdl, prmtvs_b.vhdl; not kept in this
# tree). Its reports (reports.sh, each time step sorted) are the design's
# gold.txt, with the level words of hold and removal violations swapped
# (below): with --write the script writes it, else it compares.
#   ieee_twin.sh [--write] DIR    (exit 77 when DIR or ghdl-mcode is missing)
set -u
here=$(cd "$(dirname "$0")" && pwd)
write=0
if [ "${1:-}" = "--write" ]; then write=1; shift; fi
vital="${1:-}"
if [ -z "$vital" ] || [ ! -f "$vital/timing_b.vhdl" ]; then echo "no IEEE VITAL sources"; exit 77; fi
if ! command -v ghdl-mcode >/dev/null 2>&1; then echo "ghdl-mcode is not installed"; exit 77; fi
S=/usr/lib/ghdl/mcode/vhdl/src/ieee/v93
F="--std=93c --ieee=none -frelaxed-rules"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
ghdl-mcode -a --work=ieee $F $S/std_logic_1164.vhdl $S/std_logic_1164-body.vhdl \
    "$vital/timing_p.vhdl" "$vital/timing_b.vhdl" "$vital/prmtvs_p.vhdl" "$vital/prmtvs_b.vhdl" || exit 1
ghdl-mcode -a $F "$here/ieee_twin.vhd" && ghdl-mcode -e $F vital_random || exit 1
ghdl-mcode -r $F vital_random --stop-time=200ns > run.txt 2>&1
# One time step's reports in name order: GHDL runs the reporters in an
# order of its own.
# The IEEE body names the level of a hold or removal violation by the
# value held before the change, the kit's forms by the new value: the two
# words are swapped. GHDL writes the text's second line as it is.
awk '/^  Expected := / { prev = prev "\\n" $0; next } { if (NR > 1) print prev; prev = $0 } END { print prev }' run.txt \
    | sh "$here/../reports.sh" \
    | sed -e 's/ \(HOLD\|REMOVAL\) High VIOLATION/ \1 @@@ VIOLATION/' -e 's/ \(HOLD\|REMOVAL\)  Low VIOLATION/ \1 High VIOLATION/' \
          -e 's/ \(HOLD\|REMOVAL\) @@@ VIOLATION/ \1  Low VIOLATION/' \
    | sort -s -t' ' -k1,1n -k2 > twin.txt
if [ ! -s twin.txt ]; then echo "GHDL made no reports:"; cat run.txt; exit 1; fi
if [ "$write" = 1 ]; then cp twin.txt "$here/gold.txt"; echo "gold.txt written"; exit 0; fi
if ! diff -u "$here/gold.txt" twin.txt; then echo "the IEEE twin's reports differ from gold.txt"; exit 1; fi
echo ok
