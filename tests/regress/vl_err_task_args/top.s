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
STATIC_LABEL L286
.word 14811156 0 1
STATIC_DATA L284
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
STATIC_LABEL L262
.word 0 0
STATIC_LABEL L263
STATIC_DATA fill:48
STATIC_LABEL L264
.word 0 0
STATIC_LABEL L265
.word 0 0
STATIC_LABEL L266
.word 0 0
STATIC_LABEL L267
.word 0 0
STATIC_LABEL L268
.word 0 0
STATIC_LABEL L269
.word 0 0
STATIC_LABEL L270
.word 0 0
STATIC_LABEL L271
.word 0 0
STATIC_LABEL L272
.word 0 0
STATIC_LABEL L273
.word 0 0
STATIC_LABEL L274
.word 0 0
STATIC_LABEL L275
.word 0 0
STATIC_LABEL L276
.word 0 0
STATIC_LABEL L277
.word 0 0
STATIC_LABEL L278
.word 0 0
STATIC_LABEL L279
.word 0 0
STATIC_LABEL L280
.word 0 0
STATIC_LABEL L281
.word 0 0
STATIC_LABEL L284
.asciz "u1"
STATIC_LABEL L285
.asciz "worker"
STATIC_LABEL L200
.asciz "x"
STATIC_LABEL L203
.asciz "y"
STATIC_LABEL L210
.asciz "u1"
STATIC_LABEL L211
.asciz "add"
STATIC_LABEL L212
.asciz "a"
STATIC_LABEL L216
.asciz "u1"
STATIC_LABEL L217
.asciz "add"
STATIC_LABEL L218
.asciz "a"
STATIC_LABEL L219
.asciz "b"
STATIC_LABEL L220
.asciz "s"
STATIC_LABEL L224
.asciz "u1"
STATIC_LABEL L225
.asciz "add"
STATIC_LABEL L226
.asciz "a"
STATIC_LABEL L227
.asciz "b"
STATIC_LABEL L228
.asciz "s"
STATIC_LABEL L232
.asciz "u1"
STATIC_LABEL L233
.asciz "two"
STATIC_LABEL L234
.asciz "p"
STATIC_LABEL L235
.asciz "q"
STATIC_LABEL L239
.asciz "u1"
STATIC_LABEL L240
.asciz "big"
STATIC_LABEL L241
.asciz "b1"
STATIC_LABEL L242
.asciz "b2"
STATIC_LABEL L243
.asciz "b3"
STATIC_LABEL L244
.asciz "b4"
STATIC_LABEL L245
.asciz "b5"
STATIC_LABEL L246
.asciz "b6"
STATIC_LABEL L247
.asciz "b7"
STATIC_LABEL L248
.asciz "b8"
STATIC_LABEL L249
.asciz "b9"
STATIC_LABEL L250
.asciz "b10"
STATIC_LABEL L251
.asciz "b11"
STATIC_LABEL L252
.asciz "b12"
STATIC_LABEL L253
.asciz "b13"
STATIC_LABEL L254
.asciz "b14"
STATIC_LABEL L255
.asciz "b15"
STATIC_LABEL L256
.asciz "b16"
STATIC_LABEL L257
.asciz "b17"
STATIC_LABEL L258
.asciz "b18"
STATIC_LABEL L259
.asciz "b19"
STATIC_LABEL L260
.asciz "b20"
STATIC_LABEL L261
.asciz "b21"

