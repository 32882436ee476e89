#!/bin/sh
# GHDL's run of a VHDL twin of a design with foreign architectures, its
# tree and its reports up to a stop time, normalised by twin_normalise.sh
# into the stored gold file; with --check compares instead of writing.
#   twin_golden.sh [--check] VHDL_FILE TOP STOP_TIME GOLD_FILE
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../regress/ghdl_common.sh"
vhdl="$1"; top="$2"; stop="$3"; gold="$4"
case "$vhdl" in /*) ;; *) vhdl="$here/$vhdl" ;; esac
case "$gold" in /*) ;; *) gold="$here/$gold" ;; esac
ghdl_begin
ghdl -a "$vhdl"
ghdl -e "$top"
{ ghdl -r "$top" --disp-tree=proc --stop-time=0ns 2>&1 | sed '/report note/d'
  ghdl -r "$top" --stop-time="$stop" 2>&1; } > run.txt
sh "$here/twin_normalise.sh" ghdl < run.txt > twin.txt
ghdl_end twin.txt "$gold" "GHDL's run of $top equals $(basename "$gold")"
