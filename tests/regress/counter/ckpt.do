# A checkpoint taken while the run stands at a breakpoint, then a step
# stop, and a warm restore: the restored run stops at the same breakpoint
# with the same count, the stop's position and its message are whole, and
# the stretch after the restore repeats the one after the checkpoint; a
# breakpoint's command runs after the stops on both sides of a restore.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] count=[examine count]"
}
bp counter.vhd 17
run 100 ns
at break
checkpoint stop.ckp
run 20 ns
at after
step
at step
restore stop.ckp
at restored
run 20 ns
at after
step
at step
checkpoint step.ckp
run
at after
restore step.ckp
at restored
run 20 ns
at after
bd -all
run 50 ns
at end
# A breakpoint with a command: the command after the restored run's stop
# is that stop's own.
bp counter.vhd 17 {echo "command: count=[examine count]"}
run 20 ns
checkpoint cmd.ckp
run 20 ns
restore cmd.ckp
run 20 ns
at end
quit -f
