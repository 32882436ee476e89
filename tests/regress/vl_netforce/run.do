run 1 ns
puts "1 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 4 ns
puts "5 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "6 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "7 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "8 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "9 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "10 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "11 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "12 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "13 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "14 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "15 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "16 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "17 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "18 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "19 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "20 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "21 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "22 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
restart
run 1 ns
puts "1 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 4 ns
puts "5 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "6 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "7 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "8 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "9 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "10 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "11 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "12 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "13 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "14 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "15 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "16 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "17 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "18 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "19 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "20 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "21 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
run 1 ns
puts "22 a=[examine a] na=[examine na] v=[examine v] ra=[examine ra] rv=[examine rv] src=[examine src]"
quit -f
