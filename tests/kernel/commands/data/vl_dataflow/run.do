run 1 ns
puts "1 k=[examine k] n=[examine n] v=[examine v] a=[examine a] b=[examine b] g=[examine g] r=[examine r] e=[examine e]"
run 1 ns
puts "2 k=[examine k] n=[examine n] v=[examine v] a=[examine a] b=[examine b] g=[examine g] r=[examine r] e=[examine e]"
restart
run 1 ns
puts "1 k=[examine k] n=[examine n] v=[examine v] a=[examine a] b=[examine b] g=[examine g] r=[examine r] e=[examine e]"
run 1 ns
puts "2 k=[examine k] n=[examine n] v=[examine v] a=[examine a] b=[examine b] g=[examine g] r=[examine r] e=[examine e]"
quit -f
