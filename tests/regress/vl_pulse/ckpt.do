# A checkpoint at 112 ns, while the pulse train on b has transitions
# pending, and a warm restore: the stretch after the restore repeats the
# one after the checkpoint (with the reject and error limits of r30e70).
proc show {t} { puts "$t y=[examine y] w=[examine w]" }
proc stretch {} {
    foreach {d t} {1 113 27 140 11 151 2 153 8 161 9 170} {
        run $d ns
        show $t
    }
}
run 112 ns
show 112
checkpoint c.ckp
stretch
restore c.ckp
show 112
stretch
quit -f
