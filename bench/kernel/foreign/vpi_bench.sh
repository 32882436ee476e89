#!/bin/sh
# The VPI's costs under the kernel program and under vvp with one client
# (vpi_bench.c): value-change callbacks per second on a 1-bit net toggled
# N times (default 1000000), and vpi_get_value vpiVectorVal reads of a
# 1024-bit register per second; then the two ratios, kernel over vvp.
#   sh vpi_bench.sh BUILD_DIR [N]
set -eu
build=$(cd "$1" && pwd); n="${2:-1000000}"
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A register toggled every nanosecond drives the net; the big register is
# set once.
cat > design.txt <<DESIGN
timescale 1ns 1ns
reg t
reg big 1024
wire n
assign n = t
initial
  t = 1'b0
  big = 1024'b1
end
always
  #1 t = ~t
end
run $n
DESIGN
mkdir design
python3 "$src/tests/regress/make_vl_design.py" design.txt design > /dev/null
asm=$(find "$build" -name psmasm -type f | head -1)
"$asm" --lib lib/work design/top.s
printf '[library]\nwork = lib/work\n' > sorvan.ini
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o vpi_bench.so "$here/vpi_bench.c"
env -u SORVAN TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$work" \
    "$build/bin/tarok" -c -pli ./vpi_bench.so -do "run $n ns; quit -f" work.top < /dev/null > run.txt 2>&1 || true
grep BENCH run.txt > kernel.txt || true
grep 'not built' run.txt | head -1 | sed 's/^/tarok: /' || true
sed 's/^/tarok: /' kernel.txt
if command -v iverilog-vpi >/dev/null 2>&1; then
    mkdir icarus && cd icarus
    iverilog-vpi "$here/vpi_bench.c" > /dev/null
    iverilog -o twin.vvp ../design/top.v
    vvp -M. -mvpi_bench twin.vvp > ../icarus.txt 2>&1 || true
    cd ..
    grep BENCH icarus.txt | sed 's/^/vvp:   /'
    rate() { grep "BENCH $2" "$1" | sed 's/.*: \([0-9]*\) per second.*/\1/'; }
    for what in "value changes" "get_value"; do
        k=$(rate kernel.txt "$what"); v=$(rate icarus.txt "$what")
        if [ -n "$k" ] && [ -n "$v" ] && [ "$v" != 0 ]; then
            awk -v k="$k" -v v="$v" -v w="$what" 'BEGIN { printf "ratio %s: %.2f (tarok/vvp)\n", w, k / v }'
        else
            echo "ratio $what: not measured"
        fi
    done
fi
