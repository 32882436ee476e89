run 1 ns
puts "1 a=[examine a] y=[examine y] io=[examine io]"
restart
run 1 ns
puts "1 a=[examine a] y=[examine y] io=[examine io]"
quit -f
