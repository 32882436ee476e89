run 20 ns
restart
run 20 ns
quit -f
