# Steps through a for loop whose body skips its last two statements with
# next on even passes: each step stops at the statement that runs next
# (the body's next statement, the next pass's first one, or the statement
# after the loop), never at a statement that next skipped.
onbreak {resume}
proc at {what} {
    global now
    puts "$what: $now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
}
bp loop_bp.vhd 13
run 100 ns
at break
bd -all
for {set k 0} {$k < 14} {incr k} {
    step
    at step
}
quit -f
