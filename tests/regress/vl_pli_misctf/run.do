run 3500 ns
quit -f
