run 1 ns
puts "1 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "4 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "3 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
run 1 ns
puts "4 one=[examine one] zero=[examine zero] d15=[examine d15] d144=[examine d144] r=[examine r] f=[examine f] hz=[examine hz] z=[examine z] m=[examine m]"
quit -f
