; Module scell, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v scell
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
STATIC_LABEL L1105
.word 17039385 6
STATIC_DATA L1005
.word 0
STATIC_LABEL L1205
STATIC_DATA fill:48
STATIC_LABEL L1305
STATIC_DATA fill:48
STATIC_LABEL L1106
.word 17039385 7
STATIC_DATA L1006
.word 0
STATIC_LABEL L1206
STATIC_DATA fill:48
STATIC_LABEL L1306
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L209
.word 15073486 0 50 0 0 0 0 0 0
STATIC_LABEL L210
.word 15073486 0 51 0 0 14 0
STATIC_DATA L211
.word 0
STATIC_LABEL L212
.word 15073486 0 52 0 0 0 0 0 1
STATIC_LABEL L213
.word 24707280 0 53 0 0 0 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1076101120
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1077149696
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1077805056
STATIC_LABEL L1603
STATIC_DOUBLE #0, #1078198272
STATIC_LABEL L1604
STATIC_DOUBLE #0, #1076101120
STATIC_LABEL L1605
STATIC_DOUBLE #0, #1076101120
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
.word 35 402 5
STATIC_DATA L1004
STATIC_LABEL L205
.word 35 404 6
STATIC_DATA L1005
STATIC_LABEL L206
.word 35 404 7
STATIC_DATA L1006
STATIC_LABEL L207
.word 10223826 1
STATIC_DATA L214
.word 1 2
STATIC_LABEL L208
.word 10223826 2
STATIC_DATA L215
.word 1 2
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "b"
STATIC_LABEL L1002
.asciz "en"
STATIC_LABEL L1003
.asciz "clk"
STATIC_LABEL L1004
.asciz "d"
STATIC_LABEL L1005
.asciz "y"
STATIC_LABEL L1006
.asciz "z"
STATIC_LABEL L211
.asciz "en"
STATIC_LABEL L214
.asciz "g0"
STATIC_LABEL L215
.asciz "g1"

L3:
        SIM_ENTRY
        C_PARAM #168
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #5
        C_PARAM #4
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
        C_PARAM L1205
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1305
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1206
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1306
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
        C_PARAM #0
        C_PARAM &[esi+120]
        C_PARAM L1105
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+144]
        C_PARAM L1106
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #7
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
        C_PARAM #5
        C_PARAM L205
        C_PARAM &[esi+120]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #6
        C_PARAM L206
        C_PARAM &[esi+144]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM L207
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L208
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #2
        C_PARAM L1600
        C_PARAM L999
        C_PARAM L1601
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t600
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM t600/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1602
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t601
        C_PARAM L210
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM t601/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_spath
        C_PARAM #1
        C_PARAM L1603
        C_PARAM L999
        C_CALL @vl_create_spath_delay, t602
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_PARAM t602/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_spath
        C_PARAM L213
        C_PARAM L1604
        C_PARAM L999
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1605
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #-1
        C_PARAM #1
        C_CALL_PROC @vl_connect_module
L11:
        RETURN
