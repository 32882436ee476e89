#!/bin/sh
# The reference simulator's run of a design's C tasks (built with
# -DREFERENCE_TWIN against its own access library) on the design's twin
# top.v: its transcript lines that begin with a time or two blanks.
#   icarus_twin.sh --check DESIGN_DIR   compare with DESIGN_DIR/icarus_gold.txt
#   icarus_twin.sh --write DESIGN_DIR   write it
# Ends with 77 when the simulator or its access library is not installed.
set -eu
mode=$1
design=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
command -v iverilog > /dev/null && command -v vvp > /dev/null || { echo "no iverilog"; exit 77; }
lib=$(for d in /usr/lib/x86_64-linux-gnu /usr/lib; do [ -e "$d/libveriuser.a" ] && echo "$d" && break; done)
[ -n "$lib" ] && [ -e /usr/include/iverilog/acc_user.h ] || { echo "no libveriuser"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for c in "$design"/*.c; do
    gcc -DREFERENCE_TWIN -fPIC -shared -o "$(basename "$c" .c).vpi" -I/usr/include/iverilog "$c" \
        "$here/icarus_boot.c" -L"$lib" -lveriuser -lvpi
    mods="${mods:-} -m$(basename "$c" .c)"
done
iverilog -o twin.vvp "$design/top.v"
vvp -M. $mods twin.vvp > run.txt 2>&1 || { cat run.txt; exit 1; }
grep -E '^([0-9]+ |  )' run.txt > twin.txt || true
if [ "$mode" = --write ]; then
    cp twin.txt "$design/icarus_gold.txt"
else
    diff -u "$design/icarus_gold.txt" twin.txt
fi
