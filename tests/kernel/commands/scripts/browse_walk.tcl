# Browsing as the shell's windows do it, over the link: every answer is
# printed as "label: <answer>" (errors as "error: <message>") for the test
# to compare.
proc k {args} { tarok_kernel {*}$args }
proc said {label script} {
    if {[catch {uplevel #0 $script} r]} { set r "error: $r" }
    puts "$label: <$r>"
}
# Ids replaced by what they name: C<path>, P<name>, W<label>; object,
# type and value ids by their letter alone.
proc norm {text} {
    set result ""
    set rest $text
    while {[regexp -indices {([CPSTVW])([0-9]{6,})} $rest whole]} {
        lassign $whole a b
        set id [string range $rest $a $b]
        append result [string range $rest 0 [expr {$a - 1}]]
        set letter [string index $id 0]
        switch -- $letter {
            C { set what [k GetPathFromContext $id] }
            P { if {[catch {k GetProcessName $id} what]} { set what ? } }
            W { set what [k GetDataflowObjLabel $id] }
            default { set what "" }
        }
        append result [expr {$letter in {T V S} ? $letter : "$letter<$what>"}]
        set rest [string range $rest [expr {$b + 1}] end]
    }
    return $result$rest
}
proc shown {label script} {
    if {[catch {uplevel #0 $script} r]} { set r "error: $r" }
    puts "$label: <[norm $r]>"
}
# The tree from the root down, each region's children by GetObjectsLower,
# one line per node: its path, kind, mode, mask, unit and value flags.
proc walk {id path} {
    set page [k GetObjectsLower $id 0 0]
    lassign $page n start m
    foreach e [lrange $page 3 end] {
        lassign $e name kind mode cid mask unit value
        puts "node: $path/$name $kind $mode $mask $unit $value [llength $e]"
        lappend ::nodes $e
        if {$mask != 0} { walk $cid $path/$name }
    }
}
set ::nodes {}
set top [lindex [k GetObjTop] 0]
puts "top: [lrange $top 0 2] [lrange $top 4 end]"
walk [lindex $top 3] ""
source $::env(BROWSE_CASES)
