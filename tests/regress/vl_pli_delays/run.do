run 30 ns
restart
run 30 ns
quit -f
