#!/bin/sh
# Bits of a Verilog register of the live log, read at the current time
# through the kernel program and its console: the library makes each bit
# a function of its register, and at the current time the register's value
# is asked of the kernel and the bit taken from it, so the value is the
# present one even after the register stopped being logged. The design is
# vl_clock (cnt and q count up on each rising clock edge); the values come
# from Icarus's output of its twin (gold.txt: "T clk=B cnt=BITS q=BITS").
#   regbits.sh PSMASM VL_CLOCK_DIR WORK_DIR
set -u
asm=$1; design=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
export TMPDIR="$work/tmp"

printf '[library]\nstd = lib/std\nwork = lib/work\n[tarok]\nResolution = ns\n' > sorvan.ini
{ "$asm" --lib lib/work "$design/top.s" && "$asm" --lib lib/std "$regress/../kit/units/std_standard.s"; } > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble the design"; exit 1; }

# The register's bits at time T of the gold, left to right.
bits() { sed -n "s/^$1 .* $2=\([01xz]*\).*/\1/p" "$design/gold.txt" | head -1; }
cat > session.do <<'DO'
log -r /*
run 6
echo "R at6 [examine sim::/top/cnt\[3\]][examine sim::/top/cnt\[2\]][examine sim::/top/cnt\[1\]][examine sim::/top/cnt\[0\]]"
nolog -r /*
run 10
echo "R cnt [examine sim::/top/cnt\[3\]][examine sim::/top/cnt\[2\]][examine sim::/top/cnt\[1\]][examine sim::/top/cnt\[0\]]"
echo "R q [examine sim::/top/q\[3\]][examine sim::/top/q\[2\]][examine sim::/top/q\[1\]][examine sim::/top/q\[0\]]"
echo "R hex [examine -hex sim::/top/cnt\[1\]]"
quit -f
DO
printf 'R at6 %s\nR cnt %s\nR q %s\nR hex %s\n' "$(bits 6 cnt)" "$(bits 16 cnt)" "$(bits 16 q)" "$(bits 16 cnt | cut -c3)" \
    > expect.txt
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
    TAVREL="$PWD" "$TVR_TAROK" -c -do session.do top < /dev/null > session.txt 2>&1
sed -n 's/^.*\(R .*\)$/\1/p' session.txt > got.txt
cmp -s expect.txt got.txt && exit 0
echo "FAIL: the session's answers"
diff expect.txt got.txt
grep -v '^\*\*' session.txt | head -40
exit 1
