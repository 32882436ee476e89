run 1 ns
puts "1 v=[examine v] r=[examine r]"
run 3 ns
puts "4 v=[examine v] r=[examine r]"
restart
run 1 ns
puts "1 v=[examine v] r=[examine r]"
run 3 ns
puts "4 v=[examine v] r=[examine r]"
quit -f
