# The cell's generics after the negative-constraint pass, in ns:
# ticd_CLK, tisd_D_CLK, thold_D_CLK, tsetup_E_CLK, tpd_D_Q, tpd_CLK_Q;
# then restarted (the pass runs again at the new elaboration) and the same
# again.
run 1 ns
examine /vital_negc/s_ticd_clk
examine /vital_negc/s_tisd_d_clk
examine /vital_negc/s_thold_d_clk
examine /vital_negc/s_tsetup_e_clk
examine /vital_negc/s_tpd_d_q
examine /vital_negc/s_tpd_clk_q
restart
run 1 ns
examine /vital_negc/s_ticd_clk
examine /vital_negc/s_tisd_d_clk
examine /vital_negc/s_thold_d_clk
examine /vital_negc/s_tsetup_e_clk
examine /vital_negc/s_tpd_d_q
examine /vital_negc/s_tpd_clk_q
quit -f
