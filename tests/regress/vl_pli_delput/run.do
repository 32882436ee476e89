run 14 ns
restart
run 14 ns
quit -f
