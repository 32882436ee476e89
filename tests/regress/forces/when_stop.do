# A clause without a body stops the run at its time (n becomes 3 at
# 20 ns); a failing body stops it with the message (n = 5 at 40 ns); a
# body that types restart -f inside the run is refused and the run
# completes; labels, listing, patterns and the no-match message; a
# condition that does not parse takes no label number.
onbreak {resume}
onerror {resume}
when {n = 3}
run 60 ns
echo "stopped: n=[examine n]"
nowhen *
when -label bad {n = 5} {error oops}
run 60 ns
echo "stopped at $Now: n=[examine n]"
nowhen bad
when -label again {n = 7} {if {[catch {restart -f} m]} {echo "refused at $now: $m"}}
run 30 ns
echo "ran on: n=[examine n]"
echo [catch {when {n = } {echo x}} m] $m
echo [catch {when {n = 1 xor u = 1}} m] $m
echo [catch {when {clk and n = 1}} m] $m
echo [catch {when {$now = @5 ns}} m] $m
echo [catch {when {$now != 5 ns}} m] $m
when {n = 100}
when -label ab {n = 101} {echo ab}
when -label ac {n = 102}
echo [when]
echo [catch {nowhen zz} m] $m
nowhen a*
echo [when]
# A restart replays the clauses as they were set, blanks, brackets,
# braces and backslashes in labels, conditions and bodies included.
when -label {odd label} {n = 9} {echo "body [string length {a b}] \\ {braces}"}
set before [when]
restart -f
echo [string equal $before [when]] [when]
run 100 ns
quit -f
