run 1 ns
puts "1 l1.s=[examine l1/s] l1.p=[examine l1/p]"
restart
run 1 ns
puts "1 l1.s=[examine l1/s] l1.p=[examine l1/p]"
quit -f
