run 11 ns
puts "11 n1=[examine n1] n2=[examine n2]"
run 3 ns
puts "14 n1=[examine n1] n2=[examine n2]"
run 13 ns
puts "27 n1=[examine n1] n2=[examine n2]"
run 8 ns
puts "35 n1=[examine n1] n2=[examine n2]"
run 10 ns
puts "45 n1=[examine n1] n2=[examine n2]"
restart
run 11 ns
puts "11 n1=[examine n1] n2=[examine n2]"
run 3 ns
puts "14 n1=[examine n1] n2=[examine n2]"
run 13 ns
puts "27 n1=[examine n1] n2=[examine n2]"
run 8 ns
puts "35 n1=[examine n1] n2=[examine n2]"
run 10 ns
puts "45 n1=[examine n1] n2=[examine n2]"
quit -f
