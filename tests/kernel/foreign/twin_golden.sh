#!/bin/sh
# GHDL's run of the foreign architecture's VHDL twin (design/fwalk.vhd),
# for 30 ns, normalised by twin_normalise.sh into twin_gold.txt; with
# --check compares the stored file instead of writing it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../regress/ghdl_common.sh"
ghdl_begin
ghdl -a "$here/design/fwalk.vhd"
ghdl -e fwalk
{ ghdl -r fwalk --disp-tree=proc --stop-time=30ns 2>&1 | sed '/report note/d'
  ghdl -r fwalk --stop-time=30ns 2>&1; } > run.txt
sh "$here/twin_normalise.sh" ghdl < run.txt > twin.txt
ghdl_end twin.txt "$here/twin_gold.txt" "GHDL's run of the twin equals twin_gold.txt"
