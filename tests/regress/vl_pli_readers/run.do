run 3 ns
restart
run 3 ns
quit -f
