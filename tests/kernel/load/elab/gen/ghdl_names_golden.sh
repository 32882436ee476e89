#!/bin/sh
# PATH_NAME and INSTANCE_NAME of a signal in an instance and in a
# for-generate, and a top-level generic with and without -gwidth=8, as GHDL
# elaborates names_twin.vhd. Writes data/ghdl_names.golden (lines
# "<run> <key> <value>", run "default" or "g"); with --check, writes into a
# temporary file and compares with the stored one instead (exit 77 when
# ghdl is missing).
set -eu
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/ghdl_names.golden"
check=0
if [ "${1:-}" = "--check" ]; then check=1; fi
if ! command -v ghdl >/dev/null 2>&1; then
  echo "ghdl is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ghdl -a "$here/names_twin.vhd"
run() {
  ghdl --elab-run e "$@" 2>&1 | sed -n 's/.*(report note): \([A-Z_]*\) \(.*\)$/\1 \2/p' | sort
}
{
  run | sed 's/^/default /'
  run -gwidth=8 | sed 's/^/g /'
} > names.txt
if [ "$check" = 1 ]; then
  diff -u "$out" names.txt
else
  cp names.txt "$out"
fi
