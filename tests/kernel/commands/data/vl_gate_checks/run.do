run 25 ns
restart
run 25 ns
quit -f
