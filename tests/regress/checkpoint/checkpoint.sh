#!/bin/sh
# Checkpoints and restores through the kernel program with its console:
#   1. the counter design checkpointed at 50 ns, run on, restored in the
#      same kernel (warm) and in a new one (cold, -restore), each stretch
#      after the checkpoint equal to GHDL's run of the design; compressed
#      and plain files, the compressed ones read by the outside expanders;
#   2. a design reading one file and writing another through textio: after
#      the warm restore the written file equals GHDL's, after a cold one
#      with the written file deleted it is created again and holds GHDL's
#      bytes from the checkpoint's position on;
#   3. damaged files (damage.py) refused one after another by one warm
#      kernel, which then goes on with its time and values unchanged; a cold
#      restore of a damaged file ends with code 1 and touches no user file;
#   4. the first pool block sized by -mallocblocksize; the command line's
#      generic overrides carried by the checkpoint (a cold restore whose own
#      command line says otherwise restarts with the checkpoint's value, as
#      GHDL runs the design with it); a restore after a restart (the pools'
#      blocks have moved) taken; another design's checkpoint after
#      LoadDesign refused, the loaded design going on unchanged; a VITAL
#      cell design whose cells keep their results in the VITAL cache,
#      restored cold: the stretch after the restore equals the same
#      stretch of an uninterrupted run;
#   6. a frozen in port whose actual's value waits for the release, warm
#      and cold: the release after the restore gives the waiting value,
#      as GHDL's run of a twin shows;
#   7. a frozen and a driven in port whose actual stands while they are
#      held, warm and cold: the release after the restore gives them the
#      actual's value, as GHDL's run of a twin shows;
#   8. in ports of a VHDL entity that read Verilog nets, warm and cold: one
#      frozen across a change of its net and a vector driven whole when the
#      checkpoint is taken; after the restore the releases and the net's
#      changes give what GHDL's run of a twin gives.
#   9. frozen inout ports, warm and cold: a VHDL entity's port on a
#      Verilog net frozen across a change of the net, and ports kept apart
#      from their actuals (-nocollapse) checkpointed between their release
#      and the update that gives them their actuals' values; the stretch
#      after the restore is what GHDL's run of a twin gives.
# The sessions talk over sockets, as the other session tests do.
#   checkpoint.sh PSMASM COUNTER_DIR WORK_DIR
set -u
asm=$1; counter=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
command -v ghdl >/dev/null 2>&1 || { echo "ghdl is not installed"; exit 77; }
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
# The kernel's temporary files go to a folder of this test's own.
export TMPDIR="$work/tmp"
status=0
fail() { echo "FAIL: $*"; status=1; }

tarok() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" "$@" < /dev/null 2>&1
}
ini() {
    printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\nCheckpointCompressMode = %s\n' "$1" > sorvan.ini
}
reports() { sh "$regress/reports.sh"; }
# Reports in the order of their runs and time steps, those of one step
# sorted: the kernel runs the processes of a delta in an order of its own.
by_step() {
    awk '{ t = $1 * ($2 == "fs" ? 1e-6 : 1); if (t < last) run++; last = t; printf "%d %020.6f %s\n", run, t, $0 }' | sort
}
# The gold's reports after time T ns.
after() { awk -v t="$1" '$2 == "ns" && $1 + 0 > t + 0'; }
translate() {
    python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$@" > kit.txt 2>&1 ||
        { cat kit.txt; echo "cannot translate $*"; exit 1; }
    "$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
        { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }
}

# ---- 1. the counter, warm and cold, compressed and plain ----
mkdir counter && cd counter || exit 2
translate "$counter/counter.vhd"
gold="$counter/gold.txt"
after 50 < "$gold" > gold.after
printf 'run 50 ns\ncheckpoint c.ckp\nrun 50 ns\nrestore c.ckp\nrun 50 ns\nquit -f\n' > warm.do
for mode in 1 0; do
    ini $mode
    rm -f c.ckp
    tarok -c -do warm.do work.counter > warm.$mode.txt
    { cat "$gold"; cat gold.after; } > expect.warm
    reports < warm.$mode.txt > got.warm
    cmp -s expect.warm got.warm || { fail "warm restore, compression $mode"; diff expect.warm got.warm; }
    magic=$(od -A n -t x1 -N 3 c.ckp | tr -d ' ')
    if [ $mode = 1 ]; then
        [ "$magic" = 1f9d90 ] || fail "a compressed checkpoint begins with $magic"
        for x in "uncompress -c" "gzip -d -c"; do
            $x < c.ckp > expanded 2>/dev/null || fail "$x cannot expand the checkpoint"
            [ "$(od -A n -t x1 -N 4 expanded | tr -d ' ')" = 2d1a0000 ] || fail "$x expands to no checkpoint"
        done
    else
        [ "$magic" = 2d1a00 ] || fail "a plain checkpoint begins with $magic"
        # The header's count is its size less the count (102 with a
        # 4-character version); the foreign pool, never made, is -10.
        python3 - c.ckp <<'PY' || fail "the plain checkpoint's header count or foreign pool"
