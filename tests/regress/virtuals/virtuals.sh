#!/bin/sh
# The virtual command through the kernel program and its console, over the
# ALU design (its VHDL translated by the test kit):
#   1. a session logs the design;
#   2. a second opens that log, makes a concatenation, a slice and a
#      function of two signals over it, examines them at chosen instants
#      (values from GHDL's VCD of the design, by expect.py) and saves them;
#   3. a third replays the saved file with do (nothing counts as unsaved)
#      and examines them again; an object made over the live log stands
#      again after restart -f;
#   4. a session makes the same objects over the live log and examines
#      them at the same instants, then again after restart -f;
#   5. a session reads them over the live log at the current time, after
#      their input stopped being logged (the kernel answers).
#   virtuals.sh PSMASM ALU_DIR WORK_DIR
set -u
asm=$1; alu=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
export TMPDIR="$work/tmp"
status=0
fail() { echo "FAIL: $*"; status=1; }

tarok() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" "$@" < /dev/null 2>&1
}
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
cp "$alu/alu_vectors.dat" .
python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$alu/vhdl_alu.vhd" > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot translate vhdl_alu.vhd"; exit 1; }
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }
python3 "$here/expect.py" "$alu/wlf.gold" . || exit 1

tarok -c -do first.do work.vhdl_alu > first.txt
[ -s tarok.wlf ] || { cat first.txt; fail "the first session wrote no log"; exit 1; }
cp tarok.wlf first.wlf
for s in second third fourth fifth; do
    tarok -c -do $s.do work.vhdl_alu > $s.txt
    sed -n 's/^.*\(R .*\)$/\1/p' $s.txt > got.$s.txt
    cmp -s expect.$s.txt got.$s.txt || { fail "the $s session's answers"; diff expect.$s.txt got.$s.txt | head -40; grep -v '^\*\*\|^   Time\|^vector' $s.txt | head -40; }
    [ $s = second ] && { [ -s virtuals.do ] || fail "virtual save wrote no virtuals.do"; }
done
exit $status
