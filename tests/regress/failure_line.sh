#!/bin/sh
# Reads a simulator's output on standard input and prints, for a run that
# a run-time error stopped (a failed range or index check), one line
# "error at line <n>" with the source line of the failing statement. Two
# forms are read: the kernel's "Fatal error at <file> line <n>" and GHDL's
# "<program>:error: <text> at <file>:<n>". The texts of the two differ, so
# only the line is compared.
exec awk '
/^Fatal error at .* line [0-9]+$/ { print "error at line " $NF; exit }
/:error: .* at [^ ]*:[0-9]+$/ { n = $NF; sub(/.*:/, "", n); print "error at line " n; exit }
'
