# The extended dump of ports of both inout ports: /o/m/io is connected to
# the Verilog module's port, and /o/io shares its record, so each is
# refused with the message and the dump has no variables.
vcd file -dumpports d.vcd
vcd add /vcd_vl_inout/o/m/* /vcd_vl_inout/o/*
run 5 ns
vcd flush
proc dump_body {} {
    set f [open d.vcd]
    set text [read $f]
    close $f
    return [string range $text [string first {$enddefinitions} $text] end]
}
puts [dump_body]
quit -f
