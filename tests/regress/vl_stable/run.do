run 50 ns
restart
run 50 ns
quit -f