import struct, sys
d = open(sys.argv[1], "rb").read()
assert struct.unpack_from("<q", d, 102)[0] == 102
assert struct.pack("<i", -10) in d[110:]
PY
    fi
    ls c.ckp.* "$TMPDIR"/gchkp* 2>/dev/null && fail "a temporary file was left behind"
    tarok -c -restore c.ckp -do "run 50 ns; quit -f" > cold.$mode.txt; rc=$?
    [ $rc = 0 ] || fail "cold restore, compression $mode: exit $rc"
    sed -n '/^# Simulation kernel restore completed$/,$p' cold.$mode.txt | reports > got.cold
    cmp -s gold.after got.cold || { fail "cold restore, compression $mode"; diff gold.after got.cold; cat cold.$mode.txt; }
    mv c.ckp c.$mode.ckp
done
# A file written compressed is refused when read plain, and the reverse
# (the setting at the time of reading decides).
ini 0
tarok -c -restore c.1.ckp -do "run 50 ns; quit -f" > modes.0.txt; rc=$?
[ $rc = 1 ] && grep -q 'bad magic number (1)' modes.0.txt || fail "a compressed file read plain ($rc)"
ini 1
tarok -c -restore c.0.ckp -do "run 50 ns; quit -f" > modes.1.txt; rc=$?
[ $rc = 1 ] && grep -q 'Decompress: Checkpoint file is corrupted.' modes.1.txt || fail "a plain file read compressed ($rc)"
# A write that fails (the file size limit) aborts the checkpoint alone: the
# kernel goes on, the last good file is kept and no partial one is left.
for mode in 1 0; do
    ini $mode
    cp c.$mode.ckp kept.ckp
    cp kept.ckp kept.copy
    printf 'run 50 ns\nif {[catch {checkpoint kept.ckp} m]} {echo "refused: $m"}\nrun 50 ns\nquit -f\n' > full.do
    (trap '' XFSZ; ulimit -f 24; tarok -c -do full.do work.counter > full.$mode.txt)
    grep -q '^refused: Aborting checkpoint$' full.$mode.txt || fail "a failed write, compression $mode, is not an aborted checkpoint"
    if [ $mode = 1 ]; then
        grep -q 'ERROR: fatal error in compress' full.$mode.txt || fail "a failed compressed write says nothing"
    fi
    cmp -s kept.ckp kept.copy || fail "a failed checkpoint, compression $mode, lost the last good file"
    ls kept.ckp.* 2>/dev/null && fail "a failed checkpoint left its partial file"
    reports < full.$mode.txt | after 50 > got.full
    cmp -s gold.after got.full || fail "the run after a failed checkpoint, compression $mode"
done
# Two checkpoints in a row differ in their creation time alone.
ini 0
printf 'run 20 ns\ncheckpoint a.ckp\ncheckpoint b.ckp\nquit -f\n' > twice.do
tarok -c -do twice.do work.counter > twice.txt
differing=$(cmp -l a.ckp b.ckp | awk '{ print $1 }' | tr '\n' ' ')
for o in $differing; do
    [ "$o" -ge 21 ] && [ "$o" -le 56 ] || { fail "two checkpoints differ at byte $o"; break; }
