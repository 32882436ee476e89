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
.word 1 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 281 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 283 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 18481434 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L213
.word 38 0 0
STATIC_DATA L212
.word 0 0 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L219
.word 170 9
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L221
.word 4294967291 0
STATIC_LABEL L222
STATIC_DATA fill:48
STATIC_LABEL L223
.word 70 0 0 0
STATIC_LABEL L224
STATIC_DATA fill:48
STATIC_LABEL L229
.word 5 0
STATIC_LABEL L233
.word 240 0
STATIC_LABEL L237
.word 5 0
STATIC_LABEL L241
.word 3 0
STATIC_LABEL L242
STATIC_DATA fill:48
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L1001
.asciz "s"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "i"
STATIC_LABEL L206
.asciz "t"
STATIC_LABEL L209
.asciz "x"
STATIC_LABEL L212
.asciz "m"
STATIC_LABEL L227
.asciz "$describe"
STATIC_LABEL L228
.asciz "txt"
STATIC_LABEL L235
.asciz "$describe"
STATIC_LABEL L236
.asciz "txt"
STATIC_LABEL L240
.asciz "$bitnode"
STATIC_LABEL L244
.asciz "$realnode"
STATIC_LABEL L247
.asciz "$memnode"

L3:
        SIM_ENTRY
        C_PARAM #568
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
        C_PARAM #7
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
        C_PARAM #31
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
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+444]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+480]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #11
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #0
        C_PARAM #3
        C_PARAM L214
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+496]
        C_PARAM L213
        C_PARAM L215
        C_PARAM &[esi+532]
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
        C_PARAM L216
        C_CALL @vl_create_initial, t201/l
        C_PARAM L220
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L222
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L224
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L227
        C_PARAM #8
        C_PARAM L226
        C_PARAM #0
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+548], t205/l
        C_PARAM m4[esi+548]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #4
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #5
        C_PARAM L1201
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #7
        C_PARAM L222
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+548]
        C_PARAM #7
        C_PARAM L229
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+548]
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #8
        C_PARAM L234
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+552], t208/l
        C_PARAM m4[esi+552]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #4
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #5
        C_PARAM L1201
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #7
        C_PARAM L222
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+552]
        C_PARAM #7
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+552]
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L240
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+556], t210/l
        C_PARAM L242
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+556]
        C_PARAM #1
        C_PARAM L242
        C_PARAM #12
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+556]
        C_PARAM #1
        C_PARAM #0
        C_PARAM L241
        C_PARAM L222
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L244
        C_PARAM #1
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #21
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+560], t212/l
        C_PARAM m4[esi+560]
        C_PARAM #1
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+444]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L247
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+564], t214/l
        C_PARAM m4[esi+564]
        C_PARAM #1
        C_PARAM L215
        C_PARAM #10
        C_PARAM &[esi+496]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L216:
        SIM_ENTRY
L218:
        LINE #14
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L219
        C_PARAM L220
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        LINE #15
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L221
        C_PARAM L222
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t203/l
        LINE #16
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L223
        C_PARAM L224
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t204/l
        LINE #17
        C_PARAM #1
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM m4[esi+548]
        C_CALL @vl_systf_calltf, t206/l
        LINE #18
        C_PARAM #1
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L233
        C_PARAM L220
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t207/l
        LINE #19
        C_PARAM m4[esi+552]
        C_CALL @vl_systf_calltf, t209/l
        LINE #20
        C_PARAM m4[esi+556]
        C_CALL @vl_systf_calltf, t211/l
        LINE #21
        C_PARAM m4[esi+560]
        C_CALL @vl_systf_calltf, t213/l
        LINE #22
        C_PARAM m4[esi+564]
        C_CALL @vl_systf_calltf, t215/l
        C_CALL_PROC @vl_end_thread
        WAIT
L226:
        SIM_ENTRY
L230:
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        C_PARAM &[esi+24]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L231
L231:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+548]
        C_CALL_PROC @vl_systf_pvc
        JUMP L230
L234:
        SIM_ENTRY
L238:
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        C_PARAM &[esi+24]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L239
L239:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+552]
        C_CALL_PROC @vl_systf_pvc
        JUMP L238
L243:
        SIM_ENTRY
L245:
        C_PARAM &[esi+444]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L246
L246:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+560]
        C_CALL_PROC @vl_systf_pvc
        JUMP L245
        RETURN
