# Dataflow through Verilog nets (data/vl_dataflow): every process and net
# of the top with its inputs and outputs, a net node's texts, and a net
# node's walk to a process and back.
source [file join [file dirname [info script]] browse_dataflow.tcl]
UserEval {run 2 ns}
df_regions
k ScanObjStart [lindex $top 3] /top/k
set reply [k BeginDataflowSignalWithObj [lindex [k ScanObjByIdx 0] 2] $::prev]
set ::prev [lindex $reply 0]
shown ktexts {list [k GetDataflowObjLabel $::prev] [k GetDataflowObjValue $::prev] [k GetDataflowObjFullName $::prev]}
set in0 [k GetDataflowInputByIdx $::prev 0]
set reply [k BeginDataflowProcess [lindex [k GetDataflowProcessID $in0] 0] $::prev]
set ::prev [lindex $reply 0]
shown kdriver {list [k GetDataflowObjLabel $::prev] [lrange $reply 1 2]}
# A gate's process id leads up to the region that lists the gate.
foreach p [lrange [k GetProcessesInContext [lindex [k GetContextFromPath /top] 0] 0 0] 3 end] {
    set e [lindex [k GetObjHigher [lindex $p 1]] 0]
    puts "higher [k GetProcessName [lindex $p 1]]: [k GetPathFromContext [lindex $e 3]]"
}
