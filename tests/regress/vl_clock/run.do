run 1 ns
puts "1 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 3 ns
puts "4 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "5 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "6 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 4 ns
puts "10 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "11 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 4 ns
puts "15 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "16 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 5 ns
puts "21 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 5 ns
puts "26 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 24 ns
puts "50 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
restart
run 1 ns
puts "1 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 3 ns
puts "4 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "5 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "6 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 4 ns
puts "10 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "11 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 4 ns
puts "15 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 1 ns
puts "16 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 5 ns
puts "21 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 5 ns
puts "26 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
run 24 ns
puts "50 clk=[examine clk] cnt=[examine cnt] q=[examine q]"
quit -f
