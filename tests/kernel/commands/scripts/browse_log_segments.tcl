# The segment table through the link over a log that crosses segments and
# drops its oldest ones under a size limit (data: the regression counter): the
# shell keeps the table its segment notices give (the first segment, one
# entry per notice, a notice's first remaining segment dropping the older
# ones) and compares it with the kernel's answer between runs and after
# the last; a copy of the open log is taken for the test's live reader.
set ::table {{1 0 8192 0 0 0}}
proc wlf_CreateSimFileCheckpoint {first entry} {
    lappend ::table $entry
    if {$first} {
        while {[llength $::table] && [lindex $::table 0 0] < $first} {
            set ::table [lrange $::table 1 end]
        }
    }
    return {}
}
UserEval {log -r /*}
UserEval {run 1000 us}
shown during {expr {[k GetSimFileCheckpoints] eq $::table}}
UserEval {run 1000 us}
set cps [k GetSimFileCheckpoints]
shown after {expr {$cps eq $::table}}
shown count {llength $cps}
shown first {lindex $cps 0 0}
file copy -force [k GetLogFileName] live.wlf
shown table {set cps}
