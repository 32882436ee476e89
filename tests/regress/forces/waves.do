# At 12 ns: a repeated waveform on u (1, 0 after 10 ns, 1 after 20 ns, every
# 30 ns), n held at 7 until a cancel 15 ns later, and the slice v(7 downto
# 4) typed as three words, driven with 1010 beside the vector's driver
# until noforce at 41 ns.
run 12 ns
force u 1 0, 0 10 ns, 1 20 ns -repeat 30 ns
force n 7 -cancel 15 ns
force v(7 downto 4) 1010
run 29 ns
noforce {v(7 downto 4)}
run 19 ns
quit -f
