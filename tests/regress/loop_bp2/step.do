# Steps over from a breakpoint on the only statement of an inner loop, in
# one of two instances that share the code: each step stops at that
# statement on the next pass of the same instance, also when the outer
# loop comes round, then goes on after the loops and to the other instance.
onbreak {resume}
proc show {what} {
    global Now
    puts "$what: $Now [lrange [tb] 0 1] u1=[examine /loop_bp2/u1/p/acc] u2=[examine /loop_bp2/u2/p/acc]"
}
bp loop_bp2.vhd 13
run 100 ns
show break
bd -all
for {set k 0} {$k < 12} {incr k} {
    step -over
    show step
}
quit -f
