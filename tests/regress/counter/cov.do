# Statement counts of the counter to 200 ns: the clock process runs at 0
# and every 5 ns (41 times), incr at 0 and at each of the 40 clock changes,
# taking line 17 on the 20 rising edges; the reporter waits once at the
# start and once after each of the 20 reports.
proc show {name} {
    set f [open $name]
    set text [read $f]
    close $f
    # The column width follows the file name's length: blanks folded.
    echo [regsub -all { +} $text " "]
}
run 200 ns
coverage report -lines -file cov.txt
show cov.txt
quit -f
