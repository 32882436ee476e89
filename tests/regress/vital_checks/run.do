# The checks design run to 70 ns, restarted and run again; its reports
# are the transcript, the same twice.
run 70 ns
restart
run 70 ns
quit -f
