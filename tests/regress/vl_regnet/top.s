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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L236
.word 10223826 1
STATIC_DATA L241
.word 1 2
STATIC_LABEL L237
.word 10354898 2
STATIC_DATA L242
.word 1 2
STATIC_LABEL L238
.word 9437394 3
STATIC_DATA L243
.word 2 3
STATIC_LABEL L239
.word 10223826 4
STATIC_DATA L244
.word 1 2
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 30 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 38 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L209
STATIC_DATA fill:48
STATIC_LABEL L213
.word 0 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L215
.word 1 0
STATIC_LABEL L217
.word 1 0
STATIC_LABEL L218
.word 1 0
STATIC_LABEL L219
.word 1 0
STATIC_LABEL L221
.word 0 0
STATIC_LABEL L222
.word 0 0
STATIC_LABEL L223
.word 0 0
STATIC_LABEL L225
.word 1 1
STATIC_LABEL L226
.word 1 0
STATIC_LABEL L227
.word 0 0
STATIC_LABEL L229
.word 1 0
STATIC_LABEL L231
.word 0 1
STATIC_LABEL L232
.word 1 0
STATIC_LABEL L233
.word 0 1
STATIC_LABEL L235
.word 0 0
STATIC_LABEL L240
.word 1 0
STATIC_LABEL L1000
.asciz "y"
STATIC_LABEL L1001
.asciz "ny"
STATIC_LABEL L1002
.asciz "a"
STATIC_LABEL L1003
.asciz "m"
STATIC_LABEL L241
.asciz "g0"
STATIC_LABEL L242
.asciz "g1"
STATIC_LABEL L243
.asciz "g2"
STATIC_LABEL L244
.asciz "g3"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "s"
STATIC_LABEL L206
.asciz "mw"

L3:
        SIM_ENTRY
        C_PARAM #480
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
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+352]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+388]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+396]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+432]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L209
        C_PARAM #0
        C_PARAM #1
        C_PARAM L208
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+440]
        C_PARAM L207
        C_PARAM L209
        C_PARAM &[esi+476]
        C_CALL_PROC @vl_init_var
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
        C_PARAM &[esi+352]
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_net_sel, t2
        C_PARAM #0
        C_PARAM L236
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM t2/l
        C_CALL_PROC @vl_create_primitive
        C_PARAM &[esi+352]
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_net_sel, t4
        C_PARAM #0
        C_PARAM L237
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM t4/l
        C_CALL_PROC @vl_create_primitive
        C_PARAM &[esi+352]
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_net_sel, t6
        C_PARAM &[esi+396]
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_net_sel, t7
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM t6/l
        C_PARAM t7/l
        C_CALL_PROC @vl_create_primitive
        C_PARAM &[esi+440]
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_net_lval_bitsel, t9
        C_PARAM #0
        C_PARAM L239
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM t9/l
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L210
        C_CALL @vl_create_initial, t201/l
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L210:
        SIM_ENTRY
L212:
        LINE #16
        C_PARAM &[esi+388]
        C_PARAM L202
        C_PARAM L213
        C_PARAM L214
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t202/l
        LINE #17
        C_PARAM &[esi+432]
        C_PARAM L205
        C_PARAM L215
        C_PARAM L214
        C_PARAM m4[esi+416]
        C_CALL @vl_reg_asgn, t203/l
        LINE #18
        C_PARAM #2
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+388]
        C_PARAM L202
        C_PARAM L217
        C_PARAM L214
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t204/l
        LINE #19
        C_PARAM &[esi+476]
        C_PARAM L209
        C_PARAM L219
        C_PARAM L214
        C_PARAM L218
        C_PARAM m4[esi+460]
        C_CALL @vl_reg_memasgn, t205/l
        LINE #20
        C_PARAM #2
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+432]
        C_PARAM L205
        C_PARAM L221
        C_PARAM L214
        C_PARAM m4[esi+416]
        C_CALL @vl_reg_asgn, t206/l
        LINE #21
        C_PARAM &[esi+476]
        C_PARAM L209
        C_PARAM L223
        C_PARAM L214
        C_PARAM L222
        C_PARAM m4[esi+460]
        C_CALL @vl_reg_memasgn, t207/l
        LINE #22
        C_PARAM #2
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM &[esi+388]
        C_PARAM L202
        C_PARAM L225
        C_PARAM L214
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t208/l
        LINE #23
        C_PARAM &[esi+476]
        C_PARAM L209
        C_PARAM L227
        C_PARAM L214
        C_PARAM L226
        C_PARAM m4[esi+460]
        C_CALL @vl_reg_memasgn, t209/l
        LINE #24
        C_PARAM #2
        C_PARAM #0
        C_PARAM L228
        C_CALL_PROC @vl_delay_thread
        WAIT L228
L228:
        SIM_REENTRY
        C_PARAM &[esi+432]
        C_PARAM L205
        C_PARAM L229
        C_PARAM L214
        C_PARAM m4[esi+416]
        C_CALL @vl_reg_asgn, t210/l
        LINE #25
        C_PARAM #2
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM &[esi+388]
        C_PARAM L202
        C_PARAM L231
        C_PARAM L214
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t211/l
        LINE #26
        C_PARAM &[esi+476]
        C_PARAM L209
        C_PARAM L233
        C_PARAM L214
        C_PARAM L232
        C_PARAM m4[esi+460]
        C_CALL @vl_reg_memasgn, t212/l
        LINE #27
        C_PARAM #2
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+388]
        C_PARAM L202
        C_PARAM L235
        C_PARAM L214
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t213/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
