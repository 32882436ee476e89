#!/bin/sh
# Writes the arithmetic golden files into DIR: ghdl_arith.txt from GHDL and
# icarus_arith.txt from Icarus Verilog. Exits 77 when a tool is missing.
set -e
out=${1:?usage: make_golden.sh DIR}
here=$(cd "$(dirname "$0")" && pwd)
command -v ghdl >/dev/null 2>&1 || exit 77
command -v iverilog >/dev/null 2>&1 || exit 77
command -v vvp >/dev/null 2>&1 || exit 77
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && ghdl -a "$here/arith_tb.vhd" && ghdl -e arith_tb && ghdl -r arith_tb) > "$out/ghdl_arith.txt"
(cd "$work" && iverilog -o arith_tb.vvp "$here/arith_tb.v" && vvp -n arith_tb.vvp) | grep -v '^VCD' > "$out/icarus_arith.txt"
