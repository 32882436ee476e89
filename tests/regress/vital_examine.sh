#!/bin/sh
# Runs a VITAL design's run.do in the kernel program's console shell and
# checks what its "examine" lines print: after "run T" each output holds the
# last value gold.txt reports for it by then (every change is reported, and
# the gold transcript is GHDL's, or reviewed by hand), the same after each
# restart.
#   vital_examine.sh PSMASM DESIGN_DIR WORK_DIR
# Needs TVR_TAROK, TVR_PALWIN, TVR_TCL and TVR_KIT_UNITS (exit 77 without).
set -u
asm=$1; design=$2; work=$3
if [ ! -x "${TVR_TAROK:-}" ] || [ ! -d "${TVR_PALWIN:-}" ]; then echo "no kernel program or shell"; exit 77; fi
rm -rf "$work"; mkdir -p "$work" && cd "$work" || exit 2
"$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" || exit 1
for u in "$design"/*.s; do "$asm" --lib lib/work "$u" || exit 1; done
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
    "$TVR_TAROK" -c -do "$design/run.do" "work.$(basename "$design")" < /dev/null > run.txt 2>&1 || {
    echo "the run failed"; cat run.txt; exit 1; }
# Expected: for each examine line of the macro, the value of each name at
# the stop time of the last "run" before it (runs restart from 0).
awk -v gold="$design/gold.txt" '
BEGIN {
    n = 0
    while ((getline line < gold) > 0) {
        split(line, f, " ")
        if (f[3] != "note" || index(f[4], "=") == 0) continue
        n++; at[n] = f[1] + 0; split(f[4], nv, "="); name[n] = nv[1]; value[n] = nv[2]
    }
}
/^run / { stop = $2 + 0 }
/^restart/ { stop = 0 }
/^examine / {
    out = ""
    for (i = 2; i <= NF; i++) {
        v = "?"
        for (k = 1; k <= n; k++) if (name[k] == $i && at[k] <= stop) v = value[k]
        out = out (i > 2 ? " " : "") v
    }
    print out
}' "$design/run.do" > expected.txt
# Got: the console lines that are neither the kernel's "# " lines nor a
# report's lines (from "** " through its "   Time: " line).
awk '/^\*\* / { r = 1; next } r && /^   Time: / { r = 0; next } !r && !/^# /' run.txt > got.txt
if ! diff -u expected.txt got.txt; then echo "examine differs from the outputs' last reported values"; exit 1; fi
echo ok
