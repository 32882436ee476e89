# The split design logged whole to its end: its log holds the values
# of the twin's VCD.
log -r /*
run 30 ns
quit -f
