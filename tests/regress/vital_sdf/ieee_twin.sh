#!/bin/sh
# Runs ieee_twin.vhd with GHDL over the IEEE VITAL timing package's sources
# in DIR, ghdl_cases.sdf annotated into u1, and prints "<generic> <ns>" per
# generic (the rising value of the 01 types). With --write the lines go to
# ghdl_gold.txt, else they are compared with it.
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
    "$vital/timing_p.vhdl" "$vital/timing_b.vhdl" 2>/dev/null || exit 1
ghdl-mcode -a $F "$here/ieee_twin.vhd" && ghdl-mcode -e $F top || exit 1
ghdl-mcode -r --std=93c --ieee=none top --sdf=typ=/u1="$here/ghdl_cases.sdf" > run.txt 2>&1 || exit 1
sed -n 's/.*(report note): \([a-z0-9_]*\)=\([0-9]*\) fs.*/\1 \2/p' run.txt |
    awk '{ printf "%s %d\n", $1, $2 / 1000000 }' > out.txt
if [ "$write" = 1 ]; then cp out.txt "$here/ghdl_gold.txt"; exit 0; fi
diff -u "$here/ghdl_gold.txt" out.txt
