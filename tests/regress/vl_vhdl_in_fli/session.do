# The run to 12 ns.
run 12 ns
quit -f
