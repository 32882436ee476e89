#!/bin/sh
# A virtual signal over bits of a Verilog net of the live log, read at the
# current time through the kernel program and its console: each bit is
# asked of the kernel, so the value is the present one even after the
# net stopped being logged; an earlier instant is read from the log.
# The design is vl_assign (c = v after 2 ns, v = 4'b10z1); the values come
# from Icarus's output of its twin (gold.txt: "T ... c=BITS ...", c is x
# until 2 ns).
#   nets.sh PSMASM VL_ASSIGN_DIR WORK_DIR
set -u
asm=$1; design=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
export TMPDIR="$work/tmp"

tarok() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" "$@" < /dev/null 2>&1
}
printf '[library]\nstd = lib/std\nwork = lib/work\n[tarok]\nResolution = ns\n' > sorvan.ini
{ "$asm" --lib lib/work "$design/top.s" && "$asm" --lib lib/std "$regress/../kit/units/std_standard.s"; } > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble the design"; exit 1; }

# c's bits 3 down to 1 at time T of the gold.
bits() { sed -n "s/^$1 .* c=\([01xz]*\) .*/\1/p" "$design/gold.txt" | head -1 | cut -c1-3; }
cat > session.do <<'DO'
log -r /*
run 1
echo "R made [virtual signal -env sim::/top {c[3:1]} cpart]"
nolog c
run 7
echo "R now [examine sim::/top/cpart]"
echo "R before [examine -time 0 sim::/top/cpart]"
quit -f
DO
printf 'R made /top/cpart\nR now %s\nR before %s\n' "$(bits 8)" "$(bits 1)" > expect.txt
tarok -c -do session.do top > session.txt
sed -n 's/^.*\(R .*\)$/\1/p' session.txt > got.txt
cmp -s expect.txt got.txt && exit 0
echo "FAIL: the session's answers"
diff expect.txt got.txt
grep -v '^\*\*' session.txt | head -40
exit 1
