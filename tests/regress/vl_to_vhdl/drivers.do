# A Verilog top over a VHDL entity: the VHDL input port is fed by a net of
# the top (it connects to top level there), the nets o1 and o2 are driven
# by the entity's output ports (o1 = not one = St0, o2 = not zero = St1).
run 3 ns
puts "o1=[examine o1] o2=[examine o2]"
puts [drivers /top/e1/i /top/e2/o]
puts [drivers o1 one]
quit -f
