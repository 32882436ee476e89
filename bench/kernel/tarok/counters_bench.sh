#!/bin/sh
# 100 counters on one clock for 10^5 cycles, run by the kernel, by GHDL's
# mcode backend and by Icarus Verilog in one job: prints each wall time
# (the kernel from the design's load to the end of its run, "ghdl -r",
# "vvp"), checks that the three report the same final counts at the same
# time, and prints the kernel's time against each of the others; then the
# user time of each whole process (tarok from start to quit) and those
# ratios, which a loaded machine disturbs less. The three programs run in
# turn REPEAT times (default 5), so that a burst of load on the machine
# falls on all of them alike; the times are each program's least and its
# median over the rounds, and the ratios are least against least and
# median against median.
#   [REPEAT=N] counters_bench.sh BUILD_DIR [COUNTERS [CYCLES]]
set -eu
build=$(cd "$1" && pwd)
counters=${2:-100}
cycles=${3:-100000}
repeat=${REPEAT:-5}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../../.." && pwd)
asm="$build/tests/kit/psmasm"
sim="$build/tests/regress/regress_sim"
reports="$src/tests/regress/reports.sh"
for tool in ghdl iverilog vvp python3; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
ghdl=ghdl
if command -v ghdl-mcode >/dev/null 2>&1; then ghdl=ghdl-mcode; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/make_counters.py" . "$counters" "$cycles"
stop="$((cycles * 10))ns"

now() { python3 -c 'import time; print("%.6f" % time.monotonic())'; }
seconds() { python3 -c "print('%.3f' % ($2 - $1))"; }
# $(timer NAME) before a command adds its whole-process user time to
# NAME.user, a line a run (nothing is timed without /usr/bin/time).
timer() { if [ -x /usr/bin/time ]; then echo "/usr/bin/time -a -o $1.user -f %U"; fi; }
# least FILE, median FILE: of the numbers in FILE, a line each.
least() { sort -g "$1" | head -n 1; }
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The kernel: the program tarok with the test shell stand-in, timed by its
# own Tcl clock from LoadDesign to the end of the run. A kernel program
# without LoadDesign: the kernel driven directly (the regression driver,
# which times the same stretch).
"$asm" --lib lib/std "$src/tests/kit/units/std_standard.s"
"$asm" --lib lib/work counters.s
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
cat > commands.tcl <<TCL
set t0 [clock microseconds]
LoadDesign work.counters
tvr_run $((cycles * 10)) ns
puts "elapsed [format %.6f [expr {([clock microseconds] - \$t0) / 1e6}]]"
quit
TCL
$ghdl -a counters.vhd
$ghdl -e counters
iverilog -o counters.vvp counters.v
: > kernel.user; : > ghdl.user; : > vvp.user
: > kernel.times; : > ghdl.times; : > vvp.times
kernel="tarok"
round=1
while [ "$round" -le "$repeat" ]; do
    # The kernel (tarok, or the regression driver where tarok cannot load).
    rm -f kernel.txt
    if [ "$kernel" = tarok ]; then
        env -u SORVAN DEBUG_PALWIN_EXE="$build/tests/kernel/tarok/standin_shell" TVR_IPC_TYPE=sockets \
            STDOUT="$work/kernel.txt" TAVREL="$work" $(timer kernel) "$build/bin/tarok" -c < commands.tcl > tarok.out 2>&1 || true
        if [ ! -f kernel.txt ] || grep -q 'invalid command name "LoadDesign"' kernel.txt; then
            kernel="the kernel driven directly"
            : > kernel.user
        fi
    fi
    if [ "$kernel" = tarok ]; then
        sed -n 's/^elapsed //p' kernel.txt > kernel.elapsed
    else
        REGRESS_TIMING=1 "$sim" lib/work counters "$stop" > kernel.txt 2> kernel.err
        sed -n 's/^elapsed //p' kernel.err > kernel.elapsed
    fi
    if [ ! -s kernel.elapsed ]; then echo "the kernel's run did not end:"; cat kernel.txt; exit 1; fi
    cat kernel.elapsed >> kernel.times
    [ "$round" = 1 ] && sh "$reports" < kernel.txt | sed 's/ note / /' | sort > kernel.counts

    # GHDL (analysis and elaboration are not timed).
    t0=$(now)
    $(timer ghdl) $ghdl -r counters --stop-time="$stop" > ghdl.txt 2>&1
    t1=$(now)
    seconds "$t0" "$t1" >> ghdl.times
    [ "$round" = 1 ] && sh "$reports" < ghdl.txt | sed 's/ note / /' | sort > ghdl.counts

    # Icarus Verilog (compilation is not timed).
    t0=$(now)
    $(timer vvp) vvp -n counters.vvp > vvp.txt 2>&1
    t1=$(now)
    seconds "$t0" "$t1" >> vvp.times
    [ "$round" = 1 ] && sed -n 's/^\([0-9][0-9]*\) \(count[0-9]*=[0-9]*\)$/\1 ns \2/p' vvp.txt | sort > vvp.counts
    round=$((round + 1))
done

status=0
n=$(wc -l < kernel.counts)
if [ "$n" != "$counters" ]; then echo "the kernel reported $n final counts of $counters"; status=1; fi
if ! cmp -s kernel.counts ghdl.counts; then echo "final counts differ from GHDL's:"; diff kernel.counts ghdl.counts | head; status=1; fi
if ! cmp -s kernel.counts vvp.counts; then echo "final counts differ from Icarus Verilog's:"; diff kernel.counts vvp.counts | head; status=1; fi
echo "$counters counters, $cycles cycles, final counts $( [ $status = 0 ] && echo equal || echo DIFFERENT )"
echo "$repeat rounds; least and median of each:"
kl=$(least kernel.times); km=$(median kernel.times)
gl=$(least ghdl.times); gm=$(median ghdl.times)
vl=$(least vvp.times); vm=$(median vvp.times)
echo "kernel (load to run end): ${kl} s, ${km} s ($kernel)"
echo "ghdl -r (mcode):          ${gl} s, ${gm} s"
echo "vvp:                      ${vl} s, ${vm} s"
python3 -c "print('time ratio kernel / ghdl: %.2f least, %.2f median' % ($kl / $gl, $km / $gm)); print('time ratio kernel / vvp:  %.2f least, %.2f median' % ($kl / $vl, $km / $vm))"
if [ "$kernel" = tarok ] && [ -s kernel.user ] && [ -s ghdl.user ] && [ -s vvp.user ]; then
    # Whole processes, user time: the kernel program from start to quit.
    kul=$(least kernel.user); kum=$(median kernel.user)
    gul=$(least ghdl.user); gum=$(median ghdl.user)
    vul=$(least vvp.user); vum=$(median vvp.user)
    echo "user time, whole process: tarok ${kul} s, ${kum} s; ghdl -r ${gul} s, ${gum} s; vvp ${vul} s, ${vum} s"
    python3 -c "
l = lambda a, b: a / max(b, 1e-3)
print('user time ratio tarok / ghdl: %.2f least, %.2f median   tarok / vvp: %.2f least, %.2f median'
      % (l($kul, $gul), l($kum, $gum), l($kul, $vul), l($kum, $vum)))"
fi
exit $status
