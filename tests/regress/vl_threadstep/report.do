# The long simulation report counts the behaviour's constructs: the
# initial block, the two always blocks and the task's scope.
proc section {name} {
    set f [open $name]
    set text [read $f]
    close $f
    set at [string first "Verilog details:" $text]
    return [string trimright [string range $text $at end]]
}
run 10 ns
write report -l long.txt
echo [section long.txt]
quit -f
