run 4 ns
puts "4 y=[examine y]"
run 1 ns
puts "5 y=[examine y]"
run 1 ns
puts "6 y=[examine y]"
run 1 ns
puts "7 y=[examine y]"
run 1 ns
puts "8 y=[examine y]"
run 1 ns
puts "9 y=[examine y]"
run 3 ns
puts "12 y=[examine y]"
run 1 ns
puts "13 y=[examine y]"
run 1 ns
puts "14 y=[examine y]"
run 1 ns
puts "15 y=[examine y]"
run 1 ns
puts "16 y=[examine y]"
run 1 ns
puts "17 y=[examine y]"
run 1 ns
puts "18 y=[examine y]"
run 1 ns
puts "19 y=[examine y]"
run 1 ns
puts "20 y=[examine y]"
run 21 ns
restart
run 4 ns
puts "4 y=[examine y]"
run 1 ns
puts "5 y=[examine y]"
run 1 ns
puts "6 y=[examine y]"
run 1 ns
puts "7 y=[examine y]"
run 1 ns
puts "8 y=[examine y]"
run 1 ns
puts "9 y=[examine y]"
run 3 ns
puts "12 y=[examine y]"
run 1 ns
puts "13 y=[examine y]"
run 1 ns
puts "14 y=[examine y]"
run 1 ns
puts "15 y=[examine y]"
run 1 ns
puts "16 y=[examine y]"
run 1 ns
puts "17 y=[examine y]"
run 1 ns
puts "18 y=[examine y]"
run 1 ns
puts "19 y=[examine y]"
run 1 ns
puts "20 y=[examine y]"
run 21 ns
quit -f
