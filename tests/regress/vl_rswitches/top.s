; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v top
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
.word 17694745 3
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
STATIC_LABEL L1107
.word 17039385 8
STATIC_DATA L1007
.word 0
STATIC_LABEL L1207
STATIC_DATA fill:48
STATIC_LABEL L1307
STATIC_DATA fill:48
STATIC_LABEL L1108
.word 17039385 9
STATIC_DATA L1008
.word 0
STATIC_LABEL L1208
STATIC_DATA fill:48
STATIC_LABEL L1308
STATIC_DATA fill:48
STATIC_LABEL L1109
.word 17039385 10
STATIC_DATA L1009
.word 0
STATIC_LABEL L1209
STATIC_DATA fill:48
STATIC_LABEL L1309
STATIC_DATA fill:48
STATIC_LABEL L1110
.word 17039385 11
STATIC_DATA L1010
.word 0
STATIC_LABEL L1210
STATIC_DATA fill:48
STATIC_LABEL L1310
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 1 0
STATIC_LABEL L1501
.word 0 0
STATIC_LABEL L200
.word 11403474 1
STATIC_DATA L208
.word 2 3
STATIC_LABEL L201
.word 11534546 2
STATIC_DATA L209
.word 2 3
STATIC_LABEL L202
.word 11665618 3
STATIC_DATA L210
.word 3 4
STATIC_LABEL L203
.word 11403474 4
STATIC_DATA L211
.word 2 3
STATIC_LABEL L204
.word 11927762 5
STATIC_DATA L212
.word 1 3
STATIC_LABEL L205
.word 11403474 6
STATIC_DATA L213
.word 2 3
STATIC_LABEL L206
.word 12583122 7
STATIC_DATA L214
.word 0 1
STATIC_LABEL L207
.word 11796690 8
STATIC_DATA L215
.word 0 2
STATIC_LABEL L1000
.asciz "one"
STATIC_LABEL L1001
.asciz "zero"
STATIC_LABEL L1002
.asciz "vdd"
STATIC_LABEL L1003
.asciz "a"
STATIC_LABEL L1004
.asciz "b"
STATIC_LABEL L1005
.asciz "c"
STATIC_LABEL L1006
.asciz "d"
STATIC_LABEL L1007
.asciz "e"
STATIC_LABEL L1008
.asciz "f"
STATIC_LABEL L1009
.asciz "p"
STATIC_LABEL L1010
.asciz "w"
STATIC_LABEL L208
.asciz "g0"
STATIC_LABEL L209
.asciz "g1"
STATIC_LABEL L210
.asciz "g2"
STATIC_LABEL L211
.asciz "g3"
STATIC_LABEL L212
.asciz "g4"
STATIC_LABEL L213
.asciz "g5"
STATIC_LABEL L214
.asciz "g6"
STATIC_LABEL L215
.asciz "g7"

L3:
        SIM_ENTRY
        C_PARAM #264
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #6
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
        C_PARAM L1207
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1307
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1208
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1308
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1209
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1309
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1210
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1310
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
        C_PARAM #0
        C_PARAM &[esi+168]
        C_PARAM L1107
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+192]
        C_PARAM L1108
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+216]
        C_PARAM L1109
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+240]
        C_PARAM L1110
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM L200
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L201
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+40]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L202
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L203
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L204
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #1
        C_PARAM m4[esi+184]
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L205
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L206
        C_PARAM #0
        C_PARAM #5
        C_PARAM #5
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L207
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #1
        C_PARAM m4[esi+256]
        C_PARAM m4[esi+232]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t10
        LOADINDX_4 t11, t10/l, #20
        LOADINDX_4 t12, t11/l, #12
        C_PARAM t12/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t14
        LOADINDX_4 t15, t14/l, #20
        LOADINDX_4 t16, t15/l, #12
        C_PARAM t16/l
        C_PARAM L1301
        C_PARAM L1501
        C_PARAM L1301
        C_CALL_PROC @vl_reg_asgn_fast
L9:
        RETURN
