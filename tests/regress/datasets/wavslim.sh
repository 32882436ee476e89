#!/bin/sh
# The live dataset over a log kept under a size limit, through the kernel
# program and the shell: the counter design logged whole and run 3 ms with
# -wavslim 1, so that the kernel drops its oldest segments as it goes. The
# shell is palwin with a probe built in (tests/tkgui/palwin/
# checkpoint_probe.cpp), which after every "wlf_CreateSimFileCheckpoint"
# notice compares the live log's checkpoint list with the kernel's answer
# to GetSimFileCheckpoints. Then examine -time reads the live dataset at
# instants from the oldest kept checkpoint to the end, and before it, and
# in four radices from the log and from the kernel, and searchlog looks
# forward and back between the oldest kept checkpoint and the end:
# wavslim.py checks them against GHDL's VCD of the same design (values and
# change times where the log still holds them, "-N/A-" before its oldest
# checkpoint).
#   wavslim.sh PSMASM COUNTER_DIR WORK_DIR
set -u
asm=$1; counter=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
command -v ghdl > /dev/null 2>&1 || { echo "ghdl is not installed"; exit 77; }
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
export TMPDIR="$work/tmp"

printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\nIgnoreNote = 1\n' > sorvan.ini
python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$counter/counter.vhd" > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot translate counter.vhd"; exit 1; }
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }

# The reference: GHDL's VCD of the same run.
mkdir ghdl && (cd ghdl && ghdl -a "$counter/counter.vhd" && ghdl -e counter &&
    ghdl -r counter --stop-time=3ms --vcd=counter.vcd > /dev/null 2>&1) ||
    { echo "ghdl cannot run the counter"; exit 1; }

cat > live.do <<'TCL'
load {} Probe
log -r /*
run 3 ms
echo "R probe [probe_checkpoints]"
set oldest [dict get [probe_checkpoints] oldest]
set end 3000000000000
foreach t [list $oldest [expr {$oldest + 7000000}] [expr {($oldest + $end) / 2}] [expr {$end - 3000000}] $end] {
    foreach p {count clk} { echo "R at $t $p [examine -time $t sim::/counter/$p]" }
}
# In each radix: from the log at a kept instant, from the kernel at the end.
foreach t [list [expr {$oldest + 7000000}] $end] {
    foreach r {hexadecimal octal binary decimal} { echo "R radix $t count $r [examine -$r -time $t sim::/counter/count]" }
}
# searchlog forward and back between the oldest kept checkpoint and the end.
set mid [expr {($oldest + $end) / 2}]
foreach s [list [expr {$oldest + 7000000}] [expr {$mid + 1000000}]] {
    foreach p {count clk} { echo "R fwd $s $p [searchlog $s fs sim::/counter/$p]" }
}
foreach s [list [expr {$oldest + 12000000}] $mid [expr {$end - 3000000}]] {
    foreach p {count clk} { echo "R back $s $p [searchlog -reverse $s fs sim::/counter/$p]" }
}
foreach t [list 0 5000000 [expr {$oldest / 2}] [expr {$oldest - 10000000}]] {
    foreach p {count clk} { echo "R before $t $p [examine -time $t sim::/counter/$p]" }
}
quit -f
TCL
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PROBE" TAVREL_TCL="$TVR_TCL" \
    TAVREL="$PWD" "$TVR_TAROK" -c -wavslim 1 -do live.do work.counter < /dev/null > live.txt 2>&1
code=$?
sed -n 's/^.*\(R .*\)$/\1/p' live.txt > got.txt
python3 "$here/wavslim.py" ghdl/counter.vcd got.txt tarok.wlf || { grep -v '^\*\*' live.txt | tail -40; exit 1; }
[ $code = 0 ] || { echo "FAIL: the session ended with $code"; tail -20 live.txt; exit 1; }
rm -f ghdl/counter.vcd
exit 0
