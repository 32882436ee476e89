# The vcd command's refusals, its blocks, the restart that closes the
# file and the files it leaves, printed without their $date lines.
proc try {label script} {
    if {[catch {uplevel 1 $script} r]} {
        echo "$label: error <$r>"
    } else {
        echo "$label: ok <$r>"
    }
}
proc show {name} {
    set f [open $name r]
    set skip 0
    foreach line [split [read -nonewline $f] "\n"] {
        if {$line eq {$date}} { set skip 1; continue }
        if {$skip} { if {$line eq {$end}} { set skip 0 }; continue }
        echo "$name| $line"
    }
    close $f
}
try none {vcd}
try fl {vcd fl}
try c {vcd c}
try addopt {vcd add -x /vcd_rules/s}
try limitargs {vcd limit}
try limitbad {vcd limit 1 2}
try commentargs {vcd comment}
try comment0 {vcd comment hello}
try on0 {vcd on}
try chec0 {vcd chec}
try onargs {vcd on x}
try twonames {vcd file a.vcd b.vcd}
try map {vcd file -map xx01 m.vcd}
try file {vcd file rules.vcd}
try again {vcd file other.vcd}
try add {vcd add /vcd_rules/s /vcd_rules/b /vcd_rules/v /vcd_rules/many}
try remark {vcd comment {a remark}}
run 1 ns
try late {vcd add /vcd_rules/s}
run 1 ns
try off {vcd off}
run 1 ns
try on {vcd on}
try chec {vcd chec}
run 1 ns
try flush {vcd flush}
show rules.vcd
restart -f
try nomap {vcd file -nomap again.vcd}
try add2 {vcd add /vcd_rules/s /vcd_rules/v}
run 3 ns
restart -f
show again.vcd
vcd file early.vcd
vcd add /vcd_rules/b
restart -f
show early.vcd
vcd file limit.vcd
vcd add /vcd_rules/s
vcd limit 0
run 2 ns
show limit.vcd
try full {vcd file /dev/full}
try addfull {vcd add /vcd_rules/many}
run 1 ns
try flushfull {vcd flush}
run 1 ns
echo "the run goes on: $now"
quit -f
