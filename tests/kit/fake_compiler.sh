#!/bin/sh
# Stand-in for the suite's compilers in refresh tests: records its argument
# vector in $TVR_FAKE_COMPILER_LOG, then either fails (when
# $TVR_FAKE_COMPILER_FAIL is set) or assembles $TVR_FAKE_COMPILER_SRC into
# the library named after -work with $TVR_FAKE_PSMASM.
echo "$*" > "$TVR_FAKE_COMPILER_LOG"
if [ -n "$TVR_FAKE_COMPILER_FAIL" ]; then
  echo "** Error: $TVR_FAKE_COMPILER_FAIL" >&2
  exit 3
fi
exec "$TVR_FAKE_PSMASM" --lib "$4" "$TVR_FAKE_COMPILER_SRC"
