run 6 ns
restart
run 6 ns
quit -f
