#!/bin/sh
# The hazard detection of a design's run under -hazards: "tarok -c -hazards
# -do run.do work.top" over the folder's units reports every Write/Read
# hazard of r (two steps, before and after the restart) naming the writer
# and then the reader, and nothing about s, whose reader is woken by its
# writer. However long the design's paths, the report stays within its
# room: each process name cut from its front (its own name stays), the
# instance line cut to the location's room.
#   hazards_reported.sh PSMASM DESIGN_DIR WORK_DIR
set -eu
asm=$1; design=$(cd "$2" && pwd); work=$3
rm -rf "$work"; mkdir -p "$work"; cd "$work"
for u in "$design"/*.s; do "$asm" --lib lib/work "$u"; done
printf '[library]\nwork = lib/work\n' > sorvan.ini
cp "$design/run.do" run.do
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
    "$TVR_TAROK" -c -hazards -do run.do work.top < /dev/null > run.txt 2>&1 || true
status=0
n=$(grep -c '^\*\* Error: Write/Read hazard detected on r:$' run.txt || true)
[ "$n" = 4 ] || { echo "expected 4 Write/Read reports on r, got $n"; status=1; }
pairs=$(grep -A2 'hazard detected on r:' run.txt | grep -c 'writer followed by' || true)
[ "$pairs" = 4 ] || { echo "the reports do not name the writer first"; status=1; }
if grep -q 'hazard detected on s' run.txt; then echo "a reader woken by its writer was reported"; status=1; fi
if grep -qE 'hazard detected on (t1|t2)' run.txt; then echo "a variable of one thread was reported"; status=1; fi
long=$(grep -A3 'hazard detected on' run.txt | awk '(/^\t/ && length($0) > 511) || (/Instance:/ && length($0) > 1100)' | wc -l)
[ "$long" = 0 ] || { echo "a report line is longer than its room"; status=1; }
# Without the switch nothing is reported.
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
    "$TVR_TAROK" -c -do run.do work.top < /dev/null > plain.txt 2>&1 || true
if grep -q 'hazard detected' plain.txt; then echo "hazards reported without -hazards"; status=1; fi
[ "$status" = 0 ] || cat run.txt
exit $status
