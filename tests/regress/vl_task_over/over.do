# A breakpoint at the second call of the instance's task: a step over runs
# the call's delay, the next stops before the thread goes on at 3 ns, the
# next runs the task whole and stops at the caller's next statement with
# y taken back; after a restart plain steps go into the task's statement
# and back to the caller.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] x=[examine /top/x] y=[examine /top/y]"
}
bp top.v 12
run 10 ns
at break
step -over
at over
step -over
at over
step -over
at over
run 10 ns
at end
restart -f
run 10 ns
at break
step
at step
step
at step
step
at step
step
at step
quit -f