L3:
        SIM_ENTRY
        C_PARAM #488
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
        C_PARAM L286
        C_PARAM L285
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+340]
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
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L263
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM L285
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #256
        C_PARAM L210
        C_PARAM L211
        C_PARAM #0
        C_CALL @vl_obj_lookup, t202
        STORE4 m4[esi+348], t202
        C_PARAM t202/l
        C_PARAM #8
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM L210
        C_PARAM L211
        C_PARAM L212
        C_PARAM #0
        C_CALL @vl_obj_lookup, t203
        STORE4 m4[esi+352], t203/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #256
        C_PARAM L216
        C_PARAM L217
        C_PARAM #0
        C_CALL @vl_obj_lookup, t205
        STORE4 m4[esi+356], t205
        C_PARAM t205/l
        C_PARAM #9
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L216
        C_PARAM L217
        C_PARAM L218
        C_PARAM #0
        C_CALL @vl_obj_lookup, t206
        STORE4 m4[esi+360], t206/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L216
        C_PARAM L217
        C_PARAM L219
        C_PARAM #0
        C_CALL @vl_obj_lookup, t207
        STORE4 m4[esi+364], t207/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L216
        C_PARAM L217
        C_PARAM L220
        C_PARAM #0
        C_CALL @vl_obj_lookup, t208
        STORE4 m4[esi+368], t208/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #256
        C_PARAM L224
        C_PARAM L225
        C_PARAM #0
        C_CALL @vl_obj_lookup, t212
        STORE4 m4[esi+372], t212
        C_PARAM t212/l
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #1
        C_PARAM L224
        C_PARAM L225
        C_PARAM L226
        C_PARAM #0
        C_CALL @vl_obj_lookup, t213
        STORE4 m4[esi+376], t213/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #1
        C_PARAM L224
        C_PARAM L225
        C_PARAM L227
        C_PARAM #0
        C_CALL @vl_obj_lookup, t214
        STORE4 m4[esi+380], t214/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #1
        C_PARAM L224
        C_PARAM L225
        C_PARAM L228
        C_PARAM #0
        C_CALL @vl_obj_lookup, t215
        STORE4 m4[esi+384], t215/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #256
        C_PARAM L232
        C_PARAM L233
        C_PARAM #0
        C_CALL @vl_obj_lookup, t218
        STORE4 m4[esi+388], t218
        C_PARAM t218/l
        C_PARAM #11
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM L232
        C_PARAM L233
        C_PARAM L234
        C_PARAM #0
        C_CALL @vl_obj_lookup, t219
        STORE4 m4[esi+392], t219/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #1
        C_PARAM L232
        C_PARAM L233
        C_PARAM L235
        C_PARAM #0
        C_CALL @vl_obj_lookup, t220
        STORE4 m4[esi+396], t220/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #256
        C_PARAM L239
        C_PARAM L240
        C_PARAM #0
        C_CALL @vl_obj_lookup, t221
        STORE4 m4[esi+400], t221
        C_PARAM t221/l
        C_PARAM #12
        C_PARAM #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L241
        C_PARAM #0
        C_CALL @vl_obj_lookup, t222
        STORE4 m4[esi+404], t222/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L242
        C_PARAM #0
        C_CALL @vl_obj_lookup, t223
        STORE4 m4[esi+408], t223/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L243
        C_PARAM #0
        C_CALL @vl_obj_lookup, t224
        STORE4 m4[esi+412], t224/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L244
        C_PARAM #0
        C_CALL @vl_obj_lookup, t225
        STORE4 m4[esi+416], t225/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L245
        C_PARAM #0
        C_CALL @vl_obj_lookup, t226
        STORE4 m4[esi+420], t226/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L246
        C_PARAM #0
        C_CALL @vl_obj_lookup, t227
        STORE4 m4[esi+424], t227/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L247
        C_PARAM #0
        C_CALL @vl_obj_lookup, t228
        STORE4 m4[esi+428], t228/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L248
        C_PARAM #0
        C_CALL @vl_obj_lookup, t229
        STORE4 m4[esi+432], t229/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L249
        C_PARAM #0
        C_CALL @vl_obj_lookup, t230
        STORE4 m4[esi+436], t230/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L250
        C_PARAM #0
        C_CALL @vl_obj_lookup, t231
        STORE4 m4[esi+440], t231/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L251
        C_PARAM #0
        C_CALL @vl_obj_lookup, t232
        STORE4 m4[esi+444], t232/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L252
        C_PARAM #0
        C_CALL @vl_obj_lookup, t233
        STORE4 m4[esi+448], t233/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L253
        C_PARAM #0
        C_CALL @vl_obj_lookup, t234
        STORE4 m4[esi+452], t234/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L254
        C_PARAM #0
        C_CALL @vl_obj_lookup, t235
        STORE4 m4[esi+456], t235/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L255
        C_PARAM #0
        C_CALL @vl_obj_lookup, t236
        STORE4 m4[esi+460], t236/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L256
        C_PARAM #0
        C_CALL @vl_obj_lookup, t237
        STORE4 m4[esi+464], t237/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L257
        C_PARAM #0
        C_CALL @vl_obj_lookup, t238
        STORE4 m4[esi+468], t238/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L258
        C_PARAM #0
        C_CALL @vl_obj_lookup, t239
        STORE4 m4[esi+472], t239/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L259
        C_PARAM #0
        C_CALL @vl_obj_lookup, t240
        STORE4 m4[esi+476], t240/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L260
        C_PARAM #0
        C_CALL @vl_obj_lookup, t241
        STORE4 m4[esi+480], t241/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L239
        C_PARAM L240
        C_PARAM L261
        C_PARAM #0
        C_CALL @vl_obj_lookup, t242
        STORE4 m4[esi+484], t242/l
L11:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #8
        C_PARAM #1
        C_PARAM #0
        C_PARAM L209
        C_CALL_PROC @vl_delay_thread
        WAIT L209
L209:
        SIM_REENTRY
        C_PARAM m4[esi+352]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t204/l
        C_PARAM m4[esi+348]
        C_PARAM L213
        C_CALL_PROC @vl_call_external
        WAIT L214
