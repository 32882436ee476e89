run 100 ns
quit -f
