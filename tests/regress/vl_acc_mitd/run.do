run 10 ns
puts "10 w=[examine w] o=[examine o]"
run 4 ns
puts "14 w=[examine w] o=[examine o]"
run 5 ns
puts "19 w=[examine w] o=[examine o]"
run 1 ns
puts "20 w=[examine w] o=[examine o]"
run 10 ns
puts "30 w=[examine w] o=[examine o]"
run 4 ns
puts "34 w=[examine w] o=[examine o]"
run 5 ns
puts "39 w=[examine w] o=[examine o]"
run 1 ns
puts "40 w=[examine w] o=[examine o]"
run 50 ns
restart
run 10 ns
puts "10 w=[examine w] o=[examine o]"
run 4 ns
puts "14 w=[examine w] o=[examine o]"
run 5 ns
puts "19 w=[examine w] o=[examine o]"
run 1 ns
puts "20 w=[examine w] o=[examine o]"
run 10 ns
puts "30 w=[examine w] o=[examine o]"
run 4 ns
puts "34 w=[examine w] o=[examine o]"
run 5 ns
puts "39 w=[examine w] o=[examine o]"
run 1 ns
puts "40 w=[examine w] o=[examine o]"
run 50 ns
quit -f
