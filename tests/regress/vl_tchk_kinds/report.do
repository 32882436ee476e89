# The long simulation report counts the design's ten timing checks in its
# Verilog details; a restart builds them again and counts them afresh.
proc section {name} {
    set f [open $name]
    set text [read $f]
    close $f
    set at [string first "Verilog details:" $text]
    if {$at < 0} {
        return "(no Verilog details)"
    }
    return [string trimright [string range $text $at end]]
}
write report -l long.txt
echo [section long.txt]
restart
write report -l long.txt
echo [section long.txt]
quit -f
