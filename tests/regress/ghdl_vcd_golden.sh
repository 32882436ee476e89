#!/bin/sh
# GHDL's VCD of a regression design's VHDL twin, in the form of vcd_form.py,
# as the design's vcd.gold: what the kernel's VCD of the same run must hold.
#   ghdl_vcd_golden.sh [--check] DESIGN_DIR FLAG...
# The flags are the design's line of designs.list (top=U, stop=T, std=NN);
# the folder's "vcd.skip" names the reg variables of GHDL's file that are
# not std_logic or bit (booleans, other enumerations). Exit 77 when ghdl is
# missing.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ghdl_common.sh"
design=$(cd "$1" && pwd); shift
top=$(basename "$design"); stop=""; std=""
for f in "$@"; do
    case "$f" in
    top=*) top="${f#top=}" ;;
    stop=*) stop="${f#stop=}" ;;
    std=*) std="--std=${f#std=}" ;;
    esac
done
ghdl_begin
for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
ghdl -a $std "$design"/*.vhd
ghdl --elab-run $std "$top" ${stop:+--stop-time=$stop} --vcd=twin.vcd > run.txt 2>&1 || true
skip=""
[ -e "$design/vcd.skip" ] && skip="$design/vcd.skip"
python3 "$here/vcd_form.py" ghdl twin.vcd $skip > vcd.gold
if [ ! -s vcd.gold ]; then
    echo "GHDL's VCD holds no std_logic or bit values:"; cat run.txt; exit 1
fi
ghdl_end vcd.gold "$design/vcd.gold" "GHDL's VCD equals vcd.gold"
