# The flip-flop cell design run to 90 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 90 ns
restart
run 90 ns
restart
run 90 ns
quit -f
