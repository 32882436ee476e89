# The common part of the scripts that make golden files from GHDL's runs;
# sourced (". ghdl_common.sh") before the script reads its arguments.
# Takes a leading --check off the arguments: check=1 compares with the
# stored golden file instead of writing it.
#   ghdl_begin             exit 77 when ghdl is missing; make a working
#                          folder ($work, removed at exit) and enter it
#   ghdl_end NEW GOLDEN [MESSAGE]
#                          with --check, diff GOLDEN and NEW (a difference
#                          fails the script) and print MESSAGE; else copy
#                          NEW to GOLDEN
set -eu
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi

ghdl_begin() {
    if ! command -v ghdl >/dev/null 2>&1; then
        echo "ghdl is not installed"
        exit 77
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work"
}

ghdl_end() {
    if [ "$check" = 1 ]; then
        diff -u "$2" "$1"
        if [ -n "${3:-}" ]; then echo "$3"; fi
    else
        cp "$1" "$2"
    fi
}
