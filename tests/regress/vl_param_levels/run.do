run 1 ns
puts "1 m1.p=[examine m1/p] m2.p=[examine m2/p] m3.p=[examine m3/p]"
restart
run 1 ns
puts "1 m1.p=[examine m1/p] m2.p=[examine m2/p] m3.p=[examine m3/p]"
quit -f
