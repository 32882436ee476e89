; UDP and2, written by make_vl_design.py (top.v holds its twin): its
; rows for vl_create_udp, which the connected instance calls.
.unit U and2
.attr V 2001
.attr F top.v

STATIC_LABEL L100
.word 3 6 2 2 3 5 1 1 3 4

L3:
        SIM_ENTRY
        C_PARAM #140
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #2
        C_PARAM #3
        C_PARAM L100
        C_CALL_PROC @vl_create_udp
        RETURN
