#!/bin/sh
# Makes the golden files afresh with GHDL and compares them with the stored
# ones. Exits 77 (skipped) when ghdl is missing.
here=$(cd "$(dirname "$0")" && pwd)
command -v ghdl >/dev/null 2>&1 || { echo "ghdl not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for gen in "$here/textio_golden.sh" "$here/math_golden.sh" "$here/logic_golden.sh"; do
    sh "$gen" "$out" >/dev/null 2>&1 || { echo "$(basename "$gen") failed"; status=1; }
done
for f in "$out"/*; do
    name=$(basename "$f")
    if ! cmp -s "$f" "$here/../data/$name"; then
        echo "$name differs from the stored golden file:"
        diff "$here/../data/$name" "$f" | head -20
        status=1
    fi
done
[ $status = 0 ] && echo "golden files agree with GHDL"
exit $status
