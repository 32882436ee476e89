source [file join [file dirname [info script]] browse_dataflow.tcl]
UserEval {run 1 ns}
df_regions
# Walks over the mid process's graph: by index, by next node, the texts
# of each node, the ids behind them.
set mid [lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext [lindex $::nodes 0 3] 0 0] 3 end] mid] 1]
set reply [k BeginDataflowProcess $mid $::prev]
set ::prev [lindex $reply 0]
shown counts {lrange $reply 1 2}
set in0 [k GetDataflowInputByIdx $::prev 0]
set out0 [k GetDataflowOutputByIdx $::prev 0]
shown in0 {list [k GetDataflowObjLabel $in0] [k GetDataflowObjValue $in0] [k GetDataflowObjFullName $in0]}
shown out0 {list [k GetDataflowObjLabel $out0] [k GetDataflowObjValue $out0] [k GetDataflowObjFullName $out0]}
shown in1 {k GetDataflowInputByIdx $::prev 1}
shown next {k GetDataflowNextObject $in0}
shown self {list [k GetDataflowObjLabel $::prev] [k GetDataflowObjValue $::prev] [k GetDataflowObjFullName $::prev]}
shown pid {k GetDataflowProcessID $::prev}
shown pidsig {k GetDataflowProcessID $in0}
shown sid {expr {[k GetDataflowSignalID $in0] ne "0"}}
shown sidproc {k GetDataflowSignalID $::prev}
# From the input node to its signal's own graph: the whole vector.
set reply [k BeginDataflowSignalWithDObj $in0 $::prev]
set ::prev [lindex $reply 0]
shown bus {list [k GetDataflowObjLabel $::prev] [k GetDataflowObjValue $::prev] [lrange $reply 1 2]}
shown oldid {k GetDataflowObjLabel $in0}
set asc [lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext [lindex $::nodes 0 3] 0 0] 3 end] asc] 1]
set reply [k BeginDataflowProcess $asc $::prev]
set ::prev [lindex $reply 0]
set in0 [k GetDataflowInputByIdx $::prev 0]
shown ascin {list [k GetDataflowObjLabel $in0] [k GetDataflowObjValue $in0]}
set one [lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext [lindex $::nodes 0 3] 0 0] 3 end] one] 1]
set reply [k BeginDataflowProcess $one $::prev]
set ::prev [lindex $reply 0]
set in0 [k GetDataflowInputByIdx $::prev 0]
shown onein {list [k GetDataflowObjLabel $in0] [k GetDataflowObjValue $in0]}
shown nolabel {list [k GetDataflowObjLabel 0] [k GetDataflowObjValue 0] [k GetDataflowObjFullName 0] [k GetDataflowNextObject 0]}
# Errors.
shown e.proc {k BeginDataflowProcess P12}
shown e.obj {k BeginDataflowSignalWithObj S12}
shown e.dobj {k BeginDataflowSignalWithDObj W12}
shown e.args {k BeginDataflowProcess}
shown e.idx {k GetDataflowInputByIdx $::prev}
# A restart between begin commands frees the graphs: their ids are
# unknown afterwards, and handing one back frees nothing twice.
UserEval {restart -f}
shown afterlabel {k GetDataflowObjLabel $in0}
shown afternext {k GetDataflowNextObject $in0}
shown afterbegin {k BeginDataflowProcess $one $::prev}
set newarch [lindex [k GetObjectsLower [lindex [k GetObjTop] 0 3] 0 1] 3 3]
set mid [lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext $newarch 0 0] 3 end] mid] 1]
shown afterrestart {lrange [k BeginDataflowProcess $mid $::prev] 1 2}
