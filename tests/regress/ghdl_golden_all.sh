#!/bin/sh
# Writes anew the gold transcript of every design of designs.list whose
# gold is GHDL's (flag ghdl), with ghdl_golden.sh; with --check, compares
# each instead. Exit 77 when ghdl is missing.
#   ghdl_golden_all.sh [--check]
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v ghdl >/dev/null 2>&1; then echo "ghdl is not installed"; exit 77; fi
status=0
grep -v '^#' "$here/designs.list" | while read -r name flags; do
    # "DESIGN.V": the folder DESIGN, its gold.V.txt.
    dir=${name%%.*}
    [ "$dir" = "$name" ] || flags="$flags variant=${name#*.}"
    case " $flags " in
    *" ghdl "*) sh "$here/ghdl_golden.sh" ${1:-} "$here/$dir" $flags || { echo "$name: failed"; exit 1; } ;;
    esac
done || status=1
exit $status
