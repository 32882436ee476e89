source [file join [file dirname [info script]] browse_dataflow.tcl]
said tree {join $::nodes \n}
UserEval {run 20 ns}
check_values
puts "checked: $::checked"
df_regions
