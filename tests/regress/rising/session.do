# The rising design in ten runs of 10 ns, its signals examined between
# them; the reports of the runs are the session's to compare.
for {set i 0} {$i < 10} {incr i} {
    examine -name clk q
    run 10 ns
}
quit -f
