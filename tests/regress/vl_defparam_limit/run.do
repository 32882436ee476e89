run 1 ns
puts "1 p=[examine p]"
restart
run 1 ns
puts "1 p=[examine p]"
quit -f
