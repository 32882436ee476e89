# Breakpoints on the only statement of three loop bodies: a for loop, a
# while loop and a for loop that ends its process before the wait. Every
# pass stops, with the values of that pass; with the breakpoints gone the
# run goes on to its end.
onbreak {resume}
proc show {} {
    global Now
    set at [lrange [tb] 0 1]
    switch [lindex $at 1] {
        12 {set values "acc=[examine acc]"}
        15 {set values "k=[examine k]"}
        25 {set values "n=[examine n]"}
        default {set values ""}
    }
    puts "at $Now $at $values"
}
bp loop_bp1.vhd 12
bp loop_bp1.vhd 15
bp loop_bp1.vhd 25
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
run 100 ns
show
bd -all
run 100 ns
show
quit -f
