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
# (flag icarus).
# With flag vhdl the design is its .vhd files (in name order): the test
# kit's VHDL front end (tests/kit/vhdl/vhdl_kit.py) translates them into
# lib/work, and the kernel program runs the top from a macro
# ("tarok -c -do run.do work.TOP", run to stop=T, then quit -f) with the
# shell in the folder TVR_PALWIN and its scripts TVR_TCL; TVR_TAROK empty:
# skipped (77). With do=FILE the design (its units) runs as a session of
# the kernel program in the same way, FILE a macro of the design's folder,
# the top unit named on the command line. With args=FILE the kernel
# program gets the options of the design's FILE (one a line, such as
# +notimingchecks or "-gtpd_D_Q=10 ns") before -do. With variant=V (a
# line "DESIGN.V" of designs.list) the gold transcript is gold.V.txt, or
# gold.txt when the folder has none. With std=NN the front end analyses
# the sources under that VHDL standard. With flag restart the macro
# restarts the design (once for each "restart" line) and runs it again the
# same way: the transcript must be the gold transcript once per run (and
# blessing keeps the first run's part, refusing runs that differ).
# The folder's "*.s" units (modules of another language) are assembled
# beside them. The units written go to units/ of the working folder. The transcript of
# such a design ends with failure_line.sh's line when a run-time error
# stopped it. With flag lines the transcript keeps the design's textio
# output lines beside the reports (reports.sh --lines).
# With flag tarok the design's units run as a user runs them: its C sources
# are built into shared objects beside the library (gcc -m32 -fPIC -shared
# against the foreign interface's header, TVR_FLI_INCLUDE), and the kernel
# program runs "tarok -c -do run.do work.TOP" with the folder's run.do; the
# transcript is what it writes; with flag timed only its lines that begin
# with a time (what the objects print, as another simulator's run of the
# same objects prints them), each run of lines with the same time and
# second word in sorted order.
# A design with flag icarus is run by the kernel program itself, "tarok -c
# -do run.do work.TOP" with the design's own run.do and the same shell, and
# its transcript is the lines of the run that begin with a time (what
# run.do shows); delays=min (typ, max) adds +mindelays (+typdelays,
# +maxdelays). With flag wlf too, its macro is "log -r /*", "run T" (the
# stop time) and "quit -f", and its log is compared with wlf.gold, made
# from Icarus Verilog's VCD of the twin (icarus_wlf_golden.sh).
# With flag batch a VHDL design runs in the kernel's batch mode (no -c,
# standard input not a terminal): the code generator's batch settings.
# With flag session a VHDL design (flag vhdl) runs as a console session
# that runs to the stop time, restarts with "restart -f" and runs to it
# again: its transcript is the gold one twice. With ipc=KIND the kernel
# program and its shell talk over that link (TVR_IPC_TYPE: sockets, or the
# shared memory by default).
# With flag wlf (and vhdl) the macro logs before the run (log.V.do, log.do
# or "log -r /*"); the log (tarok.wlf, or the -wav name of args=) is read
# by the checker's dump TVR_WLFCHECKDUMP, put in the form of wlf_vcd.py
# and compared with wlf.gold; the log library's dump TVR_WLFDUMP must read
# the same records, tessaly's text of it must hold the same values
# (TVR_TESSALY), and a folder's questions (expressions of the log library)
# must get the answers of expr.gold (TVR_WLFEXPR) and its searches those
# of search_vcd.py (TVR_WLFSEARCH). wlf=segments
# and wlf=dropped compare with GHDL's VCD
# made at the test (ghdl_wlf_golden.sh --out) from the log's first time on,
# and ask that the log crossed segments or dropped its first ones.
set -u
asm="$1"; dump="$2"; sim="$3"; design="$4"; work="$5"; shift 5
here=$(cd "$(dirname "$0")" && pwd)
console=-c; mode=run; args=""; std=""; variant=""; wlf=0; vhdl=0; lines=""; gold=0; fail=0; stop=""; top=""; reports=0; ghdl=0; tarok=0; macro=""; icarus=0; delays=""; restart=0; session=0; ipc=""; vcd=0; timed=0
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
    vhdl) vhdl=1 ;;
    wlf) wlf=1 ;;
    vcd) vcd=1 ;;
    wlf=*) wlf="${f#wlf=}" ;;
    tarok) tarok=1 ;;
    timed) timed=1 ;;
    lines) lines=--lines ;;
    do=*) macro="${f#do=}" ;;
    args=*) args="${f#args=}" ;;
    variant=*) variant="${f#variant=}" ;;
    session) session=1 ;;
    ipc=*) ipc="${f#ipc=}" ;;
    restart) restart=1 ;;
    batch) console="" ;;
    twin=*) ;;   # GHDL's twin of the other language's units (ghdl_golden.sh)
    std=*) std="--std=${f#std=}" ;;
    model=*) ;;
    specify) ;;   # the twin's module paths count (icarus_golden.sh)
    *) echo "unknown flag '$f'"; exit 2 ;;
    esac
