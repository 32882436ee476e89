# When clauses over the forces design; each body shows its firing as a
# report at the time it runs, for the comparison with the VHDL twin's
# wait until processes.
proc fired {text} {
    echo "** Note: $text"
    echo "   Time: $::now  Iteration: 0  Instance: /forces"
}
when {n = 3} {fired "n=3"}
when {n >= 5} {fired "n>=5"}
when {u = 1 and n > 1} {fired "u=1 and n>1"}
when {u = 1 or n = 2 and n > 3} {fired "left to right"}
when {$now = 27 ns} {fired "now=27 ns"}
when {bus_line} {fired "bus event"}
run 10 ns
# Defined at 10 ns: a relative time counts from then, an absolute one not.
when {$now = 10 ns} {fired "now=10 ns later"}
when {$now = @35 ns} {fired "now=@35 ns"}
run 48 ns
quit -f
