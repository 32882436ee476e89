# Steps through a process with a sensitivity list: where it resumes, the
# stop is at its first statement (the if), whichever branch ran before,
# and the next step runs that statement. A run that ends with the process
# waiting shows it at its first statement too.
onbreak {resume}
proc show {what} {
    global Now
    set at [lrange [tb] 0 1]
    set values ""
    if {[lindex $at 1] >= 19} {set values "n=[examine n]"}
    puts "$what: $Now $at $values"
}
bp sens_resume.vhd 20
run 100 ns
show break
bd -all
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
step
show step
run 100 ns
show run
quit -f
