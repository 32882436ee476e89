#!/bin/sh
# The delays the access routines give, against Icarus Verilog's run of a twin
# that declares the same delays in its source (twin/mipd_twin.v for the port
# delays of tests/regress/vl_acc_mipd): every value the twin shows at each
# time must be the one the kernel's run shows (gold.txt, before its
# restart). The twin's delays hold from time 0, where the kernel's start at
# 1 ns, so the twin's nets are x until their first delayed value: those
# leading x values are left out, as long as they end before the kernel's
# first change of the net.
#   delays_twin.sh DESIGN_DIR TWIN.v
# Ends with 77 when Icarus Verilog is not installed.
#
# The module path delays of tests/regress/vl_acc_timing have no such twin:
# there a change of the path's output arrives while an earlier one is still
# pending (y from x to 0 at time 0, to 1 at 2 ns), and the two simulators
# differ on purpose. Icarus keeps the pending change's time when it is the
# earlier one and gives it the new value: with (6, 7) declared, the fall
# from time 0 is due at 7 and y rises at 7, not at 2 + 6 = 8 as here, where
# the pending change is cancelled and the new one scheduled after its own
# delay (with (6, 9) both give 8; with (6, 3) Icarus gives 3).
set -eu
design=$1
twin=$2
command -v iverilog > /dev/null && command -v vvp > /dev/null || { echo "no iverilog"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
iverilog -g2001-noconfig -gspecify -o "$work/twin.vvp" "$twin"
vvp -n "$work/twin.vvp" > "$work/run.txt" 2>&1 || { cat "$work/run.txt"; exit 1; }
python3 - "$design/gold.txt" "$work/run.txt" <<'PY'
import re, sys
def lines(path, first_only):
    seen, out = set(), {}
    for line in open(path):
        m = re.match(r'^(\d+) (\w+=\S+( \w+=\S+)*)$', line.strip())
        if not m:
            continue
        t = int(m.group(1))
        if first_only and t in seen:
            break
        seen.add(t)
        out[t] = dict(f.split('=') for f in m.group(2).split())
    return out
kernel, twin = lines(sys.argv[1], True), lines(sys.argv[2], False)
if not twin:
    sys.exit('the twin showed no values')
bad = 0
known = set()
for t in sorted(twin):
    for name, value in twin[t].items():
        got = kernel.get(t, {}).get(name)
        if value == 'StX' and name not in known:
            # Still settling from time 0: only before the kernel's first
            # change of the net.
            first = next((k for k in sorted(kernel) if kernel[k].get(name) != kernel[min(kernel)].get(name)), None)
            if first is not None and t >= first:
                print('%d %s: the twin is still x where the kernel changes it' % (t, name))
                bad = 1
            continue
        known.add(name)
        if got != value:
            print('%d %s: the twin %s, the kernel %s' % (t, name, value, got))
            bad = 1
sys.exit(bad)
PY
