# Examines the composites design at 10 ns: every name of the design's gold
# file (its VHDL twin's reports under GHDL) is examined and printed as a
# report line, "10 ns note <name>=<value>", for the test to compare.
LoadDesign work.composites
tvr_run 10 ns
set gold [open $::env(COMPOSITES_GOLD)]
foreach line [split [read $gold] \n] {
    if {![regexp {^10 ns note ([^=]+)=} $line -> name]} continue
    if {[catch {tvr_examine $name} value]} {
        set value "error: $value"
    }
    puts "examined: 10 ns note $name=$value"
}
close $gold
# The design's regions and its objects through find and describe.
puts "find: [tvr_find *]"
puts "describe: [string map {\n |} [tvr_describe r]]"
