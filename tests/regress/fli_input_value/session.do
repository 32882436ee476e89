# After the input values of 2 ns: at 3 ns a release of r and q (never
# forced) leaves their values as they are, and a deposit of 6 into m (its
# value before the input value) is an event; the events of the actuals at
# 5 ns give the ports their converted values again.
run 3 ns
noforce u/r u/q
force -deposit u/m 6
run 5 ns
quit -f
