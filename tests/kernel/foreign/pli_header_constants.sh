#!/bin/sh
# Every integer constant that the interface's user headers (vpi_user.h,
# veriuser.h, acc_user.h) and Icarus Verilog's installed ones both define
# has the same value in both: each side's values are printed by a program
# compiled against that side's headers alone, and the two lists compared.
#   pli_header_constants.sh OUR_INCLUDE WORK_DIR [THEIR_INCLUDE]
# Exits 77 (skipped) without Icarus's headers. The names of KNOWN differ
# on purpose: ours keep IEEE 1364's values where Icarus's header has its own
# (accInout is 406 beside accInput 402 and accOutput 404; accVectorVal is 10).
set -eu
ours=$(cd "$1" && pwd)
work=$2
theirs=${3:-/usr/include/iverilog}
headers="vpi_user.h veriuser.h acc_user.h"
for h in $headers; do
    [ -f "$theirs/$h" ] || { echo "no $theirs/$h: skipped"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# The object-like macros of one side whose value is an integer expression
# (no text, no type, not empty): "NAME VALUE" lines, sorted by name.
constants() {   # $1: include folder
    for h in $headers; do echo "#include <$h>"; done > "includes_$2.h"
    gcc -m32 -E -dM -I"$1" "includes_$2.h" > "all_$2.txt"
    gcc -m32 -E -dM - < /dev/null > builtin.txt
    sed -n 's/^#define \([A-Za-z_][A-Za-z0-9_]*\) \(.*[^ ].*\)$/\1 \2/p' "all_$2.txt" |
        grep -v -e '"' -e "'" -e 'PLI_' -e 'int\b' -e 'char\b' -e 'void\b' -e 'extern\b' -e 'struct\b' |
        grep -v -F -w -f "$(sed -n 's/^#define \([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' builtin.txt > builtin_names.txt; echo builtin_names.txt)" |
        sort > "values_$2.txt"
}
constants "$ours" ours
constants "$theirs" theirs
cut -d' ' -f1 values_ours.txt > names_ours.txt
cut -d' ' -f1 values_theirs.txt > names_theirs.txt
printf '%s\n' accInout accVectorVal > known.txt
comm -12 names_ours.txt names_theirs.txt | grep -v -x -F -f known.txt > common.txt
[ -s common.txt ] || { echo "no constant in common"; exit 1; }

# One program per side printing the value of every common name.
printer() {   # $1: include folder, $2: side
    {
        echo '#include <stdio.h>'
        for h in $headers; do echo "#include <$h>"; done
        echo 'int main(void) {'
        while read -r name; do
            printf '    printf("%%s %%lld\\n", "%s", (long long)(%s));\n' "$name" "$name"
        done < common.txt
        echo '    return 0;'
        echo '}'
    } > "print_$2.c"
    gcc -m32 -std=gnu17 -w -I"$1" -o "print_$2" "print_$2.c" > "build_$2.txt" 2>&1 || {
        head -40 "build_$2.txt"; exit 1; }
    "./print_$2" > "printed_$2.txt"
}
printer "$ours" ours
printer "$theirs" theirs
if ! diff -u printed_theirs.txt printed_ours.txt > differences.txt; then
    echo "constants that differ (- Icarus, + ours):"
    grep '^[-+][A-Za-z]' differences.txt
    exit 1
fi
echo "$(wc -l < common.txt) constants equal"
