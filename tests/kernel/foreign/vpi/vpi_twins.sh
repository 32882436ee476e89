#!/bin/sh
# Runs VPI clients on a kit design in the kernel program and compares the
# transcript with the gold that Icarus Verilog's run of the design's twin
# gives with the same clients.
#   vpi_twins.sh PSMASM DESIGN_DIR GOLD MODE CLIENT.c...
# Each client is built twice from its one source: gcc -m32 -fPIC -shared
# against the kernel's vpi_user.h, loaded by "tarok -c -pli ..."; and by
# iverilog-vpi, loaded by "vvp -M. -m...". The transcripts keep the lines
# that begin with a time, the lines of one time step compared as a set.
# MODE: twin (run 100 ns, equal to GOLD; GOLD is made again from Icarus
# Verilog when it is present and compared too), restart (run, restart,
# run again: the first run's lines twice, the end of simulation once),
# kernel (run 100 ns; GOLD holds the kernel's own texts, such as its error
# messages, and has no twin), kernel_restart (the same around a restart),
# checkpoint (twin, then a checkpoint at 4 ns restored in the same kernel
# (warm) and in a new one started with -restore alone (cold): the run on
# to 14 ns after each restore repeats the twin's lines of 5 to 14 ns, and
# the end of simulation comes once, at the quit (the cold one restarts
# after that and runs 14 ns anew); the same for a checkpoint
# taken after the load, before the first run, whose restores repeat the
# lines of 0 to 14 ns),
# checkpoint_kernel (the same restores repeating the kernel's own
# uninterrupted run, for clients the twin cannot load; GOLD is not read).
# A run that reaches a routine this build does not have fails.
# TVR_VPI_NEEDS names kernel routines (C++ names) that a client's calls
# reach: a kernel program without them skips the test, naming them.
set -eu
asm="$1"; design=$(cd "$2" && pwd); gold="$3"; mode="$4"; shift 4
if [ -z "${TVR_TAROK:-}" ] || [ ! -x "$TVR_TAROK" ]; then echo "no kernel program in this build"; exit 77; fi
for need in ${TVR_VPI_NEEDS:-}; do
    if ! nm -C "$TVR_TAROK" | grep -q " T $need("; then echo "$need is not in this kernel program"; exit 77; fi
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The lines of one time step in sorted order, steps in their order.
normalise() {
    grep -E '^[0-9]+ ' | sed 's/[ \t]*$//' |
        awk '{ if ($1 != last) { n++; last = $1 } printf "%08d %s\n", n, $0 }' | sort | cut -c10-
}

plis=""
for c in "$@"; do
    name=$(basename "$c" .c)
    if ! gcc -m32 -std=gnu17 -Wall -Werror -O2 -fPIC -shared -I"$TVR_FLI_INCLUDE" -o "$name.so" "$here/$c"; then
        echo "cannot build $c"; exit 1
    fi
    plis="$plis -pli ./$name.so"
