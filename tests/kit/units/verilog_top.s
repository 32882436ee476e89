; A Verilog module written by a big-endian compiler; raw constant bytes
; keep their order.
.unit v top
.attr V 2001
.endian big

STATIC_LABEL L300
.asciz "top.clk"
L3:
        SIM_ENTRY
        C_PARAM L300
        C_CALL @vl_create_initial, t0/l
        C_PARAM m4@&nba_tail
        C_CALL_PROC @vl_queue_static_nba
        RETURN
