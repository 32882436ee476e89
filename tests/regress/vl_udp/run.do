run 1 ns
puts "1 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] clk=[examine clk] q=[examine q] q0=[examine q0]"
run 2 ns
puts "3 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] clk=[examine clk] q=[examine q] q0=[examine q0]"
restart
run 1 ns
puts "1 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] clk=[examine clk] q=[examine q] q0=[examine q0]"
run 2 ns
puts "3 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4] clk=[examine clk] q=[examine q] q0=[examine q0]"
quit -f
