run 1 ns
restart
run 1 ns
quit -f
