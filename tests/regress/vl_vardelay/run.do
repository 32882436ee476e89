run 1 ns
puts "1 d=[examine d] q=[examine q]"
run 1 ns
puts "2 d=[examine d] q=[examine q]"
run 1 ns
puts "3 d=[examine d] q=[examine q]"
run 1 ns
puts "4 d=[examine d] q=[examine q]"
run 3 ns
puts "7 d=[examine d] q=[examine q]"
run 1 ns
puts "8 d=[examine d] q=[examine q]"
run 1 ns
puts "9 d=[examine d] q=[examine q]"
run 3 ns
puts "12 d=[examine d] q=[examine q]"
run 1 ns
puts "13 d=[examine d] q=[examine q]"
run 1 ns
puts "14 d=[examine d] q=[examine q]"
restart
run 1 ns
puts "1 d=[examine d] q=[examine q]"
run 1 ns
puts "2 d=[examine d] q=[examine q]"
run 1 ns
puts "3 d=[examine d] q=[examine q]"
run 1 ns
puts "4 d=[examine d] q=[examine q]"
run 3 ns
puts "7 d=[examine d] q=[examine q]"
run 1 ns
puts "8 d=[examine d] q=[examine q]"
run 1 ns
puts "9 d=[examine d] q=[examine q]"
run 3 ns
puts "12 d=[examine d] q=[examine q]"
run 1 ns
puts "13 d=[examine d] q=[examine q]"
run 1 ns
puts "14 d=[examine d] q=[examine q]"
quit -f