done
# A waveform log open across the checkpoint and the restore holds the
# changes of an uninterrupted run (wlf.gold, made from GHDL's VCD).
if [ -n "${TVR_WLFCHECKDUMP:-}" ]; then
    ini 1
    printf 'log -r /*\nrun 50 ns\ncheckpoint l.ckp\nrun 50 ns\nrestore l.ckp\nrun 50 ns\nquit -f\n' > log.do
    tarok -c -do log.do work.counter > log.txt
    if "$TVR_WLFCHECKDUMP" tarok.wlf > wlf.dump; then
        python3 "$regress/wlf_vcd.py" wlf wlf.dump > wlf.txt || fail "the log's changes cannot be read"
        cmp -s "$counter/wlf.gold" wlf.txt || { fail "the log after a warm restore"; diff "$counter/wlf.gold" wlf.txt | head; }
    else
        fail "the checker refuses the log after a warm restore"
    fi
    # The same log, restored cold.
    rm -f tarok.wlf
    tarok -c -restore l.ckp -do "run 50 ns; quit -f" > logcold.txt
    if "$TVR_WLFCHECKDUMP" tarok.wlf > wlf.cold.dump; then
        python3 "$regress/wlf_vcd.py" wlf wlf.cold.dump > wlf.cold.txt || fail "the cold log's changes cannot be read"
        cmp -s "$counter/wlf.gold" wlf.cold.txt || { fail "the log after a cold restore"; diff "$counter/wlf.gold" wlf.cold.txt | head; }
    else
        fail "the checker refuses the log after a cold restore"
    fi
fi
# The shell's window state: a console whose answer to the request writes
# two lines gets them back after a cold restore, before the -do command.
cp -r "$TVR_TCL" tcl_fake
python3 - tcl_fake/tarok/tarok.op_ <<'PY'
import sys
p = sys.argv[1]
s = open(p).read()
old = "proc tvr_FECheckpointPrepare {name} {\n    close [open $name w]\n"
assert old in s
s = s.replace(old, "proc tvr_FECheckpointPrepare {name} {\n    set f [open $name w]\n"
              "    puts $f {puts \"gui line 1\"}\n    puts $f {puts \"gui line 2\"}\n    close $f\n")
# The query is a kernel command the fake console also forwards from a macro.
old = "foreach name {checkpoint restore} {"
assert old in s
s = s.replace(old, "foreach name {checkpoint restore tvr_GetColdRestoreCmdFileName} {")
open(p, "w").write(s)
PY
ini 1
printf 'run 50 ns\ncheckpoint g.ckp\nquit -f\n' > gui.do
TVR_TCL="$PWD/tcl_fake" tarok -c -do gui.do work.counter > gui.txt
TVR_TCL="$PWD/tcl_fake" tarok -c -restore g.ckp -do "echo after; quit -f" > guicold.txt
[ "$(grep -E '^(gui line [12]|after)$' guicold.txt | tr '\n' ' ')" = "gui line 1 gui line 2 after " ] ||
    { fail "the shell's two lines do not come back before the -do command"; cat guicold.txt; }
ls "$TMPDIR"/grstcmd* 2>/dev/null | grep -q . && fail "a replay file was left behind"
# After a warm restore the window-state query names no file: the shell's
# windows are still there.
printf 'run 50 ns\ncheckpoint g2.ckp\nrestore g2.ckp\necho "query=[tvr_GetColdRestoreCmdFileName]."\nquit -f\n' > guiwarm.do
TVR_TCL="$PWD/tcl_fake" tarok -c -do guiwarm.do work.counter > guiwarm.txt
grep -q '^query=\.$' guiwarm.txt || { fail "the window-state query after a warm restore"; tail -5 guiwarm.txt; }
cd ..

# ---- 2. user files ----
mkdir files && cd files || exit 2
translate "$here/files/ckpt_files.vhd"
mkdir ghdl && (cd ghdl && cp "$here/files/ckpt_in.dat" . &&
    ghdl -a --std=93c "$here/files/ckpt_files.vhd" && ghdl -e --std=93c ckpt_files &&
    ghdl -r --std=93c ckpt_files --stop-time=100ns > ghdl.txt 2>&1) || { echo "ghdl cannot run the twin"; exit 1; }
