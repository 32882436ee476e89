# The split design logged whole, then split by an examine of an element
# between two runs: the log keeps the vector's numbers and holds the
# values of the twin's VCD.
log -r /*
run 10 ns
examine w(1)
run 20 ns
quit -f
