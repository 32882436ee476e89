#!/bin/sh
# The tools as an installed tree holds them: "cmake --install" into a fresh
# prefix, then each tool's cases again with the installed program.
#   installed_test.sh BUILD_DIR WORK_DIR PSMASM WLF_READER_TESTS
set -eu
build="$1"; work="$2"; psmasm="$3"; reader_tests="$4"
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"; mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" > "$work/install.txt"
for tool in lissen cambrel sorvan tessaly; do
    if [ ! -x "$work/prefix/bin/$tool" ]; then echo "$tool is not installed in bin/"; exit 1; fi
done
python3 "$here/lissen_test.py" "$work/prefix/bin/lissen" "$psmasm" "$here/../kit/units" "$work/lissen" \
    "$here/../kit/vhdl/vhdl_kit.py"
python3 "$here/cambrel_test.py" "$work/prefix/bin/cambrel" "$psmasm" "$work/cambrel"
# The converter finds the log library beside it.
python3 "$here/tessaly_test.py" "$work/prefix/bin/tessaly" "$reader_tests" "$work/tessaly"
# The launcher starts the installed kernel beside it (skipped, 77, with no
# X display and no xvfb-run).
rc=0
python3 "$here/sorvan_test.py" "$work/prefix/bin/sorvan" "$work/prefix/bin/tarok" "$work/sorvan" || rc=$?
if [ "$rc" != 0 ] && [ "$rc" != 77 ]; then exit "$rc"; fi
