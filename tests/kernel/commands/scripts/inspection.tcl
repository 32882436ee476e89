# The start-up queries, examine and quit over the counter design, in the
# kernel program's interpreter (started as
# "tarok -c -do {echo hi} work.counter"). Prints "failures: " and the
# list of the checks that went wrong, having quit with code 3.
proc check {script expected} {
    set rc [catch {uplevel #0 $script} result]
    if {$rc} { set result "error: $result" }
    if {$result ne $expected} {
        lappend ::failures "$script: got {$result}, expected {$expected}"
    }
}
set failures {}

check {TarokArgs} {-c -do {echo hi} work.counter}
check {tvr_GetStartupCmd} {echo hi}
check {tvr_examine count} {error: No design loaded!}
check {tvr_FindFile counter.vhd} {error: No design loaded!}
check {GetErrorCode} 0
# A design that does not load leaves error code 2.
check {LoadDesign work.nosuchunit} {error: Error loading design}
check {GetErrorCode} 2

LoadDesign work.counter
check {tvr_examine /counter/count} 0
tvr_run 100 ns
# Names from the root and from the current environment; the radix and the
# form options hold for the names after them.
check {tvr_examine /counter/count count} {10 10}
check {tvr_examine -name count -value count} {{/counter/count 10} 10}
check {tvr_examine count -hex count -bin count} {10 A 00000000000000000000000000001010}
check {tvr_examine /counter/clk} 0
# A name that matches nothing fails the command: no values are returned,
# every missing name is listed after the lookup's message; -quiet keeps
# only the list.
check {tvr_examine count nosuch /counter/nothing} "error: No objects found matching nosuch.\nItem 'nosuch' not found\nNo objects found matching nothing.\nItem '/counter/nothing' not found"
check {tvr_examine -quiet count nosuch /counter/nothing} "error: Item 'nosuch' not found\nItem '/counter/nothing' not found"
check {tvr_examine -bogus count} {error: Unknown option: bogus}
# Options are the kernel's: prefixes in any letter case.
check {tvr_examine -HEX count -S count} {A 10}
check {tvr_examine - count} {error: Expected option after '-'}

# Globs, find with its filters, describe and change over the design.
check {tvr_examine -name c*} {{/counter/clk 0} {/counter/count 10}}
check {tvr_find *} {/counter/clk /counter/count}
check {tvr_find -recursive -internal c*} {/counter/clk /counter/count}
check {tvr_find -ports *} {}
check {tvr_find -in -out *} {}
check {tvr_find nosuch} {}
check {string trim [tvr_describe count]} {Scalar (-2147483648 to 2147483647)}
check {tvr_describe nosuch} {error: Object nosuch not found}
check {tvr_change count 3} {error: Use force command to change signals.}
check {tvr_change nosuch 3} {error: Object nosuch not found.}
check {tvr_change count} {error: Too many arguments.  Usage: tvr_change <variable_name> <value>}
# The environment: a path that names nothing changes nothing.
check {GetEnvironment} /counter
check {SetEnvironment /nowhere} {}
check {GetEnvironment} /counter
check {SetEnvironment /counter} {}
check {GetEnvironment} /counter
check {SetEnvironment} {}
check {regexp {^ Current directory is: .*\n Project is: .*sorvan.ini\n$} [tvr_where]} 1
check {exit 3} {}

# The shell's scans in a context.
set ctx [tvr_SetActiveProcess [GetAnyProcess]]
check {ScanObjStart $ctx c*} 2
check {ScanObjs $ctx c*} {{{/counter/clk  } 1100 0} {{/counter/count  } 1100 1}}
check {lrange [ScanObjByIdx 1] 0 1} {/counter/count 1100}
check {EstimateScanObjWidth -hex count} 8
check {GetNow} {0 100 1}

# Source positions and the traceback.
# The active process waits in its code: its traceback names its line.
check {regexp {^ counter.vhd 23 \[address [0-9a-f]+\]} [tvr_tb]} 1
check {GetSourceInfo [GetAnyProcess]} {counter.vhd 23 1 {}}
# Between runs no code is executing and no stop was recorded.
check {GetSourceInfo} {{} 0 0 {}}
check {GetSourceMtime counter.vhd} {error: wrong # args: should be "GetSourceMtime file line"}
check {GetSourceMtime counter.vhd 10} {}

# Load messages and the design's source files.
check {tvr_LoadCompleteMsg} {}
check {tvr_RestoreCompleteMsg} {}
check {tvr_ViewLogfile} {}
check {file tail [tvr_FindFile counter.vhd]} counter.vhd
check {tvr_FindFile nosuch.vhd} {}
check {tvr_FindFile} {error: usage: FindFile <filename>}

# Quitting: an option error stays in the result and the quit still
# happens; the code becomes the kernel's error code and exit status.
check {tvr_quit -bogus} {Unknown option: bogus}
check {tvr_quit -force -code 3} {}
check {GetErrorCode} 3

puts "failures: $failures"
