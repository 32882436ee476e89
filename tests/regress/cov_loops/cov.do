# Statement counts of a design whose lines run a number of times known by
# construction. To 200 ns the clock process runs 41 times (at 0 and every
# 5 ns), the work process 41 times: 20 rising edges take the loop (line 18
# once, line 19 four times, lines 20 and 22 twice each per edge, line 25
# once), the other 21 activations take line 27; the watch process runs at
# 0 and at each of the 20 changes of total. Declarations and the process
# statements run once, at elaboration.
proc slurp {name} {
    set f [open $name]
    set text [read $f]
    close $f
    return $text
}
# The report's column width follows the longest file name, which holds the
# checkout's path: the blanks are shown folded.
proc show {name} {
    echo [regsub -all { +} [slurp $name] " "]
}
run 200 ns
coverage report -lines -file cov.txt
show cov.txt
echo "enabled [coverage_enabled]"
set file [lindex [coverage_data] 0 0]
echo "data [lrange [lindex [coverage_data] 0] 1 end] [lrange [lindex [coverage_data] 1] 1 end]"
echo "lines [coverage_data $file]"
# Clear, then reload the report: the same report again.
coverage clear
echo "cleared [coverage_data $file]"
coverage reload cov.txt
coverage report -lines -file again.txt
echo "reloaded the same: [expr {[slurp cov.txt] eq [slurp again.txt]}]"
# The counts go on from the reloaded ones.
run 10 ns
echo "after 10 ns more [coverage_data $file]"
# A restart sets every count to 0; the run counts again from there.
restart -f
echo "after restart [coverage_data $file]"
run 200 ns
coverage report -lines -file rerun.txt
echo "rerun the same: [expr {[slurp cov.txt] eq [slurp rerun.txt]}]"
quit -f
