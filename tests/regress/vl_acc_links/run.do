run 1 ns
puts "1 x=[examine x]"
run 8 ns
restart
run 1 ns
puts "1 x=[examine x]"
run 8 ns
quit -f
