#!/bin/sh
# Runs the process testbench under GHDL and prints its event lists ("name
# time value", time in ns). With a stored file as argument, compares
# instead and fails on any difference. Exit 77 without GHDL.
set -e
here=$(cd "$(dirname "$0")" && pwd)
command -v ghdl >/dev/null 2>&1 || exit 77
golden=
if [ -n "$1" ]; then
  golden=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ghdl -a --std=08 "$here/process_twins.vhd"
ghdl -e --std=08 process_twins
ghdl -r --std=08 process_twins > events.txt
if [ -n "$golden" ]; then
  diff -u "$golden" events.txt
else
  cat events.txt
fi
