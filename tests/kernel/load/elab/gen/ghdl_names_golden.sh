#!/bin/sh
# PATH_NAME and INSTANCE_NAME of a signal in an instance and in a
# for-generate, and a top-level generic with and without -gwidth=8, as GHDL
# elaborates names_twin.vhd. Writes data/ghdl_names.golden (lines
# "<run> <key> <value>", run "default" or "g"); with --check, writes into a
# temporary file and compares with the stored one instead (exit 77 when
# ghdl is missing).
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../../regress/ghdl_common.sh"
out="$here/../data/ghdl_names.golden"
ghdl_begin
ghdl -a "$here/names_twin.vhd"
run() {
  ghdl --elab-run e "$@" 2>&1 | sed -n 's/.*(report note): \([A-Z_]*\) \(.*\)$/\1 \2/p' | sort
}
{
  run | sed 's/^/default /'
  run -gwidth=8 | sed 's/^/g /'
} > names.txt
ghdl_end names.txt "$out"
