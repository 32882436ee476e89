run 1 ns
puts "1 s=[examine s] p=[examine p]"
restart
run 1 ns
puts "1 s=[examine s] p=[examine p]"
quit -f