done
gold_file="$design/gold${variant:+.$variant}.txt"
[ -n "$variant" ] && [ ! -e "$gold_file" ] && [ "${TVR_REGRESS_BLESS:-0}" != 1 ] && gold_file="$design/gold.txt"
if [ -n "$ipc" ]; then TVR_IPC_TYPE="$ipc"; export TVR_IPC_TYPE; fi
if [ "$session" = 1 ] && { [ "$vhdl" = 0 ] || [ -z "$stop" ]; }; then
    echo "flag session needs flags vhdl and stop=T"; exit 2
fi
# The kernel program's options from the args file, one a line.
set --
if [ -n "$args" ]; then
    while IFS= read -r a || [ -n "$a" ]; do
        [ -n "$a" ] && set -- "$@" "$a"
    done < "$design/$args"
fi
# Report lines with those of each time step in sorted order.
by_step() {
    awk '{ t = $1 " " $2; if (t != last) { n++; last = t } printf "%08d %s\n", n, $0 }' | sort | cut -c10-
}
if [ "$tarok" = 1 ] && [ -z "${TVR_TAROK:-}" ]; then
    echo "no kernel program in this build"
    exit 77
fi
if [ "$mode" = run ] && [ -z "$sim" ] && [ -z "$macro" ] && [ "$vhdl" = 0 ] && [ "$tarok" = 0 ]; then
    echo "no simulator in this build"
    exit 77
fi
if [ "$mode" = tarok ] && [ ! -x "${TVR_TAROK:-}" -o ! -d "${TVR_PALWIN:-}" ]; then
    echo "no kernel program or shell in this build"
    exit 77
fi
if [ -n "$macro" ] && { [ -z "${TVR_TAROK:-}" ] || [ -z "${TVR_PALWIN:-}" ]; }; then
    echo "no kernel program or shell in this build"
    exit 77
fi
rm -rf "$work"; mkdir -p "$work" || exit 2
cd "$work" || exit 2
transcript="$work/transcript.txt"
: > "$transcript"

