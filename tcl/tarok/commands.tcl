# The console's command library.
#
# The start script sources this file in the shell's main interpreter. It
# holds the procedures the shell's own code calls and one procedure per
# user command that the user interpreter forwards here and the shell does
# not answer itself. Commands with a kernel or shell command behind them
# call it; those that need windows, editors, projects or the compilers
# fail with one line naming the command and the reason.
#
# KernelCall and ConsoleWrite come from the start script.

# The session's outcome: set when a macro stopped because of an error or
# the start-up command could not be run; the console then quits the
# kernel with status 1 unless a quit gave a code of its own.
set tarokPriv(sessionFailed) 0
if {![info exists tarokPriv(macroFailed)]} {
    set tarokPriv(macroFailed) 0
}

# Tcl's own exit, kept for the console's end: the user's exit quits the
# kernel first.
if {[info commands ConsoleExit] eq ""} {
    rename exit ConsoleExit
}

# ---- What the shell's code calls ----

proc tvr_message {text} {
    ConsoleWrite $text
}

proc tvr_error_message {text} {
    ConsoleWrite $text
}

proc assertion_message {text} {
    if {[string index $text end] ne "\n"} {
        append text "\n"
    }
    ConsoleWrite $text
}

# One line typed by the user; the end of input is an input error.
proc AskForStdin {prompt} {
    ConsoleWrite $prompt
    if {[gets stdin line] < 0} {
        error "end of standard input"
    }
    return $line
}

proc bgerror {message} {
    ConsoleWrite "Error: $message\n"
}

# Ctrl-C during a macro: the console has no dialog; every macro stops.
proc macroDialog {text} {
    global tarokPriv
    ConsoleWrite $text
    set tarokPriv(macroHalt) 50
}

# The default break handler of a macro: the console goes on with the macro.
proc pause {args} {
    ConsoleWrite "# Macro paused; continuing\n"
}

# The console has no paused macro to go on with.
proc resume {args} {
    return
}

# Stops macros: "all" of them, N levels, or the current one.
proc abort {{levels 1}} {
    global tarokPriv
    if {$levels eq "all"} {
        set levels 50
    }
    if {![string is integer -strict $levels] || $levels < 1} {
        set levels 1
    }
    set tarokPriv(macroHalt) $levels
    return
}

# Windows and files that follow the kernel's state read these queues; a
# console has no window, so a trigger only counts.
proc TriggerQueue {queue args} {
    global tarokPriv
    switch -exact -- $queue {
        ContextQ - StrucChangedQ - CheckpointQ - RunQ {}
        default {
            error "TriggerQueue: unknown queue: $queue"
        }
    }
    if {![info exists tarokPriv(queue,$queue)]} {
        set tarokPriv(queue,$queue) 0
    }
    incr tarokPriv(queue,$queue)
    return
}

# The current time, once the kernel's time may have moved.
proc UpdateTime {args} {
    global KernelNowStale
    set KernelNowStale 0
    return [KernelCall simtime]
}

# After a fatal log error: the kernel ends with the code given.
proc really_quit {args} {
    quit {*}$args
}

