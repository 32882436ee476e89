# Steps through the processes statement by statement: from the clock's
# assignment to its wait, to the reporter woken by the count in the next
# delta (its wait, then its report), back to its wait, on to the next
# time step where the counter's process stands first; after a restart the
# same steps give the same stops.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] count=[examine count] clk=[examine clk]"
}
bp counter.vhd 10
run 20 ns
at break
bd -all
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
run 20 ns
at run
restart -f
bp counter.vhd 10
run 20 ns
at break
bd -all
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
run 20 ns
at run
quit -f
