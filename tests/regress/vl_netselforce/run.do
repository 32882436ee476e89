run 1 ns
puts "1 v=[examine v] rv=[examine rv]"
run 1 ns
puts "2 v=[examine v] rv=[examine rv]"
run 1 ns
puts "3 v=[examine v] rv=[examine rv]"
run 1 ns
puts "4 v=[examine v] rv=[examine rv]"
run 1 ns
puts "5 v=[examine v] rv=[examine rv]"
run 1 ns
puts "6 v=[examine v] rv=[examine rv]"
run 1 ns
puts "7 v=[examine v] rv=[examine rv]"
run 2 ns
puts "9 v=[examine v] rv=[examine rv]"
run 2 ns
puts "11 v=[examine v] rv=[examine rv]"
run 2 ns
puts "13 v=[examine v] rv=[examine rv]"
run 2 ns
puts "15 v=[examine v] rv=[examine rv]"
run 2 ns
puts "17 v=[examine v] rv=[examine rv]"
run 2 ns
puts "19 v=[examine v] rv=[examine rv]"
run 2 ns
puts "21 v=[examine v] rv=[examine rv]"
run 1 ns
puts "22 v=[examine v] rv=[examine rv]"
run 1 ns
puts "23 v=[examine v] rv=[examine rv]"
restart
run 1 ns
puts "1 v=[examine v] rv=[examine rv]"
run 1 ns
puts "2 v=[examine v] rv=[examine rv]"
run 1 ns
puts "3 v=[examine v] rv=[examine rv]"
run 1 ns
puts "4 v=[examine v] rv=[examine rv]"
run 1 ns
puts "5 v=[examine v] rv=[examine rv]"
run 1 ns
puts "6 v=[examine v] rv=[examine rv]"
run 1 ns
puts "7 v=[examine v] rv=[examine rv]"
run 2 ns
puts "9 v=[examine v] rv=[examine rv]"
run 2 ns
puts "11 v=[examine v] rv=[examine rv]"
run 2 ns
puts "13 v=[examine v] rv=[examine rv]"
run 2 ns
puts "15 v=[examine v] rv=[examine rv]"
run 2 ns
puts "17 v=[examine v] rv=[examine rv]"
run 2 ns
puts "19 v=[examine v] rv=[examine rv]"
run 2 ns
puts "21 v=[examine v] rv=[examine rv]"
run 1 ns
puts "22 v=[examine v] rv=[examine rv]"
run 1 ns
puts "23 v=[examine v] rv=[examine rv]"
quit -f
