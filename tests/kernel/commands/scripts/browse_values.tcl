# Every value object of the walk: GetObjValue in each radix equal to what
# examine shows of it, GetGroupValues of all of them in one call equal to
# the single answers; "mismatch:" lines name any difference.
proc node_path {e} { return [k GetPathFromContext [lindex $e 3]] }
set ::checked 0
proc check_values {} {
    set group {}
    set singles {}
    foreach e $::nodes {
        if {![lindex $e 6]} continue
        set path [node_path $e]
        set vid [lindex $e 10]
        set tid [lindex $e 9]
        foreach {radix option} {default {} binary -binary octal -octal decimal -decimal
                                hexadecimal -hexadecimal unsigned -unsigned ascii -ascii} {
            set got [k GetObjValue $vid $tid $radix]
            if {[catch {UserEval [concat examine $option [list $path]]} want]} { set want "error: $want" }
            if {$got ne $want} { puts "mismatch: $path $radix got {$got} examine {$want}" }
            incr ::checked
        }
        lappend group [list $vid $tid default 0]
        lappend singles [k GetObjValue $vid $tid]
    }
    set all [k GetGroupValues {*}$group]
    foreach one $all single $singles {
        if {$one ne $single} { puts "mismatch: group {$one} single {$single}" }
    }
}
