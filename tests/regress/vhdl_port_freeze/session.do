# At 2 ns r, q(1) and v(0) are frozen; the actuals' events at 3 ns and
# 5 ns leave them as they are while the other elements of q and v follow.
# At 4 ns r and q(1) are frozen again at other values. The release at 6 ns
# gives them the actuals' values of 5 ns, each an event against the frozen
# value; the actuals' event at 7 ns reaches them again.
run 2 ns
force -freeze u/r 1
force -freeze u/q(1) 1
force -freeze u/v(0) 0
run 2 ns
force -freeze u/r 3
force -freeze u/q(1) 0
examine u/r u/q u/v
run 2 ns
examine u/r u/q u/v
noforce u/r u/q(1) u/v(0)
examine u/r u/q u/v
run 4 ns
quit -f
