run 1 ns
puts "1 y=[examine y] yo=[examine yo]"
run 9 ns
puts "10 y=[examine y] yo=[examine yo]"
run 1 ns
puts "11 y=[examine y] yo=[examine yo]"
run 1 ns
puts "12 y=[examine y] yo=[examine yo]"
run 2 ns
puts "14 y=[examine y] yo=[examine yo]"
run 6 ns
puts "20 y=[examine y] yo=[examine yo]"
run 30 ns
restart
run 1 ns
puts "1 y=[examine y] yo=[examine yo]"
run 9 ns
puts "10 y=[examine y] yo=[examine yo]"
run 1 ns
puts "11 y=[examine y] yo=[examine yo]"
run 1 ns
puts "12 y=[examine y] yo=[examine yo]"
run 2 ns
puts "14 y=[examine y] yo=[examine yo]"
run 6 ns
puts "20 y=[examine y] yo=[examine yo]"
run 30 ns
quit -f
