#!/bin/sh
# Writes the bits Icarus Verilog gives each literal of the table below when
# it is assigned to a register of the width: lines "width literal bits",
# the bits most significant first in x, z, 0 and 1.
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases='8 5
8 -5
8 8hA5
8 8b1010_0101
8 hx
8 bz
8 b1?0?
8 o17
8 -8d3
16 16hBEEF
12 hfff
4 4b10x1
32 -1
40 40h12_3456_789A
3 3o7'
{
  echo "module t;"
  i=0
  echo "$cases" | while read w lit; do
    echo "  reg [$((w - 1)):0] r$i;"
    i=$((i + 1))
  done
  echo "  initial begin"
  i=0
  echo "$cases" | while read w lit; do
    v=$(echo "$lit" | sed "s/^\(-\{0,1\}[0-9]*\)\([bodh]\)/\1'\2/; s/^'\([bodh]\)/'\1/")
    case "$lit" in [bodh]*) v="'$lit";; esac
    echo "    r$i = $v; \$display(\"$w $lit %b\", r$i);"
    i=$((i + 1))
  done
  echo "  end"
  echo "endmodule"
} > "$work/t.v"
iverilog -o "$work/t" "$work/t.v"
vvp -n "$work/t" | grep -v '^VCD'