done
for u in "$design"/*.s; do "$asm" --lib lib/work "$u" > asm.txt 2>&1 || { cat asm.txt; exit 1; }; done
printf '[library]\nwork = lib/work\n' > sorvan.ini
case "$mode" in
restart|kernel_restart) macro="run 100 ns; restart; run 100 ns; quit -f" ;;
*) macro="run 100 ns; quit -f" ;;
esac
status=0
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
    timeout 240 "$TVR_TAROK" -c $plis -do "$macro" work.top < /dev/null > run.txt 2>&1 || status=$?
if [ "$status" = 124 ]; then echo "the kernel program did not end within 240 s:"; cat run.txt; exit 1; fi
normalise < run.txt > kernel.txt

if { [ "$mode" = twin ] || [ "$mode" = checkpoint ]; } && command -v iverilog-vpi >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1; then
    mods=""
    for c in "$@"; do
        name=$(basename "$c" .c)
        mkdir -p icarus && (cd icarus && iverilog-vpi "$here/$c" > build.txt 2>&1) || { cat icarus/build.txt; exit 1; }
        mods="$mods -m$name"
    done
    iverilog -o icarus/twin.vvp "$design"/*.v
    vstatus=0
    (cd icarus && timeout 240 vvp -M. $mods twin.vvp < /dev/null > run.txt 2>&1) || vstatus=$?
    if [ "$vstatus" = 124 ]; then echo "vvp did not end within 240 s:"; cat icarus/run.txt; exit 1; fi
    normalise < icarus/run.txt > icarus.txt
    if [ "${TVR_VPI_BLESS:-0}" = 1 ]; then cp icarus.txt "$gold"; fi
    if ! diff -u "$gold" icarus.txt; then echo "Icarus Verilog's transcript differs from the stored gold"; exit 1; fi
fi
if grep -q ': routine not built' run.txt; then
    grep ': routine not built' run.txt | head -1; exit 1
fi
if [ "$status" != 0 ]; then echo "the kernel program ended with status $status:"; cat run.txt; exit 1; fi
# The reviewed differences table applies to every twin's gold.
case "$mode" in
kernel|kernel_restart)
    if [ "${TVR_VPI_BLESS:-0}" = 1 ]; then cp kernel.txt "$gold"; fi
    normalise < "$gold" > expected.txt ;;
twin|checkpoint) sed -f "$here/differences.sed" "$gold" | normalise > expected.txt ;;
checkpoint_kernel) cp kernel.txt expected.txt ;;
esac
if [ "$mode" = restart ]; then
    { grep -v ' end of simulation$' "$gold"; cat "$gold"; } | sed -f "$here/differences.sed" | normalise > expected.txt
fi
if ! diff -u expected.txt kernel.txt; then
    echo "the kernel's transcript differs (full run follows)"; cat run.txt; exit 1
fi
if [ "$mode" = checkpoint ] || [ "$mode" = checkpoint_kernel ]; then
    # The stretch from the checkpoint on, as the uninterrupted run has it;
    # the end of simulation comes at the quit, once.
    grep ' end of simulation' expected.txt | sed 's/^[0-9]* /14 /' > ends.txt || true
    grep -v ' end of simulation' expected.txt > steps.txt || true
    { awk '$1 > 4 && $1 <= 14' steps.txt; cat ends.txt; } > after.txt
    { awk '$1 <= 14' steps.txt; cat after.txt; } > expected.warm
    { awk '$1 <= 14' steps.txt; cat ends.txt; } > after.cold0
    { awk '$1 <= 14' steps.txt; cat after.cold0; } > expected.warm0
    { awk '$1 > 4 && $1 <= 14' steps.txt; cat after.cold0; } > expected.cold
    printf '[library]\nwork = lib/work\n[tarok]\nCheckpointCompressMode = 0\n' > sorvan.ini
    for kind in warm cold warm0 cold0; do
        case $kind in
        warm) set -- -c $plis -do "run 4 ns; checkpoint c.ckp; run 10 ns; restore c.ckp; run 10 ns; quit -f" work.top
            want=expected.warm ;;
        cold) set -- -c -restore c.ckp -do "run 10 ns; restart; run 14 ns; quit -f"
            want=expected.cold ;;
        warm0) set -- -c $plis -do "checkpoint c0.ckp; run 14 ns; restore c0.ckp; run 14 ns; quit -f" work.top
            want=expected.warm0 ;;
        cold0) set -- -c -restore c0.ckp -do "run 14 ns; quit -f"
            want=after.cold0 ;;
        esac
        status=0
        env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$work" \
            timeout 240 "$TVR_TAROK" "$@" < /dev/null > $kind.txt 2>&1 || status=$?
        if [ "$status" != 0 ]; then echo "the $kind restore's kernel ended with status $status:"; cat $kind.txt; exit 1; fi
        if [ $kind = cold ] || [ $kind = cold0 ]; then
            sed -n '/^# Simulation kernel restore completed$/,$p' $kind.txt | normalise > got.$kind
        else
            normalise < $kind.txt > got.$kind
        fi
        if ! diff -u $want got.$kind; then echo "the run after the $kind restore differs (full run follows)"; cat $kind.txt; exit 1; fi
    done
fi
echo "equal"
