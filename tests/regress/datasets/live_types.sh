#!/bin/sh
# The types of the live dataset's objects against those of the same run's
# log, over every design of designs.list whose run is logged (flag wlf):
#   1. a first session logs the design whole to its stop time; the dump
#      program lists the log's objects and types (wlfdump --types);
#   2. a second session logs and runs the same way and, for every object
#      of that listing, makes a virtual signal aliasing the live object
#      (sim::PATH) and describes it: the type shown is the one the shell
#      parsed from the kernel's type list form when it made the object;
#   3. live_types.py maps the descriptions onto the wlfdump listing of the
#      second session's own log, written by the kernel's log writer.
#   live_types.sh PSMASM WORK_DIR
set -u
asm=$1; work=$2
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work" || exit 2
status=0
fail() { echo "FAIL: $*"; status=1; }

tarok() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" "$@" < /dev/null 2>&1
}

# name top stop std per logged row, one line a folder.
sed -n '/^[a-z]/p' "$regress/designs.list" | awk '
    { wlf = 0; top = ""; stop = ""; std = ""
      for (i = 2; i <= NF; i++) {
          if ($i == "wlf") wlf = 1
          if ($i ~ /^top=/) top = substr($i, 5)
          if ($i ~ /^stop=/) stop = substr($i, 6)
          if ($i ~ /^std=/) std = substr($i, 5)
      }
      dir = $1; sub(/\..*/, "", dir)
      if (wlf && stop != "" && !(dir in seen)) {
          seen[dir] = 1
          print dir, (top == "" ? dir : top), stop, (std == "" ? "-" : std)
      }
    }' > "$work/rows.txt"

count=0
while read -r dir top stop std; do
    design="$regress/$dir"
    w="$work/$dir"; mkdir -p "$w/tmp"
    (
        cd "$w" || exit 2
        export TMPDIR="$w/tmp"
        printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
        stdopt=""; [ "$std" != - ] && stdopt="--std=$std"
        if ls "$design"/*.vhd > /dev/null 2>&1 && ! ls "$design"/*.s > /dev/null 2>&1; then
            python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units $stdopt \
                $(ls "$design"/*.vhd | sort) > kit.txt 2>&1 || { cat kit.txt; echo "cannot translate $dir"; exit 1; }
        fi
        for u in $(ls "$design"/*.s 2>/dev/null | sort); do
            "$asm" --lib lib/work "$u" >> kit.txt 2>&1 || { cat kit.txt; echo "cannot assemble $u"; exit 1; }
        done
        "$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
            { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }
        for f in "$design"/*.dat; do [ -e "$f" ] && cp "$f" .; done
        t=$(echo "$stop" | sed 's/\([0-9]\)\([a-z]\)/\1 \2/')
        printf 'log -r /*\nrun %s\nquit -f\n' "$t" > first.do
        tarok -c -do first.do work.$top > first.txt
        [ -s tarok.wlf ] || { head -30 first.txt; echo "the first session wrote no log"; exit 1; }
        "$TVR_WLFDUMP" --types tarok.wlf > first.types || { echo "wlfdump --types"; exit 1; }
        python3 "$here/live_types.py" macro first.types "$t" > second.do || exit 1
        rm -f tarok.wlf
        tarok -c -do second.do work.$top > second.txt
        [ -s tarok.wlf ] || { head -30 second.txt; echo "the second session wrote no log"; exit 1; }
        "$TVR_WLFDUMP" --types tarok.wlf > second.types || { echo "wlfdump --types"; exit 1; }
        python3 "$here/live_types.py" check second.types second.txt || exit 1
    ) > "$work/$dir.out" 2>&1 || { cat "$work/$dir.out"; fail "$dir"; }
    count=$((count + 1))
done < "$work/rows.txt"
[ "$count" -ge 10 ] || fail "only $count logged designs found"
exit $status
