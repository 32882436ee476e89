#!/bin/sh
# A PLI object reached the two ways the design's args file does not use:
# named by the PLIOBJS environment variable, and by the Veriuser key of the
# kernel's section in sorvan.ini. The object is built -O2 -msse2 (its
# doubles in aligned frame slots), so a call into it on a misaligned stack
# would fault or print "aligned 0". Each run prints the lines of the
# design's gold.txt (its run with -pli) and ends with status 0.
#   pli_load_ways.sh PSMASM DESIGN_DIR SOURCE WORK_DIR
# Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_FLI_INCLUDE, TVR_KIT_UNITS.
set -eu
asm=$1
design=$2
source=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" > build.txt 2>&1
for unit in "$design"/*.s; do
    "$asm" --lib lib/work "$unit" >> build.txt 2>&1 || { cat build.txt; exit 1; }
done
object=$(basename "$source" .c).so
gcc -m32 -std=gnu17 -Wall -Werror -O2 -msse2 -fPIC -shared -I"$TVR_FLI_INCLUDE" -o "$object" \
    "$design/$source" >> build.txt 2>&1 || { cat build.txt; exit 1; }
grep -E '^[0-9]+ ' "$design/gold.txt" > expected.txt

run() {   # $1: the way, $2: the Veriuser line, then the environment
    way=$1
    printf '[library]\nstd = lib/std\nwork = lib/work\n[tarok]\n%s\n' "$2" > sorvan.ini
    shift 2
    status=0
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT -u PLIOBJS TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$work" "$@" "$TVR_TAROK" -c -do "$design/run.do" work.top < /dev/null > "$way.txt" 2>&1 \
        || status=$?
    [ "$status" = 0 ] || { echo "$way: tarok ended with status $status"; cat "$way.txt"; exit 1; }
    grep -q "^# Loading ./$object\$" "$way.txt" || { echo "$way: $object not loaded"; cat "$way.txt"; exit 1; }
    grep -E '^[0-9]+ ' "$way.txt" > "$way.lines" || true
    diff -u expected.txt "$way.lines" || { echo "$way: the task lines differ from gold.txt"; exit 1; }
}
run pliobjs "" "PLIOBJS=./$object"
run veriuser "Veriuser = ./$object"
echo "loaded through PLIOBJS and Veriuser"
