onerror {resume}
examine cnt
run 5 ns
restart
examine cnt
run 5 ns
quit -f
