# A checkpoint at 3 ns, a run past the second call, and a warm restore:
# the stretch after the restore repeats the one after the checkpoint.
run 3 ns
checkpoint c.ckp
run 5 ns
restore c.ckp
run 12 ns
quit -f
