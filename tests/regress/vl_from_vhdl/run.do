run 1 ns
puts "1 a=[examine a] y=[examine y] io=[examine io] pv=[examine pv]"
restart
run 1 ns
puts "1 a=[examine a] y=[examine y] io=[examine io] pv=[examine pv]"
quit -f
