# The rising design logged whole for its run: the log holds the values
# of the twin's VCD.
log -r /*
run 100 ns
quit -f
