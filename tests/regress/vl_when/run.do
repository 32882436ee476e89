when {a = 1} {puts "$now a=1"}
when {c = 0101} {puts "$now c=0101"}
when {c > 0100 and a = 0} {puts "$now c>0100 and a=0"}
when {rc = 0011} {puts "$now rc=0011"}
run 1 ns
puts "1 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc]"
run 19 ns
puts "20 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc]"
restart
run 1 ns
puts "1 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc]"
run 19 ns
puts "20 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc]"
quit -f
