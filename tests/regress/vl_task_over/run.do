run 10 ns
restart
run 10 ns
quit -f
