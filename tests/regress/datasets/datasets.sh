#!/bin/sh
# The shell's datasets over a log the kernel wrote, through the kernel
# program and its console:
#   1. a session logs the counter design whole for 100 ns;
#   2. a second session opens that log as the view dataset "old": examine
#      at chosen instants and searchlog forward and back give the values
#      and times of GHDL's VCD of the design (the counter's wlf.gold, by
#      expect.py); more view datasets of the same file take the next free
#      names; rename and close, and their refusals;
#   3. the shell alone (palwin with a script) dumps the dataset's tree,
#      which dump_map.py maps onto the dump program's symbol list of the
#      same file;
#   4. one session asks the same of the live dataset while the kernel
#      writes its log, then again after restart -f over the new log;
#   5. a session of another resolution cannot log while the fs log is
#      open (the live log is refused with the resolution message), and
#      can once it is closed.
# The sessions talk over sockets, as the other session tests do.
#   datasets.sh PSMASM COUNTER_DIR WORK_DIR
set -u
asm=$1; counter=$(cd "$2" && pwd); work=$3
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
python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$counter/counter.vhd" > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot translate counter.vhd"; exit 1; }
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }

# ---- 1. the first session's log ----
printf 'log -r /*\nrun 100 ns\nquit -f\n' > log.do
tarok -c -do log.do work.counter > log.txt
[ -s tarok.wlf ] || { cat log.txt; fail "the first session wrote no log"; exit 1; }
cp tarok.wlf first.wlf

# ---- 2. the second session reads it ----
python3 "$here/expect.py" "$counter/wlf.gold" view.do expect.txt || exit 1
tarok -c -do view.do work.counter > view.txt
sed -n 's/^.*\(R .*\)$/\1/p' view.txt > got.txt
cmp -s expect.txt got.txt || { fail "the view dataset's answers"; diff expect.txt got.txt; cat view.txt | head -40; }

# ---- 3. the tree of the dataset against the dump program's ----
cat > dump.tcl <<'TCL'
set status [catch {
    OpenLogFile first.wlf old
    DatasetDump old dump.txt
} message]
if {$status} { puts stderr $message }
exit $status
TCL
env TAVREL_TCL="$TVR_TCL" "$TVR_PALWIN/palwin" dump.tcl -c < /dev/null > dump.out 2>&1 || { cat dump.out; fail "DatasetDump"; }
"$TVR_WLFDUMP" --symbols first.wlf > symbols.txt || fail "wlfdump --symbols"
python3 "$here/dump_map.py" dump.txt symbols.txt || fail "DatasetDump's tree and the dump program's symbols differ"
# ---- 4. the same answers over the live log, before and after a restart ----
{
    for pass in 1 2; do
        echo 'log -r /*'
        echo 'run 100 ns'
        grep '^echo "R /\|^echo "R fwd\|^echo "R back\|searchlog -value' view.do | sed 's/old::/sim::/g'
        [ $pass = 1 ] && echo 'restart -f'
    done
    echo 'quit -f'
} > live.do
grep '^R /\|^R fwd\|^R back\|^R value' expect.txt > live.once.txt
cat live.once.txt live.once.txt > live.expect.txt
[ -s live.once.txt ] || fail "no live answers expected"
tarok -c -do live.do work.counter > live.txt
sed -n 's/^.*\(R .*\)$/\1/p' live.txt > live.got.txt
cmp -s live.expect.txt live.got.txt || { fail "the live dataset's answers"; diff live.expect.txt live.got.txt | head -40; grep -v '^\*\*\|^   Time' live.txt | head -40; }
# ---- 5. a live log of another resolution than an open log's ----
# Under -t ns, with the fs log open, the live log is refused and log says
# why (the kernel has made no log yet, so no file is named); once that log
# is closed, log opens the live one and its values read.
cat > resolution.do <<'DO'
echo "R open [catch {dataset open first.wlf old} m] $m"
echo "R log [catch {log -r /*} m] $m"
dataset close old
echo "R log [catch {log -r /*} m] $m"
run 20 ns
echo "R list [dataset list]"
echo "R count [examine -time 15 ns sim::/counter/count]"
quit -f
DO
count15=$(awk '$1 == "/counter/count" && $2 <= 15000000 { v = $3 } END { print v }' "$counter/wlf.gold")
printf 'R open 0 old\nR log 1 wlfiFileOpen: resolution limit differs from current environment: <NULL>\nR log 0 \nR list sim\nR count %s\n' \
    "$count15" > resolution.expect.txt
tarok -c -t ns -do resolution.do work.counter > resolution.txt
sed -n 's/^.*\(R .*\)$/\1/p' resolution.txt > resolution.got.txt
cmp -s resolution.expect.txt resolution.got.txt ||
    { fail "the live log under another resolution"; diff resolution.expect.txt resolution.got.txt; head -20 resolution.txt; }
exit $status
