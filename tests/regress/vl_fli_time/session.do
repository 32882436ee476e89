# The run to 20 ns.
run 20 ns
quit -f
