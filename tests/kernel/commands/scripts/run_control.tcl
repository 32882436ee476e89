# Run commands over the counting design (a process that wakes every 10 ns),
# in the kernel interpreter. Each check compares a command's answer.
proc check {script expected} {
    set rc [catch {uplevel #0 $script} result]
    if {$rc} { set result "error: $result" }
    if {$result ne $expected} {
        lappend ::failures "$script: got {$result}, expected {$expected}"
    }
}
set failures {}

check {tvr_run 100 ns} {0 {} {}}
check {string range [tvr_run 100 ns] end-1 end} {{}}
check {tvr_step 3} "0 {Next activity is in 10 ns.\nNext activity is in 10 ns.\nNext activity is in 10 ns.} {}"
check {tvr_step 1} {error: extra tokens in command}
check {tvr_run -bogus} {error: Unknown option: bogus}
check {no_such_kernel_command x} {error: kernelUnknownError}
check {tarokVersion} {2000.11}
# A stop request partway stops the run; tvr_continue reaches its end.
stop_at 260
check {tvr_run 100 ns} {1 {Simulation stop requested} {}}
check {now_ticks} 260
check {tvr_continue} {0 {} {}}
check {now_ticks} 330
# A run command inside a run is refused with result 2.
script_at 340 {set ::inner [tvr_run 10 ns]}
tvr_run 20 ns
check {lindex $::inner 0} 2
# Once nothing is pending, -next has nothing left to do.
stop_counter
tvr_run 100 ns
check {tvr_run -next} {0 {Nothing left to do.} {}}

set failures