# The usage of each command, for the shell's usage messages.
array set tarokPriv {
    usage,abort "abort \[<n> | all\]"
    usage,add "add <window> <item> ..."
    usage,alias "alias \[<name> \[<body>\]\]"
    usage,batch_mode "batch_mode"
    usage,bd "bd \[file line\]|\[id\] ..."
    usage,bp "bp \[options\] file line \[commands\]"
    usage,cd "cd \[<dir>\]"
    usage,change "change <variable> <value>"
    usage,closelog "closelog \[<logical name>\]"
    usage,configure "configure <window> \[<option> <value> ...\]"
    usage,dataset "dataset <subcommand> \[<args>\]"
    usage,dataset\ open "dataset open <file> \[<logical name>\]"
    usage,dataset\ close "dataset close <logical name>"
    usage,dataset\ rename "dataset rename <old name> <new name>"
    usage,dataset\ list "dataset list"
    usage,dataset\ time "dataset time \[-format\] \[<logical name>\]"
    usage,delete "delete <window> <item> ..."
    usage,describe "describe <name> ..."
    usage,destroy "destroy <window>"
    usage,disablebp "disablebp \[-all | <id> ...\]"
    usage,do "do <filename> \[<parameter_value> ...\]"
    usage,drivers "drivers <item> ..."
    usage,echo "echo \[<text>\]"
    usage,edit "edit \[<file>\]"
    usage,enablebp "enablebp \[-all | <id> ...\]"
    usage,environment "environment \[<path>\]"
    usage,env "env \[<path>\]"
    usage,exa "exa \[options\] <item> ..."
    usage,examine "examine \[-name\] \[-value\] \[-time <time>\] \[-<radix>\] <item> ..."
    usage,exit "exit \[<code>\]"
    usage,find "find <type> <pattern> ..."
    usage,findExec "findExec <program>"
    usage,force "force \[-freeze | -drive | -deposit\] \[-cancel <time>\] \[-repeat <period>\] <item> <value> \[<time>\] \[, <value> <time> ...\]"
    usage,help "help \[<command>\]"
    usage,history "history \[<count>\]"
    usage,log "log \[options\] <item> ..."
    usage,lshift "lshift <list> \[<count>\]"
    usage,lsublis "lsublis <list> <indexes>"
    usage,macro_option "macro_option \[<option> <value>\]"
    usage,noforce "noforce <item> ..."
    usage,nolog "nolog \[options\] <item> ..."
    usage,notepad "notepad \[<file>\]"
    usage,nowhen "nowhen \[<label>\]"
    usage,noview "noview <window> ..."
    usage,onbreak "onbreak \[<command>\]"
    usage,onElabError "onElabError \[<command>\]"
    usage,onerror "onerror \[<command>\]"
    usage,openlog "openlog <file> \[<logical name>\]"
    usage,pause "pause"
    usage,printenv "printenv \[<variable>\]"
    usage,project "project <subcommand> \[<args>\]"
    usage,pwd "pwd"
    usage,quietly "quietly <command>"
    usage,quit "quit \[-f | -force\] \[-code <integer>\]"
    usage,radix "radix \[<radix>\]"
    usage,report "report <subcommand>"
    usage,restart "restart \[-f | -force\] \[-nobreakpoint\] \[-nolist\] \[-nolog\] \[-nowave\]"
    usage,resume "resume"
    usage,run "run \[<timesteps> \[<time_units>\]\] | -all | -continue | -next | -step | -over"
    usage,searchlog "searchlog \[options\] <time> <expression>"
    usage,shift "shift"
    usage,show "show \[-all\] \[<path>\]"
    usage,status "status \[file | line\]"
    usage,step "step \[-over\] \[<n>\]"
    usage,stop "stop"
    usage,tabset "tabset"
    usage,tb "tb"
    usage,transcript "transcript \[on | off | -q | quietly\]"
    usage,view "view <window> ..."
    usage,virtual "virtual <subcommand> \[<args>\]"
    usage,vcd "vcd <subcommand> \[<args>\]"
    usage,vsource "vsource \[<file>\]"
    usage,when "when \[\[-label <label>\] <condition> <command>\]"
    usage,where "where"
    usage,write "write <format> \[<args>\]"
}

# The usage text of a command (empty for a name without one).
proc getHelpString {name} {
    global tarokPriv
    if {[info exists tarokPriv(usage,$name)]} {
        return "Usage: $tarokPriv(usage,$name)"
    }
    return ""
}

proc help {args} {
    if {[llength $args] == 0} {
        global tarokPriv
        set names {}
        foreach key [array names tarokPriv usage,*] {
            set name [string range $key 6 end]
            if {[string first " " $name] < 0} {
                lappend names $name
            }
        }
        return [join [lsort $names] " "]
    }
    set text [getHelpString [join $args " "]]
    if {$text eq ""} {
        error "No help for: [join $args " "]"
    }
    return $text
}

# ---- Run control ----

# The run commands answer {result message command}: 0 the run ended or was
# refused, 1 a break, stop or halt, 2 an error. The breakpoint's command
# runs first, in the user interpreter; a break then stops the macro as
# "Macro Break" (its onbreak handler or pause), an error fails with the
# run's message (its onerror handler or "abort all").
proc RunAnswer {answer} {
    # The kernel's time has moved: the datasets ask for it again.
    set ::KernelNowStale 1
    if {[catch {lassign $answer result message command}]} {
        set result 0
        set message $answer
        set command {}
    }
    if {$result != 2 && $message ne "Cannot continue because of fatal error."
        && $message ne ""} {
        set shown $message
        if {[string index $shown end] ne "\n"} {
            append shown "\n"
        }
        ConsoleWrite $shown
    }
    if {$command ne "" && $command ne "{}"} {
        UserEval $command
    }
    if {$result == 1} {
        error "Macro Break"
    }
    if {$result == 2 || $message eq "Cannot continue because of fatal error."} {
        error [string trimright $message "\n"]
    }
    return
}

proc run {args} {
    RunAnswer [KernelCall tvr_run {*}$args]
}

# Continues the run after a breakpoint inside a macro.
proc real_run {args} {
    RunAnswer [KernelCall tvr_continue]
}

proc step {args} {
    RunAnswer [KernelCall tvr_step {*}$args]
}

proc stop {args} {
    KernelCall tvr_stop {*}$args
    return
}

