show tree {set ::nodes}
set arch [lindex [k GetObjectsLower [lindex $top 3] 0 0] 3 3]
show lower {k GetObjectsLower $arch 0 0}
show higher {lrange [k GetObjHigher $arch] 0 2}
show show {k tvr_show}
show showall {k tvr_show -all /}
show du {k ContextDu $arch}
show sort {k GetSortOrder $arch ascending 4294967295}
show cur {k GetContextCurrent}
show frompath {k GetContextFromPath /counter/clk}
show prefix {k GetContextPrefix /counter/incr}
show decl {k FindSigDecl /counter/count}
UserEval {run 12 ns}
foreach e [lrange [k GetObjectsLower $arch 0 0] 3 end] {
  if {[lindex $e 6]} {
     show "value [lindex $e 0]" {k GetObjValue [lindex $e 10] [lindex $e 9]}
  }
}
