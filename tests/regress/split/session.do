# The split design in three runs; between them the session examines
# elements and a slice of the vector the kernel keeps whole, which splits
# it into element signals; the reports of the runs stay those of the run
# without the examines (whole.do) and of the VHDL twin.
examine w
run 10 ns
examine w(1)
examine w
run 10 ns
examine {w(3 downto 2)}
examine w
run 10 ns
examine w(0) w
quit -f