if [ "$vhdl" = 1 ]; then
    if [ -z "${TVR_TAROK:-}" ]; then echo "no kernel program in this build"; exit 77; fi
    if ! command -v ghdl >/dev/null 2>&1; then echo "ghdl is not installed (it parses the VHDL)"; exit 77; fi
    sources=$(ls "$design"/*.vhd | sort)
    if ! python3 "$here/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units $std $sources \
            >> "$transcript" 2>&1; then
        echo "cannot translate $design"; cat "$transcript"; exit 1
    fi
    # Units of another language (Verilog modules the VHDL instantiates).
    units=$(ls "$design"/*.s 2>/dev/null | sort)
    # The design's data files (read with textio) and SDF files beside the run.
    for f in "$design"/*.dat "$design"/*.sdf; do [ -e "$f" ] && cp "$f" .; done
else
    units=$(ls "$design"/*.s 2>/dev/null | sort)
    if [ -z "$units" ]; then echo "no units in $design"; exit 2; fi
    for f in "$design"/*.dat "$design"/*.sdf; do [ -e "$f" ] && cp "$f" .; done
fi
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
    if [ "$wlf" != 0 ]; then
        # The run logs everything to the stop time.
        printf 'log -r /*\nrun %s\nquit -f\n' "${stop:-100 ns}" > run.do
    else
        cp "$design/run.do" run.do
    fi
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
        "$TVR_TAROK" -c $delays "$@" -do run.do "work.${top:-$(basename "$design")}" < /dev/null > run.txt 2>&1 || status=$?
    grep -E '^[0-9]+ ' run.txt >> "$transcript" || true
else
    if [ -n "${TVR_KIT_UNITS:-}" ] && ! "$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" >> "$transcript" 2>&1; then
        echo "cannot assemble std_standard.s"; cat "$transcript"; exit 1
    fi
    if [ "$tarok" = 1 ]; then
        for c in "$design"/*.c; do
            [ -e "$c" ] || continue
            if ! gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared -I"$TVR_FLI_INCLUDE" \
                    -o "$(basename "$c" .c).so" "$c" >> "$transcript" 2>&1; then
                echo "cannot build $c"; cat "$transcript"; exit 1
            fi
        done
        if [ "$vhdl" = 1 ]; then
            # A VHDL design: its ieee library and GHDL's resolution.
            printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
        else
            printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
        fi
        env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
            TAVREL="$work" "$TVR_TAROK" -c "$@" -do "$design/${macro:-run.do}" "work.${top:-$(basename "$design")}" \
            < /dev/null > run.txt 2>&1 || status=$?
    elif [ "$vhdl" = 1 ]; then
        # GHDL's resolution: femtoseconds.
        printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
        # A session macro of the folder, a run, restart and run again, or
        # the run to the stop time.
        if [ -n "$macro" ]; then
            cp "$design/$macro" run.do
        elif [ "$session" = 1 ]; then
            printf 'run %s\nrestart -f\nrun %s\nquit -f\n' "$stop" "$stop" > run.do
        elif [ "$vcd" = 1 ]; then
            printf 'vcd file d.vcd\nvcd add -r /*\nrun %s\nquit -f\n' "${stop:-100 ns}" > run.do
        else
            { if [ "$wlf" != 0 ]; then
                  if [ -n "$variant" ] && [ -e "$design/log.$variant.do" ]; then cat "$design/log.$variant.do"
                  elif [ -e "$design/log.do" ]; then cat "$design/log.do"
                  else echo "log -r /*"; fi
              fi
              if [ -n "$stop" ]; then echo "run $stop"; else echo "run -all"; fi; echo "quit -f"; } > run.do
        fi
        env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
            TAVREL="$work" "$TVR_TAROK" $console "$@" -do run.do "work.${top:-$(basename "$design")}" \
            < /dev/null > run.txt 2>&1 || status=$?
    elif [ -n "$macro" ]; then
        # A session: the kernel program with its console shell runs the
        # design's macro over its units.
        printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
        cp "$design/$macro" "$macro"
        env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
            TAVREL="$work" "$TVR_TAROK" -c "$@" -do "$macro" "work.${top:-$(basename "$design")}" \
            < /dev/null > run.txt 2>&1 || status=$?
    else
        # The simulator driver is called with the library, the top unit and
        # the stop time.
        "$sim" lib/work "${top:-$(basename "$design")}" $stop > run.txt 2>&1 || status=$?
    fi
    if [ "$reports" = 1 ] && [ "$vhdl" = 1 ]; then
        # Against GHDL's run: a run-time error is its source line, without
        # the kernel's fatal report, whose text GHDL does not share.
        sh "$here/reports.sh" $lines < run.txt | grep -v '^[0-9]* [nf]s fatal ' >> "$transcript"
        sh "$here/failure_line.sh" < run.txt >> "$transcript"
    elif [ "$reports" = 1 ]; then
        sh "$here/reports.sh" < run.txt >> "$transcript"
    elif [ "$vhdl" = 1 ]; then
        # The sources were named by their full paths: the transcript names
        # them by the design's folder alone; a restored checkpoint's date is
        # left out.
        sed -e "s|$design/||g" -e 's|^# Checkpoint created .*|# Checkpoint created (date)|' run.txt >> "$transcript"
    elif [ "$tarok" = 1 ] && [ "$timed" = 1 ]; then
        # Only the lines that begin with a time: what the task objects
        # print, compared with another simulator's run of the same objects,
        # the lines of one step and kind in sorted order.
        { grep -E '^[0-9]+ ' run.txt || true; } | by_step >> "$transcript"
    elif [ "$tarok" = 1 ]; then
        # The macro was named by its full path: the transcript names it by
        # the design's folder alone; a restored checkpoint's date is left out.
        sed -e "s|$design/||g" -e 's|^# Checkpoint created .*|# Checkpoint created (date)|' run.txt >> "$transcript"
    else
        sed -e 's|^# Checkpoint created .*|# Checkpoint created (date)|' run.txt >> "$transcript"
    fi
fi

# The VCD the run wrote (flag vcd): its std_logic and bit values in the
# form of vcd_form.py equal to vcd.gold, made from GHDL's VCD of the twin
# (ghdl_vcd_golden.sh); GTKWave's converter, when installed, reads it
# without a warning.
if [ "$vcd" = 1 ] && [ "$status" = 0 ]; then
    if ! python3 "$here/vcd_form.py" tarok d.vcd > vcd.txt; then echo "the VCD breaks the text rules"; exit 1; fi
    if ! diff -u "$design/vcd.gold" vcd.txt; then echo "the VCD's values differ from vcd.gold"; exit 1; fi
    if command -v vcd2fst >/dev/null 2>&1; then
        vcd2fst d.vcd d.fst > vcd2fst.txt 2>&1 || { cat vcd2fst.txt; echo "vcd2fst refuses d.vcd"; exit 1; }
        if grep -qi 'warn\|error' vcd2fst.txt; then cat vcd2fst.txt; echo "vcd2fst warns on d.vcd"; exit 1; fi
    fi
fi

# The waveform log the run wrote (tarok.wlf unless the options name another
# with -wav): read whole by the independent checker, its changes in the
# form of wlf_vcd.py equal to wlf.gold, which GHDL's VCD of the twin made
# (ghdl_wlf_golden.sh); the log library's reading equals the checker's.
if [ "$wlf" != 0 ] && [ "$status" = 0 ]; then
    if [ -z "${TVR_WLFCHECKDUMP:-}" ]; then echo "no log reader in this build"; exit 77; fi
    log=tarok.wlf
    prev=""
    for a in "$@"; do
        if [ "$prev" = -wav ] || [ "$prev" = -wave ]; then log="$a"; fi
        prev="$a"
    done
    if ! "$TVR_WLFCHECKDUMP" "$log" > wlf.dump; then echo "the checker refuses $log"; exit 1; fi
    python3 "$here/wlf_vcd.py" wlf wlf.dump > wlf.txt || exit 1
    if [ "${TVR_REGRESS_BLESS:-0}" = 1 ]; then
        echo "wlf.gold of this design is GHDL's or Icarus Verilog's: ghdl_wlf_golden.sh or icarus_wlf_golden.sh writes it"; exit 1
    fi
    if [ "$wlf" = 1 ]; then
        if ! diff -u "$design/wlf.gold" wlf.txt; then echo "the log's values differ from wlf.gold"; exit 1; fi
    else
        # A long run: its gold is made now from GHDL's VCD; the log crossed
        # segments (segments) or dropped its oldest ones under a limit
        # (dropped), and holds the gold's values from its first time on.
        set -- $(sed -n 's/^# .* segments \([0-9]*\) first \([0-9]*\) crossed \([0-9]*\)$/\1 \2 \3/p' wlf.dump)
        if [ "$wlf" = segments ] && [ "${3:-0}" -lt 1 ]; then echo "the log crossed no segment"; exit 1; fi
        if [ "$wlf" = dropped ] && [ "${2:-1}" -le 1 ]; then echo "the log dropped no segment"; exit 1; fi
        sh "$here/ghdl_wlf_golden.sh" --out "$work/ghdl.gold" "$design" ${top:+top=$top} ${stop:+stop=$stop} \
            ${std:+std=${std#--std=}} > ghdl.txt 2>&1
        rc=$?
        if [ "$rc" = 77 ]; then echo "ghdl is not installed"; exit 77; fi
        if [ "$rc" != 0 ]; then cat ghdl.txt; exit 1; fi
        if ! python3 "$here/wlf_vcd.py" within "$work/ghdl.gold" wlf.txt; then
            echo "the log's values differ from GHDL's"; exit 1
        fi
    fi
    if [ -n "${TVR_WLFDUMP:-}" ]; then
        "$TVR_WLFCHECKDUMP" --archives "$log" > checker.archives || exit 1
        if ! "$TVR_WLFDUMP" "$log" > reader.txt; then echo "the log library cannot read $log"; exit 1; fi
        sed -n '/^archive /,$p' reader.txt > reader.archives
        if ! diff -u checker.archives reader.archives; then
            echo "the log library reads other values than the checker"; exit 1
        fi
        # Its listing through the exports against GHDL's view of the twin
        # (wlf.gold's objects and widths, the folder's mirrors table, the
        # labelled processes of the twin's top architecture).
        if [ "$wlf" = 1 ] && [ -e "$design/wlf.gold" ] && [ "$icarus" = 0 ]; then
            "$TVR_WLFDUMP" --symbols "$log" > symbols.txt || { echo "the log library cannot list $log"; exit 1; }
            mirrors=""; [ -e "$design/mirrors" ] && mirrors="$design/mirrors"
            if ! python3 "$here/../tkgui/wlf/dump_names.py" "$design/wlf.gold" symbols.txt $mirrors \
                    --vhdl "${top:-$(basename "$design")}" "$design"/*.vhd > names.txt; then
                cat names.txt; echo "the log library's listing differs from GHDL's view of the design"; exit 1
            fi
        fi
        # Its types against GHDL's run time information of the twin
        # (enumeration literals, record fields, index and scalar ranges).
        if [ "$icarus" = 0 ]; then
            rc=0
            sh "$here/../tkgui/wlf/ghdl_types.sh" "$TVR_WLFDUMP" "$log" "$design" "top=${top:-$(basename "$design")}" \
                ${std:+std=${std#--std=}} > types.check 2>&1 || rc=$?
            if [ "$rc" != 0 ] && [ "$rc" != 77 ]; then
                cat types.check; echo "the log's types differ from GHDL's"; exit 1
            fi
        fi
    fi
    # A design's questions for the log library's expressions, answered
    # through libnarv's exports at every time step: the answers GHDL's VCD
    # gives (expr.gold, made by ghdl_wlf_golden.sh); the long runs of the
    # segment rows are not asked.
    if [ -n "${TVR_WLFEXPR:-}" ] && [ -e "$design/questions" ] && [ "$wlf" = 1 ]; then
        if ! "$TVR_WLFEXPR" "$log" "$design/questions" > answers.txt; then
            echo "the log library cannot answer the questions of $design"; exit 1
        fi
        if ! diff -u "$design/expr.gold" answers.txt; then echo "the expressions' values differ from GHDL's"; exit 1; fi
    fi
    # Searches over the log through libnarv's exports (TVR_WLFSEARCH), for a
    # folder whose "searches" file has a line for this row's wlf flag
    # ("FLAG EVERY VALUES early|late LIMIT", and the folder's "conditions"
    # searched for): the answers search_vcd.py derives from
    # GHDL's VCD of the twin (wlf.gold, or the gold made above); delta
    # positions from the library's dump of the log (reader.txt).
    if [ -n "${TVR_WLFSEARCH:-}" ] && [ -e "$design/searches" ]; then
        sargs=$(sed -n "s/^$wlf //p" "$design/searches")
        [ -n "$sargs" ] && [ -e "$design/conditions" ] && sargs="$sargs $design/conditions"
        if [ -n "$sargs" ]; then
            sgold="$design/wlf.gold"; [ "$wlf" = 1 ] || sgold="$work/ghdl.gold"
            if ! "$TVR_WLFSEARCH" "$log" $sargs > searches.txt; then
                echo "the log library cannot search $log"; exit 1
            fi
            sdump=""; [ -e reader.txt ] && sdump="--dump reader.txt"
            python3 "$here/search_vcd.py" $sdump "$sgold" searches.txt $sargs > searches.gold || exit 1
            if ! sort searches.txt | diff -u searches.gold -; then
                echo "the searches' answers differ from GHDL's VCD"; exit 1
            fi
        fi
    fi
    # The log-to-text converter walks the log through libnarv's exports and
    # writes every value: its text holds the values of wlf.gold (GHDL's or
    # Icarus Verilog's VCD), or for a log of dropped or crossed segments
    # those of the log's form, which GHDL's VCD checked above.
    if [ -n "${TVR_TESSALY:-}" ]; then
        trc=0; "$TVR_TESSALY" "$log" > tessaly.txt 2> tessaly.err || trc=$?
        tgold="$design/wlf.gold"; [ "$wlf" = 1 ] || tgold=wlf.txt
        if [ "$(head -n 1 tessaly.txt)" != "# loading logfile_data in file $log" ] || [ "$trc" != 0 ] ||
           ! python3 "$here/wlf_vcd.py" tessaly "$tgold" tessaly.txt; then
            echo "tessaly's text of $log differs from the VCD's values (status $trc)"; cat tessaly.err; exit 1
        fi
    fi
fi

if [ "$fail" = 1 ] && [ "$status" = 0 ]; then echo "the design was to fail but did not"; exit 1; fi
if [ "$fail" = 0 ] && [ "$status" != 0 ]; then echo "failed with status $status"; cat "$transcript"; cat run.txt 2>/dev/null; exit 1; fi
# A restarted run: the gold transcript once per run; a session's twice.
expected="$gold_file"
if [ "$gold" = 1 ] && [ "$session" = 1 ]; then
    cat "$gold_file" "$gold_file" > "$work/gold.session.txt"
    expected="$work/gold.session.txt"
fi
if [ "$restart" = 1 ] && [ "$gold" = 1 ]; then
    runs=$(( $(grep -c '^restart' "$design/$macro") + 1 ))
    n=$(wc -l < "$transcript")
    if [ "${TVR_REGRESS_BLESS:-0}" = 1 ]; then
        head -n $((n / runs)) "$transcript" > first.txt
        : > again.txt
        k=0
        while [ $k -lt $runs ]; do cat first.txt >> again.txt; k=$((k + 1)); done
        if [ $((n % runs)) != 0 ] || ! cmp -s again.txt "$transcript"; then
            echo "a run after a restart differs from the first"; diff -u again.txt "$transcript"; exit 1
        fi
        cp first.txt "$transcript"
    else
        : > gold.runs.txt
        k=0
        while [ $k -lt $runs ]; do cat "$gold_file" >> gold.runs.txt; k=$((k + 1)); done
        expected="$work/gold.runs.txt"
    fi
fi
if [ "$gold" = 1 ]; then
    if [ "${TVR_REGRESS_BLESS:-0}" = 1 ] && [ "$session" = 1 ]; then
        echo "a session's gold is its design's gold.txt twice"
        exit 1
    elif [ "${TVR_REGRESS_BLESS:-0}" = 1 ] && [ "$ghdl" = 1 ]; then
        echo "gold.txt of this design is GHDL's: ghdl_golden.sh writes it"
        exit 1
    elif [ "${TVR_REGRESS_BLESS:-0}" = 1 ] && [ "$icarus" = 1 ]; then
        echo "gold.txt of this design is Icarus Verilog's: icarus_golden.sh writes it"
        exit 1
    elif [ "${TVR_REGRESS_BLESS:-0}" = 1 ]; then
        cp "$transcript" "$gold_file"
        echo "gold.txt written"
    elif ! diff -u "$expected" "$transcript"; then
        # The order of the processes of one delta is the kernel's own (GHDL
        # may run them in another): the reports of one time step are
        # compared as sets.
        if [ "$reports" = 1 ] &&
           [ "$(by_step < "$expected")" = "$(by_step < "$transcript")" ]; then
            echo "equal as sets of reports per time step"
        else
            echo "transcript differs from $gold_file"
            exit 1
        fi
    fi
fi
echo ok
