#!/bin/sh
# Remakes gold.min.txt, gold.typ.txt and gold.max.txt: Icarus Verilog's run
# of the twin (top.v, with the paths) annotated with cell.sdf, each copy of
# the file holding only the selected value of every triple (Icarus reads
# only the first two $sdf_annotate arguments). Icarus writes the values in
# the unit of the cell's module (100 ps) whatever the file's TIMESCALE, so
# the copy states each delay in that unit (3.3 ns as 33). Each line is a
# time in ps and the values of y, z, w and o2 after that time step.
#   icarus_gold.sh [OUT_DIR]   (the folder itself by default)
# With OUT_DIR the files are written there and compared with the stored
# ones (exit 1 on a difference, 77 without Icarus).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1 || { echo "Icarus is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n=0
for sel in min typ max; do
    python3 - "$here/cell.sdf" "$n" > "$work/$sel.sdf" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
k = int(sys.argv[2])
text = text.replace('(TIMESCALE 1ns)', '(TIMESCALE 100ps)')
pick = lambda m: '(%s)' % ('%.6g' % (float(m.group(k + 1)) * 10))
print(re.sub(r'\(([-0-9.]*):([-0-9.]*):([-0-9.]*)\)', pick, text), end='')
PY
    sed -e "s|^module top;|module top;\n  initial \$sdf_annotate(\"$work/$sel.sdf\", top);\n  initial begin \$timeformat(-12, 0, \"\", 0); \$monitor(\"%t %v %v %v %v\", \$realtime, y, z, w, o2); end|" \
        "$here/top.v" > "$work/top.v"
    iverilog -gspecify -o "$work/top.vvp" "$work/top.v"
    vvp -n "$work/top.vvp" | grep -E '^ *[0-9]+ [^=]*$' | sed -e 's/^ *//' -e 1d > "$out/gold.$sel.txt"
    n=$((n + 1))
done
if [ "$out" != "$here" ]; then
    for sel in min typ max; do
        diff -u "$here/gold.$sel.txt" "$out/gold.$sel.txt"
    done
fi
