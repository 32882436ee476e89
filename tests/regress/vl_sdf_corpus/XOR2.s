; Module XOR2, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v XOR2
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
STATIC_LABEL L1102
.word 17039385 3
STATIC_DATA L1002
.word 0
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L204
.word 15073486 0 387 0 0 14 0
STATIC_DATA L205
.word 0
STATIC_LABEL L206
.word 15073486 0 388 0 0 14 0
STATIC_DATA L207
.word 0
STATIC_LABEL L208
.word 15073486 0 389 0 0 13 0
STATIC_DATA L209
.word 0
STATIC_LABEL L210
.word 15073486 0 390 0 0 13 0
STATIC_DATA L211
.word 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #0
STATIC_LABEL L1601
STATIC_DOUBLE #0, #0
STATIC_LABEL L1602
STATIC_DOUBLE #0, #0
STATIC_LABEL L1603
STATIC_DOUBLE #0, #0
STATIC_LABEL L200
.word 35 402 1
STATIC_DATA L1000
STATIC_LABEL L201
.word 35 402 2
STATIC_DATA L1001
STATIC_LABEL L202
.word 35 404 3
STATIC_DATA L1002
STATIC_LABEL L203
.word 9961682 1
STATIC_DATA L212
.word 2 3
STATIC_LABEL L1000
.asciz "i1"
STATIC_LABEL L1001
.asciz "i2"
STATIC_LABEL L1002
.asciz "o1"
STATIC_LABEL L205
.asciz "i1"
STATIC_LABEL L207
.asciz "i2"
STATIC_LABEL L209
.asciz "!i1"
STATIC_LABEL L211
.asciz "!i2"
STATIC_LABEL L212
.asciz "g0"

L3:
        SIM_ENTRY
        C_PARAM #72
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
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
        C_PARAM L1202
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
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
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #3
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
        C_PARAM #2
        C_PARAM L202
        C_PARAM &[esi+48]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM L203
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t600
        C_PARAM L204
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM t600/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1601
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t601
        C_PARAM L206
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM t601/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1602
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t602
        C_PARAM L208
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM t602/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1603
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t603
        C_PARAM L210
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM t603/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+64]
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
