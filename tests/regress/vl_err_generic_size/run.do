run 1 ns
puts "1 one=[examine one] o1=[examine o1]"
restart
run 1 ns
puts "1 one=[examine one] o1=[examine o1]"
quit -f
