; Module tb, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v tb
.attr V 2001
.attr F top.v

STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L202
.word 14811156 0 1
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L205
.word 14811156 0 2
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L208
.word 14811156 0 3
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L211
.word 14811156 0 4
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L214
.word 14811156 0 5
STATIC_DATA L212
.word 0 0 0
STATIC_LABEL L217
.word 14811156 0 6
STATIC_DATA L215
.word 0 0 0
STATIC_LABEL L220
.word 14811156 0 7
STATIC_DATA L218
.word 0 0 0
STATIC_LABEL L223
.word 14811156 0 8
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L226
.word 14811156 0 9
STATIC_DATA L224
.word 0 0 0
STATIC_LABEL L229
.word 14811156 0 10
STATIC_DATA L227
.word 0 0 0
STATIC_LABEL L232
.word 14811156 0 11
STATIC_DATA L230
.word 0 0 0
STATIC_LABEL L200
.asciz "rt"
STATIC_LABEL L201
.asciz "rtw"
STATIC_LABEL L203
.asciz "m6"
STATIC_LABEL L204
.asciz "modulo6"
STATIC_LABEL L206
.asciz "td"
STATIC_LABEL L207
.asciz "tdw"
STATIC_LABEL L209
.asciz "x4"
STATIC_LABEL L210
.asciz "XOR"
STATIC_LABEL L212
.asciz "bc"
STATIC_LABEL L213
.asciz "bigw"
STATIC_LABEL L215
.asciz "ct"
STATIC_LABEL L216
.asciz "ctw"
STATIC_LABEL L218
.asciz "sys"
STATIC_LABEL L219
.asciz "system"
STATIC_LABEL L221
.asciz "e2"
STATIC_LABEL L222
.asciz "e2top"
STATIC_LABEL L224
.asciz "e3"
STATIC_LABEL L225
.asciz "e3top"
STATIC_LABEL L227
.asciz "dut"
STATIC_LABEL L228
.asciz "dutw"
STATIC_LABEL L230
.asciz "hx"
STATIC_LABEL L231
.asciz "hxw"

L3:
        SIM_ENTRY
        C_PARAM #44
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
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L202
        C_PARAM L201
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+0], t80/l
        C_PARAM #0
        C_PARAM L205
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+4], t81/l
        C_PARAM #0
        C_PARAM L208
        C_PARAM L207
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+8], t82/l
        C_PARAM #0
        C_PARAM L211
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t83
        STORE4 m4[esi+12], t83/l
        C_PARAM #0
        C_PARAM L214
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t84
        STORE4 m4[esi+16], t84/l
        C_PARAM #0
        C_PARAM L217
        C_PARAM L216
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t85
        STORE4 m4[esi+20], t85/l
        C_PARAM #0
        C_PARAM L220
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t86
        STORE4 m4[esi+24], t86/l
        C_PARAM #0
        C_PARAM L223
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t87
        STORE4 m4[esi+28], t87/l
        C_PARAM #0
        C_PARAM L226
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t88
        STORE4 m4[esi+32], t88/l
        C_PARAM #0
        C_PARAM L229
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t89
        STORE4 m4[esi+36], t89/l
        C_PARAM #0
        C_PARAM L232
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t90
        STORE4 m4[esi+40], t90/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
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
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM L201
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+4]
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+8]
        C_PARAM L207
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+12]
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM L216
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+24]
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+28]
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+32]
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+36]
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN
