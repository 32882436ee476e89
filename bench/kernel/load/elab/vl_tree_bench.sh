#!/bin/sh
# Elaboration of generated Verilog trees of about 10^3 and 10^4 module
# instances (ten children a level, each on a net of its parent's, each
# instance a port pair and assignments): the kernel program's LoadDesign to time 0 against vvp on the
# Icarus Verilog twin, in one job. Prints each time, the time per instance
# and the ratio; the kernel's time per instance should stay about the same
# from the smaller tree to the larger.
#   vl_tree_bench.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
asm="$build/tests/kit/psmasm"
for tool in iverilog vvp python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
now() { python3 -c 'import time; print("%.6f" % time.monotonic())'; }

# A tree of the given depth: module l0 the top, module lK with ten
# instances of lK+1, the leaves without.
tree() {
    python3 - "$1" <<'PY'
import sys
depth = int(sys.argv[1])
out = []
for k in range(depth + 1):
    out += ['module l%d' % k, 'timescale 1ns 1ns', 'wire i', 'wire o', 'assign o = i']
    if k:
        out += ['port input i', 'port output o']
    if k < depth:
        # Each child on a net of its own (a net through every instance
        # would measure the port merges of one net instead).
        out += ['wire w%d' % j for j in range(10)]
        out += ['assign w%d = i' % j for j in range(10)]
        out += ['inst l%d u%d .i(w%d)' % (k + 1, j, j) for j in range(10)]
print('\n'.join(out))
PY
}

status=0
for depth in 3 4; do
    rm -rf d lib sorvan.ini; mkdir d
    tree "$depth" > d/design.txt
    python3 "$src/tests/regress/make_vl_design.py" d/design.txt d
    for u in d/l*.s; do "$asm" --lib lib/work "$u" > /dev/null; done
    instances=$(python3 -c "print(sum(10 ** k for k in range($depth + 1)))")
    printf '[library]\nwork = lib/work\n' > sorvan.ini
    cat > commands.tcl <<TCL
set t0 [clock microseconds]
LoadDesign work.l0
puts "elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]"
quit
TCL
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$work/kernel.txt" TAVREL="$work" "$build/bin/tarok" -c < commands.tcl > tarok.out 2>&1 || true
    kernel_s=$(sed -n 's/^elapsed //p' kernel.txt 2>/dev/null)
    if [ -z "$kernel_s" ] || grep -q 'ERROR\|Fatal' kernel.txt; then
        echo "the kernel's load of $instances instances did not end well:"; cat kernel.txt tarok.out; status=1; continue
    fi
    iverilog -o tree.vvp d/top.v
    t0=$(now)
    vvp -n tree.vvp > vvp.txt 2>&1
    t1=$(now)
    python3 - "$instances" "$kernel_s" "$t0" "$t1" <<'PY'
import sys
n, k, t0, t1 = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
v = t1 - t0
print('%6d instances: kernel LoadDesign %.3f s (%.1f us an instance), vvp %.3f s (%.1f us an instance), '
      'ratio kernel / vvp %.2f' % (n, k, 1e6 * k / n, v, 1e6 * v / n, k / v))
PY
done
exit $status
