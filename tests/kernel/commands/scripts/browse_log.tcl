# The log queries as the shell calls them over the link (data: the
# vl_wavelog regression design): no log before the log command, then its
# file name, the last number handed out and the segment table, which
# holds the first segment and one entry per segment notice the shell got.
set ::notices {}
proc wlf_CreateSimFileCheckpoint {args} { lappend ::notices [lindex $args end]; return {} }
shown name0 {k GetLogFileName}
shown items0 {k GetItemArchiveNumber}
shown cps0 {k GetSimFileCheckpoints}
UserEval {log -r /*}
UserEval {run 10 ns}
shown name1 {file tail [k GetLogFileName]}
shown items1 {k GetItemArchiveNumber}
set cps [k GetSimFileCheckpoints]
shown cps1 {lindex $cps 0}
shown cpsrest {expr {[lrange $cps 1 end] eq $::notices}}
