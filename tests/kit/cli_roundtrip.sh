#!/bin/sh
# The kit's programs end to end: every example unit is assembled into a
# library, dumped, reassembled to a file, and compared byte for byte; a
# bad-file switch changes the bytes and survives a dump as well.
set -e
asm="$1"; dump="$2"; units="$3"; work="$4"
rm -rf "$work"; mkdir -p "$work"; cd "$work"

"$asm" --lib lib/work "$units/counter_rtl.s"
test -f lib/work/_info
"$dump" --unit A counter rtl lib/work/counter/rtl.psm > counter.s
"$asm" -o counter.psm counter.s
cmp counter.psm lib/work/counter/rtl.psm

for u in every_opcode verilog_top; do
    "$asm" -o "$u.psm" "$units/$u.s"
    "$dump" "$u.psm" > "$u.dump.s"
    "$asm" -o "$u.again.psm" "$u.dump.s"
    cmp "$u.psm" "$u.again.psm"
done

"$asm" --big-endian --bad-version 14 --truncate 61 -o bad.psm "$units/counter_rtl.s"
if cmp -s bad.psm counter.psm; then echo "bad-file switches changed nothing"; exit 1; fi
"$dump" --kind A bad.psm > bad.s
"$asm" -o bad.again.psm bad.s
cmp bad.psm bad.again.psm
test "$(wc -c < bad.psm)" -eq 61
echo ok
