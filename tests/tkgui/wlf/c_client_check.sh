#!/bin/sh
# A C program built against wlf.h and libnarv.so reads the worked example
# that the reader's tests write (a version-10 file: no format version text),
# and reports a missing file.
set -e
client=$1 tests=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
WLF_SEED_DIR=$dir "$tests" --gtest_filter='ReaderTest.WorkedExampleOpensReplaysAndCloses' >/dev/null
"$client" "$dir/log0.wlf" "$dir/missing.wlf" > "$dir/out"
cat > "$dir/want" <<END
signals 300 end 300.0 version 1.00/
close 0 open 0
missing: 4 wlfiFileOpen: Couldn't open $dir/missing.wlf
END
diff "$dir/want" "$dir/out"
