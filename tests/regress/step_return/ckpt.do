# A checkpoint taken at the stop where a function's call returns inside the
# caller's statement, with the result still in the code's registers, and a
# warm restore: the restored run finishes the statement with that result
# (acc=3), as the run after the checkpoint did, and reports GHDL's value.
onbreak {resume}
proc show {what} {
    global Now
    puts "$what: $Now [lrange [tb] 0 1] acc=[examine acc]"
}
bp step_return.vhd 14
run 100 ns
show break
bd -all
step
step
step
show return
checkpoint ret.ckp
step
show after
run 100 ns
show end
restore ret.ckp
show restored
step
show after
run 100 ns
show end
quit -f
