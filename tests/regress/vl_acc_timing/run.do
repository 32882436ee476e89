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
run 8 ns
puts "28 y=[examine y]"
run 1 ns
puts "29 y=[examine y]"
run 1 ns
puts "30 y=[examine y]"
run 1 ns
puts "31 y=[examine y]"
run 1 ns
puts "32 y=[examine y]"
run 1 ns
puts "33 y=[examine y]"
run 1 ns
puts "34 y=[examine y]"
run 35 ns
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
run 8 ns
puts "28 y=[examine y]"
run 1 ns
puts "29 y=[examine y]"
run 1 ns
puts "30 y=[examine y]"
run 1 ns
puts "31 y=[examine y]"
run 1 ns
puts "32 y=[examine y]"
run 1 ns
puts "33 y=[examine y]"
run 1 ns
puts "34 y=[examine y]"
run 35 ns
quit -f
