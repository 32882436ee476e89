# Driver listings of nets: gate outputs with an event pending (y due to
# St1 at 13 ns, y2 at 14 ns), a wired net with two drivers, a tri-state
# output, a net behind a switch that is off and then on; a register is
# neither a signal nor a net.
run 10 ns
puts [drivers y y2 wa t s2]
run 17 ns
puts [drivers s2 s1]
if {[catch {drivers ra} message]} { puts "error: $message" }
quit -f
