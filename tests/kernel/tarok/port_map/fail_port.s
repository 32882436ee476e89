; Written by make_port_map.py: do not edit by hand.
; Architecture tb of fail_port (fail_port.vhd): the actual of range 4
; to 7 of a port of range 0 to 3.
.unit A fail_port tb
.pattr V 3014
.pattr F fail_port.vhd
.attr V 3015
.attr F fail_port.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1002        ; descriptor of the instance inst
.word 66192370
.word 0
.word 16
STATIC_DATA L1001
.word 0
.word 0
.word 0
STATIC_LABEL L1004        ; object descriptor of sn
.word 1100
.word 0
.word 14
STATIC_DATA L1003
.word 0
.word 0
.word 0
STATIC_LABEL L1005        ; initial value of sn
.word 4
STATIC_LABEL L1006        ; value record of sn
.word 0
STATIC_DATA L1005

STATIC_LABEL L1001
.asciz "inst"
STATIC_LABEL L1003
.asciz "sn"
STATIC_LABEL L1007
.asciz "n"
STATIC_LABEL L1008
.asciz "work"
STATIC_LABEL L1009
.asciz "range_inner"
STATIC_LABEL L1010
.asciz "rtl"

L3:
        SIM_ENTRY
        C_PARAM #20
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #14
        C_PARAM L1004
        C_PARAM L1006
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+4], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+8], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+12], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+16], t5/l
        LINE #14
        C_PARAM m4[esi+0]
        C_PARAM L1003
        C_PARAM #4
        C_PARAM #1                       ; ascending
        C_PARAM #7
        C_CALL_PROC @port_range_check
        LINE #16
        C_PARAM L1007
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1002
        C_PARAM L1008
        C_PARAM L1009
        C_PARAM L1010
        C_CALL_PROC @instantiate
        RETURN
