# A breakpoint on a statement line of a Verilog thread stops the thread
# there, when its delay starts; the run goes on from the stop to its end.
onbreak {resume}
bp top.v 15
puts "breakpoints: [bp]"
run 20 ns
puts "$now break ra=[examine ra] rc=[examine rc]"
run -continue
puts "$now continue ra=[examine ra] rc=[examine rc]"
quit -f
