# Deposits 50 into n at 12 ns: it stands until n's driver makes its next
# transaction at the rising edge of 20 ns, which counts on from 50.
run 12 ns
force -deposit n 50
examine n
run 48 ns
quit -f
