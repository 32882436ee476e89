; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v top
.attr V 2001
.attr F top.v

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
.word 30 0 0
STATIC_DATA L212
.word 0 0 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L216
.word 30 0 0
STATIC_DATA L215
.word 0 0 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L219
.word 30 0 0
STATIC_DATA L218
.word 0 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L222
.word 30 0 0
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L223
STATIC_DATA fill:48
STATIC_LABEL L225
.word 30 0 0
STATIC_DATA L224
.word 0 0 0
STATIC_LABEL L226
STATIC_DATA fill:48
STATIC_LABEL L228
.word 30 0 0
STATIC_DATA L227
.word 0 0 0
STATIC_LABEL L229
STATIC_DATA fill:48
STATIC_LABEL L231
.word 30 0 0
STATIC_DATA L230
.word 0 0 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L234
.word 30 0 0
STATIC_DATA L233
.word 0 0 0
STATIC_LABEL L235
STATIC_DATA fill:48
STATIC_LABEL L237
.word 30 0 0
STATIC_DATA L236
.word 0 0 0
STATIC_LABEL L238
STATIC_DATA fill:48
STATIC_LABEL L240
.word 30 0 0
STATIC_DATA L239
.word 0 0 0
STATIC_LABEL L241
STATIC_DATA fill:48
STATIC_LABEL L245
.word 0 0
STATIC_LABEL L246
STATIC_DATA fill:48
STATIC_LABEL L247
.word 1 0
STATIC_LABEL L248
.word 4294967295 0
STATIC_LABEL L249
.word 12345 0
STATIC_LABEL L250
.word 0 0
STATIC_LABEL L251
.word 0 0
STATIC_LABEL L252
.word 0 0
STATIC_LABEL L253
.word 0 0
STATIC_LABEL L254
.word 0 0
STATIC_LABEL L200
.asciz "s0"
STATIC_LABEL L203
.asciz "s1"
STATIC_LABEL L206
.asciz "sm"
STATIC_LABEL L209
.asciz "s5"
STATIC_LABEL L212
.asciz "r0"
STATIC_LABEL L215
.asciz "r1"
STATIC_LABEL L218
.asciz "rm"
STATIC_LABEL L221
.asciz "r5"
STATIC_LABEL L224
.asciz "rk"
STATIC_LABEL L227
.asciz "a0"
STATIC_LABEL L230
.asciz "a1"
STATIC_LABEL L233
.asciz "am"
STATIC_LABEL L236
.asciz "a5"
STATIC_LABEL L239
.asciz "ak"
STATIC_LABEL L243
.asciz "init"
STATIC_LABEL L256
.asciz "draw"
STATIC_LABEL L260
.asciz "$random"
STATIC_LABEL L264
.asciz "$random"
STATIC_LABEL L268
.asciz "$random"
STATIC_LABEL L272
.asciz "$random"
STATIC_LABEL L275
.asciz "$random"

L3:
        SIM_ENTRY
        C_PARAM #892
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
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+380]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+388]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+424]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+432]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+468]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+476]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+512]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+520]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+556]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+564]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+600]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+644]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+652]
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+688]
        C_CALL_PROC @vl_init_var
        C_PARAM L232
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+696]
        C_PARAM L231
        C_PARAM L232
        C_PARAM &[esi+732]
        C_CALL_PROC @vl_init_var
        C_PARAM L235
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+740]
        C_PARAM L234
        C_PARAM L235
        C_PARAM &[esi+776]
        C_CALL_PROC @vl_init_var
        C_PARAM L238
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+784]
        C_PARAM L237
        C_PARAM L238
        C_PARAM &[esi+820]
        C_CALL_PROC @vl_init_var
        C_PARAM L241
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+828]
        C_PARAM L240
        C_PARAM L241
        C_PARAM &[esi+864]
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
        C_PARAM L243
        C_PARAM L242
        C_CALL @vl_create_initial, t201/l
        C_PARAM L246
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L256
        C_PARAM L255
        C_PARAM #0
        C_CALL @vl_create_always, t211/l
        C_PARAM L260
        C_PARAM #1
        C_PARAM L259
        C_PARAM #1
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+872], t212/l
        C_PARAM m4[esi+872]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+872]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t214/l
        C_PARAM L264
        C_PARAM #1
        C_PARAM L263
        C_PARAM #1
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+876], t216/l
        C_PARAM m4[esi+876]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t218/l
        C_PARAM L268
        C_PARAM #1
        C_PARAM L267
        C_PARAM #1
        C_PARAM #0
        C_PARAM #32
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+880], t220/l
        C_PARAM m4[esi+880]
        C_PARAM #1
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t222/l
        C_PARAM L272
        C_PARAM #1
        C_PARAM L271
        C_PARAM #1
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+884], t224/l
        C_PARAM m4[esi+884]
        C_PARAM #1
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t226/l
        C_PARAM L275
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #34
        C_CALL @vl_systf_create_instance, t228
        STORE4 m4[esi+888], t228/l
        C_PARAM m4[esi+888]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t230/l
