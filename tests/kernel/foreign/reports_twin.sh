#!/bin/sh
# One form for the lines a foreign routine prints and the reports of its
# VHDL twin, so the two can be compared:
#   reports_twin.sh ghdl|fli PREFIX < output
# prints, in order, the texts that begin with PREFIX: GHDL's report
# messages ("fsub.vhd:9:5:@0ms:(report note): sub_add(3, 4) = 7 at 0"), or
# the foreign code's lines with what only C can tell ("aligned 1") left
# off.
set -eu
mode="$1"; prefix="$2"
if [ "$mode" = ghdl ]; then
    sed -n 's/^[^@]*@[0-9]*[a-z]*:(report note): //p' | awk -v p="$prefix" 'index($0, p) == 1'
else
    awk -v p="$prefix" 'index($0, p) == 1' | sed 's/ aligned [01]$//'
fi
