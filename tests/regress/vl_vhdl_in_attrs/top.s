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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L244
.word 14811156 0 4
STATIC_DATA L242
.word 0 0 0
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
.word 30 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L212
.word 1 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
.word 0 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L218
.word 0 0
STATIC_LABEL L219
.word 1 0
STATIC_LABEL L220
.word 5 0
STATIC_LABEL L222
.word 1 0
STATIC_LABEL L223
.word 7 0
STATIC_LABEL L225
.word 0 0
STATIC_LABEL L227
.word 0 1
STATIC_LABEL L228
.word 15 0
STATIC_LABEL L230
.word 1 1
STATIC_LABEL L231
.word 3 4
STATIC_LABEL L233
.word 1 0
STATIC_LABEL L235
.word 0 0
STATIC_LABEL L237
.word 1 0
STATIC_LABEL L239
.word 1 4
STATIC_LABEL L241
.word 1 0
STATIC_LABEL L1000
.asciz "n"
STATIC_LABEL L1001
.asciz "m"
STATIC_LABEL L1002
.asciz "w"
STATIC_LABEL L242
.asciz "e1"
STATIC_LABEL L243
.asciz "rdr"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "v"

L3:
        SIM_ENTRY
        C_PARAM #464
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
        C_PARAM #0
        C_PARAM L244
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+72], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+332]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+368]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+376]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+412]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+420]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+456]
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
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
        C_PARAM L1202
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+332]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+376]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM L1202
        C_PARAM &[esi+420]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L216
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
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
        C_PARAM m4[esi+72]
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #15
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t202/l
        LINE #16
        C_PARAM &[esi+412]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L213
        C_PARAM m4[esi+396]
        C_CALL @vl_reg_asgn, t203/l
        LINE #17
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t204/l
        LINE #18
        C_PARAM #5
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L218
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t205/l
        LINE #19
        C_PARAM &[esi+412]
        C_PARAM L205
        C_PARAM L219
        C_PARAM L213
        C_PARAM m4[esi+396]
        C_CALL @vl_reg_asgn, t206/l
        LINE #20
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L220
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t207/l
        LINE #21
        C_PARAM #5
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L222
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t208/l
        LINE #22
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L223
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t209/l
        LINE #23
        C_PARAM #2
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM &[esi+412]
        C_PARAM L205
        C_PARAM L225
        C_PARAM L213
        C_PARAM m4[esi+396]
        C_CALL @vl_reg_asgn, t210/l
        LINE #24
        C_PARAM #3
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t211/l
        LINE #25
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L228
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t212/l
        LINE #26
        C_PARAM #5
        C_PARAM #0
        C_PARAM L229
        C_CALL_PROC @vl_delay_thread
        WAIT L229
L229:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L230
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t213/l
        LINE #27
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L231
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t214/l
        LINE #28
        C_PARAM #5
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L233
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t215/l
        LINE #29
        C_PARAM #15
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L235
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t216/l
        LINE #30
        C_PARAM #2
        C_PARAM #0
        C_PARAM L236
        C_CALL_PROC @vl_delay_thread
        WAIT L236
L236:
        SIM_REENTRY
        C_PARAM &[esi+412]
        C_PARAM L205
        C_PARAM L237
        C_PARAM L213
        C_PARAM m4[esi+396]
        C_CALL @vl_reg_asgn, t217/l
        LINE #31
        C_PARAM #2
        C_PARAM #0
        C_PARAM L238
        C_CALL_PROC @vl_delay_thread
        WAIT L238
L238:
        SIM_REENTRY
        C_PARAM &[esi+456]
        C_PARAM L208
        C_PARAM L239
        C_PARAM L216
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t218/l
        LINE #32
        C_PARAM #3
        C_PARAM #0
        C_PARAM L240
        C_CALL_PROC @vl_delay_thread
        WAIT L240
L240:
        SIM_REENTRY
        C_PARAM &[esi+368]
        C_PARAM L202
        C_PARAM L241
        C_PARAM L213
        C_PARAM m4[esi+352]
        C_CALL @vl_reg_asgn, t219/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
