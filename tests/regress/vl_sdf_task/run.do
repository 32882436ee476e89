run 99 ns
puts "99 y=[examine y] z=[examine z] w=[examine w]"
restart
run 99 ns
puts "99 y=[examine y] z=[examine z] w=[examine w]"
quit -f
