run 1 ns
puts "1 r=[examine r]"
restart
run 1 ns
puts "1 r=[examine r]"
quit -f
