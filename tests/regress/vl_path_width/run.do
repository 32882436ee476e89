run 11 ns
puts "11 y=[examine y]"
run 1 ns
puts "12 y=[examine y]"
run 9 ns
puts "21 y=[examine y]"
run 4 ns
puts "25 y=[examine y]"
restart
run 11 ns
puts "11 y=[examine y]"
run 1 ns
puts "12 y=[examine y]"
run 9 ns
puts "21 y=[examine y]"
run 4 ns
puts "25 y=[examine y]"
quit -f
