# Steps from the statement that calls a recursive function into each of
# its calls and back: every stop examines the parameter and the local of
# the call where the process stands, and the process's acc; a stop in a
# function called from another statement does not see them.
onbreak {resume}
proc value {name} {
    if {[catch {examine $name} message]} {
        return "$name: [join [split $message \n] { / }]"
    }
    return "$name=$message"
}
proc show {} {
    global Now
    # At a function's header its locals are not yet given their initial
    # values: only where the process stands is shown.
    if {[lindex [tb] 1] == 11} {
        puts "at $Now [lrange [tb] 0 1]"
        return
    }
    puts "at $Now [lrange [tb] 0 1] [value n] [value f] [value acc] [value lim] [value q]"
}
bp sub_nest.vhd 97
run 100 ns
show
bd -all
for {set k 0} {$k < 22} {incr k} {
    step
    show
}
puts "run to the end"
run 100 ns
quit -f
