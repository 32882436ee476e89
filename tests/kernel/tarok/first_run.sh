#!/bin/sh
# The first run as a new user makes it, as docs/running-a-design.md shows:
# the counter's units assembled into the libraries std and work, a
# sorvan.ini that maps them, and
#     tarok -c -do "run 100 ns; quit -f" work.counter
# run in an environment that holds none of the suite's variables (only
# PATH and HOME), standard input from the null device. The kernel must
# find the shell beside itself and the script library in ../tcl, run the
# design and show its reports, and leave nothing behind in the folder.
#
#   first_run.sh build BUILD_DIR PSMASM SOURCE_DIR
#       runs the kernel of the build tree (BUILD_DIR/bin/tarok);
#   first_run.sh install BUILD_DIR PSMASM SOURCE_DIR
#       installs the build into a fresh prefix and runs the installed one.
set -eu
mode=$1 build=$2 psmasm=$3 src=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/first_run.XXXXXX")
trap 'rm -rf "$work"' EXIT

case "$mode" in
build) tarok=$build/bin/tarok ;;
install)
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  tarok=$work/prefix/bin/tarok
  # The installed tree stands on its own: nothing of it points back.
  for f in bin/tarok bin/palwin tcl/tarok/tarok.op_ tcl/tarok/commands.tcl tcl/tcl8.0/init.tcl; do
    [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
  done
  ;;
*) echo "usage: first_run.sh build|install BUILD_DIR PSMASM SOURCE_DIR"; exit 2 ;;
esac

mkdir "$work/run"
cd "$work/run"
"$psmasm" --lib lib/std "$src/tests/kit/units/std_standard.s" >/dev/null
"$psmasm" --lib lib/work "$src/tests/kit/units/counter.s" >/dev/null
printf '[library]\nstd = lib/std\nwork = lib/work\n' > sorvan.ini

set +e
env -i PATH=/usr/bin:/bin HOME="$work/run" "$tarok" -c -do "run 100 ns; quit -f" \
  work.counter < /dev/null > out.txt 2> err.txt
code=$?
set -e
fail() {
  echo "$1 (exit code $code)"
  echo "--- standard output"; cat out.txt
  echo "--- standard error"; cat err.txt
  exit 1
}
[ "$code" = 0 ] || fail "the run failed"
# The counter's reports: ten counts, the last at 95 ns.
grep -qx '\*\* Note: count=10' out.txt || fail "no report of the tenth count"
grep -q 'Time: 95 ns' out.txt || fail "no report at 95 ns"
[ "$(grep -c '^\*\* Note: count=' out.txt)" = 10 ] || fail "not ten reports"
# Nothing left behind: the transcript was a temporary file, and the
# start-up command's macro is gone although it quit the shell.
[ -z "$(ls -A "$work/run" | grep -v -e '^lib$' -e '^sorvan.ini$' -e '^out.txt$' -e '^err.txt$')" ] ||
  fail "files left in the run folder: $(ls -A "$work/run")"
# A start-up command whose braced word is followed by ";" is no Tcl list:
# it still runs as a macro of its own.
set +e
env -i PATH=/usr/bin:/bin HOME="$work/run" "$tarok" -c -do "echo {braced word}; run 20 ns; quit -f" \
  work.counter < /dev/null > out.txt 2> err.txt
code=$?
set -e
[ "$code" = 0 ] || fail "the braced start-up command failed"
grep -qx 'braced word' out.txt || fail "the braced start-up command did not run"
grep -qx '\*\* Note: count=2' out.txt || fail "the braced start-up command did not run the design"
echo "first run ($mode): exit code 0, ten counts by 100 ns; a braced start-up command runs"
