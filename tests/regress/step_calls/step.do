# Steps through a process whose statements call functions: a recursive one
# with an integer result, one with a loop, and a recursive one with a time
# result (two words). A step stops at a call's return inside the caller's
# statement, where the code holds the result in its registers: the run
# must report GHDL's values.
onbreak {resume}
for {set k 0} {$k < 150} {incr k} {
    step
}
run -all
quit -f
