# At 2 ns both ports are driven with '0' by a force; at the event of
# their actual at 3 ns they take its value, and the release at 4 ns leaves
# that value as it is. At 6 ns a force drives '1' and, 2 ns later, 'X':
# the actual's event at 7 ns comes between, and the port's value before
# the second step is the actual's.
run 2 ns
force -drive u/d 0
force -drive u/e 0
run 2 ns
noforce u/d u/e
run 2 ns
force -drive u/d 1 0, X 2 ns
force -drive u/e 1 0, X 2 ns
run 4 ns
quit -f
