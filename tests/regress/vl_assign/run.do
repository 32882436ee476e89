run 1
puts "1 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
run 2
puts "3 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
run 5
puts "8 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
restart
run 1
puts "1 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
run 2
puts "3 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
run 5
puts "8 a=[examine a] b=[examine b] v=[examine v] c=[examine c] big=[examine big]"
quit -f
