; Module MY_CELL, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v MY_CELL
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
STATIC_LABEL L1103
.word 17039385 4
STATIC_DATA L1003
.word 0
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L1104
.word 17039385 5
STATIC_DATA L1004
.word 0
STATIC_LABEL L1204
STATIC_DATA fill:48
STATIC_LABEL L1304
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L206
.word 15073486 0 36 0 0 0 0 0 0
STATIC_LABEL L207
.word 15073486 0 37 0 0 0 0 0 0
STATIC_LABEL L208
.word 15073486 0 38 0 0 0 0 0 0
STATIC_LABEL L209
.word 15073486 0 39 0 0 0 0 0 0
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
.word 35 402 3
STATIC_DATA L1002
STATIC_LABEL L203
.word 35 402 4
STATIC_DATA L1003
STATIC_LABEL L204
.word 35 404 5
STATIC_DATA L1004
STATIC_LABEL L205
.word 9830610 1
STATIC_DATA L210
.word 4 5
STATIC_LABEL L1000
.asciz "A"
STATIC_LABEL L1001
.asciz "B"
STATIC_LABEL L1002
.asciz "C"
STATIC_LABEL L1003
.asciz "D"
STATIC_LABEL L1004
.asciz "O"
STATIC_LABEL L210
.asciz "g0"

L3:
        SIM_ENTRY
        C_PARAM #120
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
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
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
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #5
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
        C_PARAM #3
        C_PARAM L203
        C_PARAM &[esi+72]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #4
        C_PARAM L204
        C_PARAM &[esi+96]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM L205
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+88]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t600
        C_PARAM L206
        C_PARAM #0
        C_PARAM #0
        C_PARAM t600/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1601
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t601
        C_PARAM L207
        C_PARAM #0
        C_PARAM #0
        C_PARAM t601/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1602
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t602
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_PARAM t602/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1603
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t603
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM t603/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_CALL_PROC @vl_create_spath
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #-1
        C_PARAM #1
        C_CALL_PROC @vl_connect_module
L11:
        RETURN
