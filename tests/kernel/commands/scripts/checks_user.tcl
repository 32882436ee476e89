# The checks with a user command, from the shell's main interpreter: the
# command is a procedure of the shell's user interpreter that prints its
# words as "call: ..." lines; the check command is reached over the link.
UserEval {proc mycheck {args} { puts "call: $args" }}
tarok_kernel check contention config -time {3 ns} -command mycheck
tarok_kernel check contention add bus_s
UserEval {run 50 ns}
UserEval {restart -f}
