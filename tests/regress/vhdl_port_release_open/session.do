# In ports with no actual, forced and released. At 2 ns the top's t and
# u's o and k are frozen; their release at 4 ns leaves each at its forced
# value, as nothing else gives it one. u's p, frozen with them, takes its
# constant actual's value back. At 6 ns t is driven and o frozen
# again; released at 8 ns, they keep those values. At 10 ns o is frozen
# and released by a cancel at 11 ns.
run 2 ns
force -freeze t 1
force -freeze u/o 0
force -freeze u/k 9
force -freeze u/p 0
run 2 ns
noforce t u/o u/k u/p
run 2 ns
force -drive t 0
force -freeze u/o 1
run 2 ns
noforce t u/o
run 2 ns
force -freeze u/o 0 -cancel 1 ns
run 4 ns
quit -f
