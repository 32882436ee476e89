#!/bin/sh
# One form for the walk and the process lines of a run, GHDL's or the
# foreign code's, so the two can be compared:
#   twin_normalise.sh ghdl|fli < output
# prints the design's region and process paths, sorted (packages and the
# foreign code's own regions, kind 1090, left out), then "--", then one
# line "<ns> <process>" per process run, sorted within each time.
set -eu
mode="$1"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cat > "$out"
if [ "$mode" = ghdl ]; then
    # "fwalk [entity]", "`-twin [arch]", "  +-stim [process]"
    awk '/\[entity\]$/ { top = $1; print "/" top }
         /\[process\]$/ { sub(/^[ |`+-]*/, ""); print "/" top "/" $1 }' "$out" | sort
    echo "--"
    # "fwalk.vhd:20:5:@7ns:(report note): :fwalk:ticker:", the process's
    # path name: ":" separators become "/", "(N)" of a generate "__N".
    sed -n 's/^[^@]*@\([0-9]*\)\(ms\|ns\|fs\|ps\|us\):(report note): \(.*\)$/\1 \3/p' "$out" |
        sed 's/(\([0-9]*\))/__\1/g; s/:$//; s/:/\//g' | sort -s -k1,1n -k2
else
    # "walk /fwalk kind=1010 ...", "walk   process /fwalk/stim"
    awk '$1 == "walk" && $2 == "process" { print $3 }
         $1 == "walk" && $3 ~ /^kind=/ && $3 != "kind=1090" && $3 != "kind=1040" { print $2 }' "$out" | sort
    echo "--"
    # "/fwalk/on_event at 5+0 delta 0"
    sed -n 's/^\(\/[^ ]*\) at \([0-9]*\)+0 delta [0-9]*$/\2 \1/p' "$out" | sort -s -k1,1n -k2
fi
