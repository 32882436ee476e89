# Steps from a breakpoint on the only statement of a for loop's body: each
# step stops at that statement on the loop's next pass, then at the
# statement after the loop; the same through the while loop that follows,
# and through the loop that ends the other process before its wait.
onbreak {resume}
proc show {what} {
    global Now
    set at [lrange [tb] 0 1]
    switch [lindex $at 1] {
        12 {set values "acc=[examine acc]"}
        15 {set values "k=[examine k]"}
        25 {set values "n=[examine n]"}
        default {set values ""}
    }
    puts "$what: $Now $at $values"
}
bp loop_bp1.vhd 12
run 100 ns
show break
bd -all
for {set k 0} {$k < 18} {incr k} {
    step
    show step
}
quit -f
