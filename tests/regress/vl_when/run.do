when {a = 1} {puts "$now a=1"}
when {c = 0101} {puts "$now c=0101"}
when {c > 0100 and a = 0} {puts "$now c>0100 and a=0"}
when {rc = 0011} {puts "$now rc=0011"}
when {c(2) = 1} {puts "$now c(2)=1"}
when {c(3 downto 2) = 11} {puts "$now c(3 downto 2)=11"}
when {rp(2:1) = 11} {puts "$now rp(2:1)=11"}
run 1 ns
puts "1 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc] rp=[examine rp]"
run 19 ns
puts "20 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc] rp=[examine rp]"
restart
run 1 ns
puts "1 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc] rp=[examine rp]"
run 19 ns
puts "20 a=[examine a] c=[examine c] ra=[examine ra] rc=[examine rc] rp=[examine rp]"
quit -f
