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
.word 281 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 281 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L213
.word 281 0 0
STATIC_DATA L212
.word 0 0 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L216
.word 281 0 0
STATIC_DATA L215
.word 0 0 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L219
.word 281 0 0
STATIC_DATA L218
.word 0 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L222
.word 281 0 0
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L223
STATIC_DATA fill:48
STATIC_LABEL L225
.word 281 0 0
STATIC_DATA L224
.word 0 0 0
STATIC_LABEL L226
STATIC_DATA fill:48
STATIC_LABEL L228
.word 281 0 0
STATIC_DATA L227
.word 0 0 0
STATIC_LABEL L229
STATIC_DATA fill:48
STATIC_LABEL L231
.word 281 0 0
STATIC_DATA L230
.word 0 0 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L236
.word 0 0
STATIC_LABEL L237
STATIC_DATA fill:48
STATIC_LABEL L238
.word 1 0
STATIC_LABEL L244
STATIC_DATA fill:48
STATIC_LABEL L246
.word 0 1
STATIC_LABEL L253
.word 1 1
STATIC_LABEL L254
.word 1 1
STATIC_LABEL L264
.word 1 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L1001
.asciz "one"
STATIC_LABEL L200
.asciz "a"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "r"
STATIC_LABEL L209
.asciz "f"
STATIC_LABEL L212
.asciz "n"
STATIC_LABEL L215
.asciz "n0"
STATIC_LABEL L218
.asciz "n1"
STATIC_LABEL L221
.asciz "nx"
STATIC_LABEL L224
.asciz "r2"
STATIC_LABEL L227
.asciz "m"
STATIC_LABEL L230
.asciz "f2"
STATIC_LABEL L241
.asciz "$countdrivers"
STATIC_LABEL L249
.asciz "$countdrivers"
STATIC_LABEL L257
.asciz "$countdrivers"
STATIC_LABEL L267
.asciz "$countdrivers"
STATIC_LABEL L272
.asciz "$countdrivers"

L3:
        SIM_ENTRY
        C_PARAM #828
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
        C_PARAM &[esi+304]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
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
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+436]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+472]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+480]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+516]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+524]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+560]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+568]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+604]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+612]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+648]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+656]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+692]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+700]
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+736]
        C_CALL_PROC @vl_init_var
        C_PARAM L232
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+744]
        C_PARAM L231
        C_PARAM L232
        C_PARAM &[esi+780]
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L233
        C_CALL @vl_create_initial, t201/l
        C_PARAM L237
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L241
        C_PARAM #6
        C_PARAM L240
        C_PARAM #1
        C_PARAM #0
        C_PARAM #23
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+788], t204/l
        C_PARAM m4[esi+788]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #2
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+436]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+480]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+524]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #5
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+568]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #6
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+612]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t206/l
        C_PARAM L244
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L249
        C_PARAM #6
        C_PARAM L248
        C_PARAM #1
        C_PARAM #0
        C_PARAM #25
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+792], t209/l
        C_PARAM m4[esi+792]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #2
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+436]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+480]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+524]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #5
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+568]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #6
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+612]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t211/l
        C_PARAM L257
        C_PARAM #6
        C_PARAM L256
        C_PARAM #1
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+796], t215/l
        C_PARAM m4[esi+796]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #2
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+436]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+480]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+524]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #5
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+568]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #6
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+612]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t217/l
        C_PARAM L267
        C_PARAM #3
        C_PARAM L266
        C_PARAM #1
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+820], t219/l
        C_PARAM m4[esi+820]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #2
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+436]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+480]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t221/l
        C_PARAM L272
        C_PARAM #3
        C_PARAM L271
        C_PARAM #1
        C_PARAM #0
        C_PARAM #32
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+824], t223/l
        C_PARAM m4[esi+824]
        C_PARAM #1
        C_PARAM L1201
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+824]
        C_PARAM #2
        C_PARAM L232
        C_PARAM #11
        C_PARAM &[esi+744]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+824]
        C_PARAM #3
        C_PARAM L229
        C_PARAM #11
        C_PARAM &[esi+700]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+824]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t225/l
L9:
        RETURN

; The threads, one routine.
L233:
        SIM_ENTRY
