; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v top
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
STATIC_LABEL L206
.word 14811156 0 2
STATIC_DATA L204
.word 0 0 0
STATIC_LABEL L210
.word 14811156 0 3
STATIC_DATA L208
.word 0 0 0
STATIC_LABEL L203
.word 6 0
STATIC_LABEL L207
.word 6 0
STATIC_LABEL L211
.word 9 0
STATIC_LABEL L214
.word 12 0
STATIC_LABEL L200
.asciz "m1"
STATIC_LABEL L201
.asciz "mid"
STATIC_LABEL L204
.asciz "m2"
STATIC_LABEL L205
.asciz "mid"
STATIC_LABEL L208
.asciz "m3"
STATIC_LABEL L209
.asciz "mid"
STATIC_LABEL L212
.asciz "m1"
STATIC_LABEL L213
.asciz "P"
STATIC_LABEL L215
.asciz "m3"

L3:
        SIM_ENTRY
        C_PARAM #12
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
        C_PARAM #0
        C_PARAM L202
        C_PARAM L201
        C_PARAM t50/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+0], t80/l
        C_PARAM L207
        C_PARAM L998
        C_PARAM #1
        C_PARAM #0
        C_CALL @vl_create_inherited_params, t51
        C_PARAM #0
        C_PARAM L206
        C_PARAM L205
        C_PARAM t51/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+4], t81/l
        C_PARAM #0
        C_PARAM L210
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+8], t82/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #1, L10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #100
        C_PARAM #32
        C_PARAM L212
        C_PARAM L213
        C_PARAM #0
        C_CALL @vl_obj_lookup, t10
        LOADINDX_4 t11, t10/l, #20
        C_PARAM t11/l
        C_PARAM L998
        C_PARAM L211
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @vl_param_assign
        C_PARAM #0
        C_PARAM #0
        C_PARAM #101
        C_PARAM #32
        C_PARAM L215
        C_PARAM L213
        C_PARAM #0
        C_CALL @vl_obj_lookup, t12
        LOADINDX_4 t13, t12/l, #20
        C_PARAM t13/l
        C_PARAM L998
        C_PARAM L214
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @vl_param_assign
        RETURN
L10:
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
        C_PARAM L205
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM m4[esi+8]
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN
