#!/bin/sh
# Runs the design's IEEE twin (ieee_twin.vhd) with GHDL over the IEEE VITAL
# packages' sources in DIR (timing_p.vhdl, timing_b.vhdl; not kept in this
# tree) and compares its reports (reports.sh) with gold.txt without the
# package's own family ("tc:" and "tn:", which the IEEE packages do not
# have). The
# IEEE body names the level of a hold or removal violation by the value
# held before the change, this kernel's VITAL-95 checks by the test
# signal's new value: those two words are mapped before the comparison.
#   ieee_twin.sh DIR    (exit 77 when DIR or ghdl-mcode is missing)
set -u
here=$(cd "$(dirname "$0")" && pwd)
vital="${1:-}"
if [ -z "$vital" ] || [ ! -f "$vital/timing_b.vhdl" ]; then echo "no IEEE VITAL sources"; exit 77; fi
if ! command -v ghdl-mcode >/dev/null 2>&1; then echo "ghdl-mcode is not installed"; exit 77; fi
S=/usr/lib/ghdl/mcode/vhdl/src/ieee/v93
F="--std=93c --ieee=none -frelaxed-rules"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
ghdl-mcode -a --work=ieee $F $S/std_logic_1164.vhdl $S/std_logic_1164-body.vhdl \
    "$vital/timing_p.vhdl" "$vital/timing_b.vhdl" || exit 1
ghdl-mcode -a $F "$here/ieee_twin.vhd" && ghdl-mcode -e $F vital_checks || exit 1
ghdl-mcode -r $F vital_checks --stop-time=70ns > run.txt 2>&1
# GHDL writes the text's second line as it is: join it to its report.
awk '/^  Expected := / { prev = prev "\\n" $0; next } { if (NR > 1) print prev; prev = $0 } END { print prev }' run.txt \
    | sh "$here/../reports.sh" \
    | sed -e 's/ HOLD High VIOLATION ON d/ HOLD  Low VIOLATION ON d/' \
          -e 's/ REMOVAL  Low VIOLATION ON rst/ REMOVAL High VIOLATION ON rst/' | sort > twin.txt
grep -v ' t[cn]: ' "$here/gold.txt" | sort > gold.txt
if ! diff -u gold.txt twin.txt; then echo "the IEEE twin's reports differ from gold.txt"; exit 1; fi
echo ok
