#!/bin/sh
# Paths of the shell's datasets walked name by name, through the kernel
# program and its console, over the blocks design (nested blocks and
# generate copies, which the test kit names copies__N; its VHDL
# translated by the test kit):
#   1. a session logs the design;
#   2. a second opens that log and installs virtual signals at paths
#      looked up in it (the answer is the new object's full path): from
#      the root, a generate copy, "..", an extended name holding the path
#      divider (a virtual region), a signal where a scope is wanted and a
#      missing name; then the same kinds of paths over the live log;
#      searchlog with a unit word after its number.
#   paths.sh PSMASM BLOCKS_DIR WORK_DIR
set -u
asm=$1; blocks=$(cd "$2" && pwd); work=$3
here=$(cd "$(dirname "$0")" && pwd)
regress=$(cd "$here/.." && pwd)
rm -rf "$work"; mkdir -p "$work/tmp"; cd "$work" || exit 2
export TMPDIR="$work/tmp"

tarok() {
    env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TVR_IPC_TYPE=sockets TAVREL_EXE="$TVR_PALWIN" TAVREL_TCL="$TVR_TCL" \
        TAVREL="$PWD" "$TVR_TAROK" "$@" < /dev/null 2>&1
}
printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
python3 "$regress/../kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work --keep units "$blocks/vhdl_blocks.vhd" > kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot translate vhdl_blocks.vhd"; exit 1; }
"$asm" --lib lib/std "$regress/../kit/units/std_standard.s" >> kit.txt 2>&1 ||
    { cat kit.txt; echo "cannot assemble std_standard.s"; exit 1; }

printf 'log -r /*\nrun 100 ns\nquit -f\n' > first.do
tarok -c -do first.do work.vhdl_blocks > first.txt
[ -s tarok.wlf ] || { cat first.txt; echo "FAIL: the first session wrote no log"; exit 1; }
cp tarok.wlf first.wlf

# clk toggles every 5 ns up to 40 ns (the design's first statement).
cat > second.do <<'EOF'
dataset open first.wlf old
set odd [string map {| \\} {|odd/name|}]
proc made {install name} { virtual signal -env old::/vhdl_blocks -install $install {clk} $name }
proc refused {script} { list [catch {uplevel #0 $script} m] [string trim $m] }
echo "R root [made old::/vhdl_blocks/outer/inner a1]"
echo "R divider [made old::/vhdl_blocks/outer/inner/ a2]"
echo "R generate [made old::/vhdl_blocks/copies__2 a3]"
echo "R up [made old::/vhdl_blocks/outer/inner/.. a5]"
echo "R missing [refused {made old::/vhdl_blocks/nothere b1}]"
echo "R signal [refused {made old::/vhdl_blocks/clk b2}]"
echo "R region [refused {virtual region old::/vhdl_blocks $odd}]"
echo "R escaped [made old::/vhdl_blocks/$odd a6]"
echo "R nested [refused {virtual region old::/vhdl_blocks/$odd deeper}]"
echo "R deeper [made old::/vhdl_blocks/$odd/deeper a7]"
echo "R badparent [refused {virtual region old::/vhdl_blocks/nothere r}]"
echo "R back [searchlog -reverse 33 ns old::/vhdl_blocks/clk]"
echo "R fwd [searchlog 33 ns old::/vhdl_blocks/clk]"
echo "R braced [searchlog -reverse {33 ns} old::/vhdl_blocks/clk]"
log -r /*
run 50 ns
proc live {install name} { virtual signal -env sim::/vhdl_blocks -install $install {clk} $name }
echo "R live [live sim::/vhdl_blocks/copies__1 c1]"
echo "R liveup [live sim::/vhdl_blocks/outer/inner/.. c2]"
echo "R liveodd [refused {virtual region sim::/vhdl_blocks/outer $odd}]"
echo "R liveescaped [live sim::/vhdl_blocks/outer/$odd c3]"
echo "R livemissing [refused {live sim::/vhdl_blocks/nothere c4}]"
echo "R livenothing [refused {live sim::nothere c5}]"
quit -f
EOF
cat > expect.second.txt <<'EOF'
R root /vhdl_blocks/outer/inner/a1
R divider /vhdl_blocks/outer/inner/a2
R generate /vhdl_blocks/copies__2/a3
R up /vhdl_blocks/outer/a5
R missing 1 {Missing or invalid install path}
R signal 1 {Missing or invalid install path}
R region 0 {}
R escaped /vhdl_blocks/\odd/name\/a6
R nested 0 {}
R deeper /vhdl_blocks/\odd/name\/deeper/a7
R badparent 1 {Invalid region parent path: old::/vhdl_blocks/nothere}
R back {{30 ns} 1}
R fwd {{35 ns} 1}
R braced {{30 ns} 1}
R live sim::/vhdl_blocks/copies__1/c1
R liveup sim::/vhdl_blocks/outer/c2
R liveodd 0 {}
R liveescaped sim::/vhdl_blocks/outer/\odd/name\/c3
R livemissing 1 {Missing or invalid install path}
R livenothing 1 {Missing or invalid install path}
EOF
tarok -c -do second.do work.vhdl_blocks > second.txt
sed -n 's/^.*\(R .*\)$/\1/p' second.txt > got.second.txt
cmp -s expect.second.txt got.second.txt && exit 0
echo "FAIL: the second session's answers"
diff expect.second.txt got.second.txt
grep -v '^\*\*' second.txt | head -60
exit 1
