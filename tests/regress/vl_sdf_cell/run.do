run 100 ns
puts "100 y=[examine y] z=[examine z] w=[examine w]"
restart
run 100 ns
puts "100 y=[examine y] z=[examine z] w=[examine w]"
quit -f