reports < ghdl/ghdl.txt > gold.txt
after 45 < gold.txt > gold.after
ini 1
cp "$here/files/ckpt_in.dat" .
printf 'run 45 ns\ncheckpoint f.ckp\nrun 50 ns\nrestore f.ckp\nrun 50 ns\nquit -f\n' > warm.do
tarok -c -do warm.do work.ckpt_files > warm.txt
{ cat gold.txt; cat gold.after; } > expect.warm
reports < warm.txt > got.warm
cmp -s expect.warm got.warm || { fail "warm restore with files"; diff expect.warm got.warm; }
cmp -s ghdl/ckpt_out.txt ckpt_out.txt || { fail "the written file after a warm restore"; diff ghdl/ckpt_out.txt ckpt_out.txt; }
# The position the checkpoint recorded: the bytes of the five lines before it.
offset=$(head -n 5 ghdl/ckpt_out.txt | wc -c)
rm -f ckpt_out.txt
tarok -c -restore f.ckp -do "run 50 ns; quit -f" > cold.txt
grep -q 'Attempting to create checkpointed user file "ckpt_out.txt" in mode w+' cold.txt || fail "the deleted file is not created again"
sed -n '/^# Simulation kernel restore completed$/,$p' cold.txt | reports > got.cold
cmp -s gold.after got.cold || { fail "cold restore with files"; diff gold.after got.cold; }
tail -c +$((offset + 1)) ghdl/ckpt_out.txt > gold.tail
tail -c +$((offset + 1)) ckpt_out.txt > got.tail
cmp -s gold.tail got.tail || fail "the file created again does not go on from the checkpoint's position"
[ "$(wc -c < ckpt_out.txt)" = "$(wc -c < ghdl/ckpt_out.txt)" ] || fail "the file created again has another length"
# A damaged checkpoint refused at a cold start: code 1, no file created.
head -c 2000 f.ckp > cut.ckp
rm -f ckpt_out.txt
tarok -c -restore cut.ckp -do "run 50 ns; quit -f" > cut.txt; rc=$?
[ $rc = 1 ] || fail "a cold restore of a damaged file ends with $rc"
grep -q 'Aborting restoration of simulator state' cut.txt || fail "a damaged cold restore says nothing"
[ -e ckpt_out.txt ] && fail "a refused cold restore created a user file"
cd ..

# ---- 3. damaged files, one warm kernel ----
mkdir damaged && cd damaged || exit 2
translate "$counter/counter.vhd"
ini 0
{
    printf 'run 50 ns\ncheckpoint good.ckp\n'
    printf 'exec python3 %s good.ckp . > cases.txt\n' "$here/damage.py"
    printf 'foreach line [split [string trim [exec cat cases.txt]] "\\n"] {\n'
    printf '    set name [lindex [split $line "\\t"] 0]\n'
    printf '    echo "== $name"\n'
    printf '    if {[catch {restore bad_$name.ckp}]} {echo "refused $name"} else {echo "ACCEPTED $name"}\n'
    printf '}\n'
    printf 'echo "== end"\necho "now $now count=[examine count]"\nrun 50 ns\nquit -f\n'
} > damaged.do
tarok -c -do damaged.do work.counter > damaged.txt
[ -s cases.txt ] || { fail "no damaged files were made"; cat damaged.txt; }
while IFS="$(printf '\t')" read -r name expect; do
    block=$(awk -v n="== $name" '$0 == n { on = 1; next } on && /^== / { exit } on' damaged.txt)
    case "$block" in *"refused $name"*) ;; *) fail "$name was not refused" ;; esac
    case "$block" in *"$expect"*) ;; *) fail "$name: no \"$expect\""; echo "$block" ;; esac
done < cases.txt
grep -q '^now 50000000 count=5$' damaged.txt || fail "time or values changed after refused restores"
reports < damaged.txt | after 50 > got.after
after 50 < "$gold" > gold.after
cmp -s gold.after got.after || { fail "the run after refused restores"; diff gold.after got.after; }
# The same over the shared-memory link: refused restores in a row, each
# answered, and the run after them goes on.
printf 'run 20 ns\nif {[catch {restore bad_magic.ckp} m]} {echo "r1 $m"}\nif {[catch {restore nofile.ckp} m]} {echo "r2 $m"}\nif {[catch {restore}]} {echo r3}\nrun 30 ns\necho "now $now"\nquit -f\n' > shm.do
env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT -u TVR_IPC_TYPE TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" TAVREL="$PWD" \
    timeout 120 "$TVR_TAROK" -c -do shm.do work.counter < /dev/null > shm.txt 2>&1; rc=$?
