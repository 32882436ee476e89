onerror {resume}
run 2 ns
restart
run 2 ns
quit -f
