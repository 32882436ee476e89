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
STATIC_LABEL L247
.word 14811156 0 1
STATIC_DATA L245
.word 0 0 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 18481434 0 0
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
STATIC_LABEL L212
.word 3 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L245
.asciz "u1"
STATIC_LABEL L246
.asciz "slow"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "x"
STATIC_LABEL L206
.asciz "t"
STATIC_LABEL L216
.asciz "$peer"
STATIC_LABEL L217
.asciz "top"
STATIC_LABEL L222
.asciz "$peek"
STATIC_LABEL L227
.asciz "$flags"
STATIC_LABEL L232
.asciz "$quiet"
STATIC_LABEL L237
.asciz "$halt"
STATIC_LABEL L242
.asciz "$end"

L3:
        SIM_ENTRY
        C_PARAM #432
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
        C_PARAM L247
        C_PARAM L246
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+0], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+260]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+296]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+356]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+392]
        C_CALL_PROC @vl_init_var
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
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L216
        C_PARAM #4
        C_PARAM L215
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+408], t203/l
        C_PARAM m4[esi+408]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+356]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L222
        C_PARAM #1
        C_PARAM L221
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+412], t205/l
        C_PARAM m4[esi+412]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L227
        C_PARAM #1
        C_PARAM L226
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t207
        STORE4 m4[esi+416], t207/l
        C_PARAM m4[esi+416]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L232
        C_PARAM #1
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+420], t209/l
        C_PARAM m4[esi+420]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L237
        C_PARAM #1
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+424], t211/l
        C_PARAM m4[esi+424]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L242
        C_PARAM #1
        C_PARAM L241
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+428], t213/l
        C_PARAM m4[esi+428]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM L246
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
        LINE #9
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM #1
        C_PARAM #0
        C_PARAM L214
        C_CALL_PROC @vl_delay_thread
        WAIT L214
L214:
        SIM_REENTRY
        C_PARAM m4[esi+408]
        C_CALL @vl_systf_calltf, t204/l
        LINE #11
        C_PARAM #11
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM m4[esi+412]
        C_CALL @vl_systf_calltf, t206/l
        LINE #12
        C_PARAM #18
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM m4[esi+416]
        C_CALL @vl_systf_calltf, t208/l
        LINE #13
        C_PARAM #10
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM m4[esi+420]
        C_CALL @vl_systf_calltf, t210/l
        LINE #14
        C_PARAM #40
        C_PARAM #0
        C_PARAM L235
        C_CALL_PROC @vl_delay_thread
        WAIT L235
L235:
        SIM_REENTRY
        C_PARAM m4[esi+424]
        C_CALL @vl_systf_calltf, t212/l
        LINE #15
        C_PARAM #10
        C_PARAM #0
        C_PARAM L240
        C_CALL_PROC @vl_delay_thread
        WAIT L240
L240:
        SIM_REENTRY
        C_PARAM m4[esi+428]
        C_CALL @vl_systf_calltf, t214/l
        C_CALL_PROC @vl_end_thread
        WAIT
L215:
        SIM_ENTRY
L218:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+356]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L219
L219:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+408]
        C_CALL_PROC @vl_systf_pvc
        JUMP L218
L221:
        SIM_ENTRY
L223:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L224
L224:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+412]
        C_CALL_PROC @vl_systf_pvc
        JUMP L223
L226:
        SIM_ENTRY
L228:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L229
L229:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+416]
        C_CALL_PROC @vl_systf_pvc
        JUMP L228
L231:
        SIM_ENTRY
L233:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L234
L234:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+420]
        C_CALL_PROC @vl_systf_pvc
        JUMP L233
L236:
        SIM_ENTRY
L238:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L239
L239:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+424]
        C_CALL_PROC @vl_systf_pvc
        JUMP L238
L241:
        SIM_ENTRY
L243:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L244
L244:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+428]
        C_CALL_PROC @vl_systf_pvc
        JUMP L243
        RETURN
