#!/usr/bin/env tclsh8.6
# Writes the golden files of the kernel interpreter that come from Tcl:
#   data/echo_split.golden   <hex of a result> <hex of each line echoed>...
#       (a result beginning with "{" is echoed one list element per line)
#   data/kcmd_merge.golden   <hex of each word>... = <hex of the joined text>
#   data/value_format.golden <value> <format %d> <%o> <%X> <%u> (integers,
#                            the unsigned forms of the 32-bit word),
#                            <value> <format %g> (reals, "g" rows)
# Texts are written in hexadecimal ("-" for the empty text). An argument
# names another folder to write into.
set data [file join [file dirname [file normalize [info script]]] .. data]
if {$argc > 0} { set data [lindex $argv 0] }

proc hex {s} {
    binary scan [encoding convertto iso8859-1 $s] H* h
    if {$h eq ""} { return "-" }
    return $h
}

set f [open [file join $data echo_split.golden] w]
fconfigure $f -translation lf
foreach r [list "{a b} c" "{x}" "{} {}" "{a\\ b} {c d} e" "{{nested} list} tail" \
               "{tab\there} {line\nfeed}" "{\\{} {\\}}" "{q\"uote} z"] {
    set line [hex $r]
    foreach e $r { append line " " [hex $e] }
    puts $f $line
}
close $f

set f [open [file join $data kcmd_merge.golden] w]
fconfigure $f -translation lf
foreach words [list {memstats} {dumpevents 100} [list "two words"] [list "a{b"] [list "a}b"] \
                   [list "{braced}"] [list "back\\slash"] [list "trailing\\"] [list ""] \
                   [list "x" "" "y"] [list "\$dollar" "\[cmd\]"] [list "semi;colon"] \
                   [list "#hash" "a#b"] [list "{" "}"]] {
    set line ""
    foreach w $words { append line [hex $w] " " }
    append line "= " [hex [list {*}$words]]
    puts $f $line
}
close $f

set f [open [file join $data value_format.golden] w]
fconfigure $f -translation lf
foreach n {0 1 5 7 8 255 300 -1 -2 2147483647 -2147483648 4096 65535 -300} {
    # The kernel's integers are 32-bit words: unsigned forms of the word.
    set w [expr {$n & 0xFFFFFFFF}]
    puts $f "i $n [format %d $n] [format %o $w] [format %X $w] [format %u $w]"
}
foreach x {0.0 1.0 -1.5 0.1 1e10 1.5e-7 123456789.0 3.14159265358979 -0.0 1e300 2.5e-300 100000.0 1000000.0} {
    puts $f "g $x [format %g $x]"
}
close $f
