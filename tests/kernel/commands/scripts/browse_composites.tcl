source [file join [file dirname [info script]] browse_values.tcl]
show tree {join $::nodes \n}
UserEval {run 10 ns}
check_values
puts "checked: $::checked"
foreach e $::nodes {
    if {[lindex $e 6]} { show "sub [lindex $e 0]" {k GetSubelements [lindex $e 10] [lindex $e 9]} }
    if {[lindex $e 5]} { show "du [lindex $e 0]" {k ContextDu [lindex $e 3]} }
}
