# Freezes of the inout port, whose own driver is 'Z': at 7 ns at '0' over
# the net's change to '1' at 10 ns, released at 12 ns with the net at '1';
# at 16 ns at '0', the net's value then, released at 18 ns, the net
# unchanged; at 19 ns at 'H' across the net's change at 20 ns, released at
# 24 ns; at 27 ns at '1' with no change of the net, released at 29 ns.
# The frozen port drives the net with its value; each release gives the
# port the net's value once its own driver is 'Z' again.
run 7 ns
force -freeze e1/io 0
run 5 ns
noforce e1/io
run 4 ns
force -freeze e1/io 0
run 2 ns
noforce e1/io
run 1 ns
force -freeze e1/io H
run 5 ns
noforce e1/io
run 3 ns
force -freeze e1/io 1
run 2 ns
noforce e1/io
run 6 ns
quit -f
