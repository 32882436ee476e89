#!/bin/sh
# The cost of a signal read through the foreign interface: a foreign
# process in the counter design calls tvr_GetSignalValue CALLS times and
# reads the same value from its own memory as often, in one tarok job;
# the same again with the call trace on at level 1 (the log written in the
# scratch folder); the cost per call and the ratios are printed.
#   fli_calls_bench.sh BUILD_DIR [CALLS]     (default 1000000 calls)
set -eu
build=$(cd "$1" && pwd); calls=${2:-1000000}
src=$(cd "$(dirname "$0")/../../.." && pwd)
asm="$build/tests/kit/psmasm"
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

cd "$work"
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s" > kit.txt
"$asm" --lib lib/work "$src/tests/kit/units/counter.s" >> kit.txt
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
printf 'run 2 ns\nquit -f\n' > run.do
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o fli_calls.so \
    "$src/bench/kernel/foreign/fli_calls.c"
run_job() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$work" \
        "$build/bin/tarok" -c "$@" -do run.do -foreign "calls_init fli_calls.so; $calls" work.counter < /dev/null > run.txt 2>&1
    line=$(grep '^calls ' run.txt || true)
    if [ -z "$line" ]; then
        echo "the foreign process did not report ($work)"; cat run.txt; exit 1
    fi
    echo "$line"
}
plain=$(run_job)
traced=$(run_job -trace_foreign 1)
echo "$plain $traced" | awk '{
    n = $2; i = $4; d = $6; t = $12
    printf "tvr_GetSignalValue, %d calls from a foreign process\n", n
    printf "  through the interface: %8.3f ns per call\n", i * 1e9 / n
    printf "  read directly:         %8.3f ns per read   (interface / direct %.1f)\n", d * 1e9 / n, (d > 0 ? i / d : 0)
    printf "  traced at level 1:     %8.3f ns per call   (traced / untraced %.1f)\n", t * 1e9 / n, (i > 0 ? t / i : 0) }'
