run 1 ns
puts "1 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
run 5 ns
puts "6 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
run 7 ns
puts "13 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
restart
run 1 ns
puts "1 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
run 5 ns
puts "6 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
run 7 ns
puts "13 a=[examine a] one=[examine one] zero=[examine zero] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] y5=[examine y5] clk=[examine clk] q=[examine q] r=[examine r]"
quit -f
