# The worker's variable while the worker stands at a breakpoint inside the
# function it calls (nothing logged: the shell's warning names it), then
# after it has returned (one piece).
bp log_subprogram.vhd 11
run 15 ns
echo "in twice: [log -howmany /log_subprogram/worker/n]"
bd -all
run 2 ns
echo "after: [log -howmany /log_subprogram/worker/n]"
run 10 ns
echo "n=[examine /log_subprogram/worker/n]"
quit -f
