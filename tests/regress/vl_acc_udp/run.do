run 1 ns
puts "1 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "2 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "3 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "4 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "5 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "6 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "7 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "8 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "9 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "10 q=[examine q] y=[examine y] rr=[examine rr]"
run 11 ns
restart
run 1 ns
puts "1 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "2 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "3 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "4 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "5 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "6 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "7 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "8 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "9 q=[examine q] y=[examine y] rr=[examine rr]"
run 1 ns
puts "10 q=[examine q] y=[examine y] rr=[examine rr]"
run 11 ns
quit -f
