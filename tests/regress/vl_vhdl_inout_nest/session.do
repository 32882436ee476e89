# The inner port frozen at H from 4 ns over the net's 1, released at 6 ns:
# it takes the net's value again, though the net does not change.
run 4 ns
force -freeze e1/u/io H
run 2 ns
noforce e1/u/io
run 6 ns
quit -f
