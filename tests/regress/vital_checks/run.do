# The checks design run to 70 ns, restarted and run again; its reports
# are the transcript, the same twice; the outputs and the notifier are
# examined after each run.
run 70 ns
examine q q1 q2 q3 qn nv
restart
run 70 ns
examine q q1 q2 q3 qn nv
quit -f
