# The split design in three runs, nothing of it examined: the reports
# of the runs are the session's to compare.
run 10 ns
run 10 ns
run 10 ns
quit -f
