#!/bin/sh
# The types check finds what it is there to find: GHDL's run time
# information of types_fixture/typed.vhd against the fixture's listing in
# the log library's form (types.txt) agrees, and each damaged copy of the
# listing (a row of the table: the object whose type is damaged, and the
# sed edit) is refused with that object named. Exit 77 without ghdl.
#   types_faults.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v ghdl >/dev/null 2>&1; then
    echo "ghdl is not installed"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ghdl -a "$here/types_fixture/typed.vhd"
ghdl --elab-run typed --dump-rti --stop-time=0ns > rti.txt 2>&1 || true
python3 "$here/rti_types.py" rti.txt "$here/types_fixture/types.txt" typed > good.txt
grep -q "^14 objects .*, 0 unchecked, 0 differences$" good.txt || { cat good.txt; exit 1; }
status=0
while IFS='|' read -r object edit; do
    case "$object" in ''|'#'*) continue ;; esac
    sed "$edit" "$here/types_fixture/types.txt" > damaged.txt
    if cmp -s damaged.txt "$here/types_fixture/types.txt"; then
        echo "the edit $edit changes nothing"; status=1; continue
    fi
    if python3 "$here/rti_types.py" rti.txt damaged.txt typed > out.txt; then
        echo "not refused: $object ($edit)"; cat out.txt; status=1
    elif ! grep -q "^$object: GHDL " out.txt; then
        echo "refused without naming $object ($edit):"; cat out.txt; status=1
    fi
done <<'TABLE'
# enumeration literals: their order, one missing
/typed/colour|s/Enum: (red,green,blue)/Enum: (red,blue,green)/
/typed/worker/c|/worker\/c/{n;s/blue)/blue,cyan)/;}
/typed/up|s/Enum: ('0','1')$/Enum: ('0')/
# record fields: a name, a field's type
/typed/r|0,/field g =>/s//field h =>/
/typed/ra|s/      Integer/      Real type/
# index ranges: the direction, a bound, the second dimension, a port's
/typed/v8|s/Array(7 downto 0)/Array(0 to 7)/
/typed/ra|s/Array(0 to 2) of/Array(0 to 3) of/
/typed/m|s/Array(2 downto 0)/Array(3 downto 0)/
/typed/u/d|s/Array(1 to 3)/Array(0 to 2)/
# scalar ranges: a subtype's bound, an instance's, a generate's integer
/typed/small|s/Scalar (-2 to 7)/Scalar (-2 to 8)/
/typed/u/seen|s/Scalar (0 to 5)/Scalar (0 to 4)/
/typed/g__1/s|/g__1/{n;s/.*/  Scalar (0 to 9)/;}
# the kind: a real as an integer
/typed/level|s/Real type/Integer/
TABLE
exit $status
