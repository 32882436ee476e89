#!/bin/sh
# The fli_model design for many clock cycles three ways: in the kernel
# program with the C model (model.c), in the kernel program with the
# model's VHDL twin, and in GHDL with the twin. The reports of the three
# runs must be equal; the times and their ratios are printed.
#   fli_model_bench.sh BUILD_DIR [CYCLES]     (default 100000 cycles)
set -eu
build=$(cd "$1" && pwd); cycles=${2:-100000}
src=$(cd "$(dirname "$0")/../../.." && pwd)
design="$src/tests/regress/fli_model"
asm="$build/tests/kit/psmasm"
stop="$((cycles * 10))ns"
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

now() { date +%s.%N; }
# The reports of one time step as a set (the order of processes in one
# delta is the simulator's).
sort_steps() { sort -k1,1n -k2; }

# A library of the design with the model's architecture from FOREIGN_FILE.
setup() {
    dir="$work/$1"; foreign_file="$2"
    mkdir -p "$dir"
    (cd "$dir"
     python3 "$src/tests/kit/vhdl/vhdl_kit.py" --psmasm "$asm" --lib lib/work \
         "$design/base_types.vhd" "$design/model.vhd" "$foreign_file" "$design/tb.vhd" > kit.txt
     "$asm" --lib lib/std "$src/tests/kit/units/std_standard.s" >> kit.txt
     printf '[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n' > sorvan.ini
     printf 'run %s\nquit -f\n' "$stop" > run.do)
}

# Runs the kernel program in the folder; its reports into reports.txt.
run_tarok() {
    dir="$work/$1"
    (cd "$dir"
     env -u SORVAN -u DEBUG_PALWIN_EXE -u STDOUT TAVREL_EXE="$build/bin" TAVREL_TCL="$build/tcl" TAVREL="$dir" \
         "$build/bin/tarok" -c -do run.do work.tb < /dev/null > run.txt 2>&1
     sh "$src/tests/regress/reports.sh" < run.txt | sort_steps > reports.txt)
}

setup c "$design/model_foreign.vhd"
gcc -m32 -std=gnu17 -O2 -fPIC -shared -I"$src/src/kernel/foreign/include" -o "$work/c/model.so" "$design/model.c"
setup vhdl "$design/twin/model_foreign.vhd"

t0=$(now); run_tarok c; t1=$(now); run_tarok vhdl; t2=$(now)
mkdir -p "$work/ghdl"
(cd "$work/ghdl"
 ghdl -a "$design/base_types.vhd" "$design/model.vhd" "$design/twin/model_foreign.vhd" "$design/tb.vhd"
 ghdl -e tb)
t3=$(now)
(cd "$work/ghdl" && ghdl -r tb --stop-time="$stop" > run.txt 2>&1 || true
 sh "$src/tests/regress/reports.sh" < run.txt | sort_steps > reports.txt)
t4=$(now)

lines=$(wc -l < "$work/c/reports.txt")
if ! cmp -s "$work/c/reports.txt" "$work/vhdl/reports.txt" || ! cmp -s "$work/c/reports.txt" "$work/ghdl/reports.txt"; then
    echo "the three runs' reports differ ($work)"
    exit 1
fi
awk -v c="$(echo "$t1 - $t0" | bc)" -v v="$(echo "$t2 - $t1" | bc)" -v g="$(echo "$t4 - $t3" | bc)" \
    -v n="$cycles" -v l="$lines" 'BEGIN {
    printf "fli_model, %d clock cycles, %d equal reports each\n", n, l
    printf "  kernel, C model:     %8.3f s\n", c
    printf "  kernel, VHDL model:  %8.3f s   (C model / VHDL model %.2f)\n", v, c / v
    printf "  GHDL, VHDL model:    %8.3f s   (C model / GHDL %.2f, VHDL model / GHDL %.2f)\n", g, c / g, v / g }'
