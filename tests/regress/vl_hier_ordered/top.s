; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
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
.word 17104921 7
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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L202
.word 14811156 0 10
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L206
.word 14811156 0 11
STATIC_DATA L204
.word 0 0 0
STATIC_LABEL L209
.word 14811156 0 12
STATIC_DATA L207
.word 0 0 0
STATIC_LABEL L212
.word 14811156 0 13
STATIC_DATA L210
.word 0 0 0
STATIC_LABEL L215
.word 14811156 0 14
STATIC_DATA L213
.word 0 0 0
STATIC_LABEL L1500
.word 1 0
STATIC_LABEL L1501
.word 10 0
STATIC_LABEL L1502
.word 1 0
STATIC_LABEL L228
.word 14811156 0 900
STATIC_DATA L226
.word 0 0 1
STATIC_LABEL L230
.word 17039385 1
STATIC_DATA L229
.word 0
STATIC_LABEL L231
STATIC_DATA fill:48
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L233
.word 7 2
STATIC_LABEL L203
.word 6 0
STATIC_LABEL L216
.word 9 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "b"
STATIC_LABEL L1002
.asciz "y"
STATIC_LABEL L1003
.asciz "w"
STATIC_LABEL L1004
.asciz "k"
STATIC_LABEL L1005
.asciz "y2"
STATIC_LABEL L1006
.asciz "wa"
STATIC_LABEL L1007
.asciz "y3"
STATIC_LABEL L1008
.asciz "h"
STATIC_LABEL L200
.asciz "m1"
STATIC_LABEL L201
.asciz "mid"
STATIC_LABEL L204
.asciz "m2"
STATIC_LABEL L205
.asciz "mid"
STATIC_LABEL L207
.asciz "l2"
STATIC_LABEL L208
.asciz "leaf"
STATIC_LABEL L210
.asciz "l3"
STATIC_LABEL L211
.asciz "leaf"
STATIC_LABEL L213
.asciz "p1"
STATIC_LABEL L214
.asciz "pl"
STATIC_LABEL L217
.asciz "m2"
STATIC_LABEL L218
.asciz "P"
STATIC_LABEL L219
.asciz "a"
STATIC_LABEL L220
.asciz "y"
STATIC_LABEL L221
.asciz "b"
STATIC_LABEL L222
.asciz "i"
STATIC_LABEL L223
.asciz "o"
STATIC_LABEL L224
.asciz "m1"
STATIC_LABEL L225
.asciz "p"
STATIC_LABEL L226
.asciz "n1"
STATIC_LABEL L227
.asciz "inl"
STATIC_LABEL L229
.asciz "c"

L3:
        SIM_ENTRY
        C_PARAM #288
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
        C_PARAM #14
        C_CALL_PROC @vl_create_ord_tbl
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L203
        C_PARAM L998
        C_PARAM #1
        C_PARAM #0
        C_CALL @vl_create_inherited_params, t50
        C_PARAM #7
        C_PARAM L202
        C_PARAM L201
        C_PARAM t50/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+216], t80/l
        C_PARAM #8
        C_PARAM L206
        C_PARAM L205
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+220], t81/l
        C_PARAM #5
        C_PARAM L209
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+224], t82/l
        C_PARAM #6
        C_PARAM L212
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t83
        STORE4 m4[esi+228], t83/l
        C_PARAM #9
        C_PARAM L215
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t84
        STORE4 m4[esi+232], t84/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #1, L10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #100
        C_PARAM #32
        C_PARAM L217
        C_PARAM L218
        C_PARAM #0
        C_CALL @vl_obj_lookup, t10
        LOADINDX_4 t11, t10/l, #20
        C_PARAM t11/l
        C_PARAM L998
        C_PARAM L216
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @vl_param_assign
        RETURN
L10:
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1308
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #1
        C_PARAM &[esi+0]
        C_PARAM L1100
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #2
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM L1201
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #12
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #10
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM L1203
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #4
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM L1204
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #13
        C_PARAM &[esi+120]
        C_PARAM L1105
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #11
        C_PARAM &[esi+144]
        C_PARAM L1106
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #14
        C_PARAM &[esi+168]
        C_PARAM L1107
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #3
        C_PARAM &[esi+192]
        C_PARAM L1108
        C_PARAM L1208
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t2
        LOADINDX_4 t3, t2/l, #20
        LOADINDX_4 t4, t3/l, #12
        C_PARAM t4/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM L1201
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t6
        LOADINDX_4 t7, t6/l, #20
        LOADINDX_4 t8, t7/l, #12
        C_PARAM t8/l
        C_PARAM L1301
        C_PARAM L1501
        C_PARAM L1301
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+160]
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
        C_PARAM L1306
        C_PARAM L1502
        C_PARAM L1306
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+236]
        C_PARAM L228
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_inline_open
        C_PARAM L231
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L232
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+264]
        C_PARAM L230
        C_PARAM L231
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+280]
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t400
        LOADINDX_4 t401, t400/l, #20
        LOADINDX_4 t402, t401/l, #12
        C_PARAM t402/l
        C_PARAM L232
        C_PARAM L233
        C_PARAM L232
        C_CALL_PROC @vl_reg_asgn_fast
        C_CALL_PROC @vl_inline_close
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+216]
        C_PARAM L201
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM L219
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM L220
        C_PARAM &[esi+144]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM L221
        C_PARAM &[esi+96]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+220]
        C_PARAM L205
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+120]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+224]
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM L222
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+228]
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM L223
        C_PARAM &[esi+168]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM #0
        C_PARAM #216
        C_PARAM #2
        C_PARAM L224
        C_PARAM L225
        C_PARAM #0
        C_CALL @vl_obj_lookup, t332
        LOADINDX_4 t333, t332/l, #20
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM L1208
        C_PARAM t333/l
        C_PARAM L1008
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
L11:
        RETURN
