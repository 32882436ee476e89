run 14 ns
puts "14 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 10 ns
puts "24 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 8 ns
puts "32 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 16 ns
puts "48 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 66 ns
puts "114 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 20 ns
puts "134 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 84 ns
puts "218 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 96 ns
puts "314 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 10 ns
puts "324 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 96 ns
puts "420 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
restart
run 14 ns
puts "14 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 10 ns
puts "24 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 8 ns
puts "32 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 16 ns
puts "48 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 66 ns
puts "114 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 20 ns
puts "134 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 84 ns
puts "218 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 96 ns
puts "314 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 10 ns
puts "324 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
run 96 ns
puts "420 n1=[examine n1] n2=[examine n2] n3=[examine n3] n4=[examine n4]"
quit -f
