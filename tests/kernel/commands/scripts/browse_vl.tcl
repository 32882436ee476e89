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
# Dataflow through a net: its driver and the processes reading it, in
# this module and below it through the ports.
k ScanObjStart [lindex $top 3] /top/a
set reply [k BeginDataflowSignalWithObj [lindex [k ScanObjByIdx 0] 2]]
set names {}
foreach which {Input Output} n [lrange $reply 1 2] {
    for {set i 0} {$i < $n} {incr i} {
        lappend names $which:[k GetDataflowObjFullName [k GetDataflow${which}ByIdx [lindex $reply 0] $i]]
    }
}
shown dfnet {lsort $names}