[ $rc = 0 ] || fail "refused restores over shared memory: exit $rc"
[ "$(grep -E '^(r[123]|now) ' shm.txt; grep -c '^r3$' shm.txt)" = "$(printf 'r1 Aborting restoration of simulator state\nr2 Aborting restoration of simulator state\nnow 50000000\n1')" ] ||
    { fail "refused restores over shared memory"; tail -5 shm.txt; }
cd ..

# ---- 4. start-up, the generic overrides, restart, another design ----
mkdir startup && cd startup || exit 2
translate "$counter/counter.vhd"
translate "$here/generic/ckpt_gen.vhd"
ini 0
# The header names the first pool block; the pools phase holds it (address,
# size, then the block's length) at the size asked for, 128 KB by default.
for kb in default 256 8192; do
    opt=""; size=131072
    [ $kb = default ] || { opt="-mallocblocksize $kb"; size=$((kb * 1024)); }
    tarok -c $opt -do "run 20 ns; checkpoint m.ckp; quit -f" work.counter > m.$kb.txt; rc=$?
    [ $rc = 0 ] || { fail "a start with ${opt:-no block size} ends with $rc"; cat m.$kb.txt; }
    python3 - m.ckp $size <<'PY' || fail "the first pool block with ${opt:-no block size}"
import struct, sys
d = open(sys.argv[1], "rb").read()
size = int(sys.argv[2])
first = struct.unpack_from("<I", d, 8)[0]
assert first != 0, "no first block in the header"
assert struct.pack("<III", first, size, size) in d, "the first block is not in the pools at its size"
PY
done
# Generic overrides: a cold restore started with -gn=5 gets the
# checkpoint's -gn=7 back, which the restart elaborates with.
mkdir ghdl && (cd ghdl && ghdl -a --std=93c "$here/generic/ckpt_gen.vhd" && ghdl -e --std=93c ckpt_gen &&
    ghdl -r --std=93c ckpt_gen -gn=7 --stop-time=15ns > ghdl.txt 2>&1) || { echo "ghdl cannot run the generic design"; exit 1; }
reports < ghdl/ghdl.txt > gold.gen
[ -s gold.gen ] || fail "GHDL's run of the generic design reports nothing"
tarok -c -gn=7 -do "run 25 ns; checkpoint gen.ckp; quit -f" work.ckpt_gen > gen.txt
tarok -c -gn=5 -restore gen.ckp -do "restart -f; run 15 ns; quit -f" > genrestart.txt; rc=$?
[ $rc = 0 ] || fail "the cold restore of the generic design ends with $rc"
sed -n '/^# Simulation kernel restore completed$/,$p' genrestart.txt | reports > got.gen
cmp -s gold.gen got.gen || { fail "the generic override after a cold restore and restart"; diff gold.gen got.gen; }
# A restore after a restart: the restart gave the pools' blocks back and the
# load took them again in another order; the restored run equals the gold.
awk '$1 + 0 > 20 && $1 + 0 <= 50' < "$counter/gold.txt" > gold.restart
printf 'run 20 ns\ncheckpoint r.ckp\nrestart -f\nrun 30 ns\nif {[catch {restore r.ckp} m]} {echo "refused: $m"}\necho "now $now count=[examine count]"\nrun 30 ns\nquit -f\n' > restart.do
tarok -c -do restart.do work.counter > restart.txt
grep -q '^now 20000000 count=2$' restart.txt || { fail "a restore after a restart"; tail -5 restart.txt; }
sed -n '/^now 20000000/,$p' restart.txt | reports > got.restart
cmp -s gold.restart got.restart || { fail "the run after a restore that follows a restart"; diff gold.restart got.restart; }
# Another design's checkpoint after LoadDesign (a console that forwards the
# command from a macro): refused, the loaded design goes on as it was.
cp -r "$TVR_TCL" tcl_load
sed -i 's/^foreach name {checkpoint restore} {/foreach name {checkpoint restore LoadDesign} {/' tcl_load/tarok/tarok.op_
grep -q '{checkpoint restore LoadDesign}' tcl_load/tarok/tarok.op_ || fail "the console cannot be made to forward LoadDesign"
{
    printf 'run 20 ns\ncheckpoint a.ckp\nLoadDesign work.ckpt_gen\nrun 25 ns\n'
    printf 'echo "before $now [examine count]"\n'
    printf 'if {[catch {restore a.ckp} m]} {echo "refused: $m"} else {echo ACCEPTED}\n'
    printf 'echo "after $now [examine count]"\nrun 10 ns\nquit -f\n'
} > other.do
TVR_TCL="$PWD/tcl_load" tarok -c -do other.do work.counter > other.txt
grep -q 'The checkpoint file holds the state of another design than the one loaded' other.txt &&
    grep -q '^refused: Aborting restoration of simulator state$' other.txt ||
    { fail "another design's checkpoint after LoadDesign is not refused"; tail -12 other.txt; }
