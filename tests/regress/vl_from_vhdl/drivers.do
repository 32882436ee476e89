# A VHDL top over a Verilog module: the module's input net connects to top
# level at the VHDL signal driving it, its output nets drive the VHDL
# signals, a vector net is listed bit by bit. The input net, joined to
# the VHDL signal that drives it, is not forced.
run 1 ns
puts [drivers /vl_from_vhdl/y /vl_from_vhdl/io]
puts [drivers /vl_from_vhdl/u/a /vl_from_vhdl/u/pv]
if {[catch {force /vl_from_vhdl/u/a 0} message]} { puts "error: $message" }
quit -f
