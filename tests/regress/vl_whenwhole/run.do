when {w(2) = 1} {puts "$now w(2)=1"}
when {w(3 downto 2) = 11} {puts "$now w(3 downto 2)=11"}
when {w = 1110} {puts "$now w=1110"}
run 1 ns
puts "1 w=[examine w] rw=[examine rw]"
run 19 ns
puts "20 w=[examine w] rw=[examine rw]"
restart
run 1 ns
puts "1 w=[examine w] rw=[examine rw]"
run 19 ns
puts "20 w=[examine w] rw=[examine rw]"
quit -f
