# At 2 ns, after the actuals' first event, a release of the ports (never
# forced) changes nothing. At 4 ns a deposit on q(2) (0 to 1) and on r (6
# to 1): each is an event against the port's value then, and stands until
# the actuals' event at 5 ns gives the ports their converted values. At
# 6 ns a deposit on the whole of q changes only q(1).
run 2 ns
noforce u/q u/r
examine u/q u/r
run 2 ns
force -deposit u/q(2) 1
force -deposit u/r 1
examine u/q u/r
run 2 ns
force -deposit u/q 101
examine u/q
run 2 ns
quit -f
