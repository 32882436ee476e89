# Forces of in ports whose actuals have no event while they hold. At 2 ns
# mid's ports are frozen (a, r, q(1), v(0)) or driven (w, x(0) of a vector
# kept whole, y(1) of a split one); the release at
# 4 ns gives each its actual's value, an event against the forced value
# that inner's ports follow. At 5 ns a freeze and a drive at the actuals'
# values make no event, nor does their release. From 6 ns to 7 ns inner's
# own ports are forced (q(0) an element of a vector kept whole) and
# released to mid's values. The drives of 8 ns have a second step after
# the actuals' event of 10 ns, which the ports took: their release at
# 12 ns gives them those values again.
run 2 ns
force -freeze m/a 0
force -drive m/w 0
force -freeze m/r 42
force -freeze m/q(1) 0
force -freeze m/v(0) 0
force -drive m/x(0) 0
force -drive m/y(1) 0
run 2 ns
noforce m/a m/w m/r m/q(1) m/v(0) m/x(0) m/y(1)
run 1 ns
force -freeze m/a 1
force -drive m/w H
run 1 ns
noforce m/a m/w
force -freeze m/u/a 0
force -drive m/u/w L
force -freeze m/u/q(0) 1
run 1 ns
noforce m/u/a m/u/w m/u/q(0)
run 1 ns
force -drive m/w 1 0, X 3 ns
force -drive m/x(0) 1 0, X 3 ns
force -drive m/y(1) Z 0, X 3 ns
run 4 ns
noforce m/w m/x(0) m/y(1)
run 2 ns
quit -f
