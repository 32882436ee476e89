#!/bin/sh
# The cost of a user task: a calltf reading four arguments and writing one,
# called CALLS times (once a nanosecond by an always thread) in the kernel
# program and, with the same source, in the reference simulator; calls
# per second (each with its thread's wake-up) and the ratio are printed.
#   pli_calltf_bench.sh BUILD_DIR [CALLS]     (default 1000000 calls)
set -eu
build=$(cd "$1" && pwd); calls=${2:-1000000}
src=$(cd "$(dirname "$0")/../../.." && pwd)
asm="$build/tests/kit/psmasm"
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

cd "$work"
cat > design.txt <<'END'
timescale 1ns 1ns
reg a 8
reg b 8
reg c 8
reg d 8
reg r 32
initial init
  a = 8'b00000011
  b = 8'b00000101
  c = 8'b00000111
  d = 8'b00001011
end
always caller
  #1 $bench(a, b, c, d, r)
end
run 3
END
python3 "$src/tests/regress/make_vl_design.py" design.txt . > /dev/null
# The twin runs until the task finishes it.
sed -i 's/^    #[0-9]* \$finish;$/    #'"$((calls + 10))"' $finish;/' top.v
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s" > kit.txt
"$asm" --lib lib/work top.s >> kit.txt
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
printf 'run %d ns\nquit -f\n' "$((calls + 10))" > run.do
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o pli_calltf.so \
    "$src/bench/kernel/foreign/pli_calltf.c"
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$work" \
    "$build/bin/tarok" -c -pli pli_calltf.so "+calls=$calls" -do run.do work.top < /dev/null > run.txt 2>&1 || true
kernel=$(grep '^pli calls ' run.txt || true)
if [ -z "$kernel" ]; then
    echo "the kernel's task did not report ($work)"; cat run.txt; exit 1
fi
ref=""
lib=$(for d in /usr/lib/x86_64-linux-gnu /usr/lib; do [ -e "$d/libveriuser.a" ] && echo "$d" && break; done)
if command -v vvp > /dev/null && [ -n "$lib" ]; then
    gcc -O2 -fPIC -shared -I/usr/include/iverilog -o pli_calltf.vpi \
        "$src/bench/kernel/foreign/pli_calltf.c" "$src/tests/kernel/foreign/acc/icarus_boot.c" -L"$lib" -lveriuser -lvpi
    iverilog -o twin.vvp top.v
    ref=$(vvp -M. -mpli_calltf twin.vvp "+calls=$calls" 2>&1 | grep '^pli calls ' || true)
fi
printf '%s\n%s\n' "$kernel" "${ref:-pli calls 0 0}" | awk '
    NR == 1 { k = $3 / $4 }
    NR == 2 { if ($4 > 0) r = $3 / $4 }
    END {
        printf "a calltf reading four arguments and writing one, %d calls\n", '"$calls"'
        printf "  kernel:    %12.0f calls/s\n", k
        if (r) printf "  reference: %12.0f calls/s   (kernel / reference %.2f)\n", r, k / r
        else printf "  reference: not installed\n"
    }'