[ "$(grep -E '^(before|after) ' other.txt | tr '\n' ' ')" = "before 25000000 6 after 25000000 6 " ] ||
    { fail "time or values changed by the refused restore of another design"; grep -E '^(before|after) ' other.txt; }
grep -q 'Time: 30 ns  Iteration: 1  Instance: /ckpt_gen' other.txt || fail "the loaded design does not go on after the refusal"
cd ..

# ---- 5. a VITAL design with the cache across a cold restore ----
mkdir vital && cd vital || exit 2
for f in "$regress"/vital_ffcell/*.s; do
    "$asm" --lib lib/work "$f" >> kit.txt 2>&1 || { cat kit.txt; echo "cannot assemble $f"; exit 1; }
done
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 || { echo "cannot assemble std_standard.s"; exit 1; }
ini 1
tarok -c -do "run 90 ns; quit -f" work.vital_ffcell | reports | awk '{ t = $1 * ($2 == "fs" ? 1e-6 : 1) } t > 40' > whole.after
tarok -c -do "run 40 ns; checkpoint v.ckp; quit -f" work.vital_ffcell > vital.txt
tarok -c -restore v.ckp -do "run 50 ns; quit -f" > vital.cold.txt; rc=$?
[ $rc = 0 ] || { fail "the cold restore of the VITAL design ends with $rc"; tail -5 vital.cold.txt; }
sed -n '/^# Simulation kernel restore completed$/,$p' vital.cold.txt | reports > got.after
[ -s whole.after ] || fail "the VITAL design reports nothing after 40 ns"
cmp -s whole.after got.after || { fail "the VITAL design after a cold restore"; diff whole.after got.after; }
cd ..

# ---- 6. a frozen in port with an arrival held, warm and cold ----
# The port is frozen at 2.5 ns and its actual's value of 3 ns waits when
# the checkpoint is taken; the release after the restore gives the value
# of 4 ns, as the run before the restore did, and the port follows its
# actual again. The reference is GHDL's run of a twin that feeds the port
# the values it takes.
mkdir freeze && cd freeze || exit 2
translate "$here/freeze/ckpt_frz.vhd"
ini 1
mkdir ghdl && (cd ghdl && ghdl -a --std=93c "$here/freeze/ckpt_frz_twin.vhd" && ghdl -e --std=93c ckpt_frz &&
    ghdl -r --std=93c ckpt_frz --stop-time=5500ps > ghdl.txt 2>&1) || { echo "ghdl cannot run the freeze twin"; exit 1; }
reports < ghdl/ghdl.txt > gold.frz
awk '{ t = $1 * ($2 == "fs" ? 1e-6 : 1) } t > 3.5' < gold.frz > gold.frz.after
[ -s gold.frz.after ] || fail "GHDL's run of the freeze twin reports nothing after 3.5 ns"
printf 'run 2500 ps\nforce -freeze u/p 1\nrun 1 ns\ncheckpoint f.ckp\nrun 1 ns\nnoforce u/p\nrun 1 ns\nrestore f.ckp\nrun 1 ns\nnoforce u/p\nrun 1 ns\nquit -f\n' > frz.do
tarok -c -nocollapse -do frz.do work.ckpt_frz > frz.warm.txt
{ cat gold.frz; cat gold.frz.after; } > expect.frz
reports < frz.warm.txt > got.frz
cmp -s expect.frz got.frz || { fail "a frozen port after a warm restore"; diff expect.frz got.frz; tail -5 frz.warm.txt; }
tarok -c -restore f.ckp -do "run 1 ns; noforce u/p; run 1 ns; quit -f" > frz.cold.txt; rc=$?
[ $rc = 0 ] || { fail "the cold restore of the frozen port ends with $rc"; tail -5 frz.cold.txt; }
sed -n '/^# Simulation kernel restore completed$/,$p' frz.cold.txt | reports > got.frz.cold
cmp -s gold.frz.after got.frz.cold || { fail "a frozen port after a cold restore"; diff gold.frz.after got.frz.cold; }
cd ..

# ---- 7. a frozen and a driven in port whose actual stands, warm and cold ----
# The ports are forced at 2 ns and the checkpoint is taken at 3 ns; the
# actual's value of 1 ns waits for the release of 4 ns, before and after
# the restore, and the ports follow the actual's event of 6 ns.
mkdir release && cd release || exit 2
translate "$here/release/ckpt_rel.vhd"
ini 1
mkdir ghdl && (cd ghdl && ghdl -a --std=93c "$here/release/ckpt_rel_twin.vhd" && ghdl -e --std=93c ckpt_rel &&
    ghdl -r --std=93c ckpt_rel --stop-time=7ns > ghdl.txt 2>&1) || { echo "ghdl cannot run the release twin"; exit 1; }
reports < ghdl/ghdl.txt > gold.rel
after 3 < gold.rel > gold.rel.after
[ -s gold.rel.after ] || fail "GHDL's run of the release twin reports nothing after 3 ns"
printf 'run 2 ns\nforce -freeze u/p 0\nforce -drive u/d 0\nrun 1 ns\ncheckpoint r.ckp\nrun 1 ns\nnoforce u/p u/d\nrun 3 ns\nrestore r.ckp\nrun 1 ns\nnoforce u/p u/d\nrun 3 ns\nquit -f\n' > rel.do
tarok -c -nocollapse -do rel.do work.ckpt_rel > rel.warm.txt
{ cat gold.rel; cat gold.rel.after; } | by_step > expect.rel
reports < rel.warm.txt | by_step > got.rel
cmp -s expect.rel got.rel || { fail "released ports after a warm restore"; diff expect.rel got.rel; tail -5 rel.warm.txt; }
tarok -c -restore r.ckp -do "run 1 ns; noforce u/p u/d; run 3 ns; quit -f" > rel.cold.txt; rc=$?
[ $rc = 0 ] || { fail "the cold restore of the forced ports ends with $rc"; tail -5 rel.cold.txt; }
by_step < gold.rel.after > expect.rel.cold
sed -n '/^# Simulation kernel restore completed$/,$p' rel.cold.txt | reports | by_step > got.rel.cold
cmp -s expect.rel.cold got.rel.cold || { fail "released ports after a cold restore"; diff expect.rel.cold got.rel.cold; }
cd ..

# ---- 8. in ports that read Verilog nets, forced at the checkpoint ----
# The design of ../vl_vhdl_in_mid under its forces, checkpointed at 39 ns:
# i frozen at L since 38 ns (its net changes at 40 ns, the release is at
# 41 ns) and w driven whole since 36 ns (the net's change of w(1) at 44 ns
# overrides that element). The stretch after the restore equals GHDL's run
# of the twin after 39 ns.
mkdir verilog && cd verilog || exit 2
mid="$regress/vl_vhdl_in_mid"
translate "$mid/rdr.vhd"
for u in "$mid"/*.s; do "$asm" --lib lib/work "$u" >> kit.txt 2>&1 || { cat kit.txt; echo "cannot assemble $u"; exit 1; }; done
ini 1
mkdir ghdl && (cd ghdl && ghdl -a "$mid/rdr.vhd" "$mid/twin_release/top.vhd" && ghdl -e top &&
    ghdl -r top --stop-time=50ns > ghdl.txt 2>&1) || { echo "ghdl cannot run the Verilog design's twin"; exit 1; }
reports < ghdl/ghdl.txt > gold.vl
after 39 < gold.vl > gold.vl.after
[ -s gold.vl.after ] || fail "GHDL's run of the Verilog design's twin reports nothing after 39 ns"
# The session up to 39 ns, and the rest of it (the 3 ns of the freeze of
# 38 ns cut at the checkpoint).
grep -v '^#' "$mid/release.do" | grep -v '^quit' | awk '
    done { rest = rest $0 "\n"; next }
    /^run / { if (t + $2 > 39) { head = head "run " 39 - t " ns\n"; rest = "run " t + $2 - 39 " ns\n"; done = 1; next } t += $2 }
    { head = head $0 "\n" }
    END { printf "%s", head > "head.do"; printf "%s", rest > "rest.do" }'
{ cat head.do; echo "checkpoint v.ckp"; cat rest.do; echo "restore v.ckp"; cat rest.do; echo "quit -f"; } > vl.do
tarok -c -do vl.do work.top > vl.warm.txt
{ cat gold.vl; cat gold.vl.after; } | by_step > expect.vl
reports < vl.warm.txt | by_step > got.vl
cmp -s expect.vl got.vl || { fail "Verilog-fed ports after a warm restore"; diff expect.vl got.vl; tail -5 vl.warm.txt; }
{ cat rest.do; echo "quit -f"; } > vl.cold.do
tarok -c -restore v.ckp -do vl.cold.do > vl.cold.txt; rc=$?
[ $rc = 0 ] || { fail "the cold restore of the Verilog-fed ports ends with $rc"; tail -5 vl.cold.txt; }
by_step < gold.vl.after > expect.vl.cold
sed -n '/^# Simulation kernel restore completed$/,$p' vl.cold.txt | reports | by_step > got.vl.cold
cmp -s expect.vl.cold got.vl.cold || { fail "Verilog-fed ports after a cold restore"; diff expect.vl.cold got.vl.cold; }
cd ..

# ---- 9. frozen inout ports ----
# A stretch of a session checkpointed, then run on, restored warm and run
# again, and restored cold: $1 the design, $2 the top, $3 the kernel's
# options, $4 the session up to the checkpoint, $5 the rest, $6 the gold
# and $7 the time (ns) from which the rest reports.
inout_checkpoint() {
    d=$1; rm -f io.ckp
    printf '%b' "$4" > head.do; printf '%b' "$5" > rest.do
    { cat head.do; echo "checkpoint io.ckp"; cat rest.do; echo "restore io.ckp"; cat rest.do; echo "quit -f"; } > io.do
    tarok -c $3 -do io.do "work.$2" > io.warm.txt
    awk -v t="$7" '$2 == "ns" && $1 + 0 >= t + 0' "$6" > gold.io.after
    { cat "$6"; cat gold.io.after; } | by_step > expect.io
    reports < io.warm.txt | by_step > got.io
    cmp -s expect.io got.io || { fail "$d after a warm restore"; diff expect.io got.io; tail -5 io.warm.txt; }
    { cat rest.do; echo "quit -f"; } > io.cold.do
    tarok -c -restore io.ckp -do io.cold.do > io.cold.txt; rc=$?
    [ $rc = 0 ] || { fail "the cold restore of $d ends with $rc"; tail -5 io.cold.txt; }
    by_step < gold.io.after > expect.io.cold
    sed -n '/^# Simulation kernel restore completed$/,$p' io.cold.txt | reports | by_step > got.io.cold
    cmp -s expect.io.cold got.io.cold || { fail "$d after a cold restore"; diff expect.io.cold got.io.cold; }
}
mkdir inout && cd inout || exit 2
frz="$regress/vl_vhdl_inout_frz"
hold="$regress/vhdl_port_inout_hold"
translate "$frz/iop.vhd" "$hold/iohold_leaf.vhd" "$hold/vhdl_port_inout_hold.vhd"
for u in "$frz"/*.s; do "$asm" --lib lib/work "$u" >> kit.txt 2>&1 || { cat kit.txt; echo "cannot assemble $u"; exit 1; }; done
ini 1
# The Verilog net's port frozen at H from 19 ns, across the net's change
# at 20 ns; checkpointed at 21 ns, released at 24 ns.
inout_checkpoint vl_vhdl_inout_frz top "" \
    "$(grep -v '^#' "$frz/release.do" | awk '/^run / { if (t + $2 > 21) exit; t += $2 } { print }'; echo "run 2 ns")
" \
    "run 3 ns
noforce e1/io
run 3 ns
force -freeze e1/io 1
run 2 ns
noforce e1/io
run 6 ns
" \
    "$frz/gold.release.txt" 22
# The ports released at 5 ns, checkpointed before the update of the
# release.
inout_checkpoint vhdl_port_inout_hold vhdl_port_inout_hold -nocollapse \
    "run 2 ns
force -freeze u/io H
force -freeze u/v(1) H
run 3 ns
noforce u/io u/v(1)
" "run 5 ns
" \
    "$hold/gold.txt" 5
cd ..

[ $status = 0 ] && echo ok
exit $status
