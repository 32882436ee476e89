#!/bin/sh
# The cost of $dumpvars: COUNTERS 16-bit register counters on one clock for
# CYCLES cycles, run by the kernel program without dumping and with
# "$dumpfile; $dumpvars" in an initial block, and by Icarus Verilog's vvp
# the same two ways, each in one job. Checks that the kernel's file holds
# Icarus's changes (every variable's (time, value) list, values without
# leading zeros), and prints each time (the kernel's run by its Tcl clock;
# vvp's whole run less its load, the twin ended at time 0), the time with
# the dump against the time without, and the kernel's times against vvp's.
#   dumpvars_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
cycles=${3:-20000}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../../.." && pwd)
for tool in iverilog vvp python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
end=$((cycles * 10 + 1))

# One description with the dump, one without (make_vl_design.py's form).
for mode in plain vcd; do
    mkdir -p "$work/$mode"
    python3 - "$counters" "$end" "$mode" > "$work/$mode/design.txt" <<'PY'
import sys
n, end, mode = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
lines = ['timescale 1ns 1ns', 'reg clk']
lines += ['reg c%d 16' % i for i in range(n)]
lines += ['initial']
if mode == 'vcd':
    lines += ['  $dumpfile("d.vcd")', '  $dumpvars']
lines += ['  clk = 1\'b0'] + ['  c%d = 16\'b0' % i for i in range(n)] + ['end']
lines += ['always', '  #5 clk = ~clk', 'end']
for i in range(n):
    lines += ['always @(posedge clk) incr%d' % i, '  c%d <= c%d + 16\'b%s' % (i, i, format(i % 7 + 1, 'b')), 'end']
lines += ['show %d' % end]
print('\n'.join(lines))
PY
done

for mode in plain vcd; do
    d="$work/$mode"
    python3 "$src/tests/regress/make_vl_design.py" "$d/design.txt" "$d" > /dev/null
    cd "$d"
    "$build/tests/kit/psmasm" --lib lib/work top.s
    printf '[library]\nwork = lib/work\n' > sorvan.ini
    cat > bench.tcl <<TCL
LoadDesign work.top
set t0 [clock microseconds]
tvr_run $end ns
puts "elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]"
quit
TCL
    env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
        STDOUT="$d/kernel.txt" TAVREL="$d" "$build/bin/tarok" -c < bench.tcl > tarok.txt 2>&1 || true
    cat kernel.txt >> tarok.txt 2>/dev/null || true
    sed -n 's/^elapsed //p' tarok.txt | head -1 > kernel.time
    [ -s kernel.time ] || { echo "the kernel's $mode run did not end"; tail -5 tarok.txt; exit 1; }
    mkdir -p icarus && cp top.v icarus/ && cd icarus
    iverilog -o twin.vvp top.v
    sed 's/^endmodule$/  initial $finish;\nendmodule/' top.v > load.v
    iverilog -o load.vvp load.v
    t0=$(python3 -c 'import time; print(time.monotonic())')
    vvp -n load.vvp > /dev/null 2>&1
    t1=$(python3 -c 'import time; print(time.monotonic())')
    vvp -n twin.vvp > vvp.txt 2>&1
    t2=$(python3 -c 'import time; print(time.monotonic())')
    python3 -c "print('%.6f' % max(($t2 - $t1) - ($t1 - $t0), 0.001))" > ../vvp.time
    cd "$work"
done

python3 - "$work/vcd/d.vcd" "$work/vcd/icarus/d.vcd" <<'PY' || exit 1
import sys
def changes(path):
    names, out, time, scope = {}, {}, 0, []
    tokens = open(path).read().split()
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == '$scope':
            scope.append(tokens[i + 2]); i += 4; continue
        if t == '$upscope':
            scope.pop(); i += 2; continue
        if t == '$var':
            # $var KIND WIDTH ID NAME [RANGE] $end
            j = tokens.index('$end', i)
            names[tokens[i + 3]] = '.'.join(scope + [tokens[i + 4]]); i = j + 1; continue
        if t.startswith('$'):
            i = tokens.index('$end', i) + 1 if t not in ('$dumpvars', '$dumpall', '$dumpon', '$dumpoff', '$end') else i + 1
            continue
        if t.startswith('#'):
            time = int(t[1:])
        elif t[0] in 'bB':
            v = t[1:].lstrip('0') or '0'
            out.setdefault(names[tokens[i + 1]], {})[time] = v; i += 1
        elif t[0] in '01xzXZ':
            out.setdefault(names[t[1:]], {})[time] = t[0].lower()
        i += 1
    return out
ours, theirs = changes(sys.argv[1]), changes(sys.argv[2])
if ours != theirs:
    bad = sorted(k for k in set(ours) | set(theirs) if ours.get(k) != theirs.get(k))
    print("the kernel's VCD differs from Icarus's in %d variables, first %s" % (len(bad), bad[0]))
    sys.exit(1)
print("%d variables, %d changes, files equal" % (len(ours), sum(len(v) for v in ours.values())))
PY
python3 - "$work" <<'PY'
import sys, os
w = sys.argv[1]
r = lambda p: float(open(os.path.join(w, p)).read())
kp, kv, ip, iv = r('plain/kernel.time'), r('vcd/kernel.time'), r('plain/vvp.time'), r('vcd/vvp.time')
print("kernel: no dump %.3f s   $dumpvars %.3f s   ratio %.2f" % (kp, kv, kv / kp))
print("vvp:    no dump %.3f s   $dumpvars %.3f s   ratio %.2f" % (ip, iv, iv / ip))
print("kernel against vvp: no dump %.2f   $dumpvars %.2f" % (kp / ip, kv / iv))
PY
