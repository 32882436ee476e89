run 2 ns
puts "2 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "4 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "6 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "8 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "10 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
restart
run 2 ns
puts "2 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "4 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "6 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "8 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
run 2 ns
puts "10 r=[examine r] f=[examine f] n=[examine n] n0=[examine n0] n1=[examine n1] nx=[examine nx] r2=[examine r2] m=[examine m] f2=[examine f2]"
quit -f
