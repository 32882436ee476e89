# A checkpoint at a stop inside the innermost call of a recursive
# function, and a restore after the run went on: the restored stop
# examines that call's parameter and local again, and the run from it
# makes the same reports.
onbreak {resume}
proc show {} {
    global Now
    set values {}
    foreach name {n f acc} {
        if {[catch {examine $name} message]} {set message "($message)"}
        lappend values "$name=$message"
    }
    puts "at $Now [lrange [tb] 0 1] [join $values]"
}
bp sub_nest.vhd 17
run 100 ns
show
checkpoint fact.ckp
bd -all
run 100 ns
restore fact.ckp
show
bd -all
run 100 ns
quit -f
