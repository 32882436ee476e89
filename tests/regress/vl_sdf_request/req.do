quit -f
