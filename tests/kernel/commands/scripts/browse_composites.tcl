# The composites design at 10 ns: every value object in every radix equal
# to examine, the whole signals, record fields (through GetSubelements)
# and the worker's variables (through GetVariablesInProcess) printed as
# "twin: <name>=<value>" lines to compare with the GHDL twin's reports;
# subelements, design units of the generate regions, sort orders, and the
# variable pages.
source [file join [file dirname [info script]] browse_values.tcl]
UserEval {run 10 ns}
check_values
puts "checked: $::checked"
foreach e $::nodes {
    if {![lindex $e 6]} continue
    set path [string range [node_path $e] [string length /composites/] end]
    set vid [lindex $e 10]
    set tid [lindex $e 9]
    set sub [k GetSubelements $vid $tid]
    shown "sub $path" {lrange $sub 0 0}
    switch -- [lindex $sub 0] {
        "" { puts "twin: $path=[lindex [k GetObjValue $vid $tid] 0]" }
        record {
            foreach field {f g} {t v} [lrange $sub 1 end] {
                puts "twin: $path.$field=[lindex [k GetObjValue $v $t] 0]"
            }
        }
        array {
            if {[llength [lindex [k GetObjValue $vid $tid] 0]] == 1} {
                puts "twin: $path=[lindex [k GetObjValue $vid $tid] 0]"
            }
        }
    }
}
set arch [lindex $::nodes 0 3]
shown names {lmap e [lrange [k GetObjectsLower $arch 0 0] 3 end] {lindex $e 0}}
shown sortasc {k GetSortOrder $arch ascending 264}
shown sortdesc {k GetSortOrder $arch descending 264}
shown sortdecl {k GetSortOrder $arch declaration 264}
shown sortgen {k GetSortOrder $arch ascending 8}
shown dugen {k ContextDu [lindex [lsearch -index 0 -inline $::nodes g__0] 3]}
set worker [lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext $arch 0 0] 3 end] worker] 1]
set page [k GetVariablesInProcess $worker]
shown vars {lmap v [lrange $page 3 end] {lrange $v 0 1}}
shown varcounts {lrange $page 0 2}
shown varpage {lrange [k GetVariablesInProcess $worker 0 2] 0 2}
shown varpagenames {lmap v [lrange [k GetVariablesInProcess $worker 0 2] 3 end] {lindex $v 0}}
shown varfrom1 {lrange [k GetVariablesInProcess $worker 1 1] 0 2}
shown varmax1 {lrange [k GetVariablesInProcess $worker 0 1] 0 2}
shown varpast {k GetVariablesInProcess $worker 9}
foreach v [lrange $page 3 end] {
    lassign $v name kind type tid vid
    set sub [k GetSubelements $vid $tid]
    if {[lindex $sub 0] eq "record"} {
        foreach field {f g} {t x} [lrange $sub 1 end] {
            puts "twin: worker/$name.$field=[lindex [k GetObjValue $x $t] 0]"
        }
    } elseif {[lindex $sub 0] eq ""} {
        puts "twin: worker/$name=[lindex [k GetObjValue $vid $tid] 0]"
    } else {
        set values [lindex [k GetObjValue $vid $tid] 0]
        foreach i {0 2} { puts "twin: worker/$name\($i)=[lindex $values $i]" }
    }
    shown "varsarch $name" {k GetVariableArchiveNumbers $worker $vid $tid}
}
