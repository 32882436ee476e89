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
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L216
.word 65 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L226
.word 1 0
STATIC_LABEL L233
STATIC_DATA fill:48
STATIC_LABEL L268
.word 4294967287 0
STATIC_LABEL L269
STATIC_DATA fill:48
STATIC_LABEL L270
.word 2 0
STATIC_LABEL L272
.word 12 0
STATIC_LABEL L200
.asciz "clk"
STATIC_LABEL L203
.asciz "cnt"
STATIC_LABEL L206
.asciz "ch"
STATIC_LABEL L210
.asciz "init"
STATIC_LABEL L219
.asciz "clock"
STATIC_LABEL L223
.asciz "counter"
STATIC_LABEL L229
.asciz "$display"
STATIC_LABEL L230
.asciz "%0d display cnt=%b o=%o h=%h d=%d"
STATIC_LABEL L231
.asciz "$time"
STATIC_LABEL L235
.asciz "$strobe"
STATIC_LABEL L236
.asciz "%0d strobe cnt=%b %0d"
STATIC_LABEL L237
.asciz "$time"
STATIC_LABEL L240
.asciz "watcher"
STATIC_LABEL L243
.asciz "$monitor"
STATIC_LABEL L244
.asciz "%0d monitor cnt=%0d clk=%v"
STATIC_LABEL L245
.asciz "$time"
STATIC_LABEL L250
.asciz "$monitoroff"
STATIC_LABEL L252
.asciz "$monitoron"
STATIC_LABEL L257
.asciz "$write"
STATIC_LABEL L258
.asciz "%0d write "
STATIC_LABEL L259
.asciz "$time"
STATIC_LABEL L261
.asciz "$write"
STATIC_LABEL L262
.asciz "cnt=%h "
STATIC_LABEL L263
.asciz "$display"
STATIC_LABEL L264
.asciz "%s %c in %m"
STATIC_LABEL L265
.asciz "text"
STATIC_LABEL L267
.asciz "$timeformat"
STATIC_LABEL L271
.asciz " ns"
STATIC_LABEL L273
.asciz "$display"
STATIC_LABEL L274
.asciz "%0d at %t"
STATIC_LABEL L275
.asciz "$time"
STATIC_LABEL L277
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #492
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
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+380]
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
        C_PARAM L210
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L217
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L219
        C_PARAM L218
        C_PARAM #0
        C_CALL @vl_create_always, t205/l
        C_PARAM L223
        C_PARAM L222
        C_PARAM #0
        C_CALL @vl_create_always, t207/l
        C_PARAM &[esi+388]
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L229
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+428], t208/l
        C_PARAM m4[esi+428]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L230
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+432], t209/l
        C_PARAM m4[esi+432]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t210/l
        C_PARAM L233
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+428]
        C_PARAM #2
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L232
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+428]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+428]
        C_PARAM #4
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+428]
        C_PARAM #5
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+428]
        C_PARAM #6
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+436], t213/l
        C_PARAM m4[esi+436]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+440], t214/l
        C_PARAM m4[esi+440]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t215/l
        C_PARAM m4[esi+436]
        C_PARAM #2
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+436]
        C_PARAM #4
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L240
        C_PARAM L239
        C_CALL @vl_create_initial, t218/l
        C_PARAM L243
        C_PARAM #4
        C_PARAM L242
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+444], t219/l
        C_PARAM m4[esi+444]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L244
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L245
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+448], t220/l
        C_PARAM m4[esi+448]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t221/l
        C_PARAM m4[esi+444]
        C_PARAM #2
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L246
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+444]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+444]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L250
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #23
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+452], t224/l
        C_PARAM L252
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #24
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+456], t226/l
        C_PARAM #0
        C_PARAM L253
        C_CALL @vl_create_initial, t228/l
        C_PARAM L257
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #27
        C_CALL @vl_systf_create_instance, t229
        STORE4 m4[esi+460], t229/l
        C_PARAM m4[esi+460]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L258
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L259
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #27
        C_CALL @vl_systf_create_instance, t230
        STORE4 m4[esi+464], t230/l
        C_PARAM m4[esi+464]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t231/l
        C_PARAM m4[esi+460]
        C_PARAM #2
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L260
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L261
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t234
        STORE4 m4[esi+468], t234/l
        C_PARAM m4[esi+468]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L262
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+468]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L263
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t236
        STORE4 m4[esi+472], t236/l
        C_PARAM m4[esi+472]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+472]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L265
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+472]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L267
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t238
        STORE4 m4[esi+476], t238/l
        C_PARAM L269
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+476]
        C_PARAM #1
        C_PARAM L269
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+476]
        C_PARAM #1
        C_PARAM L268
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+476]
        C_PARAM #2
        C_PARAM L269
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+476]
        C_PARAM #2
        C_PARAM L270
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+476]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM L271
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+476]
        C_PARAM #4
        C_PARAM L269
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+476]
        C_PARAM #4
        C_PARAM L272
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L273
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t240
        STORE4 m4[esi+480], t240/l
        C_PARAM m4[esi+480]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L274
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L275
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t241
        STORE4 m4[esi+484], t241/l
        C_PARAM m4[esi+484]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t242/l
        C_PARAM m4[esi+480]
        C_PARAM #2
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L276
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L277
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t244
        STORE4 m4[esi+488], t244/l
        C_PARAM m4[esi+488]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t245/l
        C_PARAM m4[esi+480]
        C_PARAM #3
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM L278
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #8
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #10
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM L216
        C_PARAM L217
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t204/l
        C_CALL_PROC @vl_end_thread
        WAIT
