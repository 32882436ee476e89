#!/bin/sh
# The table maker on a small list: a routine marked built is entered as
# itself; one whose body comes later gets a stub that reports it not built
# by name; both are exported, a Tcl routine is entered but not exported.
#   fli_symbol_stubs.sh CMAKE MAKER WORK_DIR
set -eu
cmake=$1
maker=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"
printf '# a list\nx_done fli built\nx_later tf\nTcl_Thing tcl\n' > list.txt
"$cmake" -DLIST=list.txt -DTABLE=table.cpp -DEXPORTS=exports.txt -DVERSION=version.txt -P "$maker"
fail() { echo "$1"; cat table.cpp exports.txt; exit 1; }
grep -qxF 'void x_later(void) { routine_not_built("x_later"); }' table.cpp || fail "no stub for the routine not built"
! grep -q 'void x_done(void) {' table.cpp || fail "a stub for a built routine"
! grep -q 'void Tcl_Thing(void) {' table.cpp || fail "a stub for a Tcl routine"
for pair in '{"x_done", (void *)&x_done, FLI_GROUP_fli},' '{"x_later", (void *)&x_later, FLI_GROUP_tf},' \
            '{"Tcl_Thing", (void *)&Tcl_Thing, FLI_GROUP_tcl},'; do
    grep -qF -- "$pair" table.cpp || fail "the table lacks $pair"
done
grep -qxF '  x_done;' exports.txt && grep -qxF '  x_later;' exports.txt || fail "a routine is not exported"
! grep -q 'Tcl_Thing' exports.txt || fail "a Tcl routine is exported"
echo "stubs and exports as listed"
