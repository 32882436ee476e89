run 30 ns
puts "30 d=[examine d] clk=[examine clk] en=[examine en]"
restart
run 30 ns
puts "30 d=[examine d] clk=[examine clk] en=[examine en]"
quit -f
