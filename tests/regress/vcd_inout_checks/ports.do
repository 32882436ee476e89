# The extended dump of ports of both instances' inout ports: ua's is
# dumped; ub's goes through conversion functions and is refused.
vcd file -dumpports d.vcd
vcd add /vcd_inout_checks/ua/* /vcd_inout_checks/ub/*
run 5 ns
vcd flush
proc dump_body {} {
    set f [open d.vcd]
    set text [read $f]
    close $f
    return [string range $text [string first {$scope} $text] end]
}
puts [dump_body]
quit -f
