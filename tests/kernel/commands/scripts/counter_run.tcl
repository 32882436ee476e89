# Run commands over the counter design (a clock toggling every 5 ns, a
# counter and a process that reports each count), in the kernel program's
# interpreter. Each check compares a command's answer; the script ends by
# printing "failures: " and the list of the checks that went wrong.
proc check {script expected} {
    set rc [catch {uplevel #0 $script} result]
    if {$rc} { set result "error: $result" }
    if {$result ne $expected} {
        lappend ::failures "$script: got {$result}, expected {$expected}"
    }
}
set failures {}
proc read_transcript {} {
    set f [open [GetStdOutFileNm]]
    set text [read $f]
    close $f
    return $text
}
proc last_count {} {
    lindex [regexp -all -inline {count=[0-9]+} [read_transcript]] end
}

# Nothing runs before a design is loaded.
foreach cmd {{tvr_run 100 ns} tvr_continue {tvr_step 3}} {
    check $cmd {error: Error:  No Design!}
}
check {tvr_tarok_break} {error: No design loaded.}
# The initialisation script ran, and its procedure of a kernel command's
# name was replaced by the command; a name no command has reaches unknown.
check {set ::init_script_ran} 1
check {tarokVersion} {2000.11}
check {simtime} {{0 ns} {0       } 0 0}
check {no_such_kernel_command} {error: kernelUnknownError}
check {tvr_show} {error: No Design!}

LoadDesign work.counter

check {tvr_run 100 ns} {0 {} {}}
# The time after the run and the design's top region as the environment.
check {lindex [simtime] 0} {100 ns}
check {lindex [simtime] 2} /counter
# Between runs no process is queued; the design's region holds its three
# processes, each waiting.
check {GetActiveProcessCount} 0
check {
    set context [tvr_SetActiveProcess [GetAnyProcess]]
    lsort [lmap e [lrange [GetProcessesInContext $context 0 0] 3 end] {lrange $e 0 0}]
} {clock incr reporter}
check {lindex [GetProcessStates $context] end} {{3 1}}
check {tvr_run 100 ns extra} {error: extra tokens in command}
check {tvr_run -all 5} {error: extra tokens in command}
check {tvr_run -bogus} {error: Unknown option: bogus}
check {tvr_continue now} {error: extra tokens in command}
check {tvr_step 1} {error: extra tokens in command}
check {tvr_step x} {error: Error: expected number. Found x.}
# Three steps from 100 ns stop at statements of the processes the clock
# edge at 105 ns wakes; a run goes on from there.
check {tvr_step 3} {0 {} {}}
check {lindex [simtime] 0} {105 ns}
check {tvr_run 10 ns} {0 {} {}}

# A stop requested while the run goes (the request is taken up when the
# running design next writes to the transcript) stops it; tvr_continue
# then reaches the end of the stopped run.
after 0 tvr_tarok_break
check {tvr_run 30 ns} {1 {Simulation stop requested} {}}
check {tvr_continue} {0 {} {}}
check {last_count} count=15

# A run command inside a run is refused with result 2 and a failure
# report, which stops the outer run; tvr_continue takes it to its end.
after 0 {set ::inner [tvr_run 10 ns]; set ::quiet {}}
check {tvr_run 20 ns} {1 {Simulation stop requested} {}}
check {set ::inner} {2 {} {}}
check {regexp {\*\* Failure: A RUN command was executed recursively} [read_transcript]} 1
check {last_count} count=16
check {tvr_continue} {0 {} {}}
check {last_count} count=17

# Closing the design leaves nothing to run and nothing current; the design
# loads and runs again.
CloseDesign
check {tvr_run 10 ns} {error: Error:  No Design!}
check {tvr_tarok_break} {error: No design loaded.}
check {GetAnyProcess} {}
LoadDesign work.counter
check {tvr_run 10 ns} {0 {} {}}
check {GetActiveProcessCount} 0

# A restart loads the design again at time 0 and replays the environment;
# its options are taken, an unknown one passed over; a macro that
# restarts goes on behind the restart.
check {tvr_run 25 ns} {0 {} {}}
SetEnvironment /counter
check {restart -force -nowave -bogus} {}
check {simtime} {{0 ns} {0       } /counter 0}
check {tvr_run 20 ns} {0 {} {}}
check {last_count} count=2
set macro [file join [pwd] restart_macro.do]
set f [open $macro w]
puts $f "tvr_run 15 ns\nrestart -nobreakpoint\nset ::after_restart \[simtime\]"
close $f
check {source $macro} "{0 ns} {0       } /counter 0"
file delete $macro
# Checkpoints: a written file restores; an aborted checkpoint or a
# refused restore fails with its last message.
check {checkpoint cp.dat} {}
check {checkpoint} {error: Aborting checkpoint}
check {restore} {error: }
check {restore cp.dat} {}
check {restore no_such.dat} {error: Aborting restoration of simulator state}
check {file exists cp.dat} 1
file delete cp.dat
CloseDesign
check {restart} {error: No Design!}

puts "failures: $failures"
