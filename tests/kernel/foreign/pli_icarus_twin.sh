#!/bin/sh
# A PLI design's task lines against Icarus Verilog's: the design's C
# source that uses only routines Icarus's library has is built, unchanged,
# with a start-up routine handing its veriusertfs table to that library
# (and no-op tasks for the design's kernel-only ones), and run by vvp on
# the design's top.v twin. Icarus's lines are the stored icarus_gold.txt
# (made afresh and compared when Icarus is installed); the kernel's lines,
# from the design's gold.txt (its first run), equal them line by line but
# for the rows of the reviewed table twin_differences.txt (a row: the
# Icarus line, a tab, the kernel's line, a tab, the reason).
#   pli_icarus_twin.sh DESIGN_DIR SOURCE PATTERN WORK_DIR [ABSENT_TASK...]
# PATTERN (grep -E) picks the compared lines; the design's twin_plusargs,
# when there is one, holds vvp's plus-options (one a line). Lines only the
# kernel gives, where Icarus's library has no such call, are the rows of
# the reviewed hand table twin_kernel_only.txt (the kernel's line, a tab,
# the reason): each must be among the kernel's lines, and is left out of
# the comparison.
set -eu
design=$(cd "$1" && pwd)
source=$2
pattern=$3
work=$4
shift 4
rm -rf "$work"
mkdir -p "$work"
cd "$work"

if command -v iverilog-vpi > /dev/null && command -v vvp > /dev/null && command -v iverilog > /dev/null; then
    {
        echo '#include "veriuser.h"'
        echo '#include "vpi_user.h"'
        echo 'extern s_tfcell veriusertfs[];'
        echo 'static int absent(int data, int reason) { (void)data; (void)reason; return 0; }'
        echo 'static s_tfcell absent_tasks[] = {'
        for task in "$@"; do
            echo "    {usertask, 0, 0, 0, absent, 0, \"$task\", 0, 0, 0, 0, 0},"
        done
        echo '    {0}};'
        echo 'static void twin_register(void)'
        echo '{'
        echo '    veriusertfs_register_table(veriusertfs);'
        echo '    veriusertfs_register_table(absent_tasks);'
        echo '}'
        echo 'void (*vlog_startup_routines[])(void) = {twin_register, 0};'
    } > twin_start.c
    iverilog-vpi --name=twin "$design/$source" twin_start.c -lveriuser > build.txt 2>&1 || { cat build.txt; exit 1; }
    iverilog -o twin.vvp "$design/top.v" >> build.txt 2>&1 || { cat build.txt; exit 1; }
    plus=""
    [ ! -e "$design/twin_plusargs" ] || plus=$(cat "$design/twin_plusargs")
    # shellcheck disable=SC2086
    vvp -M . -m twin twin.vvp $plus > vvp.txt 2>&1 || { cat vvp.txt; exit 1; }
    grep -E "$pattern" vvp.txt > icarus.txt || true
    diff -u "$design/icarus_gold.txt" icarus.txt || { echo "Icarus's lines differ from icarus_gold.txt"; exit 1; }
else
    echo "no Icarus Verilog: the stored lines are compared"
fi

# The kernel's lines of its first run (the gold repeats them after a restart).
n=$(wc -l < "$design/icarus_gold.txt")
: > kernel_only.txt
[ ! -e "$design/twin_kernel_only.txt" ] || cut -f1 "$design/twin_kernel_only.txt" > kernel_only.txt
k=$(wc -l < kernel_only.txt)
grep -E "$pattern" "$design/gold.txt" | head -n "$((n + k))" > first.txt
# Each hand-table row takes one kernel line out, in order.
: > tarok.txt
cp kernel_only.txt unmatched.txt
while IFS= read -r line; do
    if [ -s unmatched.txt ] && [ "$line" = "$(head -n 1 unmatched.txt)" ]; then
        tail -n +2 unmatched.txt > rest.txt && mv rest.txt unmatched.txt
    else
        printf '%s\n' "$line" >> tarok.txt
    fi
done < first.txt
[ ! -s unmatched.txt ] || { echo "hand-table lines the kernel does not give (in order):"; cat unmatched.txt; exit 1; }
[ "$(wc -l < tarok.txt)" = "$n" ] || { echo "the kernel gives $(wc -l < tarok.txt) lines, Icarus $n"; exit 1; }
cut -f1,2 "$design/twin_differences.txt" > reviewed.txt
paste -d '\t' "$design/icarus_gold.txt" tarok.txt > pairs.txt
tab=$(printf '\t')
while IFS="$tab" read -r theirs ours; do
    [ "$theirs" = "$ours" ] && continue
    grep -q -x -F "$theirs$tab$ours" reviewed.txt || {
        printf 'not reviewed: Icarus "%s", kernel "%s"\n' "$theirs" "$ours"; echo > failed; }
done < pairs.txt
# Every reviewed row still differs as written.
while IFS="$tab" read -r theirs ours; do
    grep -q -x -F "$theirs$tab$ours" pairs.txt || {
        printf 'reviewed row no longer seen: "%s" / "%s"\n' "$theirs" "$ours"; echo > failed; }
done < reviewed.txt
[ ! -e failed ] || exit 1
echo "$n lines compared, $(wc -l < reviewed.txt) reviewed differences, $k kernel-only lines"
