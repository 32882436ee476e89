#!/bin/sh
# Runs a design of tests/regress whose C tasks use the access routines:
# the C sources are built against the kernel's headers, the design runs in
# the kernel program (tarok -c -do run.do) and its transcript lines that
# begin with a time, with two blanks or with "** ", must equal the folder's gold.txt.
#   run_acc.sh PSMASM DESIGN_DIR WORK_DIR
# With TVR_TWIN_GOLD set (the reference twin's gold), the kernel's run of
# the same sources built with -DREFERENCE_TWIN must equal that file too
# (twice when the macro restarts and runs again).
# Needs TVR_TAROK, TVR_PALWIN, TVR_TCL, TVR_FLI_INCLUDE, TVR_KIT_UNITS.
set -eu
asm=$1
design=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$asm" --lib lib/std "$TVR_KIT_UNITS/std_standard.s" > build.txt 2>&1
for u in "$design"/*.s; do
    "$asm" --lib lib/work "$u" >> build.txt 2>&1 || { cat build.txt; exit 1; }
done
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini

# The handles of task arguments come from the access handle routines.
if grep -q '^acc_handle_tfarg acc$' "$TVR_FLI_INCLUDE/../fli_symbols.list"; then
    echo "acc_handle_tfarg is not built: nothing to run"
    exit 77
fi

run() {   # $1: extra compiler flags, $2: transcript
    for c in "$design"/*.c; do
        gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared $1 -I"$TVR_FLI_INCLUDE" \
            -o "$(basename "$c" .c).so" "$c" >> build.txt 2>&1 || { cat build.txt; exit 1; }
    done
    status=0
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
        "$TVR_TAROK" -c $(cat "$design/args") -do "$design/run.do" work.top < /dev/null > run.txt 2>&1 || status=$?
    grep -E '^([0-9]+ |  [^ ]|\*\* )' run.txt > "$2" || true
    if [ "$status" != 0 ]; then
        echo "tarok ended with status $status"; cat run.txt; exit 1
    fi
}

run "" kernel.txt
if ! diff -u "$design/gold.txt" kernel.txt; then
    echo "the transcript differs from gold.txt"; exit 1
fi
if [ -n "${TVR_TWIN_GOLD:-}" ]; then
    run -DREFERENCE_TWIN twin.txt
    grep -v '^\*\* ' twin.txt > twin.cmp || true
    # The macro runs the design again after a restart: the twin's lines
    # come twice.
    cat "$TVR_TWIN_GOLD" > twin.gold
    if grep -q '^restart' "$design/run.do"; then cat "$TVR_TWIN_GOLD" >> twin.gold; fi
    if ! diff -u twin.gold twin.cmp; then
        echo "the reference twin's transcript differs"; exit 1
    fi
fi
