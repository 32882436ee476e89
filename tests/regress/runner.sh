#!/bin/sh
# Runs one regression design and compares its transcript with the gold one.
#   runner.sh ASM DUMP SIM DESIGN_DIR WORK_DIR FLAG...
# Every "*.s" unit of the design is assembled into the library lib/work; then
# either the library is dumped and each dump reassembled to the same bytes
# (flag dump), or the simulator driver SIM runs the design ("SIM lib/work
# TOP [T]", to stop=T when given), with the kit's std_standard.s (from the
# directory TVR_KIT_UNITS) assembled into lib/std beside it. SIM empty: no
# simulator in this build, the design is skipped (exit 77). With flag
# reports the transcript keeps only the run's reports (reports.sh). With
# TVR_REGRESS_BLESS=1 the transcript becomes the design's gold.txt, except
# for a design whose gold.txt is GHDL's (flag ghdl) or Icarus Verilog's
# (flag icarus). A design with flag icarus is run by the kernel program
# itself, "tarok -c -do run.do work.TOP" with the shell's console (the
# programs named by TVR_TAROK, TVR_PALWIN and TVR_TCL), and its transcript
# is the lines of the run that begin with a time (what run.do shows);
# delays=min (typ, max) adds +mindelays (+typdelays, +maxdelays).
set -u
asm="$1"; dump="$2"; sim="$3"; design="$4"; work="$5"; shift 5
here=$(cd "$(dirname "$0")" && pwd)
mode=run; gold=0; fail=0; stop=""; top=""; reports=0; ghdl=0; icarus=0; delays=
for f in "$@"; do
    case "$f" in
    dump) mode=dump ;;
    gold) gold=1 ;;
    fail) fail=1 ;;
    stop=*) stop="${f#stop=}" ;;
    top=*) top="${f#top=}" ;;
    reports) reports=1 ;;
    ghdl) ghdl=1 ;;
    icarus) icarus=1; mode=tarok ;;
    delays=*) delays="+${f#delays=}delays" ;;
    *) echo "unknown flag '$f'"; exit 2 ;;
    esac
done
if [ "$mode" = run ] && [ -z "$sim" ]; then
    echo "no simulator in this build"
    exit 77
fi
if [ "$mode" = tarok ] && [ ! -x "${TVR_TAROK:-}" -o ! -x "${TVR_PALWIN:-}" ]; then
    echo "no kernel program or shell in this build"
    exit 77
fi
rm -rf "$work"; mkdir -p "$work" || exit 2
cd "$work" || exit 2
transcript="$work/transcript.txt"
: > "$transcript"

units=$(ls "$design"/*.s 2>/dev/null | sort)
if [ -z "$units" ]; then echo "no units in $design"; exit 2; fi
for u in $units; do
    if ! "$asm" --lib lib/work "$u" >> "$transcript" 2>&1; then
        echo "cannot assemble $u"; cat "$transcript"; exit 1
    fi
done

status=0
if [ "$mode" = dump ]; then
    echo "# _info" >> "$transcript"
    cat lib/work/_info >> "$transcript"
    for u in $units; do
        set -- $(sed -n 's/^\.unit[ \t]*//p' "$u" | head -1 | sed 's/;.*//')
        kind="$1"; primary="$2"; secondary="${3:-}"
        case "$kind" in
        A|B) file="lib/work/$primary/$secondary.psm" ;;
        P|C) file="lib/work/$primary/_vhdl.psm" ;;
        v|U|q|u) file="lib/work/$primary/verilog.psm" ;;
        *) echo "$u: unknown unit kind '$kind'"; exit 2 ;;
        esac
        echo "# $file" >> "$transcript"
        # The dump reassembles to the same bytes.
        "$dump" --unit "$kind" "$primary" $secondary "$file" > unit.dump.s 2>&1 || status=$?
        cat unit.dump.s >> "$transcript"
        "$asm" -o unit.again.psm unit.dump.s >> "$transcript" 2>&1 || status=$?
        cmp "$file" unit.again.psm >> "$transcript" 2>&1 || status=$?
    done
elif [ "$mode" = tarok ]; then
    printf '[library]\nwork = lib/work\n' > sorvan.ini
    cp "$design/run.do" run.do
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$(dirname "$TVR_PALWIN")" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
        "$TVR_TAROK" -c $delays -do run.do "work.${top:-$(basename "$design")}" < /dev/null > run.txt 2>&1 || status=$?
    grep -E '^[0-9]+ ' run.txt >> "$transcript" || true
else
    if [ -n "${TVR_KIT_UNITS:-}" ] && ! "$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" >> "$transcript" 2>&1; then
        echo "cannot assemble std_standard.s"; cat "$transcript"; exit 1
    fi
    # The simulator driver is called with the library, the top unit and the
    # stop time.
    "$sim" lib/work "${top:-$(basename "$design")}" $stop > run.txt 2>&1 || status=$?
    if [ "$reports" = 1 ]; then
        sh "$here/reports.sh" < run.txt >> "$transcript"
    else
        cat run.txt >> "$transcript"
    fi
fi

if [ "$fail" = 1 ] && [ "$status" = 0 ]; then echo "the design was to fail but did not"; exit 1; fi
if [ "$fail" = 0 ] && [ "$status" != 0 ]; then echo "failed with status $status"; cat "$transcript"; cat run.txt 2>/dev/null; exit 1; fi
if [ "$gold" = 1 ]; then
    if [ "${TVR_REGRESS_BLESS:-0}" = 1 ] && [ "$ghdl" = 1 ]; then
        echo "gold.txt of this design is GHDL's: ghdl_golden.sh writes it"
        exit 1
    elif [ "${TVR_REGRESS_BLESS:-0}" = 1 ] && [ "$icarus" = 1 ]; then
        echo "gold.txt of this design is Icarus Verilog's: icarus_golden.sh writes it"
        exit 1
    elif [ "${TVR_REGRESS_BLESS:-0}" = 1 ]; then
        cp "$transcript" "$design/gold.txt"
        echo "gold.txt written"
    elif ! diff -u "$design/gold.txt" "$transcript"; then
        echo "transcript differs from $design/gold.txt"
        exit 1
    fi
fi
echo ok