L235:
        LINE #21
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L236
        C_PARAM L237
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        LINE #22
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L238
        C_PARAM L237
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t203/l
        LINE #23
        C_PARAM #1
        C_PARAM #0
        C_PARAM L239
        C_CALL_PROC @vl_delay_thread
        WAIT L239
L239:
        SIM_REENTRY
        C_PARAM m4[esi+788]
        C_CALL @vl_systf_calltf, t205
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM t205/l
        C_PARAM L244
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t207/l
        LINE #24
        C_PARAM #1
        C_PARAM #0
        C_PARAM L245
        C_CALL_PROC @vl_delay_thread
        WAIT L245
L245:
        SIM_REENTRY
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L246
        C_PARAM L237
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t208/l
        LINE #25
        C_PARAM #1
        C_PARAM #0
        C_PARAM L247
        C_CALL_PROC @vl_delay_thread
        WAIT L247
L247:
        SIM_REENTRY
        C_PARAM m4[esi+792]
        C_CALL @vl_systf_calltf, t210
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM t210/l
        C_PARAM L244
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t212/l
        LINE #26
        C_PARAM #1
        C_PARAM #0
        C_PARAM L252
        C_CALL_PROC @vl_delay_thread
        WAIT L252
L252:
        SIM_REENTRY
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L253
        C_PARAM L237
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t213/l
        LINE #27
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L254
        C_PARAM L237
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t214/l
        LINE #28
        C_PARAM #1
        C_PARAM #0
        C_PARAM L255
        C_CALL_PROC @vl_delay_thread
        WAIT L255
L255:
        SIM_REENTRY
        C_PARAM m4[esi+796]
        C_CALL @vl_systf_calltf, t216
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM t216/l
        C_PARAM L244
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t218/l
        LINE #29
        C_PARAM #1
        C_PARAM #0
        C_PARAM L260
        C_CALL_PROC @vl_delay_thread
        WAIT L260
L260:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+800]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+800]
        C_PARAM L261
        C_PARAM L263
        C_CALL_PROC @vl_run_force
        LINE #30
        C_PARAM #1
        C_PARAM #0
        C_PARAM L265
        C_CALL_PROC @vl_delay_thread
        WAIT L265
L265:
        SIM_REENTRY
        C_PARAM m4[esi+820]
        C_CALL @vl_systf_calltf, t220
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM t220/l
        C_PARAM L244
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t222/l
        LINE #31
        C_PARAM #1
        C_PARAM #0
        C_PARAM L270
        C_CALL_PROC @vl_delay_thread
        WAIT L270
L270:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #32
        C_PARAM m4[esi+824]
        C_CALL @vl_systf_calltf, t224
        C_PARAM &[esi+692]
        C_PARAM L226
        C_PARAM t224/l
        C_PARAM L244
        C_PARAM m4[esi+676]
        C_CALL @vl_reg_asgn, t226/l
        C_CALL_PROC @vl_end_thread
        WAIT
L240:
        SIM_ENTRY
L242:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+436]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+480]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+524]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+568]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+612]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L243
L243:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+788]
        C_CALL_PROC @vl_systf_pvc
        JUMP L242
L248:
        SIM_ENTRY
L250:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+436]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+480]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+524]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+568]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+612]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L251
L251:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+792]
        C_CALL_PROC @vl_systf_pvc
        JUMP L250
L256:
        SIM_ENTRY
L258:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+436]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+480]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+524]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+568]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+612]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L259
L259:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+796]
        C_CALL_PROC @vl_systf_pvc
        JUMP L258
L261:
        SIM_ENTRY
L262:
        C_PARAM &[esi+0]
        C_PARAM L264
        C_PARAM L237
        C_PARAM &[esi+800]
        C_CALL_PROC @vl_force
        WAIT L263
L263:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L262
L266:
        SIM_ENTRY
L268:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+436]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+480]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L269
L269:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+820]
        C_CALL_PROC @vl_systf_pvc
        JUMP L268
L271:
        SIM_ENTRY
L273:
        C_PARAM &[esi+24]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+744]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+700]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L274
L274:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+824]
        C_CALL_PROC @vl_systf_pvc
        JUMP L273
        RETURN
