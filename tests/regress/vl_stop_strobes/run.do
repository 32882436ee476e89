run 10 ns
run 5 ns
run 5 ns
restart
run 10 ns
run 5 ns
run 5 ns
quit -f
