run 10 ns
puts "10 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "11 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "12 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 8 ns
puts "20 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "21 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "22 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "23 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "24 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
restart
run 10 ns
puts "10 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "11 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "12 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 8 ns
puts "20 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "21 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "22 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "23 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
run 1 ns
puts "24 clk=[examine clk] d=[examine d] u1.dd=[examine u1/dd] u2.dclk=[examine u2/dclk] u3.dclk=[examine u3/dclk] u3.dd=[examine u3/dd]"
quit -f
