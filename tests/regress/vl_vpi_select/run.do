run 99 ns
restart
run 99 ns
quit -f
