run 120 ns
puts "120 o=[examine o] o2=[examine o2]"
restart
run 120 ns
puts "120 o=[examine o] o2=[examine o2]"
quit -f
