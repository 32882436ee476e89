run 12 ns
quit -f
