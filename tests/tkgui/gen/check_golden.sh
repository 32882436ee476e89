#!/bin/sh
# Runs the generator with tclsh into a fresh folder and compares the result
# with the stored golden file. Exits 77 (skipped) when tclsh is missing;
# the unit tests still compare the stored file.
here=$(cd "$(dirname "$0")" && pwd)
command -v tclsh8.6 >/dev/null 2>&1 || { echo "tclsh8.6 not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
tclsh8.6 "$here/link_golden.tcl" "$out" || exit 1
status=0
for f in "$out"/*.golden; do
    name=$(basename "$f")
    if ! cmp -s "$f" "$here/../data/$name"; then
        echo "$name differs from the stored golden file:"
        diff "$here/../data/$name" "$f" | head -20
        status=1
    fi
done
[ $status = 0 ] && echo "golden file agrees with tclsh"
exit $status
