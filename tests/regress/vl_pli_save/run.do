run 15 ns
restart
run 15 ns
quit -f
