# A checkpoint at 130 ns and a warm restore: the stretch after the restore
# repeats the one after the checkpoint, violations and notifiers alike, and
# the report still counts the ten checks.
proc show {t} {
    puts "$t nw=[examine nw] np=[examine np] nsk=[examine nsk] nrc=[examine nrc] nrm=[examine nrm] nhc=[examine nhc] nsc=[examine nsc] nnc=[examine nnc]"
}
run 130 ns
show 130
checkpoint c.ckp
run 215 ns
show 345
run 500 ns
show 845
restore c.ckp
show 130
run 215 ns
show 345
run 500 ns
show 845
proc counted {} {
    write report -l long.txt
    set f [open long.txt]
    foreach l [split [read $f] "\n"] {
        if {[string match "*Timing checks*" $l]} { puts $l }
    }
    close $f
}
counted
quit -f
