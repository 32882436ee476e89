#!/bin/sh
# Synthesises the small designs beside this script with Yosys and writes,
# for each, the EDIF netlist and the connectivity that Yosys's own JSON
# netlist gives (one line per instance and per net), into ../data/yosys.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/yosys"
mkdir -p "$out"
gen() {   # output-name source top edif-options bit-naming
    yosys -q -p "read_verilog $here/$2.v; synth -top $3; write_edif $4 $out/$1.edf; write_json $out/$1.json"
    python3 "$here/json_connectivity.py" "$out/$1.json" "$5" > "$out/$1.conn"
    rm -f "$out/$1.json"
}
gen flat flat flat "" plain
gen hier hier hier "" plain
gen vec vec vec "-pvector bra" bra
gen vec_plain vec vec "" plain
gen iarr iarr iarr "-pvector bra" bra
