run 7 ns
restart
run 7 ns
quit -f
