# Every message of force and noforce, each shown as the command's error;
# the shell checks the count of words first (the kernel's own messages
# for a missing name or value are in the kernel's tests).
proc try {args} {
    if {[catch {uplevel 1 $args} m]} {
        echo "$args => $m"
    } else {
        echo "$args => ok"
    }
}
run 12 ns
try force -drive u 1
try force -bogus u 1
try force u
try force nosuch 1
try force * 1
try force clk 1 -cancel -5 ns
try force u 1 -repeat 0 ns
try force u 1 0, 0 10 ns -repeat 5 ns
try force u 1 10 ns, 0 5 ns
try force u 1 10 ns 0
try force u 2
try force n 1 -repeat
try force n 1 -cancel abc
try force n -1
try force n 2147483648
try force -c n 3
examine n
try force -ca 10 ns n 4
examine n
run 11 ns
examine n
try force v(7 downto 4) 10
try noforce nosuch n
try noforce n
quit -f
