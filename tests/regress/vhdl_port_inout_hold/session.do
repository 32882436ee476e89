# At 2 ns io and v(1) are frozen at 'H', which the top's strong '1' on
# their actuals overrides: s and w keep their values. The release at 5 ns
# gives the ports their actuals' values, though these do not change.
run 2 ns
force -freeze u/io H
force -freeze u/v(1) H
run 3 ns
noforce u/io u/v(1)
run 5 ns
quit -f
