run 5 ns
restart
run 5 ns
quit -f
