#!/bin/sh
# Writes the golden files of VHDL literal values, bit strings, TIME'IMAGE,
# TIME'VALUE and TIME division from GHDL:
#   data/vhdl_literal_values.golden  int|real <literal> <value>
#   data/vhdl_bit_strings.golden     <base letter> <digits> <bits>
#   data/vhdl_time_image.golden      <resolution> <count> <image>
#   data/vhdl_time_value.golden      <resolution> <text> <count>
#   data/vhdl_time_division.golden   <a> <b> <a/b> <a rem b> <a mod b>
# Run from anywhere; needs ghdl. An argument names another folder to
# write into (the check script compares such a fresh set with data/).
set -e
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "${1:-$here/../data}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

ints="0 7 123 1_000 2147483647 16#FF# 16:FF: 16#ff# 2#1010# 8#777# 7#66# 1E3 1E+3 1e2 10#99# 2#1111_0000#"
reals="1.5 0.1 1.5E2 2#1010.1# 16#F.8# 1.0E-3 3.14159 1.5e-2 16#1.8#E2 123.456_789 2#0.1#E-2"

{
    echo 'use std.textio.all;'
    echo 'entity lit is end;'
    echo 'architecture a of lit is begin process variable l : line; begin'
    for v in $ints; do
        echo "write(l, string'(\"int $v \") & integer'image(integer'value(\"$v\"))); writeline(output, l);"
    done
    for v in $reals; do
        echo "write(l, string'(\"real $v \") & to_string(real'value(\"$v\"), \"%.17g\")); writeline(output, l);"
    done
    echo 'wait; end process; end;'
} > lit.vhd
ghdl -a --std=08 lit.vhd && ghdl -e --std=08 lit && ghdl -r --std=08 lit > "$data/vhdl_literal_values.golden"

bits="B:1010 B:1_0_1 O:7 O:17 X:A_5 X:ff X:0 X:DEAD"
{
    echo 'use std.textio.all;'
    echo 'entity bits is end;'
    echo 'architecture a of bits is begin process variable l : line; begin'
    for b in $bits; do
        letter=${b%%:*}; digits=${b#*:}
        echo "write(l, string'(\"$letter $digits \") & to_string(bit_vector'($letter\"$digits\"))); writeline(output, l);"
    done
    echo 'wait; end process; end;'
} > bits.vhd
ghdl -a --std=08 bits.vhd && ghdl -e --std=08 bits && ghdl -r --std=08 bits > "$data/vhdl_bit_strings.golden"

# TIME'VALUE at three resolutions, TIME'IMAGE at 1fs.
: > "$data/vhdl_time_image.golden"
: > "$data/vhdl_time_value.golden"
for res in fs ps ns; do
    case $res in
        fs) counts="0 1 999 1000 1500 -1234567 1000000 60000000000000000 4611686018427387909" ;;
        ps) counts="0 5 1000 1234000 -42 3000000000000" ;;
        ns) counts="0 5 1234000 -1 1000000000 4294967296" ;;
    esac
    case $res in
        fs) texts="1.5_ns 10_ps 7_fs 2_us 0.25_ps 3_sec 1_min" ;;
        ps) texts="1.5_ns 10_ps 2_us 0.5_ns 3_ms -4_ns" ;;
        ns) texts="1.5_us 10_ns 2_ms 0.5_us 1_sec 1_hr" ;;
    esac
    {
        echo 'use std.textio.all;'
        echo 'entity tim is end;'
        echo 'architecture a of tim is begin process variable l : line; begin'
        for c in $counts; do
            echo "write(l, string'(\"$res $c \") & time'image($c $res)); writeline(output, l);"
        done
        for t in $texts; do
            text=$(echo "$t" | tr _ ' ')
            echo "write(l, string'(\"$res $t \") & to_string(time'value(\"$text\") / 1 $res)); writeline(output, l);"
        done
        echo 'wait; end process; end;'
    } > tim.vhd
    ghdl -a --std=08 tim.vhd && ghdl -e --std=08 tim
    ghdl -r --std=08 --time-resolution=$res tim > out.txt
    # The image is in femtoseconds whatever the resolution, so only the
    # femtosecond rows compare with the resolution's own text form.
    if [ $res = fs ]; then grep -v '_' out.txt >> "$data/vhdl_time_image.golden" || true; fi
    grep '_' out.txt >> "$data/vhdl_time_value.golden" || true
done

pairs="7:3 -7:3 7:-3 -7:-3 4611686018427387910:3 -4611686018427387910:3 4611686018427387910:-3 -4611686018427387910:-3 9223372036854775000:7 -9223372036854775000:1000000007 100:7 -100:7 9:9 0:5 1:2"
{
    echo 'use std.textio.all;'
    echo 'entity dv is end;'
    echo 'architecture a of dv is begin process variable l : line; variable x, y : time; begin'
    for p in $pairs; do
        a=${p%%:*}; b=${p#*:}
        echo "x := $a fs; y := $b fs;"
        echo "write(l, string'(\"$a $b \") & time'image((x - (x rem y)) / (y / 1 fs)) & \" \" & time'image(x rem y) & \" \" & time'image(x mod y)); writeline(output, l);"
    done
    echo 'wait; end process; end;'
} > dv.vhd
ghdl -a --std=08 dv.vhd && ghdl -e --std=08 dv && ghdl -r --std=08 dv > "$data/vhdl_time_division.golden"
