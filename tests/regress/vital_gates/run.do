# The gates design run in the console shell, restarted and run again (the
# gates' tables are built anew); its reports are the transcript, twice.
run 80 ns
examine z_and2 z_or3 z_xor2 z_nand5 z_inv z_buf z_id z_tri
examine d_and2 d_or3 d_xor2 d_inv d_buf d_id d_tri
restart
run 80 ns
examine z_and2 z_or3 z_xor2 z_nand5 z_inv z_buf z_id z_tri
examine d_and2 d_or3 d_xor2 d_inv d_buf d_id d_tri
quit -f
