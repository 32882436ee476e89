# The checks with a user command, from the shell's main interpreter: the
# command is a procedure of the shell's user interpreter that prints its
# words as "call: ..." lines; the check command is reached over the link.
UserEval {proc mycheck {args} { puts "call: $args" }}
tarok_kernel check contention config -time {3 ns} -command mycheck
tarok_kernel check contention add bus_s
UserEval {run 30 ns}
# A name holding braces and brackets reaches the user command as one word,
# and nothing in it runs.
UserEval {proc oddcheck {args} { if {[lindex $args 0] in {violation_begins done}} { puts "odd: <[lindex $args 1]> [llength $args]" } }}
tarok_kernel check float config -time {1 ns} -command oddcheck
tarok_kernel check contention off -all
tarok_kernel check contention config -command oddcheck
tarok_kernel check contention add "\\odd\{1\}\[2\]\\"
UserEval {run 50 ns}
UserEval {restart -f}
