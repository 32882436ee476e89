# The simulation report of the counter: the long form to a file, the short
# form to the transcript and to a file, and the refusals. The date and the
# run's directory are replaced, being the run's own.
proc slurp {name} {
    set f [open $name]
    set text [read $f]
    close $f
    return $text
}
proc show {name} {
    set text [slurp $name]
    regsub {Generated on [^\n]*} $text {Generated on DATE} text
    echo [string map [list [pwd] DIR] $text]
}
# Every architecture the library's _info lists is reported in use once.
proc check_info {short} {
    foreach line [split [slurp lib/work/_info] \n] {
        switch -glob -- $line {
            E* { set primary [string range $line 1 end] }
            A* {
                set unit "$primary\([string range $line 1 end]\)"
                set pattern "1 occurrences of Entity '[string map {( \\( ) \\)} $unit]' from library lib/work"
                echo "_info's $unit reported once: [regexp $pattern $short]"
            }
        }
    }
}
run 100 ns
echo "result: [write report -l report.txt]"
show report.txt
echo "result: {[write report -s]}"
write report -s short.txt
check_info [slurp short.txt]
foreach command {
    {write}
    {write rep}
    {write report -l -s}
    {write report -x}
    {write report a.txt b.txt}
    {write report no/such/dir/r.txt}
} {
    set code [catch $command message]
    echo "$command: $code {$message}"
}
quit -f
