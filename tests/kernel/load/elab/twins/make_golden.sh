#!/bin/sh
# Runs the port-map twin under GHDL and prints its events ("name time
# value", time in ns), sorted by name with each name's events in time
# order. With a stored file as argument, compares instead and fails on any
# difference. Exit 77 without GHDL.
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
ghdl -a --std=08 "$here/port_map_twin.vhd"
ghdl -e --std=08 port_map_twin
ghdl -r --std=08 port_map_twin --stop-time=20ns > raw.txt
LC_ALL=C sort -s -k1,1 raw.txt > events.txt
if [ -n "$golden" ]; then
  diff -u "$golden" events.txt
else
  cat events.txt
fi
