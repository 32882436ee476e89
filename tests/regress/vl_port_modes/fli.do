# Mid's ports, read below it by a Verilog module's inputs, keep their own
# modes: the port filters of find.
run 5 ns
echo [find signals -in /vl_port_modes_fli/d/u/*]
echo [find signals -inout /vl_port_modes_fli/d/u/*]
echo [find signals -out /vl_port_modes_fli/d/u/*]
quit -f
