#!/usr/bin/env tclsh8.6
# Writes data/link_payloads.golden: one row per payload,
#   <payload> <its request message> <its error-information message, status 1>
# where a message is the tag, the eight-digit length of what follows the
# first ten bytes and the payload as one list element ([list $payload]).
# Every message is checked to split back into its payload. Texts are
# written in hexadecimal ("-" for the empty text). An argument names
# another folder to write into.
set data [file join [file dirname [file normalize [info script]]] .. data]
if {$argc > 0} { set data [lindex $argv 0] }

proc hex {s} {
    binary scan [encoding convertto iso8859-1 $s] H* h
    if {$h eq ""} { return "-" }
    return $h
}

set payloads [list "" "GetNow" "set a {b c}" "puts \"\}\"" "a {b\n c" "\{" "\}" "\\" "a\\" \
    "tab\there" "line1\nline2\n" "{}" "\"quoted\"" "\$x \[y\]" "  leading blanks" \
    "back\\slash {brace" "#comment" "a;b" "{unbalanced \\} close" "x\\\ny" \
    "proc p {a} {\n    return \[list \$a {b c}\]\n}"]

set f [open [file join $data link_payloads.golden] w]
fconfigure $f -translation lf
foreach p $payloads {
    set elem [list $p]
    set e [format "e %08d %s" [expr {[string length $elem] + 1}] $elem]
    set x [format "x %08d 1 %s" [expr {[string length $elem] + 3}] $elem]
    if {[llength $e] != 3 || [lindex $e 2] ne $p || [llength $x] != 4 || [lindex $x 3] ne $p} {
        puts stderr "payload [hex $p] does not split back"
        exit 1
    }
    puts $f "[hex $p] [hex $e] [hex $x]"
}
close $f
