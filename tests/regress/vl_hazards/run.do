run 5 ns
puts "5 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "10 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "15 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "20 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "25 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
restart
run 5 ns
puts "5 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "10 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "15 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "20 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
run 5 ns
puts "25 r=[examine r] s=[examine s] t1=[examine t1] t2=[examine t2]"
quit -f
