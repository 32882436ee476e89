run 1 ns
puts "1 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "2 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "3 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 8 ns
puts "11 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "12 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "13 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "14 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 6 ns
puts "20 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "21 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "22 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "23 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "24 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "25 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 5 ns
puts "30 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "31 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 2 ns
puts "33 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "34 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "35 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
restart
run 1 ns
puts "1 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "2 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "3 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 8 ns
puts "11 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "12 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "13 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "14 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 6 ns
puts "20 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "21 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "22 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "23 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "24 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "25 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 5 ns
puts "30 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "31 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 2 ns
puts "33 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "34 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
run 1 ns
puts "35 a=[examine a] e=[examine e] nd=[examine nd] tr=[examine tr] r=[examine r] en=[examine en]"
quit -f
