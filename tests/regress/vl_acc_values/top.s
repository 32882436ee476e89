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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 9 2
STATIC_LABEL L1501
.word 1 1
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
.word 6 3
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 1 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L1000
.asciz "w4"
STATIC_LABEL L1001
.asciz "s"
STATIC_LABEL L200
.asciz "r4"
STATIC_LABEL L203
.asciz "r8"
STATIC_LABEL L206
.asciz "b"
STATIC_LABEL L218
.asciz "$acc_show"
STATIC_LABEL L223
.asciz "$acc_write"
STATIC_LABEL L228
.asciz "$acc_show"
STATIC_LABEL L233
.asciz "$acc_defer"
STATIC_LABEL L238
.asciz "$acc_show"
STATIC_LABEL L243
.asciz "$acc_show"
STATIC_LABEL L248
.asciz "$acc_show"
STATIC_LABEL L253
.asciz "$acc_show"
STATIC_LABEL L258
.asciz "$acc_show"

L3:
        SIM_ENTRY
        C_PARAM #472
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+384]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM L1200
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
        C_PARAM m4[esi+16]
        C_PARAM L1200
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
        C_PARAM #0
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
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L218
        C_PARAM #5
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+436], t204/l
        C_PARAM m4[esi+436]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #2
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #3
        C_PARAM L1201
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #4
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #5
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L223
        C_PARAM #2
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+440], t206/l
        C_PARAM m4[esi+440]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+440]
        C_PARAM #2
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L228
        C_PARAM #2
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+444], t208/l
        C_PARAM m4[esi+444]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+444]
        C_PARAM #2
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L233
        C_PARAM #1
        C_PARAM L232
        C_PARAM #0
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+448], t210/l
        C_PARAM m4[esi+448]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L238
        C_PARAM #1
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+452], t212/l
        C_PARAM m4[esi+452]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L243
        C_PARAM #1
        C_PARAM L242
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+456], t214/l
        C_PARAM m4[esi+456]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L248
        C_PARAM #1
        C_PARAM L247
        C_PARAM #0
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+460], t216/l
        C_PARAM m4[esi+460]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L253
        C_PARAM #1
        C_PARAM L252
        C_PARAM #0
        C_PARAM #0
        C_PARAM #21
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+464], t218/l
        C_PARAM m4[esi+464]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L258
        C_PARAM #1
        C_PARAM L257
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+468], t220/l
        C_PARAM m4[esi+468]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #12
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        LINE #13
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t203/l
        LINE #14
        C_PARAM #10
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM m4[esi+436]
        C_CALL @vl_systf_calltf, t205/l
        LINE #15
        C_PARAM #10
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM m4[esi+440]
        C_CALL @vl_systf_calltf, t207/l
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM m4[esi+444]
        C_CALL @vl_systf_calltf, t209/l
        LINE #17
        C_PARAM #10
        C_PARAM #0
        C_PARAM L231
        C_CALL_PROC @vl_delay_thread
        WAIT L231
L231:
        SIM_REENTRY
        C_PARAM m4[esi+448]
        C_CALL @vl_systf_calltf, t211/l
        LINE #18
        C_PARAM #10
        C_PARAM #0
        C_PARAM L236
        C_CALL_PROC @vl_delay_thread
        WAIT L236
L236:
        SIM_REENTRY
        C_PARAM m4[esi+452]
        C_CALL @vl_systf_calltf, t213/l
        LINE #19
        C_PARAM #10
        C_PARAM #0
        C_PARAM L241
        C_CALL_PROC @vl_delay_thread
        WAIT L241
L241:
        SIM_REENTRY
        C_PARAM m4[esi+456]
        C_CALL @vl_systf_calltf, t215/l
        LINE #20
        C_PARAM #10
        C_PARAM #0
        C_PARAM L246
        C_CALL_PROC @vl_delay_thread
        WAIT L246
L246:
        SIM_REENTRY
        C_PARAM m4[esi+460]
        C_CALL @vl_systf_calltf, t217/l
        LINE #21
        C_PARAM #10
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM m4[esi+464]
        C_CALL @vl_systf_calltf, t219/l
        LINE #22
        C_PARAM #10
        C_PARAM #0
        C_PARAM L256
        C_CALL_PROC @vl_delay_thread
        WAIT L256
L256:
        SIM_REENTRY
        C_PARAM m4[esi+468]
        C_CALL @vl_systf_calltf, t221/l
        C_CALL_PROC @vl_end_thread
        WAIT
L217:
        SIM_ENTRY
L219:
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        C_PARAM &[esi+24]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L220
L220:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+436]
        C_CALL_PROC @vl_systf_pvc
        JUMP L219
L222:
        SIM_ENTRY
L224:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L225
L225:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+440]
        C_CALL_PROC @vl_systf_pvc
        JUMP L224
L227:
        SIM_ENTRY
L229:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L230
L230:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+444]
        C_CALL_PROC @vl_systf_pvc
        JUMP L229
L232:
        SIM_ENTRY
L234:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L235
L235:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+448]
        C_CALL_PROC @vl_systf_pvc
        JUMP L234
L237:
        SIM_ENTRY
L239:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L240
L240:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+452]
        C_CALL_PROC @vl_systf_pvc
        JUMP L239
L242:
        SIM_ENTRY
L244:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L245
L245:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+456]
        C_CALL_PROC @vl_systf_pvc
        JUMP L244
L247:
        SIM_ENTRY
L249:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L250
L250:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+460]
        C_CALL_PROC @vl_systf_pvc
        JUMP L249
L252:
        SIM_ENTRY
L254:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L255
L255:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+464]
        C_CALL_PROC @vl_systf_pvc
        JUMP L254
L257:
        SIM_ENTRY
L259:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L260
L260:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+468]
        C_CALL_PROC @vl_systf_pvc
        JUMP L259
        RETURN
