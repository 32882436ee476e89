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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L253
.word 13107420 1
STATIC_DATA L252
STATIC_LABEL L256
.word 13107420 2
STATIC_DATA L255
STATIC_LABEL L259
.word 13107420 3
STATIC_DATA L258
STATIC_LABEL L1500
.word 9 2
STATIC_LABEL L254
.word 4 0
STATIC_LABEL L257
.word 9 0
STATIC_LABEL L260
.word 4294967295 0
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
.word 3 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L226
STATIC_DATA fill:48
STATIC_LABEL L1000
.asciz "w4"
STATIC_LABEL L252
.asciz "delay"
STATIC_LABEL L255
.asciz "delayr8"
STATIC_LABEL L258
.asciz "M"
STATIC_LABEL L200
.asciz "r8"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "f"
STATIC_LABEL L218
.asciz "$acc_misc"
STATIC_LABEL L219
.asciz "text"
STATIC_LABEL L220
.asciz "$realtime"
STATIC_LABEL L225
.asciz "$acc_fn"
STATIC_LABEL L229
.asciz "$acc_misc2"
STATIC_LABEL L234
.asciz "$acc_force"
STATIC_LABEL L239
.asciz "$acc_misc2"
STATIC_LABEL L244
.asciz "$acc_attr"
STATIC_LABEL L249
.asciz "$acc_bits"

L3:
        SIM_ENTRY
        C_PARAM #540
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
        C_PARAM &[esi+24]
        C_PARAM L253
        C_PARAM L998
        C_PARAM L254
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        C_PARAM #0
        C_PARAM &[esi+56]
        C_PARAM L256
        C_PARAM L998
        C_PARAM L257
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        C_PARAM #0
        C_PARAM &[esi+88]
        C_PARAM L259
        C_PARAM L998
        C_PARAM L260
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+376]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+412]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+420]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+456]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+464]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+500]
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
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #7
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
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+508], t204/l
        C_PARAM m4[esi+508]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+376]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+508]
        C_PARAM #2
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+508]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+420]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+508]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L220
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+512], t205/l
        C_PARAM m4[esi+512]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t206/l
        C_PARAM m4[esi+508]
        C_PARAM #5
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM L221
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+516], t209/l
        C_PARAM m4[esi+516]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t211/l
        C_PARAM L226
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L229
        C_PARAM #1
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+520], t213/l
        C_PARAM m4[esi+520]
        C_PARAM #1
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+464]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L234
        C_PARAM #2
        C_PARAM L233
        C_PARAM #0
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+524], t215/l
        C_PARAM m4[esi+524]
        C_PARAM #1
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+464]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+524]
        C_PARAM #2
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L239
        C_PARAM #1
        C_PARAM L238
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t217
        STORE4 m4[esi+528], t217/l
        C_PARAM m4[esi+528]
        C_PARAM #1
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+464]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L244
        C_PARAM #2
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+532], t219/l
        C_PARAM m4[esi+532]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+376]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+532]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+420]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L249
        C_PARAM #1
        C_PARAM L248
        C_PARAM #0
        C_PARAM #0
        C_PARAM #21
        C_CALL @vl_systf_create_instance, t221
        STORE4 m4[esi+536], t221/l
        C_PARAM m4[esi+536]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+376]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #13
        C_PARAM &[esi+412]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+396]
        C_CALL @vl_reg_asgn, t202/l
        LINE #14
        C_PARAM &[esi+456]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+440]
        C_CALL @vl_reg_asgn, t203/l
        LINE #15
        C_PARAM #10
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM m4[esi+508]
        C_CALL @vl_systf_calltf, t208/l
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM m4[esi+516]
        C_CALL @vl_systf_calltf, t210
        C_PARAM &[esi+500]
        C_PARAM L208
        C_PARAM t210/l
        C_PARAM L226
        C_PARAM m4[esi+484]
        C_CALL @vl_reg_asgn, t212/l
        LINE #17
        C_PARAM #10
        C_PARAM #0
        C_PARAM L227
        C_CALL_PROC @vl_delay_thread
        WAIT L227
L227:
        SIM_REENTRY
        C_PARAM m4[esi+520]
        C_CALL @vl_systf_calltf, t214/l
        LINE #18
        C_PARAM #10
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM m4[esi+524]
        C_CALL @vl_systf_calltf, t216/l
        LINE #19
        C_PARAM #10
        C_PARAM #0
        C_PARAM L237
        C_CALL_PROC @vl_delay_thread
        WAIT L237
L237:
        SIM_REENTRY
        C_PARAM m4[esi+528]
        C_CALL @vl_systf_calltf, t218/l
        LINE #20
        C_PARAM #10
        C_PARAM #0
        C_PARAM L242
        C_CALL_PROC @vl_delay_thread
        WAIT L242
L242:
        SIM_REENTRY
        C_PARAM m4[esi+532]
        C_CALL @vl_systf_calltf, t220/l
        LINE #21
        C_PARAM #10
        C_PARAM #0
        C_PARAM L247
        C_CALL_PROC @vl_delay_thread
        WAIT L247
L247:
        SIM_REENTRY
        C_PARAM m4[esi+536]
        C_CALL @vl_systf_calltf, t222/l
        C_CALL_PROC @vl_end_thread
        WAIT
L221:
        SIM_ENTRY
        C_PARAM m4[esi+512]
        C_CALL @vl_systf_calltf, t207
        C_PARAM m4[esi+508]
        C_PARAM #5
        C_PARAM t207/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L217:
        SIM_ENTRY
L222:
        C_PARAM &[esi+376]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        C_PARAM &[esi+420]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L223
L223:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+508]
        C_CALL_PROC @vl_systf_pvc
        JUMP L222
L228:
        SIM_ENTRY
L230:
        C_PARAM &[esi+464]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L231
L231:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+520]
        C_CALL_PROC @vl_systf_pvc
        JUMP L230
L233:
        SIM_ENTRY
L235:
        C_PARAM &[esi+464]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        WAIT L236
L236:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+524]
        C_CALL_PROC @vl_systf_pvc
        JUMP L235
L238:
        SIM_ENTRY
L240:
        C_PARAM &[esi+464]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L241
L241:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+528]
        C_CALL_PROC @vl_systf_pvc
        JUMP L240
L243:
        SIM_ENTRY
L245:
        C_PARAM &[esi+376]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+420]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L246
L246:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+532]
        C_CALL_PROC @vl_systf_pvc
        JUMP L245
L248:
        SIM_ENTRY
L250:
        C_PARAM &[esi+376]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L251
L251:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+536]
        C_CALL_PROC @vl_systf_pvc
        JUMP L250
        RETURN
