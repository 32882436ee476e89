# The counter design: paging, the tree upwards, show, contexts, the design
# unit, sort orders, declarations, archive numbers before and after log,
# and every command's errors.
set rootid [lindex $top 3]
set arch [lindex [k GetObjectsLower $rootid 0 0] 3 3]
set clk [lindex [k GetObjectsLower $arch 0 1] 3 3]
proc process_id {name} {
    lindex [lsearch -index 0 -inline [lrange [k GetProcessesInContext $::arch 0 0] 3 end] $name] 1
}
set incr [process_id incr]

# Pages: a count of 0 means 500, the start counts from 0, a start past the
# last child fails, a negative start counts as 0.
shown page1 {lrange [k GetObjectsLower $arch 1 1] 0 2}
shown page1name {lindex [k GetObjectsLower $arch 1 1] 3 0}
shown pageall {lrange [k GetObjectsLower $arch -4 0] 0 2}
shown pagefew {lrange [k GetObjectsLower $arch 0 1] 0 2}
shown pagepast {k GetObjectsLower $arch 2 1}
shown leafpage {k GetObjectsLower $clk 0 0}
shown higher {k GetObjHigher $clk}
shown higherroot {lrange [lindex [k GetObjHigher $arch] 0] 0 4}
shown higherproc {lrange [lindex [k GetObjHigher $incr] 0] 0 3}
shown highertop {k GetObjHigher $rootid}

# show: the current region (the design's top), a path, -all from the root.
shown show {k tvr_show}
shown showpath {k tvr_show -a /counter}
shown showall {k tvr_show -all /}
shown showbad {k tvr_show -x}
shown showmany {k tvr_show a b c}

# Contexts.
shown current {k GetContextCurrent}
shown setroot {k SetCurrentContext $rootid}
shown current2 {k GetContextCurrent}
shown setproc {k SetCurrentContext $incr}
shown current3 {k GetContextCurrent}
shown curproc {k tvr_GetActiveProcess}
shown frompath {k GetContextFromPath /counter}
shown fromobject {k GetContextFromPath /counter/clk}
shown prefixproc {k GetContextPrefix /counter/incr}
shown prefixbad {k GetContextPrefix /nowhere}
shown prefixnone {expr {[k GetContextPrefix] == [string range $arch 1 end]}}
shown pathof {k GetPathFromContext $clk}
shown pathtwo {k GetPathFromContext $clk $clk}
shown pathbad {k GetPathFromContext C12}

# The design unit of each region: eleven elements.
shown duarch {k ContextDu $arch}
shown dupackage {k ContextDu [lindex [k GetObjectsLower $rootid 1 1] 3 3]}
shown duroot {k ContextDu $rootid}
shown duobject {k ContextDu $clk}

# Sort orders over the architecture's two signals.
foreach order {ascending descending declaration Ascending full_ascend} {
    shown "sort $order" {k GetSortOrder $arch $order 256}
}
shown sortfilter {k GetSortOrder $arch ascending 1}
shown sortunknown {k GetSortOrder C12 ascending 256}

# Declarations.
shown declcount {k FindSigDecl /counter/count}
shown declclk {k FindSigDecl clk}
shown declmany {k FindSigDecl /counter/c*}
shown declnone {k FindSigDecl nosuch}
shown declproc {k FindSigDecl /counter/incr}

# Archive numbers: none before the log, the log's numbers after it.
set count [lindex [k GetObjectsLower $arch 1 1] 3]
shown objarch0 {k GetObjArchiveNumbers [lindex $count 3]}
shown entryarch0 {lindex $count 12}
UserEval {log -r /*}
set count [lindex [k GetObjectsLower $arch 1 1] 3]
shown objarch1 {k GetObjArchiveNumbers [lindex $count 3]}
shown clkarch1 {k GetObjArchiveNumbers $clk}
shown entryarch1 {lindex $count 12}
shown arch3 {k GetArchiveNumbers 3 [lindex $count 7] [lindex $count 9] [lindex $count 10]}
shown archbad {k GetArchiveNumbers 0 [lindex $count 7] [lindex $count 9] [lindex $count 10]}

# Values after a run: the signals, in decimal and with a width.
UserEval {run 12 ns}
shown values {k GetGroupValues [list [lindex $count 10] [lindex $count 9] default 0] [list [lindex $count 10] [lindex $count 9] hex 0]}
shown narrow {k GetObjValue [lindex $count 10] [lindex $count 9] decimal 0}

# Every command's errors.
foreach {label script} {
    e.top {k GetObjTop x}
    e.higher {k GetObjHigher}
    e.higherbad {k GetObjHigher C12}
    e.lower {k GetObjectsLower $arch 0}
    e.lowerbad {k GetObjectsLower C12 0 0}
    e.sort {k GetSortOrder $arch ascending}
    e.value {k GetObjValue V1}
    e.valuebad {k GetObjValue V12 T12}
    e.group {k GetGroupValues}
    e.grouplist {k GetGroupValues {V1 T1 default}}
    e.groupbad {k GetGroupValues {V12 T12 default 0}}
    e.sub {k GetSubelements V1}
    e.subbad {k GetSubelements V12 T12}
    e.archive {k GetArchiveNumbers 1 T1 T1}
    e.objarchive {k GetObjArchiveNumbers}
    e.objarchivebad {k GetObjArchiveNumbers C12}
    e.objarchivearch {k GetObjArchiveNumbers $arch}
    e.vararchive {k GetVariableArchiveNumbers $incr}
    e.vararchivebad {k GetVariableArchiveNumbers P12 V12 T12}
    e.set {k SetCurrentContext}
    e.setbad {k SetCurrentContext C12}
    e.current {k GetContextFromPath /nowhere}
    e.du {k ContextDu}
    e.dubad {k ContextDu C12}
    e.vars {k GetVariablesInProcess}
    e.varsbad {k GetVariablesInProcess P12}
    e.decl {k FindSigDecl}
} {
    shown $label $script
}

# Dataflow of every process and signal.
source [file join [file dirname [info script]] browse_dataflow.tcl]
df_regions
