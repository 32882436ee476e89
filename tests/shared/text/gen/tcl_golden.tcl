#!/usr/bin/env tclsh8.6
# Writes the golden files that come from Tcl itself:
#   data/tcl_list_quoting.golden  <hex of text> <hex of [list $text]>
#   data/tcl_wide_integers.golden <a> <b> <a<b> <a>b> <a==b> <a!=b> <a<=b> <a>=b>
#                                 <low 64 bits of a*b, signed> <a+b wrapped> <a-b wrapped>
#   data/tcl_brace_words.golden   <hex of text> <hex of each list element>...
#   data/tcl_glob_match.golden    <hex of pattern> <hex of name> <string match>
#                                 <string match -nocase>
# Texts are written in hexadecimal ("-" for the empty text).
# Run with tclsh8.6 from anywhere; an argument names another folder to
# write into.
set data [file join [file dirname [file normalize [info script]]] .. data]
if {$argc > 0} { set data [lindex $argv 0] }

proc hex {s} {
    binary scan [encoding convertto iso8859-1 $s] H* h
    if {$h eq ""} { return "-" }
    return $h
}

set f [open [file join $data tcl_list_quoting.golden] w]
fconfigure $f -translation lf
foreach s [list "" "plain" "two words" "a{b" "a}b" "{braced}" "x\\y" "tab\there" \
               "line\nfeed" "\$dollar" "\[cmd\]" "semi;colon" "\"quoted\"" "#hash" \
               "a#b" "trailing\\" "{" "}" "\\" "{a} b" "a {b} c" "{}" " lead" \
               "unbalanced {{ }" [string repeat "long words here " 10] \
               [string repeat "x\{" 60]] {
    puts $f "[hex $s] [hex [list $s]]"
}
close $f

proc wrap64 {v} {
    set v [expr {$v & 0xFFFFFFFFFFFFFFFF}]
    if {$v >= 0x8000000000000000} { set v [expr {$v - 0x10000000000000000}] }
    return $v
}
set f [open [file join $data tcl_wide_integers.golden] w]
fconfigure $f -translation lf
set values {0 1 -1 2 4294967295 4294967296 -4294967296 -4294967297 \
            9223372036854775807 -9223372036854775808 123456789012 -98765432109}
foreach a $values {
    foreach b $values {
        puts $f [list $a $b [expr {$a < $b}] [expr {$a > $b}] [expr {$a == $b}] \
                     [expr {$a != $b}] [expr {$a <= $b}] [expr {$a >= $b}] \
                     [wrap64 [expr {$a * $b}]] [wrap64 [expr {$a + $b}]] [wrap64 [expr {$a - $b}]]]
    }
}
close $f

set f [open [file join $data tcl_glob_match.golden] w]
fconfigure $f -translation lf
set patterns {top/u* top/u? * a*b *c u[0-9] u[a-c]x {u\*} top/*/clk ?? {[xy]*} a*b*c *1 \
              {\?x} clk* *clk* {u[0-9][0-9]}}
set names {top/u1 top/U1 top/u12 ab aXb acb abc u5 ubx uBx u* top/a/clk top/a/b/clk x1 \
           y ?x clk CLK my_clk u10 u1a {}}
foreach p $patterns {
    foreach n $names {
        puts $f "[hex $p] [hex $n] [string match $p $n] [string match -nocase $p $n]"
    }
}
close $f

# Brace groups and plain words split as Tcl splits a list.
set f [open [file join $data tcl_brace_words.golden] w]
fconfigure $f -translation lf
foreach s [list "{x {y} z} w" "{a b} c" "{{}} x" "{a {b {c}}} d" "plain words here" \
               "  lead  trail  " "{} {}" "{nested {deep {deeper}} back} end" "a{b c" \
               "{multi\nline} x" "x\t{tab sep}"] {
    set line [hex $s]
    foreach e $s { append line " " [hex $e] }
    puts $f $line
}
close $f
