run 1 ns
puts "1 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] b1=[examine b1] b2=[examine b2] b3=[examine b3] n1=[examine n1] n2=[examine n2]"
quit -f
