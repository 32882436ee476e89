# Drives the resolved bus with '1' from 12 ns beside its two drivers, and
# takes that driver away 20 ns later.
run 12 ns
force -drive bus_line 1
run 20 ns
noforce bus_line
run 28 ns
quit -f
