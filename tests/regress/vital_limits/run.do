# The check-limit design run to 60 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 60 ns
restart
run 60 ns
restart
run 60 ns
quit -f
