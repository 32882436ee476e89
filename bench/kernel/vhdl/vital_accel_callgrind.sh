#!/bin/sh
# The instructions per evaluation of each VITAL form of bench_vital_accel,
# on a machine without a hardware instruction counter: each form's run
# alone (the bench's --form mode) under callgrind, collecting only the
# measured run (the kernel's scheduling and updates included), over the
# cells' evaluations the bench prints.
#   vital_accel_callgrind.sh BENCH_EXE     (exit 77 without valgrind)
set -eu
bench=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
if ! command -v valgrind >/dev/null 2>&1; then echo "valgrind is not installed"; exit 77; fi
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
status=0
for form in "and 0 plain routines" "and 1 table form" "and 2 byte code" "and 3 cache form" \
            "ff 0 plain routines" "ff 1 byte code" "ff 2 cache form"; do
    set -- $form
    group=$1; n=$2; shift 2; name="$*"
    out="$work/cg.$group.$n"
    if ! valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*measured_run*' \
            "$bench" --form "$group" "$n" > "$work/run.txt" 2> "$work/valgrind.txt"; then
        echo "$group $name: the run failed"; cat "$work/valgrind.txt"; status=1; continue
    fi
    evaluations=$(sed -n 's/^evaluations //p' "$work/run.txt")
    instructions=$(sed -n 's/^totals: //p; s/^summary: //p' "$out" | head -n 1 | cut -d' ' -f1)
    if [ -z "$evaluations" ] || [ -z "$instructions" ] || [ "$evaluations" -eq 0 ]; then
        echo "$group $name: no count"; status=1; continue
    fi
    label=$([ "$group" = and ] && echo "AND-OR cells" || echo "flip-flops")
    awk -v l="$label" -v f="$name" -v i="$instructions" -v e="$evaluations" \
        'BEGIN { printf "%-12s %-15s %.0f instructions per evaluation (callgrind: %.0f over %.0f)\n", l, f, i / e, i, e }'
done
exit $status
