# Breakpoints inside functions called from a process and from another
# function, and in procedures called from a process and from another
# procedure: each stop examines the subprogram's
# parameters (in, and inout naming its actual; a string taking its
# actual's bounds; static and variable actuals), its variables, the
# parameter of a loop inside it, and a local that hides a process
# variable of the same name, before the report that prints the same
# values. The caller's parameters, locals and loop parameters are not
# seen from inside the subprogram it calls; the process's variables are.
# After the calls the names mean the process's objects again.
onbreak {resume}
proc value {name} {
    if {[catch {examine $name} message]} {
        return "$name: [join [split $message \n] { / }]"
    }
    return "$name=$message"
}
proc show {names} {
    global Now
    set values {}
    foreach name $names {lappend values [value $name]}
    puts "at $Now [lrange [tb] 0 1] [join $values]"
}
bp sub_scope.vhd 11
bp sub_scope.vhd 20
bp sub_scope.vhd 29
bp sub_scope.vhd 38
bp sub_scope.vhd 41
bp sub_scope.vhd 48
bp sub_scope.vhd 62
bp sub_scope.vhd 68
run 100 ns
show {x y a k acc}
run
show {a b k acc i n}
run
show {x y a k acc}
run
show {a b k acc i n}
run
show {acc r k a}
run
show {total step i acc n r}
run
show {total step i acc n r}
run
show {count d total i acc n}
run
show {acc i total n d}
run
show {count d j r}
run
show {total step i acc n r}
run
show {total step i acc n r}
run
show {count d total step}
run
show {acc i total n}
run
show {acc n r step count}
run
show {m c flag w h tag}
run
show {m c flag w h tag}
run
quit -f
