# Freezes the unresolved u (by its option) and the integer n (its default
# kind, as n is unresolved) at 12 ns, releases both 20 ns later.
run 12 ns
force -freeze u 1
force n 100
run 20 ns
noforce u n
run 28 ns
quit -f
