run 1 ns
puts "1 a=[examine a] y=[examine y]"
restart
run 1 ns
puts "1 a=[examine a] y=[examine y]"
quit -f
