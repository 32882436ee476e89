# The flip-flop cell design run to 90 ns, restarted and run again; its
# reports are the transcript, the same twice.
run 90 ns
restart
run 90 ns
quit -f
