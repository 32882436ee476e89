# After the input values of 2 ns: at 3 ns a release of r (never forced)
# leaves its value as it is, and a deposit of 6 into m (its value before
# the input value) is an event; the event of the actual at 5 ns gives
# both their converted value again.
run 3 ns
noforce u/r
force -deposit u/m 6
run 5 ns
quit -f
