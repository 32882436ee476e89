#!/bin/sh
# The cost of acc_fetch_value ("%b") and acc_set_value (a binary string)
# on a 1024-bit register, CALLS times each from one system task call, in
# the kernel program and, with the same source, in the reference simulator
# (whose access library reads through the integer record format instead
# of "%b"); calls per second and the kernel's ratios are printed.
#   acc_value_bench.sh BUILD_DIR [CALLS]     (default 100000 calls)
set -eu
build=$(cd "$1" && pwd); calls=${2:-100000}
src=$(cd "$(dirname "$0")/../../.." && pwd)
asm="$build/tests/kit/psmasm"
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

cd "$work"
printf 'timescale 1ns 1ns\nreg r 1024\ninitial\n  #1 $acc_bench(r)\nend\nrun 3\n' > design.txt
python3 "$src/tests/regress/make_vl_design.py" design.txt . > /dev/null
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s" > kit.txt
"$asm" --lib lib/work top.s >> kit.txt
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
printf 'run 3 ns\nquit -f\n' > run.do
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o acc_value.so \
    "$src/bench/kernel/foreign/acc_value.c"
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$work" \
    "$build/bin/tarok" -c -pli acc_value.so "+calls=$calls" -do run.do work.top < /dev/null > run.txt 2>&1 || true
kernel=$(grep '^acc fetch ' run.txt || true)
if [ -z "$kernel" ]; then
    echo "the kernel's task did not report ($work)"; cat run.txt; exit 1
fi
ref=""
lib=$(for d in /usr/lib/x86_64-linux-gnu /usr/lib; do [ -e "$d/libveriuser.a" ] && echo "$d" && break; done)
if command -v vvp > /dev/null && [ -n "$lib" ]; then
    gcc -DREFERENCE_TWIN -O2 -fPIC -shared -I/usr/include/iverilog -o acc_value.vpi \
        "$src/bench/kernel/foreign/acc_value.c" "$src/tests/kernel/foreign/acc/icarus_boot.c" -L"$lib" -lveriuser -lvpi
    iverilog -o twin.vvp top.v
    ref=$(vvp -M. -macc_value twin.vvp "+calls=$calls" 2>&1 | grep '^acc fetch ' || true)
fi
printf '%s\n%s\n' "$kernel" "${ref:-acc fetch 0 0 set 0 0 none}" | awk '
    NR == 1 { kf = $3 / $4; ks = $6 / $7; kfmt = $8 }
    NR == 2 { if ($3 > 0) { rf = $3 / $4; rs = $6 / $7; rfmt = $8 } }
    END {
        printf "acc_fetch_value on a 1024-bit register\n"
        printf "  kernel (%s):    %12.0f calls/s\n", kfmt, kf
        if (rf) printf "  reference (%s): %10.0f calls/s   (kernel / reference %.2f)\n", rfmt, rf, kf / rf
        else printf "  reference: not installed\n"
        printf "acc_set_value (binary string) on a 1024-bit register\n"
        printf "  kernel:       %12.0f calls/s\n", ks
        if (rs) printf "  reference:    %12.0f calls/s   (kernel / reference %.2f)\n", rs, ks / rs
    }'
