# Steps over a task call: the task's statements run and the step stops
# where the counter goes on (its event control), as a step through the
# task's last statement does; a step over a statement without a call is a
# step. The clock's loop back to its own statement steps on to its delay
# and the next activity. A breakpoint inside the task stops a step over
# the call; after a restart the same steps give the same stops.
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
step -over
at over
step -over
at over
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
bp top.v 10
step
at step
step -over
at over
step -over
at over
bd -all
run 20 ns
at end
restart -f
bp top.v 23
run 20 ns
at break
step
at step
step -over
at over
step -over
at over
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
bp top.v 10
step
at step
step -over
at over
step -over
at over
bd -all
run 20 ns
at end
quit -f
