; UDP mux2, written by make_vl_design.py (top.v holds its twin): its
; rows for vl_create_udp, which the connected instance calls.
.unit U mux2
.attr V 2001
.attr F top.v

STATIC_LABEL L100
.word 19 44 0 0 23 43 3 3 13 14 60 60 21 42

L3:
        SIM_ENTRY
        C_PARAM #140
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #3
        C_PARAM #6
        C_PARAM L100
        C_CALL_PROC @vl_create_udp
        RETURN
