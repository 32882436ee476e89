# A breakpoint on a statement line of a Verilog thread is refused, naming
# what is not built, and the run goes on to its end.
if {[catch {bp top.v 14} message]} { puts "error: $message" }
puts "breakpoints: [bp]"
run 20 ns
puts "20 rc=[examine rc]"
quit -f
