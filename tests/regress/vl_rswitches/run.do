run 1 ns
puts "1 one=[examine one] zero=[examine zero] vdd=[examine vdd] a=[examine a] b=[examine b] c=[examine c] d=[examine d] e=[examine e] f=[examine f] p=[examine p] w=[examine w]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] vdd=[examine vdd] a=[examine a] b=[examine b] c=[examine c] d=[examine d] e=[examine e] f=[examine f] p=[examine p] w=[examine w]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] vdd=[examine vdd] a=[examine a] b=[examine b] c=[examine c] d=[examine d] e=[examine e] f=[examine f] p=[examine p] w=[examine w]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] vdd=[examine vdd] a=[examine a] b=[examine b] c=[examine c] d=[examine d] e=[examine e] f=[examine f] p=[examine p] w=[examine w]"
quit -f
