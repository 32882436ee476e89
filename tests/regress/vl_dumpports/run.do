run 9 ns
restart
run 9 ns
quit -f
