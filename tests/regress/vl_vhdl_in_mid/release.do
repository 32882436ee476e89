# Forces on the in ports after the first 30 ns. Each release takes the
# net's value back at once, with an event only where it differs: freezes
# and drives during which the net did not change (i at 32 and 35, w(1) at
# 33, j at 34), a freeze at the net's own value (i, 36 to 37), freezes
# across a change of the net (i at 40, j at 42), and a drive of w that the
# net's change of bit 1 at 44 overrides for that element alone.
run 30 ns
force -freeze u/e1/i 0
force u/e1/j 1
run 1 ns
force -freeze u/e1/w(1) 0
run 1 ns
noforce u/e1/i
run 1 ns
force u/e1/i H
noforce u/e1/w(1)
run 1 ns
noforce u/e1/j
run 1 ns
noforce u/e1/i
run 1 ns
force -freeze u/e1/i 1
force -drive u/e1/w 1010
run 1 ns
noforce u/e1/i
run 1 ns
force -freeze u/e1/i L
run 3 ns
force u/e1/j 0
noforce u/e1/i
run 2 ns
noforce u/e1/j
run 2 ns
force u/e1/i H
run 1 ns
noforce u/e1/w
run 2 ns
noforce u/e1/i
run 2 ns
quit -f
