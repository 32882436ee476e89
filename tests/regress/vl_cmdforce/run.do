run 1 ns
puts "1 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 4 ns
force a 1
run 1 ns
puts "6 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 4 ns
puts "10 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
puts "12 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
noforce a
run 1 ns
puts "16 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
force -freeze v 1010
run 1 ns
puts "18 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "21 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "24 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
noforce v
run 1 ns
puts "26 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
force -drive b 1
run 1 ns
puts "28 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "31 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
force -freeze a 1 -cancel 4
run 1 ns
puts "34 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
noforce b
run 1 ns
puts "36 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
puts "38 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "41 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "44 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
restart
run 1 ns
puts "1 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 4 ns
force a 1
run 1 ns
puts "6 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 4 ns
puts "10 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
puts "12 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
noforce a
run 1 ns
puts "16 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
force -freeze v 1010
run 1 ns
puts "18 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "21 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "24 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
noforce v
run 1 ns
puts "26 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
force -drive b 1
run 1 ns
puts "28 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "31 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
force -freeze a 1 -cancel 4
run 1 ns
puts "34 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 1 ns
noforce b
run 1 ns
puts "36 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 2 ns
puts "38 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "41 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
run 3 ns
puts "44 a=[examine a] na=[examine na] v=[examine v] b=[examine b] wv=[examine wv] ra=[examine ra] rv=[examine rv] rb=[examine rb]"
quit -f
