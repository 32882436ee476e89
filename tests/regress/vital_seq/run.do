# The flip-flop, latch, wire and decoder design run in the console shell,
# restarted and run again (the compiled state tables are built anew); its
# reports are the transcript, twice.
run 60 ns
examine q_dff q_latch w_fix w_tab w_sig w_prop y1 y0
restart
run 60 ns
examine q_dff q_latch w_fix w_tab w_sig w_prop y1 y0
quit -f
