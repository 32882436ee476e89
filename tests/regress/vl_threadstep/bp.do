# Stop points in threads: a breakpoint on the counter's assignment stops at
# each rising edge; steps go into the task statement by statement, back to
# the counter's event control, over the clock's statement and on; run
# -continue goes to the next rising edge; the breakpoint deleted, the run
# goes on to its end; after a restart the breakpoint stops the same way.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
}
bp top.v 23
run 20 ns
at break
step
at step
step
at step
step
at step
step
at step
step
at step
step
at step
step
at step
run -continue
at continue
bd top.v 23
run 20 ns
at end
bp top.v 9
restart -f
run 20 ns
at restarted
step
at step
bd -all
run -continue
at end
quit -f
