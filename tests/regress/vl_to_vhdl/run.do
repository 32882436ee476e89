run 1 ns
puts "1 one=[examine one] zero=[examine zero] o1=[examine o1] o2=[examine o2]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] o1=[examine o1] o2=[examine o2]"
quit -f
