run 4 ns
restart
run 4 ns
quit -f
