# The check-condition design run to 100 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 100 ns
restart
run 100 ns
restart
run 100 ns
quit -f
