#!/bin/sh
# The units (one per module), twins and macros of the designs written by make_vl_design.py
# (the folders with a design.txt) equal what the generator writes now.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for d in "$here"/*/design.txt; do
    folder=$(dirname "$d")
    rm -rf "$work/out"; mkdir -p "$work/out"
    python3 "$here/make_vl_design.py" "$d" "$work/out"
    for f in $(cd "$work/out" && ls); do
        diff -u "$folder/$f" "$work/out/$f" || status=1
    done
done
exit $status
