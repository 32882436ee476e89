run 40 ns
restart
run 40 ns
quit -f
