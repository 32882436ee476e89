run 1 ns
puts "1 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 4 ns
puts "5 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "6 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "7 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 2 ns
puts "9 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 2 ns
puts "11 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "12 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "13 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "14 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 6 ns
puts "20 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
restart
run 1 ns
puts "1 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 4 ns
puts "5 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "6 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "7 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 2 ns
puts "9 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 2 ns
puts "11 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "12 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "13 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 1 ns
puts "14 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
run 6 ns
puts "20 a=[examine a] one=[examine one] y1=[examine y1] y2=[examine y2] clk=[examine clk] q=[examine q] r=[examine r]"
quit -f
