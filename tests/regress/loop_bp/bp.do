# Breakpoints on two statements of a for loop's body, the second one
# skipped by next on even passes: every pass stops at the first, the odd
# passes at the second too, with the values of that pass.
onbreak {resume}
bp loop_bp.vhd 13
bp loop_bp.vhd 15
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
run 100 ns
echo "at $Now [lrange [tb] 0 1] acc=[examine acc] odd=[examine odd]"
quit -f