L9:
        RETURN

; The threads, one routine.
L242:
        SIM_ENTRY
L244:
        LINE #19
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L245
        C_PARAM L246
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #20
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L247
        C_PARAM L246
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #21
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM L248
        C_PARAM L246
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t204/l
        LINE #22
        C_PARAM &[esi+424]
        C_PARAM L211
        C_PARAM L249
        C_PARAM L246
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t205/l
        LINE #23
        C_PARAM &[esi+688]
        C_PARAM L229
        C_PARAM L250
        C_PARAM L246
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t206/l
        LINE #24
        C_PARAM &[esi+732]
        C_PARAM L232
        C_PARAM L251
        C_PARAM L246
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t207/l
        LINE #25
        C_PARAM &[esi+776]
        C_PARAM L235
        C_PARAM L252
        C_PARAM L246
        C_PARAM m4[esi+760]
        C_CALL @vl_reg_asgn, t208/l
        LINE #26
        C_PARAM &[esi+820]
        C_PARAM L238
        C_PARAM L253
        C_PARAM L246
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t209/l
        LINE #27
        C_PARAM &[esi+864]
        C_PARAM L241
        C_PARAM L254
        C_PARAM L246
        C_PARAM m4[esi+848]
        C_CALL @vl_reg_asgn, t210/l
        C_CALL_PROC @vl_end_thread
        WAIT
L255:
        SIM_ENTRY
L257:
        LINE #30
        C_PARAM #1
        C_PARAM #0
        C_PARAM L258
        C_CALL_PROC @vl_delay_thread
        WAIT L258
L258:
        SIM_REENTRY
        C_PARAM m4[esi+872]
        C_CALL @vl_systf_calltf, t213
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM t213/l
        C_PARAM L246
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t215/l
        LINE #31
        C_PARAM m4[esi+876]
        C_CALL @vl_systf_calltf, t217
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM t217/l
        C_PARAM L246
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t219/l
        LINE #32
        C_PARAM m4[esi+880]
        C_CALL @vl_systf_calltf, t221
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t221/l
        C_PARAM L246
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t223/l
        LINE #33
        C_PARAM m4[esi+884]
        C_CALL @vl_systf_calltf, t225
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM t225/l
        C_PARAM L246
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t227/l
        LINE #34
        C_PARAM m4[esi+888]
        C_CALL @vl_systf_calltf, t229
        C_PARAM &[esi+644]
        C_PARAM L226
        C_PARAM t229/l
        C_PARAM L246
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t231/l
        LINE #35
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM &[esi+688]
        C_PARAM &[esi+468]
        C_CALL_PROC @vl_reg_xor
        C_PARAM &[esi+688]
        C_PARAM L229
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t232/l
        LINE #36
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM &[esi+732]
        C_PARAM &[esi+512]
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+732]
        C_PARAM L232
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t233/l
        LINE #37
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM &[esi+776]
        C_PARAM &[esi+556]
        C_CALL_PROC @vl_reg_xor
        C_PARAM &[esi+776]
        C_PARAM L235
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM m4[esi+760]
        C_CALL @vl_reg_asgn, t234/l
        LINE #38
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM &[esi+820]
        C_PARAM &[esi+600]
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+820]
        C_PARAM L238
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t235/l
        LINE #39
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM &[esi+864]
        C_PARAM &[esi+644]
        C_CALL_PROC @vl_reg_xor
        C_PARAM &[esi+864]
        C_PARAM L241
        C_PARAM &[esi+128]
        C_PARAM L246
        C_PARAM m4[esi+848]
        C_CALL @vl_reg_asgn, t236/l
        JUMP L257
L259:
        SIM_ENTRY
L261:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L262
L262:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+872]
        C_CALL_PROC @vl_systf_pvc
        JUMP L261
L263:
        SIM_ENTRY
L265:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L266
L266:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+876]
        C_CALL_PROC @vl_systf_pvc
        JUMP L265
L267:
        SIM_ENTRY
L269:
        C_PARAM &[esi+344]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L270
L270:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+880]
        C_CALL_PROC @vl_systf_pvc
        JUMP L269
L271:
        SIM_ENTRY
L273:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L274
L274:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+884]
        C_CALL_PROC @vl_systf_pvc
        JUMP L273
        RETURN
