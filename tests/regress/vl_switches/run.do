run 1 ns
puts "1 one=[examine one] zero=[examine zero] a=[examine a] b=[examine b] gnd=[examine gnd] vdd=[examine vdd] c=[examine c] d=[examine d] p=[examine p] q=[examine q] r=[examine r] s=[examine s]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] a=[examine a] b=[examine b] gnd=[examine gnd] vdd=[examine vdd] c=[examine c] d=[examine d] p=[examine p] q=[examine q] r=[examine r] s=[examine s]"
restart
run 1 ns
puts "1 one=[examine one] zero=[examine zero] a=[examine a] b=[examine b] gnd=[examine gnd] vdd=[examine vdd] c=[examine c] d=[examine d] p=[examine p] q=[examine q] r=[examine r] s=[examine s]"
run 1 ns
puts "2 one=[examine one] zero=[examine zero] a=[examine a] b=[examine b] gnd=[examine gnd] vdd=[examine vdd] c=[examine c] d=[examine d] p=[examine p] q=[examine q] r=[examine r] s=[examine s]"
quit -f
