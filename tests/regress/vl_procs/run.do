run 1 ns
puts "1 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "2 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "3 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "4 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "5 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "6 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "7 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "8 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "10 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "11 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "13 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "14 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 4 ns
puts "18 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "20 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "21 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "22 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "23 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "24 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "25 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "26 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "27 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "28 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "29 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "30 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "31 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "32 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
restart
run 1 ns
puts "1 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "2 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "3 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "4 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "5 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "6 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "7 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "8 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "10 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "11 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "13 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "14 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 4 ns
puts "18 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 2 ns
puts "20 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "21 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "22 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "23 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "24 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "25 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "26 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "27 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "28 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "29 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "30 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "31 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
run 1 ns
puts "32 a=[examine a] b=[examine b] c=[examine c] done=[examine done] t=[examine t] k=[examine k] f=[examine f] src=[examine src]"
quit -f
