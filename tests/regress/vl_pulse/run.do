run 5 ns
puts "5 y=[examine y] w=[examine w]"
run 10 ns
puts "15 y=[examine y] w=[examine w]"
run 10 ns
puts "25 y=[examine y] w=[examine w]"
run 6 ns
puts "31 y=[examine y] w=[examine w]"
run 2 ns
puts "33 y=[examine y] w=[examine w]"
run 13 ns
puts "46 y=[examine y] w=[examine w]"
run 5 ns
puts "51 y=[examine y] w=[examine w]"
run 5 ns
puts "56 y=[examine y] w=[examine w]"
run 15 ns
puts "71 y=[examine y] w=[examine w]"
run 8 ns
puts "79 y=[examine y] w=[examine w]"
run 11 ns
puts "90 y=[examine y] w=[examine w]"
run 12 ns
puts "102 y=[examine y] w=[examine w]"
run 3 ns
puts "105 y=[examine y] w=[examine w]"
run 6 ns
puts "111 y=[examine y] w=[examine w]"
run 2 ns
puts "113 y=[examine y] w=[examine w]"
run 27 ns
puts "140 y=[examine y] w=[examine w]"
run 11 ns
puts "151 y=[examine y] w=[examine w]"
run 2 ns
puts "153 y=[examine y] w=[examine w]"
run 8 ns
puts "161 y=[examine y] w=[examine w]"
run 9 ns
puts "170 y=[examine y] w=[examine w]"
restart
run 5 ns
puts "5 y=[examine y] w=[examine w]"
run 10 ns
puts "15 y=[examine y] w=[examine w]"
run 10 ns
puts "25 y=[examine y] w=[examine w]"
run 6 ns
puts "31 y=[examine y] w=[examine w]"
run 2 ns
puts "33 y=[examine y] w=[examine w]"
run 13 ns
puts "46 y=[examine y] w=[examine w]"
run 5 ns
puts "51 y=[examine y] w=[examine w]"
run 5 ns
puts "56 y=[examine y] w=[examine w]"
run 15 ns
puts "71 y=[examine y] w=[examine w]"
run 8 ns
puts "79 y=[examine y] w=[examine w]"
run 11 ns
puts "90 y=[examine y] w=[examine w]"
run 12 ns
puts "102 y=[examine y] w=[examine w]"
run 3 ns
puts "105 y=[examine y] w=[examine w]"
run 6 ns
puts "111 y=[examine y] w=[examine w]"
run 2 ns
puts "113 y=[examine y] w=[examine w]"
run 27 ns
puts "140 y=[examine y] w=[examine w]"
run 11 ns
puts "151 y=[examine y] w=[examine w]"
run 2 ns
puts "153 y=[examine y] w=[examine w]"
run 8 ns
puts "161 y=[examine y] w=[examine w]"
run 9 ns
puts "170 y=[examine y] w=[examine w]"
quit -f
