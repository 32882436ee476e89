# Refused forces of nets, each with its message, and what a force shows in
# the driver listing: a frozen bit, and a net driven by a force driver.
run 2 ns
foreach command {{force wv 4'b1111} {force -freeze v(9) 1} {force nosuch 1} {force -freeze v(2) 9q}} {
    if {[catch $command message]} { puts "error: $message" }
}
force -freeze v(1) 0
force -drive b 1
puts "v=[examine v] b=[examine b]"
puts [drivers v(1) b]
noforce v b
run 1 ns
puts "v=[examine v] b=[examine b]"
puts [drivers v(1) b]
quit -f
