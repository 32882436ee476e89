run 80 ns
puts "80 o=[examine o] o2=[examine o2] o3=[examine o3]"
restart
run 80 ns
puts "80 o=[examine o] o2=[examine o2] o3=[examine o3]"
quit -f
