#!/bin/sh
# The dump program on the worked example that the reader's tests write:
# its tree and its value lists; a missing file gives the open's message.
set -e
dump=$1 tests=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
WLF_SEED_DIR=$dir "$tests" --gtest_filter='ReaderTest.WorkedExampleOpensReplaysAndCloses' >/dev/null
"$dump" "$dir/log0.wlf" > "$dir/out"
cat > "$dir/want" <<'END'
1000 
  1010 top
    1100 s1 archives=1
    1100 s300 archives=300
  20 vl
archive 1
  0 0 2 WLF_STARTLOG
  10 0 3 WLF_EVENT
  300 0 2 WLF_EVENT
  300 0 2 WLF_ENDLOG
archive 300
  0 0 0 WLF_STARTLOG
  10 1 1 WLF_EVENT
  300 0 1 WLF_ENDLOG
END
diff "$dir/want" "$dir/out"
if "$dump" "$dir/missing.wlf" 2> "$dir/err"; then exit 1; fi
grep -q "^wlfiFileOpen: Couldn't open $dir/missing.wlf\$" "$dir/err"
