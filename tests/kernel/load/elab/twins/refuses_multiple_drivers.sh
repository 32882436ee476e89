#!/bin/sh
# GHDL refuses the design whose unresolved signal has two sources, as the
# kernel's load does. Exit 77 without GHDL.
here=$(cd "$(dirname "$0")" && pwd)
command -v ghdl >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ghdl -a --std=08 "$here/multiple_drivers.vhd" > log.txt 2>&1 &&
  ghdl -e --std=08 multiple_drivers >> log.txt 2>&1 &&
  ghdl -r --std=08 multiple_drivers >> log.txt 2>&1
status=$?
cat log.txt
if [ $status -eq 0 ]; then
  echo "GHDL accepted a signal with two unresolved sources"
  exit 1
fi
exit 0
