run 6 ns
quit -f
