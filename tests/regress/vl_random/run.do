run 1 ns
puts "1 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "2 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "3 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "4 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "5 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "6 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "7 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "8 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "9 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "10 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 990 ns
puts "1000 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 999000 ns
puts "1000000 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1000001 ns
restart
run 1 ns
puts "1 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "2 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "3 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "4 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "5 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "6 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "7 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "8 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "9 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1 ns
puts "10 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 990 ns
puts "1000 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 999000 ns
puts "1000000 s0=[examine s0] s1=[examine s1] sm=[examine sm] s5=[examine s5] r0=[examine r0] r1=[examine r1] rm=[examine rm] r5=[examine r5] rk=[examine rk] a0=[examine a0] a1=[examine a1] am=[examine am] a5=[examine a5] ak=[examine ak]"
run 1000001 ns
quit -f
