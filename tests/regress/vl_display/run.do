run 98 ns
restart
run 98 ns
quit -f
