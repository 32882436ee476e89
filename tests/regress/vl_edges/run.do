run 1 ns
puts "1 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "2 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "3 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "5 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "6 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "7 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "8 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "9 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "10 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "11 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "12 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 7 ns
puts "19 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "20 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "21 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 4078 ns
puts "4099 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4100 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4101 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4102 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
restart
run 1 ns
puts "1 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "2 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "3 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "5 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "6 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "7 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "8 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "9 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "10 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "11 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "12 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 7 ns
puts "19 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "20 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "21 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 4078 ns
puts "4099 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4100 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4101 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
run 1 ns
puts "4102 w=[examine w] r=[examine r] v=[examine v] np=[examine np] nn=[examine nn] nv=[examine nv] ng1=[examine ng1] ng2=[examine ng2] ng3=[examine ng3] d1=[examine d1] d2=[examine d2]"
quit -f
