# The table-selection design run to 130 ns, restarted and run again, twice; its
# reports are the transcript, the same each time.
run 130 ns
restart
run 130 ns
restart
run 130 ns
quit -f
