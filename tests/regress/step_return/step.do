# Steps into a function and back to the statement that called it: the
# stop where the call returns keeps the function's result, so the
# assignments and the report get the values of the run without stops.
onbreak {resume}
proc show {what} {
    global Now
    puts "$what: $Now [lrange [tb] 0 1] acc=[examine acc]"
}
bp step_return.vhd 14
run 100 ns
show break
bd -all
for {set k 0} {$k < 9} {incr k} {
    step
    show step
}
quit -f
