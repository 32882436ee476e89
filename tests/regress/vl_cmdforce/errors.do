# Refused forces of nets, each with its message, and what a force shows in
# the driver listing: a frozen bit, a net driven by a force driver, and a
# net kept whole (one line for its packed value, its driver).
# A deposit stands until the net's driver changes (rv at 20 ns).
run 2 ns
foreach command {{force wv 4'b1111} {force -freeze v(9) 1} {force nosuch 1} {force -freeze v(2) 9q}} {
    if {[catch $command message]} { puts "error: $message" }
}
force -freeze v(1) 0
force -drive b 1
puts "v=[examine v] b=[examine b]"
puts [drivers v(1) b]
puts [drivers wv]
noforce v b
run 1 ns
puts "v=[examine v] b=[examine b]"
puts [drivers v(1) b]
force -deposit a 1
run 1 ns
puts "4 a=[examine a] na=[examine na]"
run 7 ns
force -deposit a 0
run 1 ns
puts "12 a=[examine a] na=[examine na] ra=[examine ra]"
force -deposit v 1111
run 1 ns
puts "13 v=[examine v] rv=[examine rv]"
run 8 ns
puts "21 v=[examine v] rv=[examine rv]"
quit -f
