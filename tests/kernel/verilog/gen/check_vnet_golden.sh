#!/bin/sh
# Runs the net and gate generator with Icarus Verilog into a fresh folder and
# compares the rows with the stored golden files. Exits 77 (skipped) when
# the tool is missing; the unit tests still compare the stored files.
here=$(cd "$(dirname "$0")" && pwd)
command -v iverilog >/dev/null 2>&1 || { echo "iverilog not installed"; exit 77; }
command -v vvp >/dev/null 2>&1 || { echo "vvp not installed"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "python3 not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$here/vnet_gold.py" "$out" || exit 1
if diff -r "$here/../vnet_data" "$out" >"$out.diff" 2>&1; then
    rm -f "$out.diff"
    echo "net and gate golden files agree with the tool"
    exit 0
fi
echo "net and gate golden files differ from the tool:"
head -20 "$out.diff"
rm -f "$out.diff"
exit 1
