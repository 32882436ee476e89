run 1 ns
puts "1 io=[examine io]"
restart
run 1 ns
puts "1 io=[examine io]"
quit -f
