#!/bin/sh
# GHDL's value of one signal of a regression design's VHDL twin at the
# stop time, in decimal, as a golden file.
#   ghdl_value.sh [--check] DESIGN_DIR TOP SIGNAL STOP GOLDEN
# Analyses every .vhd file of the folder, runs TOP to STOP with a VCD dump
# and writes the last value of SIGNAL (a top-level integer or bit signal)
# into GOLDEN; with --check, compares with the stored file instead. Exit 77
# when ghdl is missing.
. "$(dirname "$0")/ghdl_common.sh"
design=$(cd "$1" && pwd); top=$2; signal=$3; stop=$4
golden=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
ghdl_begin
ghdl -a "$design"/*.vhd
ghdl --elab-run "$top" --stop-time="$stop" --vcd=run.vcd > run.txt 2>&1 || true
awk -v name="$signal" '
$1 == "$var" && $5 == name { id = $4 }
/^\$enddefinitions/ { body = 1; next }
body && id != "" && $0 ~ /^b[01]+ / && $2 == id {
    v = 0; bits = substr($1, 2)
    for (i = 1; i <= length(bits); i++) v = v * 2 + substr(bits, i, 1)
    value = v
}
body && id != "" && $0 ~ /^[01]/ && substr($0, 2) == id { value = substr($0, 1, 1) }
END { if (value == "") exit 1; print value }
' run.vcd > value.txt || { echo "no value of $signal in GHDL's dump:"; cat run.txt; exit 1; }
ghdl_end value.txt "$golden" "GHDL's $signal at $stop equals $(cat value.txt)"
