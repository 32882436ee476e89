# Breakpoints inside two functions compiled as routines, one called from
# the other, with strings in their own frames, and in the process after
# each return and wait. In the inner function foreign code walks the
# process's variables, keeping the handles, and the session examines the
# function's parameters and string (the caller's strings are not seen from
# it); in the outer one the session examines its own. At the process's
# reports the foreign code reads the values again through the handles.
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
bp fli_sub_vars.vhd 16
bp fli_sub_vars.vhd 30
bp fli_sub_vars.vhd 44
bp fli_sub_vars.vhd 49
bp fli_sub_vars.vhd 53
run 100 ns
fli_sub_walk walk at
show {base k two word mark total name}
bd fli_sub_vars.vhd 16
run -all
show {base step word mark total two k name}
run -all
fli_sub_again at
run -all
fli_sub_again again in spell at
show {base step word mark total k name}
run -all
fli_sub_again at
run -all
fli_sub_again at
run -all
quit -f
