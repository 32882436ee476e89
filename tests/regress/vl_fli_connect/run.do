run 1 ns
puts "1 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 2 ns
puts "3 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 3 ns
puts "6 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 2 ns
puts "8 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 8 ns
restart
run 1 ns
puts "1 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 2 ns
puts "3 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 3 ns
puts "6 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 2 ns
puts "8 c=[examine c] y=[examine y] u1.a=[examine u1/a] u1.v=[examine u1/v]"
run 8 ns
quit -f
