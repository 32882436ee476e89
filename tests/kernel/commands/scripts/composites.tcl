# Examines the composites design: every name of the design's gold file
# (its VHDL twin's reports under GHDL) is examined at the time of its
# report and printed as a report line, "<time> note <name>=<value>", for
# the test to compare. At 10 ns, after the examines, the worker process's
# variable is changed to 9, as the twin's process assigns it then.
LoadDesign work.composites
set gold [open $::env(COMPOSITES_GOLD)]
set lines [split [read $gold] \n]
close $gold
foreach time {10 20} {
    tvr_run 10 ns
    foreach line $lines {
        if {![regexp "^$time ns note (\[^=\]+)=" $line -> name]} continue
        if {[catch {tvr_examine $name} value]} {
            set value "error: $value"
        }
        puts "examined: $time ns note $name=$value"
    }
    if {$time == 10} {
        puts "change: [tvr_change worker/n 9]"
    }
}
# The design's objects through find and describe.
puts "find: [join [tvr_find *] |]"
puts "describe: [string map {\n |} [tvr_describe r]]"
puts "recursive: [tvr_find -recursive s]"
