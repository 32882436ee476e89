run 1 ns
puts "1 top.p=[examine /top/p]"
restart
run 1 ns
puts "1 top.p=[examine /top/p]"
quit -f
