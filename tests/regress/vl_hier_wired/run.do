run 1 ns
puts "1 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "3 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "5 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "7 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
restart
run 1 ns
puts "1 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "3 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "5 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
run 2 ns
puts "7 a0=[examine a0] a1=[examine a1] wo=[examine wo] y=[examine y] d1.o=[examine d1/o] t1.o=[examine t1/o] r0=[examine r0] r1=[examine r1]"
quit -f
