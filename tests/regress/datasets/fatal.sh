#!/bin/sh
# A fatal error of the log library ends the shell through its scripts, in
# a session of the kernel program: the counter design is logged and run,
# then the shell (palwin with the probe of tests/tkgui/palwin/
# checkpoint_probe.cpp, started through a wrapper that keeps its exit
# status) records a log-library error numbered 1 or 2. The shell must
# write "Fatal WLF Error (N): text" to its error stream, run the script
# library's "really_quit -f -code 2" (the kernel quits with status 2) and
# then end with N; the macro goes no further. An error numbered 15 is no
# fatal one: the macro goes on, and quit ends the kernel with its code
# and the shell with 0.
#   fatal.sh PSMASM COUNTER_DIR WORK_DIR
set -u
asm=$1; counter=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work/tmp" "$work/shell"; cd "$work" || exit 2
export TMPDIR="$work/tmp"
status=0
fail() { echo "FAIL: $*"; status=1; }

printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nIgnoreNote = 1\n' > sorvan.ini
python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$counter/counter.vhd" > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot translate counter.vhd"; exit 1; }
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }

# The kernel starts "palwin" from TAVREL_EXE: this one runs the probe shell
# and keeps its exit status.
cat > shell/palwin <<WRAP
#!/bin/sh
"$TVR_PROBE/palwin" "\$@"
code=\$?
echo \$code > "$work/shell.status"
exit \$code
WRAP
chmod +x shell/palwin

for row in "2 wlfUtil(12) Internal assertion: pack!=NULL" "1 WlfPackId does not point to a valid WLF Pack." \
           "15 not a fatal error"; do
    number=${row%% *}; text=${row#* }
    rm -f shell.status
    cat > fatal.do <<TCL
load {} Probe
log -r /*
run 100 ns
echo "R examine [examine -time 35 ns sim::/counter/count]"
probe_library_error $number {$text}
echo "R went on"
quit -f -code 5
TCL
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$work/shell" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" -c -do fatal.do work.counter < /dev/null > fatal.txt 2>&1
    kernel=$?
    # The kernel may end before the shell has.
    for i in $(seq 1 100); do [ -s shell.status ] && break; sleep 0.2; done
    shell=$(cat shell.status 2>/dev/null || echo none)
    grep -q '^R examine 4$' fatal.txt || fail "$number: the live value before the error"
    if [ "$number" -le 2 ]; then
        grep -qxF "Fatal WLF Error ($number): $text" fatal.txt || fail "$number: no fatal message"
        [ "$(grep -c 'Fatal WLF Error' fatal.txt)" = 1 ] || fail "$number: the fatal message more than once"
        grep -q '^R went on' fatal.txt && fail "$number: the macro went on after a fatal error"
        [ "$kernel" = 2 ] || fail "$number: the kernel ended with $kernel, not with really_quit's code 2"
        [ "$shell" = "$number" ] || fail "$number: the shell ended with $shell"
    else
        grep -q 'Fatal WLF Error' fatal.txt && fail "$number: a fatal message"
        grep -q '^R went on' fatal.txt || fail "$number: the macro stopped"
        [ "$kernel" = 5 ] || fail "$number: the kernel ended with $kernel"
        [ "$shell" = 0 ] || fail "$number: the shell ended with $shell"
    fi
    [ $status = 0 ] || { grep -v '^\*\*' fatal.txt | tail -20; exit 1; }
done
exit $status
