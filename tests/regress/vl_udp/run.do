run 1 ns
puts "1 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4]"
restart
run 1 ns
puts "1 a=[examine a] b=[examine b] s=[examine s] y1=[examine y1] y2=[examine y2] y3=[examine y3] y4=[examine y4]"
quit -f
