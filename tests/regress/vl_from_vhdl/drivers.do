# A VHDL top over a Verilog module: the module's input net connects to top
# level at the VHDL signal driving it, its output nets drive the VHDL
# signals, a vector net is listed bit by bit.
run 1 ns
puts [drivers /vl_from_vhdl/y /vl_from_vhdl/io]
puts [drivers /vl_from_vhdl/u/a /vl_from_vhdl/u/pv]
quit -f
