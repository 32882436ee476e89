run 30 ns
quit -f
