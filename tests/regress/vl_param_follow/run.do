run 1 ns
puts "1 m1.p=[examine m1/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q]"
restart
run 1 ns
puts "1 m1.p=[examine m1/p] m1.u.q=[examine m1/u/q] m2.u.q=[examine m2/u/q]"
quit -f