# -f stands for -force; a console asks for no confirmation.
proc FlagWords {words} {
    set out {}
    foreach word $words {
        if {$word eq "-f"} {
            set word -force
        }
        lappend out $word
    }
    return $out
}

proc restart {args} {
    set words [FlagWords $args]
    if {[lsearch -exact $words -force] < 0} {
        set words [linsert $words 0 -force]
    }
    # The virtual objects over the live log are collected, then made again
    # over the new log.
    virtual restartPrepare 0
    KernelCall restart {*}$words
    set ::KernelNowStale 1
    # The kernel writes a new log under the same name: the live dataset
    # reads it afresh.
    if {[lsearch -exact [ListNamespaces] $::tarokPriv(SimDatasetName)] >= 0} {
        RebuildSimDataset $::tarokPriv(SimDatasetName)
    }
    # The design is loaded again: the kernel's load-done callbacks run.
    KernelCall tvr_LoadCompleteMsg
    virtual restart
    return
}

# Ends the kernel: it answers by closing the link, and the console ends
# once the kernel's last lines are copied.
proc quit {args} {
    global tarokPriv tarokQuit
    if {$tarokPriv(quitting)} {
        return
    }
    set tarokPriv(quitting) 1
    if {[catch {KernelCall tvr_quit {*}[FlagWords $args]} message]} {
        ConsoleWrite "$message\n"
    }
    if {!$tarokQuit} {
        vwait tarokQuit
    }
    ConsoleEnd
}

# exit ?code? ends the session as quit -force -code does.
proc exit {{code 0}} {
    if {![string is integer -strict $code]} {
        error "exit: expected integer but got \"$code\""
    }
    quit -force -code $code
}

proc batch_mode {args} {
    return 1
}

# ---- Objects and the design, through the kernel ----

# Forwards name to the kernel command kernel with the words as typed.
proc KernelForward {name kernel} {
    proc $name {args} [format {return [KernelCall %s {*}$args]} [list $kernel]]
}

foreach {name kernel} {
    describe tvr_describe change tvr_change find tvr_find drivers tvr_drivers
    when tvr_when nowhen tvr_nowhen bp tvr_bp bd tvr_bd enablebp tvr_enablebp
    disablebp tvr_disablebp tb tvr_tb where tvr_where tarok_break tvr_tarok_break
    vcd tvr_vcd tarokVersion tarokVersion tarokDate tarokDate tarokId tarokId
    show tvr_show
} {
    if {[info commands $name] eq ""} {
        KernelForward $name $kernel
    }
}

# The current environment: with a path it changes first; the answer is
# the environment then.
proc env {args} {
    if {[llength $args]} {
        KernelCall SetEnvironment [lindex $args end]
    }
    return [KernelCall GetEnvironment]
}

proc environment {args} {
    env {*}$args
}

# The time variables the user reads: now, the kernel's current time in
# resolution units; Now, the same as a time with its unit; delta, the
# delta count within it; library, the library of the top-level unit named
# on the command line. Each is fetched when read; a failing kernel call
# fails the read with the kernel's text.
proc ReadTimeVariable {name element op} {
    upvar #0 $name value
    switch -- $name {
        now {
            lassign [KernelCall GetNow] hi lo
            set value [int64ToStr $hi $lo]
        }
        Now {
            set value [lindex [KernelCall simtime] 0]
        }
        delta {
            set value [KernelCall GetDelta]
        }
        library {
            global units
            set value ""
            if {[info exists units] && [llength $units]} {
                set unit [lindex $units 0]
                set value work
                if {[string first . $unit] > 0} {
                    set value [lindex [split $unit .] 0]
                }
            }
        }
    }
}
foreach name {now Now delta library} {
    trace add variable ::$name read ReadTimeVariable
}
# Source lookup and the plot filter: plain variables, empty until set.
foreach name {SourceDir SourceMap PlotFilterResolution} {
    if {![info exists ::$name]} {
        set ::$name ""
    }
}

# The working directory of the console.
if {[info commands ConsoleCd] eq ""} {
    rename cd ConsoleCd
}
proc cd {{dir ~}} {
    ConsoleCd $dir
    return
}

# ---- The console's own commands ----

proc echo {args} {
    ConsoleWrite "[join $args " "]\n"
    return
}

# Runs a command in the user interpreter and shows nothing of its result.
proc quietly {args} {
    if {[llength $args] == 1} {
        UserEval [lindex $args 0]
    } else {
        UserEval $args
    }
    return
}

proc printenv {args} {
    global env
    if {[llength $args]} {
        set name [lindex $args 0]
        if {![info exists env($name)]} {
            error "Environment variable $name is not set"
        }
        return $env($name)
    }
    set lines {}
    foreach name [lsort [array names env]] {
        lappend lines "$name = $env($name)"
    }
    return $lines
}

