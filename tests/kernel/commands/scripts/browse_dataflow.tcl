# Dataflow over a design: for every process of every region its inputs and
# outputs ("df process <path>: in={...} out={...}", labels in list order),
# for every signal its drivers and readers ("df signal <path>: ..."), each
# graph handed back as the previous node of the next begin command.
source [file join [file dirname [info script]] browse_values.tcl]
proc labels {node which n} {
    set out {}
    for {set i 0} {$i < $n} {incr i} {
        lappend out [k GetDataflowObjLabel [k GetDataflow${which}ByIdx $node $i]]
    }
    return [lsort $out]
}
set ::prev 0
proc graph {label reply} {
    lassign $reply node nin nout
    puts "$label: <in={[labels $node Input $nin]} out={[labels $node Output $nout]}>"
    set ::prev $node
}
# The region of each node, from the walk.
proc note_parents {id} {
    set page [k GetObjectsLower $id 0 0]
    foreach e [lrange $page 3 end] {
        set ::env_of([lindex $e 3]) $id
        if {[lindex $e 4] != 0} { note_parents [lindex $e 3] }
    }
}
proc df_regions {} {
    note_parents [lindex $::top 3]
    foreach e [concat [list $::top] $::nodes] {
        set cid [lindex $e 3]
        set path [k GetPathFromContext $cid]
        if {[lindex $e 6]} {
            # The object id as the shell's signal window has it.
            k ScanObjStart $::env_of($cid) [lindex $e 0]
            set sid [lindex [k ScanObjByIdx 0] 2]
            graph "df signal $path" [k BeginDataflowSignalWithObj $sid $::prev]
            continue
        }
        if {[catch {k GetProcessesInContext $cid 0 0} page]} continue
        foreach p [lrange $page 3 end] {
            graph "df process [k GetProcessName [lindex $p 1]]@$path" [k BeginDataflowProcess [lindex $p 1] $::prev]
        }
    }
}
