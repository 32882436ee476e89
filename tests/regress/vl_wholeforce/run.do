run 1 ns
puts "1 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "2 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "3 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "4 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "5 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "6 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "7 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "8 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "9 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "10 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "11 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "12 w=[examine w] rv=[examine rv] src=[examine src]"
restart
run 1 ns
puts "1 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "2 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "3 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "4 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "5 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "6 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "7 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "8 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "9 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "10 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "11 w=[examine w] rv=[examine rv] src=[examine src]"
run 1 ns
puts "12 w=[examine w] rv=[examine rv] src=[examine src]"
quit -f
