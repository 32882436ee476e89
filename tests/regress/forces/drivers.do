# The drivers of the forces design's signals: the bus with its two
# drivers, with a force driver beside them, the frozen u, an element and
# a slice of the vector, and a name that is no signal.
run 12 ns
echo [drivers bus_line]
force -drive bus_line 1
force u 1
echo [drivers bus_line u]
echo [drivers {v(7)} {v(1 downto 0)}]
echo [catch {drivers nosuch} m] $m
quit -f
