# A name declared in nested scopes means the innermost: a loop parameter
# hides the process's variable of its name, and an inner loop's parameter
# the outer loop's. Each stop examines i before the report that prints the
# same i; after the loops it is the variable again.
onbreak {resume}
proc show {} {
    global Now
    puts "at $Now [lrange [tb] 0 1] i=[examine i]"
}
bp loop_hide.vhd 12
bp loop_hide.vhd 14
bp loop_hide.vhd 16
run 100 ns
show
run
show
run
show
run
show
run
show
run
show
run
show
run
quit -f
