run 1 ns
puts "1 a=[examine a] y=[examine y] z=[examine z] m1.o=[examine m1/o] f1.o=[examine f1/o]"
run 1 ns
puts "2 a=[examine a] y=[examine y] z=[examine z] m1.o=[examine m1/o] f1.o=[examine f1/o]"
restart
run 1 ns
puts "1 a=[examine a] y=[examine y] z=[examine z] m1.o=[examine m1/o] f1.o=[examine f1/o]"
run 1 ns
puts "2 a=[examine a] y=[examine y] z=[examine z] m1.o=[examine m1/o] f1.o=[examine f1/o]"
quit -f
