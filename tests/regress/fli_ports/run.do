run 40 ns
examine /ptop/u_probe/made/row /ptop/u_probe/made/small_count
quit -f
