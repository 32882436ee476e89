#!/bin/sh
# Remakes gold.<name>.txt for each SDF file <name>.sdf of this folder:
# Icarus Verilog's run of the twin (top.v) with each INTERCONNECT written
# as a delay of its own source: the source cells drive nets of their own,
# which drive w together (as their outputs did), and each reaches l's
# input through "assign #(rise, fall)" with the file's values, so l's
# input is the resolution of the delayed sources (Icarus reads no
# interconnect delays from SDF). Each line is a time in ns and o's value,
# from 45 ns on, when the sources change one at a time (the first line the
# value held at 45 ns): before, both change together, where the kernel
# takes the smaller delay and the twin's resolution goes through x.
#   icarus_gold.sh [OUT_DIR]   (the folder itself by default)
# With OUT_DIR the files are written there and compared with the stored
# ones (exit 1 on a difference, 77 without Icarus).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1 || { echo "Icarus is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for sdf in "$here"/*.sdf; do
    name=$(basename "$sdf" .sdf)
    python3 - "$sdf" "$here/top.v" > "$work/top.v" <<'PY'
import re, sys
sdf = open(sys.argv[1]).read()
twin = open(sys.argv[2]).read()
delays = {}
for m in re.finditer(r'\(INTERCONNECT\s+(\w+)/y\s+l/a\s+\(([-0-9.]+)\)\s*\(([-0-9.]+)\)\)', sdf):
    delays[m.group(1)] = (m.group(2), m.group(3))
lines = ['  wire w_%s;\n  src %s (a%s, w_%s);\n  assign w = w_%s;\n' % (s, s, s[1:], s, s) for s in ('s1', 's2')]
lines.append('  wire l_a;\n')
lines += ['  assign #(%s, %s) l_a = w_%s;\n' % (delays[s] + (s,)) for s in ('s1', 's2')]
lines.append('  load l (l_a, o);\n')
twin = twin.replace('  src s1 (a1, w);\n  src s2 (a2, w);\n  load l (w, o);\n', ''.join(lines))
twin = twin.replace('module top;\n', 'module top;\n  initial $monitor("%0d %v", $time, o);\n', 1)
print(twin, end='')
PY
    iverilog -s top -o "$work/top.vvp" "$work/top.v"
    vvp -n "$work/top.vvp" | grep -E '^[0-9]+ [A-Za-z]{2}[01XZ]$' |
        awk '$1 <= 45 { held = $2; next } !shown { print "45 " held; shown = 1 } { print }' > "$out/gold.$name.txt"
    if [ "$out" != "$here" ]; then
        diff -u "$here/gold.$name.txt" "$out/gold.$name.txt" || status=1
    fi
done
exit $status
