# A console session over the composites design: every name of the design's
# gold file (its VHDL twin's reports under GHDL) is examined at the time of
# its report and printed as a report line, "<time> note <name>=<value>", for
# the test to compare. At 10 ns, after the examines, the worker process's
# variable is changed to 9, as the twin's process assigns it then.
set gold [open $::env(COMPOSITES_GOLD)]
set lines [split [read $gold] \n]
close $gold
foreach time {10 20} {
    run 10 ns
    foreach line $lines {
        if {![regexp "^$time ns note (\[^=\]+)=" $line -> name]} continue
        if {[catch {examine $name} value]} {
            set value "error: $value"
        }
        puts "examined: $time ns note $name=$value"
    }
    if {$time == 10} {
        puts "change: [change worker/n 9]"
    }
}
# The design's objects through find and describe; an unnamed block is no
# child of its region, so its signal is found by no search.
puts "find: [join [find *] |]"
puts "describe: [string map {\n |} [describe r]]"
puts "recursive: [find -recursive s]"
puts "block: \[[find -recursive bs]\] [catch {examine bs} m] [llength [find -recursive *]]"
# Globs, radixes, the port filters (the design has no ports), and names
# relative to a changed environment.
puts "glob: [examine -name {?8} u*]"
puts "radix: [examine -hex v8] [examine -binary small] [examine -octal {v8(7 downto 2)}] [examine -decimal r.f]"
puts "filters: [llength [find -internal *]] \[[find -in *]\] \[[find -out *]\] \[[find -inout *]\] \[[find -ports *]\]"
env g__1
puts "env: [env] [examine s] [examine /composites/g__0/s]"
environment /composites
puts "env: [env] [examine small]"
# drivers of an element of a record array (its fields, undriven), and of
# a process variable, which is refused.
puts "drivers: <[drivers {ra(1)}]> [catch {drivers /composites/worker/n} m] $m"
# A forced value outside the signal's subtype is refused as change refuses
# it; an entire record cannot be forced.
puts "force: [catch {force small 9} m] $m | [catch {force r 1} m] $m"
quit -f
