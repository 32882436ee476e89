run 100 ns
puts "100 y=[examine y] z=[examine z] w=[examine w] o2=[examine o2]"
restart
run 100 ns
puts "100 y=[examine y] z=[examine z] w=[examine w] o2=[examine o2]"
quit -f
