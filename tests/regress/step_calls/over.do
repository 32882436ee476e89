# Steps over the statements of a process whose statements call functions
# (a recursive one with an integer result, one with a loop, and a recursive
# one with a time result): the run must report GHDL's values.
onbreak {resume}
for {set k 0} {$k < 150} {incr k} {
    step -over
}
run -all
quit -f
