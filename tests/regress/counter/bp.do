# Breakpoints on the counter: line 17 stops at 5 ns with count 0, then
# each continuation at the next rising edge; a condition, an instance, ids,
# the listing and its queries, deletion by id and by base name, disabling,
# a command run after the stop, and a restart that replays a breakpoint as
# it was set.
onbreak {resume}
bp counter.vhd 17
run 100 ns
echo "count=[examine count]"
run
echo "count=[examine count]"
run 100 ns
echo "at $Now count=[examine count]"
run 100 ns
echo "at $Now count=[examine count]"
echo [bp]
set file [lindex [lindex [bp] 0] 3]
echo [bp -query counter.vhd] / [bp -query $file] / [bp -query counter.vhd 17] / [bp -query counter.vhd 10 20]
bd 1
bp -id 7 counter.vhd 10
bp counter.vhd 24
echo [bp]
bd counter.vhd 24
bd /somewhere/counter.vhd 10
echo [catch {bd counter.vhd x} m] $m
echo [catch {bd 99} m] $m [catch {bd 0} m] $m
bp -cond {count = 3} counter.vhd 17
run 100 ns
echo "cond count=[examine count]"
echo [disablebp 9] [bp]
run 20 ns
echo "disabled: no stop, count=[examine count]"
enablebp 9
bd -all
bp -inst /counter -cond {count = 9} counter.vhd 17 {echo "command: count=[examine count]"}
set before [bp]
restart -f
echo [string equal $before [bp]]
run 200 ns
echo "after restart count=[examine count]"
restart -f -nobreakpoint
echo "dropped: <[bp]>"
echo [catch {bp nosuch.vhd 3} m] $m
echo [catch {bp counter.vhd 2} m] $m
echo [catch {bp -nocomplain counter.vhd 2} m] $m
echo [catch {bp -inst /nowhere counter.vhd 17} m] $m
echo [catch {bp -inst /counter/incr counter.vhd 17} m] $m
echo [catch {bp -cmd x counter.vhd 17 y} m] $m
echo [catch {bp counter.vhd} m] $m
quit -f
