run 100 ns
restart
run 100 ns
quit -f
