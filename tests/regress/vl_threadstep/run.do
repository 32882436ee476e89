run 1 ns
puts "1 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 5 ns
puts "6 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "16 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "26 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "36 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
restart
run 1 ns
puts "1 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 5 ns
puts "6 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "16 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "26 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
run 10 ns
puts "36 clk=[examine clk] cnt=[examine cnt] acc=[examine acc]"
quit -f
