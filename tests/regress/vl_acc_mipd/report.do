# The port delays the access routines made, as the long simulation report
# counts them: $mipd at 1 ns makes six (the port of u1.l1, the scalar ports
# a and c, the bits of b one by one, and u2's port i through the
# inter-module path; the zeros given to the whole port b make none); none
# before it, and none again after a restart.
proc mipds {name} {
    write report -l $name
    set f [open $name]
    set text [read $f]
    close $f
    if {[regexp {MIPDs: [0-9]+} $text found]} {
        return $found
    }
    return "no MIPDs"
}
echo "0: [mipds r0.txt]"
run 2 ns
echo "2: [mipds r2.txt]"
restart
echo "restart: [mipds r3.txt]"
run 2 ns
echo "2: [mipds r4.txt]"
quit -f
