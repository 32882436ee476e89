run 1 ns
puts "1 one=[examine one] o1=[examine o1] o2=[examine o2] o3=[examine o3]"
restart
run 1 ns
puts "1 one=[examine one] o1=[examine o1] o2=[examine o2] o3=[examine o3]"
quit -f
