# The port is frozen between its actual's events and released each time
# with the actual's value that waited: at 4.5 ns (the '0' of 4 ns); at
# 7.5 ns, in the same step as a new freeze at the value that waited; and
# by the cancel at 11.2 ns of a freeze that followed a freeze (at 9.5 ns,
# keeping the '1' of 9 ns waiting) and changes at 10.5 ns, the waiting
# value being the '1' of 11 ns. A freeze at the value the port holds
# (6.5 ns) is no event.
run 2500 ps
force -freeze u/p 1
run 2 ns
noforce u/p
run 2 ns
force -freeze u/p 0
run 1 ns
noforce u/p
force -freeze u/p 1
run 2 ns
force -freeze u/p 1 0, 0 1 ns -cancel 1700 ps
run 3 ns
quit -f
