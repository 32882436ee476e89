#!/bin/sh
# GHDL's reports of a VHDL twin up to a stop time, those that begin with
# PREFIX, into the stored gold file (reports_twin.sh); with --check
# compares instead of writing.
#   reports_golden.sh [--check] VHDL_FILE TOP STOP_TIME PREFIX GOLD_FILE
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../regress/ghdl_common.sh"
vhdl="$1"; top="$2"; stop="$3"; prefix="$4"; gold="$5"
case "$vhdl" in /*) ;; *) vhdl="$here/$vhdl" ;; esac
case "$gold" in /*) ;; *) gold="$here/$gold" ;; esac
ghdl_begin
ghdl -a "$vhdl"
ghdl -e "$top"
ghdl -r "$top" --stop-time="$stop" > run.txt 2>&1
sh "$here/reports_twin.sh" ghdl "$prefix" < run.txt > twin.txt
ghdl_end twin.txt "$gold" "GHDL's reports of $top equal $(basename "$gold")"
