# The run settings and the small queries over the counter design, in the
# kernel program's interpreter. The initialisation file of the test sets
# IterationLimit 50, DefaultRadix hexadecimal, BreakOnAssertion 2,
# IgnoreWarning 1, DefaultForceKind freeze, UserTimeUnit ps and
# RunLength 20 ns; the others keep their defaults. Prints "failures: " and
# the list of the checks that went wrong.
proc check {script expected} {
    set rc [catch {uplevel #0 $script} result]
    if {$rc} { set result "error: $result" }
    if {$result ne $expected} {
        lappend ::failures "$script: got {$result}, expected {$expected}"
    }
}
set failures {}

# Before a design: no top level, no time.
check {GetTopLevelPrimary} {}
check {GetNow} {0 0 0}
LoadDesign work.counter

# Values the initialisation file gave, and the defaults of the others.
foreach {get expected} {
    GetIterationLimit 50 GetSeverityBreakpoint 2 GetIgnoreNoteAssert 0
    GetIgnoreWarnAssert 1 GetIgnoreErrorAssert 0 GetIgnoreFailureAssert 0
    GetCompressMode 1 GetNumericStdNowarn 0 GetStdArithNowarn 0
    GetDelayFileOpen 0 GetTrace 0 GetDebug 0 GetTAROKQuiet 0
    GetDefaultForceKind freeze GetRadix hexadecimal tvr_GetRadix hexadecimal
    GetUserTimeUnit ps GetResolution 1ns GetPathSeparator /
    GetRunLength 20000.000000
} {
    check $get $expected
}

# Every integer setting: a number is kept; no argument, a word that is no
# number or a number with more after it is refused and the value stays.
foreach name {
    IterationLimit SeverityBreakpoint IgnoreNoteAssert IgnoreWarnAssert
    IgnoreErrorAssert IgnoreFailureAssert CompressMode NumericStdNowarn
    StdArithNowarn DelayFileOpen Trace Debug TAROKQuiet
} {
    check "Set$name 7 extra" {}
    check "Get$name" 7
    check "Set$name" {error: Missing argument}
    check "Set$name abc" {error: expected integer but got "abc"}
    check "Set$name 12abc" {error: expected integer but got "12abc"}
    check "Get$name" 7
}
check {tvr_SetTAROKQuiet 4} {}
check {GetTAROKQuiet} 4
check {SetIterationLimit 0} {error: expected a positive integer but got "0"}
check {GetIterationLimit} 7

# The iteration limit reaches the scheduler: a time step of the counter
# takes more than one delta.
check {SetIterationLimit 1} {}
check {lindex [tvr_run 10 ns] 0} 2
check {SetIterationLimit 100} {}
LoadDesign work.counter

# The force kind: the four words, else the message; the kind stays.
check {SetDefaultForceKind deposit} {}
check {GetDefaultForceKind} deposit
check {SetDefaultForceKind bogus} {error: Use "freeze", "drive", "deposit" or "default"}
check {SetDefaultForceKind} {error: Missing argument}
check {GetDefaultForceKind} deposit

# The radix: names and abbreviations; "default" and unknown names change
# nothing.
check {SetRadix hex} {}
check {GetRadix} hexadecimal
check {SetRadix default} {}
check {GetRadix} hexadecimal
check {SetRadix nosuch} {}
check {GetRadix} hexadecimal
check {SetRadix binary} {}
check {GetRadix} binary
check {SetRadix symbolic} {}
check {SetRadix} {error: Missing argument}

# The user time unit.
check {SetUserTimeUnit ns} {}
check {GetUserTimeUnit} ns
check {SetUserTimeUnit parsec} {error: Bad value}
check {SetUserTimeUnit} {error: Expected 1 argument}
check {SetUserTimeUnit ns us} {error: Expected 1 argument}
check {GetUserTimeUnit} ns

# The run length, in the user unit; a negative or bad time is refused.
check {GetRunLength} 20.000000
check {SetRunLength 30} {}
check {GetRunLength} 30.000000
check {SetRunLength {1 us}} {}
check {GetRunLength} 1000.000000
check {SetRunLength -5} {error: Bad time value}
check {SetRunLength abc} {error: Bad time value}
check {SetRunLength} {error: Missing argument}
check {GetRunLength} 1000.000000
check {SetRunLength {100 ns}} {}

# A default run lasts the run length.
check {tvr_run} {0 {} {}}
check {lindex [simtime] 0} {100 ns}
check {GetNow} {0 100 1}
check {GetDelta} 1
check {GetTarokStopTime} 100

# The resolution: checked at once, in force from the next load; the loaded
# design's ticks keep their meaning.
check {SetResolution 10ps} {}
check {GetResolution} 1ns
check {tvr_run 10 ns} {0 {} {}}
check {lindex [simtime] 0} {110 ns}
check {SetResolution 3ps} {error: Invalid resolution limit}
check {SetResolution} {error: Missing argument}
check {SetResolution {}} {}
check {SetResolution ps} {}
LoadDesign work.counter
check {GetResolution} 1ps
# The run length of 100 ns is rescaled to the new ticks.
check {GetRunLength} 100.000000
check {tvr_run} {0 {} {}}
check {lindex [simtime] 0} {100 ns}
check {SetDefaultResolution 1ns} {}
LoadDesign work.counter
check {GetResolution} 1ns

# The path separator.
check {SetPathSeparator ab} {error: PathSeparator must be a single character}
check {SetPathSeparator} {error: Missing argument}
check {SetPathSeparator .} {}
check {GetPathSeparator} .
check {SetPathSeparator /} {}

# Top level and initialisation file.
check {GetTopLevelPrimary} counter
check {GetTopLevelSecondary} rtl
check {GetTopLevelConfig} {}
check {file tail [GetHalbrinINI]} sorvan.ini
check {GetDefaultINI} sorvan.ini
check {GetEnvINI} SORVAN
check {file tail [FindHalbrinINI]} sorvan.ini
check {CleanupLibinfo} {}
check {CleanupLibdir} {}
# The library is found again after the caches were dropped.
check {LoadDesign work.counter} {}

CloseDesign
check {GetTopLevelPrimary} {}

puts "failures: $failures"
