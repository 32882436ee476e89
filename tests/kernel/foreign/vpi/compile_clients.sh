#!/bin/sh
# Compiles every C client of a folder against the kernel's vpi_user.h
# (gcc -m32 -c -Werror=implicit-function-declaration) and lists the ones
# that fail, and as findings the vpi_ routines they call that the kernel
# does not have (the vpi group of its symbol table).
#   compile_clients.sh INCLUDE_DIR SYMBOL_LIST FOLDER [EXPECTED]
# Without the folder the check is skipped (exit 77). With EXPECTED, the
# listing must equal that file.
set -eu
include="$1"; symbols="$2"; folder="${3:-}"; expected="${4:-}"
if [ -z "$folder" ] || [ ! -d "$folder" ]; then echo "no folder of clients"; exit 77; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n 's/^\(vpi_[a-z_]*\) vpi.*/\1/p' "$symbols" | sort -u > "$work/known.txt"
: > "$work/listing.txt"
for c in $(find "$folder" -name '*.c' | sort); do
    rel=${c#"$folder"/}
    if ! gcc -m32 -c -Werror=implicit-function-declaration -I"$include" -o "$work/client.o" "$c" \
            > "$work/gcc.txt" 2>&1; then
        echo "FAIL $rel" >> "$work/listing.txt"
    fi
    grep -o '\bvpi_[a-z_]*[ \t]*(' "$c" | sed 's/[ \t]*(//' | sort -u > "$work/called.txt" || true
    for r in $(comm -23 "$work/called.txt" "$work/known.txt"); do
        echo "FINDING $rel calls $r" >> "$work/listing.txt"
    done
done
cat "$work/listing.txt"
if [ -n "$expected" ]; then
    diff -u "$expected" "$work/listing.txt"
fi
