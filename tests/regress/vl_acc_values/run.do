run 12 ns
restart
run 12 ns
quit -f
