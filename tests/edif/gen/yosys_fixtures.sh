#!/bin/sh
# Synthesises the small designs beside this script with Yosys and writes,
# for each, the EDIF netlist and the connectivity that Yosys's own JSON
# netlist gives (one line per instance and per net), into ../data/yosys.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/yosys"
mkdir -p "$out"
gen() {   # name top edif-options
    yosys -q -p "read_verilog $here/$1.v; synth -top $2; write_edif $3 $out/$1.edf; write_json $out/$1.json"
    python3 "$here/json_connectivity.py" "$out/$1.json" "$4" > "$out/$1.conn"
    rm -f "$out/$1.json"
}
gen flat flat "" plain
gen hier hier "" plain
gen vec vec "-pvector bra" bra
gen iarr iarr "-pvector bra" bra
