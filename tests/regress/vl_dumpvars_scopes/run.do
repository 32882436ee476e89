run 8 ns
restart
run 8 ns
quit -f
