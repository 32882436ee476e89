# Breakpoints in procedures expanded three deep, each called inside a
# loop of its caller: every stop examines the subprogram's own objects,
# and none of its callers' locals or loop parameters (only the process's
# variables) are found from it. An out array and an inout record
# parameter show their actuals' elements; a recursive function shows the
# frame of the call where it stands; a function stops at a return inside
# a loop; a procedure stops after its wait, its parameter hiding the
# process's variable of the same name. The values examined are those of
# the report that follows each stop.
onbreak {resume}
proc value {label name} {
    if {[catch {examine $name} message]} {
        return "$label: [join [split $message \n] { / }]"
    }
    return "$label=$message"
}
proc show {names} {
    global Now
    set values {}
    foreach name $names {
        if {[llength $name] == 2} {
            lappend values [value [lindex $name 0] [lindex $name 1]]
        } else {
            lappend values [value $name $name]
        }
    }
    puts "at $Now [lrange [tb] 0 1] [join $values]"
}
bp sub_nest.vhd 17
bp sub_nest.vhd 27
bp sub_nest.vhd 38
bp sub_nest.vhd 47
bp sub_nest.vhd 57
bp sub_nest.vhd 70
bp sub_nest.vhd 79
bp sub_nest.vhd 96
bp sub_nest.vhd 100
run 100 ns
show {c e i j acc}
run
show {c e b m u a o w acc}
puts "describe: [string map {\n |} [describe c]] / [string map {\n |} [describe e]]"
run
show {b m u a o w c e}
run
show {c e b m u a o w}
run
show {b m u a o w}
run
show {a o w b m u c e acc}
run
show {base t {v1 v(1)} {v3 v(3)} {lo r.lo} {hi r.hi} z x}
run
show {{x1 x(1)} {x3 x(3)} {lo y.lo} {hi y.hi} v r t}
run
show {n f acc}
run
show {n f}
run
show {n f}
run
show {lim q s n f acc}
run 10 ns
show {g k h acc}
puts "describe: [string map {\n |} [describe k]]"
run
show {acc k g h}
run
quit -f
