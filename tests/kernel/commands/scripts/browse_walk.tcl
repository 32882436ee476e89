# Browsing as the shell's windows do it, over the link: every answer is
# printed as "label: <answer>" (errors as "error: <message>") for the test
# to compare.
proc k {args} { tarok_kernel {*}$args }
proc show {label script} {
    if {[catch {uplevel #0 $script} r]} { set r "error: $r" }
    puts "$label: <$r>"
}
proc entry_name {e} { lindex $e 0 }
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
