# A checkpoint before the first calls, a run past them, and a warm restore
# that loads the object again: the calls after it are $stay's alone.
run 3 ns
checkpoint c.ckp
run 3 ns
restore c.ckp
run 7 ns
quit -f
