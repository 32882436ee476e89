# The random-cell design run to 200 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 200 ns
restart
run 200 ns
restart
run 200 ns
quit -f
