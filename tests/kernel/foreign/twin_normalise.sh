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
    # "--disp-tree=proc": "fwalk [entity]", "`-twin [arch]", "  +-stim
    # [process]", "  +-gen(0) [for-generate]", two columns per level.
    # Architectures and the entities of instances add no level.
    awk '/\[package\]$/ || !/ \[[a-z-]*\]$/ { next }
         { match($0, /^[ |`+-]*/); d = RLENGTH / 2
           name = $NF == "" ? "" : substr($0, RLENGTH + 1); sub(/ \[[a-z-]*\]$/, "", name)
           kind = $NF
           gsub(/\(/, "__", name); gsub(/\)/, "", name)
           level[d] = (kind == "[arch]" || (kind == "[entity]" && d > 0)) ? "" : name
           path = ""
           for (i = 0; i <= d; i++) if (level[i] != "") path = path "/" level[i]
           print path }' "$out" | sort -u
    echo "--"
    # "fwalk.vhd:20:5:@7ns:(report note): :fwalk:ticker:", the process's
    # path name: ":" separators become "/", "(N)" of a generate "__N".
    # Reports of other texts are the design's own.
    sed -n 's/^[^@]*@\([0-9]*\)\(ms\|ns\|fs\|ps\|us\):(report note): \(:.*\)$/\1 \3/p' "$out" |
        sed 's/(\([0-9]*\))/__\1/g; s/:$//; s/:/\//g' | sort -s -k1,1n -k2
else
    # "walk /fwalk kind=1010 ...", "walk   process /fwalk/stim"
    awk '$1 == "walk" && $2 == "process" { print $3 }
         $1 == "walk" && $3 ~ /^kind=/ && $3 != "kind=1090" && $3 != "kind=1040" { print $2 }' "$out" | sort -u
    echo "--"
    # "/fwalk/on_event at 5+0 delta 0"
    sed -n 's/^\(\/[^ ]*\) at \([0-9]*\)+0 delta [0-9]*$/\2 \1/p' "$out" | sort -s -k1,1n -k2
fi
