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
STATIC_LABEL L268
.word 14811156 0 1
STATIC_DATA L266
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
STATIC_LABEL L210
.word 30 0 0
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
.word 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L221
.word 3 0
STATIC_LABEL L222
.word 165 0
STATIC_LABEL L223
STATIC_DATA fill:48
STATIC_LABEL L230
.word 3 0
STATIC_LABEL L232
.word 7 2
STATIC_LABEL L238
STATIC_DATA fill:48
STATIC_LABEL L249
.word 3 0
STATIC_LABEL L254
.word 3 0
STATIC_LABEL L266
.asciz "u1"
STATIC_LABEL L267
.asciz "slow"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "q1"
STATIC_LABEL L206
.asciz "q8"
STATIC_LABEL L209
.asciz "q40"
STATIC_LABEL L212
.asciz "m"
STATIC_LABEL L226
.asciz "$misc"
STATIC_LABEL L235
.asciz "$wide1"
STATIC_LABEL L240
.asciz "$wide8"
STATIC_LABEL L244
.asciz "$wide40"
STATIC_LABEL L248
.asciz "$show"
STATIC_LABEL L253
.asciz "$node"
STATIC_LABEL L259
.asciz "$timesa"
STATIC_LABEL L263
.asciz "$say"

L3:
        SIM_ENTRY
        C_PARAM #520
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
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L268
        C_PARAM L267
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
        C_PARAM #10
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
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+384]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #0
        C_PARAM #3
        C_PARAM L214
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+444]
        C_PARAM L213
        C_PARAM L215
        C_PARAM &[esi+480]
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
        C_PARAM L216
        C_CALL @vl_create_initial, t201/l
        C_PARAM L220
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L223
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L226
        C_PARAM #1
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+488], t204/l
        C_PARAM m4[esi+488]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #1
        C_PARAM L234
        C_PARAM #1
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+492], t208/l
        C_PARAM m4[esi+492]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+492]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t210/l
        C_PARAM L238
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L240
        C_PARAM #1
        C_PARAM L239
        C_PARAM #1
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+496], t212/l
        C_PARAM m4[esi+496]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t214/l
        C_PARAM L244
        C_PARAM #1
        C_PARAM L243
        C_PARAM #1
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+500], t216/l
        C_PARAM m4[esi+500]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+500]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t218/l
        C_PARAM L248
        C_PARAM #4
        C_PARAM L247
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+504], t220/l
        C_PARAM m4[esi+504]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+504]
        C_PARAM #2
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+504]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+504]
        C_PARAM #4
        C_PARAM L223
        C_PARAM #12
        C_PARAM &[esi+444]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+504]
        C_PARAM #4
        C_PARAM #0
        C_PARAM L249
        C_PARAM L238
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L253
        C_PARAM #2
        C_PARAM L252
        C_PARAM #0
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t222
        STORE4 m4[esi+508], t222/l
        C_PARAM m4[esi+508]
        C_PARAM #1
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+508]
        C_PARAM #2
        C_PARAM L223
        C_PARAM #12
        C_PARAM &[esi+444]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+508]
        C_PARAM #2
        C_PARAM #0
        C_PARAM L254
        C_PARAM L238
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L259
        C_PARAM #1
        C_PARAM L258
        C_PARAM #0
        C_PARAM #0
        C_PARAM #21
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+512], t224/l
        C_PARAM m4[esi+512]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+260]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L263
        C_PARAM #1
        C_PARAM L262
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+516], t226/l
        C_PARAM m4[esi+516]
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
        C_PARAM L267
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
L216:
        SIM_ENTRY
L218:
        LINE #11
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L219
        C_PARAM L220
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t202/l
        LINE #12
        C_PARAM &[esi+480]
        C_PARAM L215
        C_PARAM L222
        C_PARAM L223
        C_PARAM L221
        C_PARAM m4[esi+464]
        C_CALL @vl_reg_memasgn, t203/l
        LINE #13
        C_PARAM #10
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM m4[esi+488]
        C_CALL @vl_systf_calltf, t205/l
        LINE #14
        C_PARAM #20
        C_PARAM #0
        C_PARAM L229
        C_CALL_PROC @vl_delay_thread
        WAIT L229
L229:
        SIM_REENTRY
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L230
        C_PARAM L220
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t206/l
        LINE #15
        C_PARAM #40
        C_PARAM #0
        C_PARAM L231
        C_CALL_PROC @vl_delay_thread
        WAIT L231
L231:
        SIM_REENTRY
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L232
        C_PARAM L220
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t207/l
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L233
        C_CALL_PROC @vl_delay_thread
        WAIT L233
L233:
        SIM_REENTRY
        C_PARAM m4[esi+492]
        C_CALL @vl_systf_calltf, t209
        C_PARAM &[esi+340]
        C_PARAM L205
        C_PARAM t209/l
        C_PARAM L238
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t211/l
        LINE #17
        C_PARAM m4[esi+496]
        C_CALL @vl_systf_calltf, t213
        C_PARAM &[esi+384]
        C_PARAM L208
        C_PARAM t213/l
        C_PARAM L238
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t215/l
        LINE #18
        C_PARAM m4[esi+500]
        C_CALL @vl_systf_calltf, t217
        C_PARAM &[esi+428]
        C_PARAM L211
        C_PARAM t217/l
        C_PARAM L238
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t219/l
        LINE #19
        C_PARAM m4[esi+504]
        C_CALL @vl_systf_calltf, t221/l
        LINE #20
        C_PARAM m4[esi+508]
        C_CALL @vl_systf_calltf, t223/l
        LINE #21
        C_PARAM #10
        C_PARAM #0
        C_PARAM L257
        C_CALL_PROC @vl_delay_thread
        WAIT L257
L257:
        SIM_REENTRY
        C_PARAM m4[esi+512]
        C_CALL @vl_systf_calltf, t225/l
        LINE #22
        C_PARAM m4[esi+516]
        C_CALL @vl_systf_calltf, t227/l
        C_CALL_PROC @vl_end_thread
        WAIT
L225:
        SIM_ENTRY
L227:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L228
L228:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+488]
        C_CALL_PROC @vl_systf_pvc
        JUMP L227
L234:
        SIM_ENTRY
L236:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L237
L237:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+492]
        C_CALL_PROC @vl_systf_pvc
        JUMP L236
L239:
        SIM_ENTRY
L241:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L242
L242:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+496]
        C_CALL_PROC @vl_systf_pvc
        JUMP L241
L243:
        SIM_ENTRY
L245:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L246
L246:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+500]
        C_CALL_PROC @vl_systf_pvc
        JUMP L245
L247:
        SIM_ENTRY
L250:
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L251
L251:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+504]
        C_CALL_PROC @vl_systf_pvc
        JUMP L250
L252:
        SIM_ENTRY
L255:
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L256
L256:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+508]
        C_CALL_PROC @vl_systf_pvc
        JUMP L255
L258:
        SIM_ENTRY
L260:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L261
L261:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+512]
        C_CALL_PROC @vl_systf_pvc
        JUMP L260
L262:
        SIM_ENTRY
L264:
        C_PARAM &[esi+260]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L265
L265:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+516]
        C_CALL_PROC @vl_systf_pvc
        JUMP L264
        RETURN
