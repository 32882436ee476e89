# The long simulation report of a Verilog design ends with the Verilog
# details: the counts the run time kept while it built the design (two
# module instances, four gates, seven paths, the continuous assignments,
# the initial block and the nets). The default form has no such section.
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
run 10 ns
write report -l long.txt
echo [section long.txt]
write report plain.txt
echo "default form: [section plain.txt]"
quit -f
