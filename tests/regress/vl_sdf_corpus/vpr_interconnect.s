; Module vpr_interconnect, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v vpr_interconnect
.attr V 2001
.attr F top.v

STATIC_LABEL L1100
.word 17039385 1
STATIC_DATA L1000
.word 0
STATIC_LABEL L1200
STATIC_DATA fill:48
STATIC_LABEL L1300
STATIC_DATA fill:48
STATIC_LABEL L1101
.word 17039385 2
STATIC_DATA L1001
.word 0
STATIC_LABEL L1201
STATIC_DATA fill:48
STATIC_LABEL L1301
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L203
.word 15073486 0 233 0 0 0 0 0 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #0
STATIC_LABEL L200
.word 35 402 1
STATIC_DATA L1000
STATIC_LABEL L201
.word 35 404 2
STATIC_DATA L1001
STATIC_LABEL L202
.word 10223826 1
STATIC_DATA L204
.word 1 2
STATIC_LABEL L1000
.asciz "datain"
STATIC_LABEL L1001
.asciz "dataout"
STATIC_LABEL L204
.asciz "g0"

L3:
        SIM_ENTRY
        C_PARAM #48
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #3
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1201
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1100
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #2
        C_CALL_PROC @vl_create_ports
        C_PARAM #0
        C_PARAM L200
        C_PARAM &[esi+0]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #1
        C_PARAM L201
        C_PARAM &[esi+24]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM L202
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t600
        C_PARAM L203
        C_PARAM #0
        C_PARAM #0
        C_PARAM t600/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_spath
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #-1
        C_PARAM #1
        C_CALL_PROC @vl_connect_module
L11:
        RETURN
