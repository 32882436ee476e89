# The path-condition design run to 120 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 120 ns
restart
run 120 ns
restart
run 120 ns
quit -f
