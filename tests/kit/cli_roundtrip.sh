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
# Each bad-file switch changes the header word it names, as the dump shows
# (a wrong tag makes the file read as big-endian: the tag marks the order).
while read -r switch value want; do
    if [ "$value" = "-" ]; then value=""; fi
    "$asm" $switch $value -o sw.psm "$units/counter_rtl.s"
    "$dump" --kind A sw.psm > sw.s
    if ! grep -qx -- "$want" sw.s; then echo "$switch $value: no line '$want'"; cat sw.s; exit 1; fi
done <<SWITCHES
--bad-tag 1077 .format 0x35040F40
--bad-version 14 .format 0x400E0434
--bad-version 16 .format 0x40100434
--word-size 1 .format 0x500F0434
--product 0 .format 0x000F0434
--const-size 99 .const 99
--line-items 7 .lines 7
--big-endian - .endian big
SWITCHES
echo ok