# Aliases are procedures of the user interpreter.
proc alias {args} {
    global tarokPriv
    if {[llength $args] == 0} {
        set lines {}
        foreach key [lsort [array names tarokPriv alias,*]] {
            lappend lines "[string range $key 6 end] : $tarokPriv($key)"
        }
        return $lines
    }
    set name [lindex $args 0]
    if {[llength $args] == 1} {
        if {![info exists tarokPriv(alias,$name)]} {
            error "alias: no alias $name"
        }
        return $tarokPriv(alias,$name)
    }
    set body [lindex $args 1]
    set tarokPriv(alias,$name) $body
    UserEval [list proc $name args "uplevel #0 \[concat [list $body] \$args\]"]
    return
}

# The commands the user typed, from the user interpreter's history.
proc history {args} {
    UserEval [list history {*}$args]
}

# lshift listVar ?count?: takes count elements off the front of the list
# in the user interpreter's variable and answers them.
proc lshift {name {count 1}} {
    set list [UserEval [list set $name]]
    set head [lrange $list 0 [expr {$count - 1}]]
    UserEval [list set $name [lrange $list $count end]]
    if {$count == 1} {
        return [lindex $head 0]
    }
    return $head
}

# lsublis list indexes: the elements at the given indexes.
proc lsublis {list indexes} {
    set out {}
    foreach index $indexes {
        lappend out [lindex $list $index]
    }
    return $out
}

proc macro_option {args} {
    return
}

proc onElabError {args} {
    global tarokPriv
    if {[llength $args]} {
        set tarokPriv(onElabError) [lindex $args 0]
        return
    }
    if {[info exists tarokPriv(onElabError)]} {
        return $tarokPriv(onElabError)
    }
    return
}

proc findExec {program} {
    set found [auto_execok $program]
    if {$found eq ""} {
        error "findExec: cannot find $program"
    }
    return $found
}

# ---- Coverage and the simulation report, through the kernel ----

foreach {name kernel} {
    coverage coverage coverage_data coverage_data coverage_enabled coverage_enabled
} {
    if {[info commands $name] eq ""} {
        KernelForward $name $kernel
    }
}

# write report ?-l|-s? ?filename? writes the kernel's simulation report; the
# other forms of write need windows.
proc write {args} {
    if {[lindex $args 0] eq "report"} {
        return [KernelCall tvr_write {*}$args]
    }
    error "write: no windows in console mode"
}

# ---- Datasets ----

# log and nolog go through the live dataset, which opens the kernel's log
# once something is logged.
proc log {args} {
    return [guiLog {*}$args]
}

proc nolog {args} {
    return [guiNolog {*}$args]
}

proc dataset {args} {
    set sub [lindex $args 0]
    set rest [lrange $args 1 end]
    switch -exact -- $sub {
        open {
            return [OpenLogFile {*}$rest]
        }
        close {
            return [CloseLogFile {*}$rest]
        }
        rename {
            return [RenameLogFile {*}$rest]
        }
        list {
            return [ListNamespaces]
        }
        time {
            return [DatasetTime {*}$rest]
        }
        default {
            error "dataset: unknown subcommand: \"$sub\"\n[getHelpString dataset]"
        }
    }
}

proc openlog {args} {
    return [OpenLogFile {*}$args]
}

proc closelog {args} {
    return [CloseLogFile {*}$args]
}

# ---- Commands that have no console form ----

namespace eval ULVA_Convert {}

foreach {name reason} {
    TreeUpdate "no windows in console mode"
    do_with_tree_disabled "no windows in console mode"
    SetDefaultTree "no windows in console mode"
    WaveActivateNextPane "no windows in console mode"
    WaveRestoreCursors "no windows in console mode"
    WaveRestoreZoom "no windows in console mode"
    add "no windows in console mode"
    configure "no windows in console mode"
    delete "no windows in console mode"
    destroy "no windows in console mode"
    .main "no windows in console mode"
    noview "no windows in console mode"
    view "no windows in console mode"
    tabset "no windows in console mode"
    report "no windows in console mode"
    edit "no editor in console mode"
    notepad "no editor in console mode"
    vsource "no editor in console mode"
    project "no projects in console mode"
    virtual "no virtual signals in console mode"
    corra "the compilers are not run from the console"
    lokat "the compilers are not run from the console"
    mirax "the compilers are not run from the console"
    purrin "the compilers are not run from the console"
    lissen "the compilers are not run from the console"
    trasel "the compilers are not run from the console"
    brondo "the compilers are not run from the console"
    tarok "the compilers are not run from the console"
    ULVA_Convert::do "the converter is not run from the console"
    ULVA_Convert::dofile "the converter is not run from the console"
} {
    if {[info commands $name] eq ""} {
        proc $name {args} [list error "$name: $reason"]
    }
}
