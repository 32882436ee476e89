#!/bin/sh
# The profiler as a new user meets it, in the kernel program: the skewed
# counters design (make_skewed.py: one process whose inner loop does
# nearly all the work) translated by the kit's VHDL front end, then
#     tarok -c -do "profile on; run 1500 us; profile report ...; quit -f" work.counters
# The run must say "Profiling" and "Profiling paused, N samples taken" with
# N inside what the run's length and the interval allow; the ranked
# report's first design line must be the hot loop's line, with an Under
# share above 60 %; both reports, in percentages and in raw counts, must
# pass check_report.py. Then the kernel's own time query and sample count
# (through the test stand-in of the shell, which runs kernel commands
# directly) must show the same N, and a restart must empty the profile; a stripped copy of the kernel must drop
# its own entries and say how many samples were user code, and keep them
# with keep_unknown; -pelab must sample the elaboration with whole stacks;
# the entry code of processes and functions must be charged to their own
# lines, never to the lines of routines that ran at most once, and a
# package function's entry to its header.
#   profile_run.sh BUILD_DIR PSMASM STANDIN_SHELL SOURCE_DIR
set -eu
build=$1 psmasm=$2 standin=$3 src=$4
here=$src/tests/kernel/commands/profile
command -v ghdl >/dev/null 2>&1 || { echo "GHDL is not installed (the kit's VHDL front end needs it)"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/profile_run.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() {
  echo "FAIL: $1"
  for f in out.txt err.txt; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

python3 "$here/make_skewed.py" . 4 2000
"$psmasm" --lib lib/std "$src/tests/kit/units/std_standard.s" >/dev/null
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work counters.vhd
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini
hot=$(grep -n -- '-- hot loop' counters.vhd | cut -d: -f1)

tarok() {
  bin=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$work" "$bin" -c "$@" < /dev/null > out.txt 2> err.txt || fail "the kernel failed: $*"
}

# ---- The user's run ----
# The kernel's processor time in milliseconds (utime and stime of
# /proc/PID/stat, at 100 ticks a second): on a loaded machine the run gets
# less processor time than its wall time, and the sampler fewer turns.
cpu='proc cpu_ms {} {set f [open /proc/[pid]/stat]; set s [read $f]; close $f; set s [string range $s [expr {[string last ")" $s] + 2}] end]; expr {([lindex $s 11] + [lindex $s 12]) * 10}}'
tarok "$build/bin/tarok" -do "$cpu; profile on; set t0 [clock milliseconds]; set c0 [cpu_ms]; run 1500 us; echo elapsed [expr [clock milliseconds] - \$t0] cpu [expr [cpu_ms] - \$c0]; profile report -ranked -file r.txt; profile report -file h.txt; profile option raw_data; profile report -ranked -file rr.txt; profile report -file hr.txt; quit -f" work.counters
grep -qx 'Profiling' out.txt || fail "no Profiling line"
n=$(sed -n 's/^Profiling paused, \([0-9]*\) samples taken$/\1/p' out.txt)
[ -n "$n" ] || fail "no summary line"
ms=$(sed -n 's/^elapsed \([0-9]*\) cpu [0-9]*$/\1/p' out.txt)
cpums=$(sed -n 's/^elapsed [0-9]* cpu \([0-9]*\)$/\1/p' out.txt)
[ -n "$ms" ] && [ -n "$cpums" ] || fail "no elapsed time"
# At 10 ms a sample: no more than the run's length allows, and (the run
# being busy throughout) at least half of what its processor time allows.
max=$((ms / 10 + 2))
min=$((cpums / 20))
[ "$n" -le "$max" ] && [ "$n" -ge "$min" ] && [ "$n" -ge 20 ] ||
  fail "$n samples in $ms ms, $cpums ms of processor time (expected $min to $max, and 20 at least)"
# Samples in the kernel's helpers that the design's code calls walk on
# through that code to the dispatcher: they are not lost as misses.
grep -q 'results may be skewed' out.txt && fail "a fifth of the samples were misses"
grep -q "Profiling will now report raw sample counts instead of percentages" out.txt || fail "no raw_data message"
for f in r.txt h.txt rr.txt hr.txt; do
  python3 "$here/check_report.py" "$f" > "$f.entries" || fail "report $f"
done
grep -qx "Number of samples: $n" r.txt || fail "the report's sample count is not $n"
first=$(grep '^counters\.vhd:' r.txt.entries | head -1)
name=$(printf '%s' "$first" | cut -f1)
under=$(printf '%s' "$first" | cut -f2)
[ "$name" = "counters.vhd:$hot" ] || fail "first design line is $name, not the hot loop's line $hot: $(cat r.txt)"
[ "$under" -ge 60 ] || fail "the hot loop's line holds only $under %"
# The raw ranked report lists the same entries with their counts.
[ "$(cut -f1 r.txt.entries)" = "$(cut -f1 rr.txt.entries)" ] || fail "raw and percentage reports differ in entries"
grep -q "^counters\.vhd:$hot	" rr.txt.entries || fail "no raw entry for the hot line"

# ---- The kernel's own commands: time query and sample count ----
cat > commands.tcl <<TCL
LoadDesign work.counters
profile on
tvr_run 1 ms
puts "summary [profile_sample_cnt] [lindex [simtime] 3]"
restart -f
puts "after restart [profile_sample_cnt] [catch {profile report} message] \$message"
quit
TCL
env -u SORVAN DEBUG_PALWIN_EXE="$standin" TVR_IPC_TYPE=sockets STDOUT="$work/kernel.txt" TAVREL="$work" \
  "$build/bin/tarok" -c < commands.tcl > out.txt 2> err.txt || fail "the kernel with the shell stand-in failed"
n2=$(sed -n 's/^Profiling paused, \([0-9]*\) samples taken$/\1/p' kernel.txt)
[ -n "$n2" ] && [ "$n2" -gt 0 ] || { cat kernel.txt; fail "no samples through the kernel's commands"; }
grep -qx "summary $n2 $n2" kernel.txt || { cat kernel.txt; fail "profile_sample_cnt and simtime do not both say $n2"; }
grep -qx "after restart 0 1 No profiling data to report!" kernel.txt || { cat kernel.txt; fail "a restart keeps the profile"; }

# ---- A stripped kernel ----
mkdir -p stripped/bin
ln -s "$build/tcl" stripped/tcl
for f in "$build"/bin/*; do
  [ "$(basename "$f")" = tarok ] || ln -s "$f" stripped/bin/
done
strip -o stripped/bin/tarok "$build/bin/tarok"
tarok "$work/stripped/bin/tarok" -do "profile on; run 1 ms; profile report -ranked -file s.txt; profile option keep_unknown; profile clear; run 1 ms; profile report -ranked -file k.txt; quit -f" work.counters
grep -q '^Profiling paused, [0-9]* samples taken ([0-9]*% in user code)$' out.txt || fail "no user-code share in the summary"
python3 "$here/check_report.py" s.txt > s.entries || fail "stripped report"
grep -q '^Number of samples in user code: [0-9]* ([0-9]*%)$' s.txt || fail "no user-code line in the stripped report"
# No entry is the kernel's own: none of its functions (nm of the unstripped
# program) and none of its dispatcher's actions. (System libraries' named
# functions stay.)
# (The i386 PC thunks are in every library too: their names say nothing.)
nm --defined-only "$build/bin/tarok" | awk '$2 ~ /^[Tt]$/ {print $3}' | grep -v '^__x86\.get_pc_thunk' | sort -u > kernel.names
cut -f1 s.entries | sort -u > s.names
[ -z "$(comm -12 kernel.names s.names)" ] || fail "the stripped report keeps kernel entries: $(comm -12 kernel.names s.names)"
grep -q '^qv' s.names && fail "the stripped report keeps the dispatcher's actions"
grep -q '^counters\.vhd:' s.names || fail "the stripped report has no design line"
python3 "$here/check_report.py" k.txt > k.entries || fail "keep_unknown report"
grep -q '^<unknown (@0x[0-9a-f]*)>	' k.entries || fail "keep_unknown keeps no unknown entry"
grep -q '^qvpNativeVHDL	' k.entries || fail "keep_unknown names no action"

# ---- Elaboration ----
cat > elab.vhd <<'VHD'
entity elab is
end entity;

architecture rtl of elab is
  type big_t is array (0 to 1999999) of integer;
  signal a, b : big_t := (others => 7);
begin
end architecture;
VHD
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work elab.vhd
tarok "$build/bin/tarok" -pelab -do "catch [list profile report -file e.txt]; quit -f" work.elab
grep -qx 'Profiling' out.txt || fail "-pelab: no Profiling line"
ne=$(sed -n 's/^Profiling paused, \([0-9]*\) samples taken$/\1/p' out.txt)
[ -n "$ne" ] || fail "-pelab: no summary"
if [ "$ne" -gt 0 ]; then
  python3 "$here/check_report.py" e.txt > e.entries || fail "elaboration report"
  # Whole stacks: the tree starts above the dispatcher, at the load.
  top=$(head -1 e.entries | cut -f1)
  case "$top" in qv*) fail "-pelab: the stack was cut at the dispatcher ($top)" ;; esac
  grep -q 'elaborate_design' e.entries || fail "-pelab: elaboration not in the stacks"
fi
# ---- The entries of processes that wait at their top ----
# Processes with a sensitivity list whose statement does little, each after
# a process of another sensitivity list that runs only at the start: the
# busy ones' entry code belongs to their own statement, so the lines of
# the processes that never run again hold no sample.
python3 - <<'PY'
lines = ["entity entries is", "end entity;", "", "architecture rtl of entries is",
         "  signal clk, never : bit := '0';"]
lines += ["  signal r%d : integer := 0;" % i for i in range(60)]
lines += ["begin", "  clock: process", "  begin", "    clk <= not clk after 1 ns;", "    wait for 1 ns;",
          "  end process;"]
for i in range(60):
    lines += ["  once%d: process (never)" % i, "  begin",
              "    if never = '1' then r%d <= r%d + 1; end if; -- once" % (i, i), "  end process;",
              "  busy%d: process (clk)" % i, "  begin", "    null; -- busy", "  end process;"]
lines += ["end architecture;"]
open("entries.vhd", "w").write("\n".join(lines) + "\n")
PY
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work entries.vhd
tarok "$build/bin/tarok" -do "profile on; run 3 ms; profile off; profile option raw_data; profile report -ranked -file p.txt; quit -f" work.entries
python3 "$here/check_report.py" p.txt > p.entries || fail "entries report"
once=$(grep -n -- '-- once' entries.vhd | cut -d: -f1 | sed 's/^/entries.vhd:/')
busy=$(grep -n -- '-- busy' entries.vhd | cut -d: -f1 | sed 's/^/entries.vhd:/')
in_lines() { awk -F'\t' -v names="$1" 'BEGIN {split(names, n, " "); for (i in n) want[n[i]] = 1} ($1 in want) {s += $3} END {print s + 0}' p.entries; }
once_n=$(in_lines "$(echo $once)")
busy_n=$(in_lines "$(echo $busy)")
[ "$busy_n" -gt 0 ] || fail "no sample on the busy processes' lines: $(cat p.txt)"
[ "$once_n" -eq 0 ] || fail "$once_n samples on the lines of processes that ran only at the start: $(cat p.txt)"

# ---- The entries of functions and of processes without statements ----
# A function called in a hot loop: its entry (the clearing of its locals,
# the saving of its frame, its poll) belongs to its own first line, the
# header, not to the last line of the routine before it in the code. The
# processes without statements run on every clock edge, each before a
# process that runs only at the start: their entries have no line of their
# own, so their samples show as code without a line, never on the next
# routine's first line. The lines marked "-- once" belong to code that runs
# at most once and holds no sample. The value the run reports is GHDL's.
cat > calls.vhd <<'VHD'
entity calls is
end entity;

architecture rtl of calls is
  signal total : integer := 0;
  signal quiet : integer := 0;
  function other(x : integer) return integer is
  begin
    return x - 1; -- once
  end function;
  function step(x : integer) return integer is -- step header
    variable a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, b0, b1, b2, b3, b4, b5 : integer;
  begin
    if x > 1000000 then return 0; end if;
    return x + 3;
  end function;
begin
  hot: process
    variable v : integer := 0;
  begin
    for i in 1 to 10000 loop
      v := step(v);
    end loop;
    total <= v;
    wait for 1 ns;
  end process;
  last: process (quiet)
  begin
    if quiet < 0 then -- once
      report "never " & integer'image(other(quiet)); -- once
    end if;
  end process;
  fin: process
  begin
    wait for 2000 ns; -- once
    report "total " & integer'image(total); -- once
    wait; -- once
  end process;
end architecture;
VHD
python3 - <<'PY'
lines = ["entity empties is", "end entity;", "", "architecture rtl of empties is",
         "  signal clk, never : bit := '0';"]
lines += ["  signal r%d : integer := 0;" % i for i in range(60)]
lines += ["begin", "  clock: process", "  begin", "    clk <= not clk after 1 ns;", "    wait for 1 ns;",
          "  end process;"]
for i in range(60):
    lines += ["  empty%d: process (clk)" % i, "  begin", "  end process;",
              "  once%d: process (never)" % i, "  begin",
              "    if never = '1' then r%d <= r%d + 1; end if; -- once" % (i, i), "  end process;"]
lines += ["end architecture;"]
open("empties.vhd", "w").write("\n".join(lines) + "\n")
PY
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work calls.vhd empties.vhd
mkdir ghdl
(cd ghdl && ghdl -a ../calls.vhd && ghdl -e calls && ghdl -r calls --stop-time=2001ns) > ghdl.txt 2>&1 ||
  { cat ghdl.txt; fail "GHDL's run of calls.vhd"; }
want=$(sed -n 's/.*(report note): \(total [0-9]*\)$/\1/p' ghdl.txt)
[ -n "$want" ] || { cat ghdl.txt; fail "no total from GHDL"; }
marked() { grep -n -- "$2" "$1" | cut -d: -f1 | sed "s/^/$1:/"; }
in_lines_of() { awk -F'\t' -v names="$2" 'BEGIN {split(names, n, " "); for (i in n) want[n[i]] = 1} ($1 in want) {s += $3} END {print s + 0}' "$1"; }
tarok "$build/bin/tarok" -do "profile on; run 20 us; profile off; profile option raw_data; profile report -ranked -file c.txt; quit -f" work.calls
grep -qx "\*\* Note: $want" out.txt || fail "the run does not report GHDL's $want"
python3 "$here/check_report.py" c.txt > c.entries || fail "calls report"
header_n=$(in_lines_of c.entries "$(marked calls.vhd '-- step header')")
once_n=$(in_lines_of c.entries "$(echo $(marked calls.vhd '-- once'))")
[ "$header_n" -gt 0 ] || fail "no sample on the function's header line: $(cat c.txt)"
[ "$once_n" -eq 0 ] || fail "$once_n samples on lines that ran at most once: $(cat c.txt)"
tarok "$build/bin/tarok" -do "profile on; run 3 ms; profile off; profile option raw_data; profile report -ranked -file m.txt; quit -f" work.empties
python3 "$here/check_report.py" m.txt > m.entries || fail "empties report"
empty_n=$(awk -F'\t' '$1 ~ /^<unknown \(@0x[0-9a-f]*\)>$/ {s += $3} END {print s + 0}' m.entries)
once_n=$(in_lines_of m.entries "$(echo $(marked empties.vhd '-- once'))")
[ "$empty_n" -gt 0 ] || fail "no sample in the processes without statements: $(cat m.txt)"
[ "$once_n" -eq 0 ] || fail "$once_n samples on the lines of processes that ran only at the start: $(cat m.txt)"

# ---- A package's function: the first code of its unit with lines ----
# Its entry has no line of the unit below it (the package's elaboration
# code before it has none), and still belongs to its header: no sample of
# the run is on code without a line. The value the run reports is GHDL's.
cat > pk.vhd <<'VHD'
package pk is
  function step(x : integer) return integer;
end package;

package body pk is
  function step(x : integer) return integer is -- step header
    variable a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, b0, b1, b2, b3, b4, b5 : integer;
  begin
    if x > 1000000 then return 0; end if;
    return x + 3;
  end function;
end package body;
VHD
cat > pkcalls.vhd <<'VHD'
use work.pk.all;
entity pkcalls is
end entity;

architecture rtl of pkcalls is
  signal total : integer := 0;
begin
  hot: process
    variable v : integer := 0;
  begin
    for i in 1 to 10000 loop
      v := step(v);
    end loop;
    total <= v;
    wait for 1 ns;
  end process;
  fin: process
  begin
    wait for 2000 ns;
    report "total " & integer'image(total);
    wait;
  end process;
end architecture;
VHD
python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$psmasm" --lib lib/work pk.vhd pkcalls.vhd
mkdir ghdl_pk
(cd ghdl_pk && ghdl -a ../pk.vhd ../pkcalls.vhd && ghdl -e pkcalls && ghdl -r pkcalls --stop-time=2001ns) > ghdl_pk.txt 2>&1 ||
  { cat ghdl_pk.txt; fail "GHDL's run of pkcalls.vhd"; }
want=$(sed -n 's/.*(report note): \(total [0-9]*\)$/\1/p' ghdl_pk.txt)
[ -n "$want" ] || { cat ghdl_pk.txt; fail "no total from GHDL for pkcalls.vhd"; }
tarok "$build/bin/tarok" -do "profile on; run 20 us; profile off; profile option raw_data; profile report -ranked -file k.txt; quit -f" work.pkcalls
grep -qx "\*\* Note: $want" out.txt || fail "the run of pkcalls does not report GHDL's $want"
python3 "$here/check_report.py" k.txt > k.entries || fail "package calls report"
pk_header_n=$(in_lines_of k.entries "$(marked pk.vhd '-- step header')")
pk_unknown_n=$(awk -F'\t' '$1 ~ /^<unknown \(@0x[0-9a-f]*\)>$/ {s += $3} END {print s + 0}' k.entries)
[ "$pk_header_n" -gt 0 ] || fail "no sample on the package function's header line: $(cat k.txt)"
[ "$pk_unknown_n" -eq 0 ] || fail "$pk_unknown_n samples on code without a line: $(cat k.txt)"

echo "profile: $n samples in $ms ms, hot line counters.vhd:$hot at $under %; elaboration: $ne samples; entries: $busy_n samples on the busy lines; function header: $header_n samples; processes without statements: $empty_n samples; package function header: $pk_header_n samples"