L214:
        SIM_REENTRY
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM m4[esi+360]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t209/l
        C_PARAM m4[esi+364]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t210/l
        C_PARAM m4[esi+356]
        C_PARAM L221
        C_CALL_PROC @vl_call_external
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+368]
        C_CALL_PROC @vl_obj_ref
        C_PARAM &[esi+340]
        C_PARAM L205
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t211/l
        LINE #10
        C_PARAM #1
        C_PARAM #0
        C_PARAM L223
        C_CALL_PROC @vl_delay_thread
        WAIT L223
L223:
        SIM_REENTRY
        C_PARAM m4[esi+376]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t216/l
        C_PARAM m4[esi+380]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t217/l
        C_PARAM m4[esi+372]
        C_PARAM L229
        C_CALL_PROC @vl_call_external
        WAIT L230
L230:
        SIM_REENTRY
        LINE #11
        C_PARAM #1
        C_PARAM #0
        C_PARAM L231
        C_CALL_PROC @vl_delay_thread
        WAIT L231
L231:
        SIM_REENTRY
        C_PARAM m4[esi+388]
        C_PARAM L236
        C_CALL_PROC @vl_call_external
        WAIT L237
L237:
        SIM_REENTRY
        LINE #12
        C_PARAM #1
        C_PARAM #0
        C_PARAM L238
        C_CALL_PROC @vl_delay_thread
        WAIT L238
L238:
        SIM_REENTRY
        C_PARAM m4[esi+404]
        C_PARAM L262
        C_PARAM L263
        C_CALL @vl_obj_asgn, t243/l
        C_PARAM m4[esi+408]
        C_PARAM L264
        C_PARAM L263
        C_CALL @vl_obj_asgn, t244/l
        C_PARAM m4[esi+412]
        C_PARAM L265
        C_PARAM L263
        C_CALL @vl_obj_asgn, t245/l
        C_PARAM m4[esi+416]
        C_PARAM L266
        C_PARAM L263
        C_CALL @vl_obj_asgn, t246/l
        C_PARAM m4[esi+420]
        C_PARAM L267
        C_PARAM L263
        C_CALL @vl_obj_asgn, t247/l
        C_PARAM m4[esi+424]
        C_PARAM L268
        C_PARAM L263
        C_CALL @vl_obj_asgn, t248/l
        C_PARAM m4[esi+428]
        C_PARAM L269
        C_PARAM L263
        C_CALL @vl_obj_asgn, t249/l
        C_PARAM m4[esi+432]
        C_PARAM L270
        C_PARAM L263
        C_CALL @vl_obj_asgn, t250/l
        C_PARAM m4[esi+436]
        C_PARAM L271
        C_PARAM L263
        C_CALL @vl_obj_asgn, t251/l
        C_PARAM m4[esi+440]
        C_PARAM L272
        C_PARAM L263
        C_CALL @vl_obj_asgn, t252/l
        C_PARAM m4[esi+448]
        C_PARAM L273
        C_PARAM L263
        C_CALL @vl_obj_asgn, t253/l
        C_PARAM m4[esi+452]
        C_PARAM L274
        C_PARAM L263
        C_CALL @vl_obj_asgn, t254/l
        C_PARAM m4[esi+456]
        C_PARAM L275
        C_PARAM L263
        C_CALL @vl_obj_asgn, t255/l
        C_PARAM m4[esi+460]
        C_PARAM L276
        C_PARAM L263
        C_CALL @vl_obj_asgn, t256/l
        C_PARAM m4[esi+464]
        C_PARAM L277
        C_PARAM L263
        C_CALL @vl_obj_asgn, t257/l
        C_PARAM m4[esi+468]
        C_PARAM L278
        C_PARAM L263
        C_CALL @vl_obj_asgn, t258/l
        C_PARAM m4[esi+472]
        C_PARAM L279
        C_PARAM L263
        C_CALL @vl_obj_asgn, t259/l
        C_PARAM m4[esi+476]
        C_PARAM L280
        C_PARAM L263
        C_CALL @vl_obj_asgn, t260/l
        C_PARAM m4[esi+480]
        C_PARAM L281
        C_PARAM L263
        C_CALL @vl_obj_asgn, t261/l
        C_PARAM m4[esi+400]
        C_PARAM L282
        C_CALL_PROC @vl_call_external
        WAIT L283
L283:
        SIM_REENTRY
        C_CALL_PROC @vl_end_thread
        WAIT
L213:
        C_CALL_PROC @vl_end_thread
        WAIT
L221:
        C_CALL_PROC @vl_end_thread
        WAIT
L229:
        C_CALL_PROC @vl_end_thread
        WAIT
L236:
        C_CALL_PROC @vl_end_thread
        WAIT
L282:
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
