#!/bin/sh
# Icarus Verilog's run of acc_walk.c on the twin of a regression design as
# the design's gold transcript:
#   icarus_gold.sh [--check] DESIGN_DIR
# The C source is built with Icarus's PLI library (iverilog-vpi, -lveriuser,
# twin/icarus_boot.c registers its task table), the twin (top.v) runs under
# vvp, its lines that begin with a time are kept, differences.txt maps the
# reviewed differences (a line mapped to nothing is dropped), and each run
# of lines with the same time and second word is sorted.
# The design's run.do restarts once, so the gold is those lines twice.
# With --check, compares with the stored gold instead. Exit 77 when Icarus
# is missing.
set -eu
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
design=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in iverilog vvp iverilog-vpi; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$here/acc_walk.c" "$here/twin/icarus_boot.c" .
iverilog-vpi --name=acc_walk acc_walk.c icarus_boot.c -lveriuser > build.txt 2>&1 || { cat build.txt; exit 1; }
iverilog -o twin.vvp "$design/top.v"
vvp -n -M. -macc_walk twin.vvp > run.txt 2>&1 || true
python3 - "$here/differences.txt" run.txt > once.txt <<'PY'
import re, sys
table = {}
for line in open(sys.argv[1]):
    line = line.rstrip('\n')
    if line.startswith('#') or ' =>' not in line:
        continue
    icarus, ours = (line + ' ').split(' => ', 1)
    ours = ours.strip()
    table[icarus] = ours
lines = [l.rstrip() for l in open(sys.argv[2]) if re.match(r'^[0-9]+ ', l)]
lines = [table.get(l, l) for l in lines]
lines = [l for l in lines if l]
# Each run of lines with the same time and second word in sorted order,
# as the regression runner orders this kernel's lines.
out, run = [], []
for l in lines:
    key = l.split()[:2]
    if run and run[0].split()[:2] != key:
        out.extend(sorted(run))
        run = []
    run.append(l)
out.extend(sorted(run))
print('\n'.join(out))
PY
[ -s once.txt ] || { echo "the twin printed nothing:"; cat run.txt; exit 1; }
cat once.txt once.txt > gold.txt
if [ "$check" = 1 ]; then
    diff -u "$design/gold.txt" gold.txt
    echo "Icarus Verilog's run equals gold.txt"
else
    cp gold.txt "$design/gold.txt"
fi
