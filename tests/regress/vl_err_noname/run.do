restart
quit -f
