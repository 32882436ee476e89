#!/bin/sh
# The process queries over Verilog threads: after "tvr_run 7 ns" in the
# kernel program, vl_clock's region lists its named threads that have not
# ended, each at the line of its twin top.v where it waits (the clock at its
# delay, the counter at its event control, the thread of fixed sensitivity
# at the first line of its body); the initial block has ended and is gone.
# Two single steps stop at statements of a thread: the first at 10 ns
# before the clock's statement runs, the second after it, at the clock's
# statement again (its loop), still at 10 ns.
#   thread_lines.sh PSMASM STANDIN_SHELL DESIGN_DIR WORK_DIR
set -eu
asm=$1; shell=$2; design=$(cd "$3" && pwd); work=$4
rm -rf "$work"; mkdir -p "$work"; cd "$work"
for u in "$design"/*.s; do "$asm" --lib lib/work "$u"; done
printf '[library]\nwork = lib/work\n' > sorvan.ini
cat > q.tcl <<'TCL'
LoadDesign work.top
tvr_run 7 ns
set context [tvr_SetActiveProcess [GetAnyProcess]]
foreach e [lrange [GetProcessesInContext $context 0 0] 3 end] {
    set p [lindex $e 1]
    puts "thread [GetProcessName $p] [lrange [GetSourceInfo $p] 0 1]"
}
tvr_step
tvr_step
puts "stepped [lindex [GetNow] 1]"
quit
TCL
env -u SORVAN DEBUG_PALWIN_EXE="$shell" TVR_IPC_TYPE=sockets STDOUT="$work/kernel.txt" TAVREL="$work" \
    "$TVR_TAROK" -c < q.tcl > out.txt 2>&1 || true
line() { grep -n -F "$1" "$design/top.v" | head -1 | cut -d: -f1; }
sort > expected.txt <<EXP
thread clock top.v $(line '#5 clk = ~clk;')
thread counter top.v $(line '@(posedge clk);')
thread mirror top.v $(line 'q <= cnt;')
EXP
echo "stepped 10" >> expected.txt
grep '^thread ' kernel.txt | sort > got.txt || true
grep '^stepped ' kernel.txt >> got.txt || true
diff -u expected.txt got.txt || { cat kernel.txt; exit 1; }
