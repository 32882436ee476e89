source [file join [file dirname [info script]] browse_values.tcl]
said tree {join $::nodes \n}
UserEval {run 10 ns}
set ::nodes {}
walk [lindex $top 3] ""
check_values
puts "checked: $::checked"
said show {k tvr_show -all /}
foreach e $::nodes {
    if {[lindex $e 5]} { said "du [lindex $e 0]" {k ContextDu [lindex $e 3]} }
    if {[lindex $e 6]} { said "sub [lindex $e 0]" {k GetSubelements [lindex $e 10] [lindex $e 9]} }
}
# Dataflow does not follow Verilog nets yet: a net fails naming the walk.
k ScanObjStart [lindex $top 3] /top/a
shown dfnet {k BeginDataflowSignalWithObj [lindex [k ScanObjByIdx 0] 2]}