L218:
        SIM_ENTRY
L220:
        LINE #13
        C_PARAM #5
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L213
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM &[esi+128]
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t206/l
        JUMP L220
L222:
        SIM_ENTRY
L224:
        LINE #16
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L225
L225:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #17
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM &[esi+336]
        C_PARAM L226
        C_CALL_PROC @vl_reg_add
        BNEQ m1[esi+398], #0, L227
        C_PARAM &[esi+388]
        C_PARAM &[esi+128]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L228
L227:
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L228:
        LINE #18
        C_PARAM m4[esi+428]
        C_CALL @vl_systf_calltf, t212/l
        LINE #19
        C_PARAM #1
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM m4[esi+436]
        C_CALL @vl_systf_calltf, t217/l
        JUMP L224
L239:
        SIM_ENTRY
L241:
        LINE #22
        C_PARAM m4[esi+444]
        C_CALL @vl_systf_calltf, t223/l
        LINE #23
        C_PARAM #32
        C_PARAM #0
        C_PARAM L249
        C_CALL_PROC @vl_delay_thread
        WAIT L249
L249:
        SIM_REENTRY
        C_PARAM m4[esi+452]
        C_CALL @vl_systf_calltf, t225/l
        LINE #24
        C_PARAM #30
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM m4[esi+456]
        C_CALL @vl_systf_calltf, t227/l
        C_CALL_PROC @vl_end_thread
        WAIT
L253:
        SIM_ENTRY
L255:
        LINE #27
        C_PARAM #3
        C_PARAM #0
        C_PARAM L256
        C_CALL_PROC @vl_delay_thread
        WAIT L256
L256:
        SIM_REENTRY
        C_PARAM m4[esi+460]
        C_CALL @vl_systf_calltf, t233/l
        LINE #28
        C_PARAM m4[esi+468]
        C_CALL @vl_systf_calltf, t235/l
        LINE #29
        C_PARAM m4[esi+472]
        C_CALL @vl_systf_calltf, t237/l
        LINE #30
        C_PARAM #40
        C_PARAM #0
        C_PARAM L266
        C_CALL_PROC @vl_delay_thread
        WAIT L266
L266:
        SIM_REENTRY
        C_PARAM m4[esi+476]
        C_CALL @vl_systf_calltf, t239/l
        LINE #31
        C_PARAM m4[esi+480]
        C_CALL @vl_systf_calltf, t247/l
        C_CALL_PROC @vl_end_thread
        WAIT
L232:
        SIM_ENTRY
        C_PARAM m4[esi+432]
        C_CALL @vl_systf_calltf, t211
        C_PARAM m4[esi+428]
        C_PARAM #2
        C_PARAM t211/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L238:
        SIM_ENTRY
        C_PARAM m4[esi+440]
        C_CALL @vl_systf_calltf, t216
        C_PARAM m4[esi+436]
        C_PARAM #2
        C_PARAM t216/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L246:
        SIM_ENTRY
        C_PARAM m4[esi+448]
        C_CALL @vl_systf_calltf, t222
        C_PARAM m4[esi+444]
        C_PARAM #2
        C_PARAM t222/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L242:
        SIM_ENTRY
L247:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L248
L248:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+444]
        C_CALL_PROC @vl_systf_pvc
        JUMP L247
L260:
        SIM_ENTRY
        C_PARAM m4[esi+464]
        C_CALL @vl_systf_calltf, t232
        C_PARAM m4[esi+460]
        C_PARAM #2
        C_PARAM t232/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L276:
        SIM_ENTRY
        C_PARAM m4[esi+484]
        C_CALL @vl_systf_calltf, t243
        C_PARAM m4[esi+480]
        C_PARAM #2
        C_PARAM t243/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L278:
        SIM_ENTRY
        C_PARAM m4[esi+488]
        C_CALL @vl_systf_calltf, t246
        C_PARAM m4[esi+480]
        C_PARAM #3
        C_PARAM t246/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
