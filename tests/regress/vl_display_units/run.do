run 19 ns
restart
run 19 ns
quit -f
