# Freezes mid's out port q, which a Verilog input reads, at 5 ns: the
# port drives its actual t with the forced value from then on.
run 5 ns
force -freeze /vl_port_modes/u/q 1
run 5 ns
quit -f
