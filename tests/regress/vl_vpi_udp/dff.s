; UDP dff, written by make_vl_design.py (top.v holds its twin): its
; rows for vl_create_udp, which the connected instance calls.
.unit U dff
.attr V 2001
.attr F top.v

STATIC_LABEL L100
.word 15 15 15 15 0 0 0 0 0 0 8 8 8 8 11 12 11 11 12 12 6 5 4 4 13 14 12 13 12 14 12 2 1

L3:
        SIM_ENTRY
        C_PARAM #142
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #2
        C_PARAM #4
        C_PARAM L100
        C_CALL_PROC @vl_create_udp
        RETURN
