# The wires design run to 130 ns, restarted and run again; its reports are
# the transcript, the same twice.
run 130 ns
restart
run 130 ns
quit -f
