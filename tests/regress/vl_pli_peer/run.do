run 200 ns
run 200 ns
quit -f
