# The entity's inout port driven from the command line: the default kind
# (a driver, the port being resolved) at 0 against its own driver's 1 and
# then L while the register drives 1 and then z; -drive at H across the
# register's x and 0. Each noforce takes the force driver away.
run 6 ns
force e1/io 0
run 4 ns
noforce e1/io
run 4 ns
force -drive e1/io H
run 4 ns
noforce e1/io
run 4 ns
quit -f
