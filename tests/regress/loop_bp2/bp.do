# Two instances share the code of their process, whose inner loop's body is
# one statement: a breakpoint there stops the instance that runs on every
# pass of both loops, first the one, then the other, the other's variable
# untouched meanwhile.
onbreak {resume}
proc show {what} {
    global Now
    puts "$what: $Now [lrange [tb] 0 1] u1=[examine /loop_bp2/u1/p/acc] u2=[examine /loop_bp2/u2/p/acc]"
}
bp loop_bp2.vhd 13
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show break
run 100 ns
show end
quit -f
