# Checkpoints of a Verilog design stopped at a breakpoint in the counter
# thread and at a step inside the task it calls, each restored warm: the
# thread that stood stopped goes on from the stack copy the checkpoint
# holds, and the stretch after the restore repeats the one after the
# checkpoint.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
}
bp top.v 23
run 20 ns
at break
checkpoint stop.ckp
run -continue
at after
restore stop.ckp
at restored
run -continue
at after
step
at step
step
at step
checkpoint step.ckp
step
at step
run -continue
at after
restore step.ckp
at restored
step
at step
run -continue
at after
bd -all
run 20 ns
at end
quit -f
