# The flip-flop, latch, wire and decoder design run in the console shell;
# its reports are the transcript.
run 60 ns
examine q_dff q_latch w_fix w_tab w_sig w_prop y1 y0
quit -f
