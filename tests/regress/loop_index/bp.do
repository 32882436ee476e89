# Breakpoints inside for loops: at each pass the loop's parameter is
# examined as a constant of the loop, with the value the pass reports (an
# ascending and a descending loop, two nested loops of which the inner one
# runs over an enumeration, and a loop of another process whose parameter
# has the same name). After the loops the parameter is out of scope and
# examine finds nothing.
onbreak {resume}
proc show {} {
    global Now
    set at [lrange [tb] 0 1]
    switch [lindex $at 1] {
        11 - 14 - 29 {set values "i=[examine i]"}
        18 {set values "k=[examine k] c=[examine c]"}
        default {
            set failed [catch {examine i} message]
            set values "i: $failed [join [split $message \n] { / }]"
        }
    }
    puts "at $Now $at $values"
}
bp loop_index.vhd 11
bp loop_index.vhd 14
bp loop_index.vhd 18
bp loop_index.vhd 21
bp loop_index.vhd 29
bp loop_index.vhd 31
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
quit -f
