# The log and nolog commands over the composites design, in the kernel's
# interpreter: each step prints "label: <result>" for the test, which then
# reads the log the session leaves.
LoadDesign work.composites
proc show {label script} {
    if {[catch {uplevel #0 $script} result]} {
        set result "error: $result"
    }
    puts "$label: <$result>"
}
show name {GetLogFileName}
show howmany {tvr_log -howmany small}
show count1 {GetItemArchiveNumber}
show element {tvr_log v8(3)}
show count2 {GetItemArchiveNumber}
show again {tvr_log -howmany small}
show record {tvr_log ra(1).g}
show count3 {GetItemArchiveNumber}
show dump {tvr_dumplog}
show dumpfull {tvr_dumplog -full}
show variables {tvr_log -howmany worker/n worker/rv}
show count4 {GetItemArchiveNumber}
show missing {tvr_log -howmany nosuch}
show file {GetLogFileName}
tvr_run 10 ns
show nolog {tvr_nolog small}
show relog {tvr_log small}
show change {tvr_change worker/n 9}
show field {tvr_change worker/rv.f 6}
tvr_run 10 ns
show all {tvr_nolog -howmany -all}
show reset {tvr_nolog -howmany -reset}
show checkpoints {GetSimFileCheckpoints}
show whole {tvr_log -howmany -r /*}
show count5 {GetItemArchiveNumber}
show dumpall {tvr_dumplog}
show dumpallfull {tvr_dumplog -full}
# A handled object and a selection refused with a message.
show braces {tvr_log -howmany small v8(9)}
