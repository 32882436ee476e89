#!/bin/sh
# Value-change links of the access routines: consumer calls per second of
# a logic link on a net that toggles TOGGLES times, in tarok and in Icarus
# Verilog's vvp (its PLI library) on the twin of the same design, in one
# job; the ratio is printed. (acc_next_net over modules of 10^2 to 10^4
# nets: bench_acc_walk.)
#   acc_vcl_bench.sh BUILD_DIR [TOGGLES]     (default 1000000)
set -eu
build=$(cd "$1" && pwd); toggles=${2:-1000000}
src=$(cd "$(dirname "$0")/../../.." && pwd)
asm="$build/tests/kit/psmasm"
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work"
now() { date +%s.%N; }
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o acc_vcl.so \
    "$src/bench/kernel/foreign/acc_vcl.c"
mkdir toggle
cat > toggle/design.txt <<DESIGN
timescale 1ns 1ns
reg r
wire w
assign w = r
initial
  r = 1'b0
  \$link(w)
  #$toggles \$report
end
always
  #1 r = ~r
end
run $toggles
DESIGN
python3 "$src/tests/regress/make_vl_design.py" toggle/design.txt toggle
( cd toggle && printf '[library]\nwork = lib/work\n' > sorvan.ini && printf 'run %s ns\nquit -f\n' "$toggles" > run.do &&
  for s in *.s; do "$asm" --lib lib/work "$s" > /dev/null; done )
t0=$(now)
( cd toggle && env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" \
      TAVREL="$work/toggle" "$build/bin/tarok" -c -pli "$work/acc_vcl.so" -do run.do work.top < /dev/null > run.txt 2>&1 )
t1=$(now)
ours=$(sed -n 's/^reports //p' toggle/run.txt)
[ -n "$ours" ] || { echo "tarok did not report:"; cat toggle/run.txt; exit 1; }
if command -v iverilog-vpi >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1; then
    mkdir icarus
    cp "$src/bench/kernel/foreign/acc_vcl.c" "$src/tests/kernel/foreign/acc/twin/icarus_boot.c" icarus/
    ( cd icarus && iverilog-vpi --name=acc_vcl acc_vcl.c icarus_boot.c -lveriuser > build.txt 2>&1 &&
      iverilog -o twin.vvp ../toggle/top.v )
    t2=$(now)
    ( cd icarus && vvp -n -M. -macc_vcl twin.vvp > run.txt 2>&1 || true )
    t3=$(now)
    theirs=$(sed -n 's/^reports //p' icarus/run.txt)
else
    theirs=0; t2=0; t3=1
fi
echo "$ours $t0 $t1 ${theirs:-0} $t2 $t3" | awk '{
    a = $1 / ($3 - $2); b = $4 / ($6 - $5)
    printf "logic link on a net toggled %d times\n", $1
    printf "  tarok: %d reports in %.3f s, %.0f consumer calls per second\n", $1, $3 - $2, a
    if ($4 > 0) {
        printf "  vvp:   %d reports in %.3f s, %.0f consumer calls per second\n", $4, $6 - $5, b
        printf "  tarok / vvp: %.2f\n", a / b
    } else
        printf "  vvp:   not run (Icarus Verilog missing or failed)\n" }'
