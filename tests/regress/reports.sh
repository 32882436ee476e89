#!/bin/sh
# Reads a simulator's output on standard input and prints one line per
# report: "<time> <severity> <text>", the time in ns when it is a whole
# number of ns, else in fs, the severity in lower case. Two forms are read:
# the kernel's assertion reports ("** Note: text" followed by a line
# "   Time: 5 ns  Iteration: ...") and GHDL's ("file:line:col:@5ns:(report
# note): text"; assertion reports likewise). A kernel report whose text
# spans several lines (the lines before its "Time:" line) stays one line,
# its line breaks written "\n".
#   reports.sh [--lines]
# With --lines the design's own output lines (textio's WRITELINE to OUTPUT)
# are kept too, in place, as "| <text>": every other line but the kernel's
# "# " lines and GHDL's program messages.
lines=0
if [ "${1:-}" = "--lines" ]; then lines=1; fi
exec awk -v lines="$lines" '
function fs_of(number, unit,    m) {
    m["fs"] = 1; m["ps"] = 1e3; m["ns"] = 1e6; m["us"] = 1e9; m["ms"] = 1e12
    m["sec"] = 1e15; m["min"] = 60e15; m["hr"] = 3600e15
    return number * m[unit]
}
function show(t) {
    if (t % 1e6 == 0) return sprintf("%.0f ns", t / 1e6)
    return sprintf("%.0f fs", t)
}
/^\*\* (Note|Warning|Error|Failure|Fatal): / {
    sev = tolower(substr($2, 1, length($2) - 1))
    text = $0
    sub(/^\*\* [A-Za-z]+: /, "", text)
    pending = 1
    next
}
pending && /^   Time: / {
    pending = 0
    print show(fs_of($2 + 0, $3)) " " sev " " text
    next
}
# A further line of the text of the report.
pending && !/^# / {
    text = text "\\n" $0
    next
}
{ pending = 0 }
match($0, /:@[0-9.]+[a-z]+:\((report|assertion) [a-z]+\): /) {
    head = substr($0, RSTART + 2, RLENGTH - 2)
    text = substr($0, RSTART + RLENGTH)
    split(head, part, ":")
    number = part[1]; unit = number
    sub(/[a-z]+$/, "", number); sub(/^[0-9.]+/, "", unit)
    sev = part[2]
    sub(/^\((report|assertion) /, "", sev); sub(/\)$/, "", sev)
    print show(fs_of(number + 0, unit)) " " sev " " text
    next
}
lines && !/^# / && !/^\/[^ ]*ghdl[^ ]*:/ && !/^[^ ]*ghdl[^ ]*:(info|error|warning)/ { print "| " $0 }
'
