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
STATIC_LABEL L227
.word 0 0
STATIC_LABEL L228
STATIC_DATA fill:48
STATIC_LABEL L229
.word 0 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L231
.word 0 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L235
.word 1 0
STATIC_LABEL L238
.word 2 0
STATIC_LABEL L241
.word 3 0
STATIC_LABEL L243
.word 1 0
STATIC_LABEL L244
.word 0 0
STATIC_LABEL L246
.word 33030648 0 0
STATIC_DATA L245
.word 0 0 0
STATIC_LABEL L249
.word 1 0
STATIC_LABEL L251
.word 1 0
STATIC_LABEL L254
.word 15 0
STATIC_LABEL L255
.word 0 0
STATIC_LABEL L257
.word 33030648 0 0
STATIC_DATA L256
.word 0 0 0
STATIC_LABEL L260
.word 1 0
STATIC_LABEL L261
.word 15 0
STATIC_LABEL L262
.word 4 0
STATIC_LABEL L264
.word 36700668 0 0
STATIC_DATA L263
.word 0 0 0
STATIC_LABEL L267
.word 8 0
STATIC_LABEL L270
.word 15 0
STATIC_LABEL L271
.word 9 0
STATIC_LABEL L281
.word 5 0
STATIC_LABEL L282
.word 0 0
STATIC_LABEL L288
.word 6 0
STATIC_LABEL L290
.word 0 0
STATIC_LABEL L293
.word 1 0
STATIC_LABEL L302
.word 15 0
STATIC_LABEL L305
.word 7 0
STATIC_LABEL L308
.word 2 0
STATIC_LABEL L310
.word 0 0
STATIC_LABEL L200
.asciz "a"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "c"
STATIC_LABEL L209
.asciz "done"
STATIC_LABEL L212
.asciz "t"
STATIC_LABEL L215
.asciz "k"
STATIC_LABEL L218
.asciz "f"
STATIC_LABEL L221
.asciz "src"
STATIC_LABEL L245
.asciz "count"
STATIC_LABEL L256
.asciz "slow"
STATIC_LABEL L263
.asciz "blk"

L3:
        SIM_ENTRY
        C_PARAM #788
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
        C_PARAM #3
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
        C_PARAM #3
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
        C_PARAM #0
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
        C_PARAM #3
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
        C_PARAM #3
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
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+564]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+600]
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
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L246
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+648]
        C_PARAM L257
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+688]
        C_PARAM L264
        C_CALL_PROC @vl_block_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM L224
        C_CALL @vl_create_initial, t201/l
        C_PARAM L228
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L232
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L272
        C_CALL @vl_create_initial, t226/l
        C_PARAM #0
        C_PARAM L278
        C_CALL @vl_create_initial, t228/l
        C_PARAM L248
        C_CALL_PROC @vl_set_rtnEntry
L9:
        RETURN

; The threads, one routine.
L224:
        SIM_ENTRY
L226:
        LINE #27
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L228
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #28
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L229
        C_PARAM L228
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #29
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM L230
        C_PARAM L228
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t204/l
        LINE #30
        C_PARAM &[esi+424]
        C_PARAM L211
        C_PARAM L231
        C_PARAM L232
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t205/l
        LINE #31
        C_PARAM #0
        C_PARAM L233
        C_CALL @vl_init_thread, t206/l
        C_PARAM #0
        C_PARAM L236
        C_CALL @vl_init_thread, t208/l
        C_PARAM #0
        C_PARAM L239
        C_CALL @vl_init_thread, t210/l
        WAIT L242
L242:
        SIM_REENTRY
        LINE #36
        C_PARAM &[esi+424]
        C_PARAM L211
        C_PARAM L243
        C_PARAM L232
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t212/l
        LINE #37
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM L244
        C_PARAM L228
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t213/l
        LINE #38
        C_PARAM &[esi+644]
        C_PARAM L247
        C_CALL_PROC @vl_push_return
        LINE #14
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM &[esi+468]
        C_PARAM L249
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t214/l
        LINE #15
        C_PARAM #2
        C_PARAM #0
        C_PARAM L250
        C_CALL_PROC @vl_delay_thread
        WAIT L250
L250:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM &[esi+468]
        C_PARAM L251
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t215/l
        LINE #16
        C_PARAM &[esi+644]
        C_PARAM L252
        C_CALL @vl_disable_threads, t216
        BNEQ t216/l, #0, L253
        WAIT
L253:
        VL_RETURN
L252:
        LINE #17
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM L254
        C_PARAM L228
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t217/l
        VL_RETURN
L247:
        LINE #39
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM L255
        C_PARAM L228
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t218/l
        LINE #40
        C_PARAM &[esi+684]
        C_PARAM L258
        C_CALL_PROC @vl_push_return
        LINE #22
        C_PARAM #10
        C_PARAM #0
        C_PARAM L259
        C_CALL_PROC @vl_delay_thread
        WAIT L259
L259:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM &[esi+512]
        C_PARAM L260
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t219/l
        LINE #23
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM L261
        C_PARAM L228
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t220/l
        VL_RETURN
L258:
        LINE #41
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM &[esi+512]
        C_PARAM L262
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM &[esi+128]
        C_PARAM L228
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t221/l
        LINE #42
        C_PARAM &[esi+724]
        C_PARAM L265
        C_CALL_PROC @vl_push_return
        LINE #43
        C_PARAM #3
        C_PARAM #0
        C_PARAM L266
        C_CALL_PROC @vl_delay_thread
        WAIT L266
L266:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L267
        C_PARAM L228
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t222/l
        LINE #44
        C_PARAM &[esi+724]
        C_PARAM L268
        C_CALL @vl_disable_threads, t223
        BNEQ t223/l, #0, L269
        WAIT
L269:
        VL_RETURN
L268:
        LINE #45
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L270
        C_PARAM L228
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t224/l
        VL_RETURN
L265:
        LINE #47
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L271
        C_PARAM L228
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t225/l
        C_CALL_PROC @vl_end_thread
        WAIT
L272:
        SIM_ENTRY
L274:
        LINE #50
        C_PARAM #10
        C_PARAM #0
        C_PARAM L275
        C_CALL_PROC @vl_delay_thread
        WAIT L275
L275:
        SIM_REENTRY
        C_PARAM &[esi+684]
        C_PARAM L276
        C_CALL @vl_disable_threads, t227
        BNEQ t227/l, #0, L277
        WAIT
L277:
        VL_RETURN
L276:
        C_CALL_PROC @vl_end_thread
        WAIT
L278:
        SIM_ENTRY
L280:
        LINE #53
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM L281
        C_PARAM L228
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t229/l
        LINE #54
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM L282
        C_PARAM L228
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t230/l
        LINE #55
        C_PARAM #20
        C_PARAM #0
        C_PARAM L283
        C_CALL_PROC @vl_delay_thread
        WAIT L283
L283:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+728]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+728]
        C_PARAM L284
        C_PARAM L286
        C_CALL_PROC @vl_run_force
        LINE #56
        C_PARAM #1
        C_PARAM #0
        C_PARAM L287
        C_CALL_PROC @vl_delay_thread
        WAIT L287
L287:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM L288
        C_PARAM L228
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t231/l
        LINE #57
        C_PARAM #1
        C_PARAM #0
        C_PARAM L289
        C_CALL_PROC @vl_delay_thread
        WAIT L289
L289:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM L290
        C_PARAM L228
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t232/l
        LINE #58
        C_PARAM #1
        C_PARAM #0
        C_PARAM L291
        C_CALL_PROC @vl_delay_thread
        WAIT L291
L291:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #59
        C_PARAM #1
        C_PARAM #0
        C_PARAM L292
        C_CALL_PROC @vl_delay_thread
        WAIT L292
L292:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM L293
        C_PARAM L228
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t233/l
        LINE #60
        C_PARAM #1
        C_PARAM #0
        C_PARAM L294
        C_CALL_PROC @vl_delay_thread
        WAIT L294
L294:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+748]
        C_PARAM #0
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+748]
        C_PARAM L295
        C_PARAM L297
        C_CALL_PROC @vl_run_force
        LINE #61
        C_PARAM #1
        C_PARAM #0
        C_PARAM L298
        C_CALL_PROC @vl_delay_thread
        WAIT L298
L298:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+768]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+768]
        C_PARAM L299
        C_PARAM L301
        C_CALL_PROC @vl_run_force
        LINE #62
        C_PARAM #1
        C_PARAM #0
        C_PARAM L303
        C_CALL_PROC @vl_delay_thread
        WAIT L303
L303:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #63
        C_PARAM #1
        C_PARAM #0
        C_PARAM L304
        C_CALL_PROC @vl_delay_thread
        WAIT L304
L304:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM L305
        C_PARAM L228
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t234/l
        LINE #64
        C_PARAM #1
        C_PARAM #0
        C_PARAM L306
        C_CALL_PROC @vl_delay_thread
        WAIT L306
L306:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #0
        C_CALL_PROC @vl_release
        LINE #65
        C_PARAM #1
        C_PARAM #0
        C_PARAM L307
        C_CALL_PROC @vl_delay_thread
        WAIT L307
L307:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM L308
        C_PARAM L228
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t235/l
        LINE #66
        C_PARAM #1
        C_PARAM #0
        C_PARAM L309
        C_CALL_PROC @vl_delay_thread
        WAIT L309
L309:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM L310
        C_PARAM L228
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t236/l
        C_CALL_PROC @vl_end_thread
        WAIT
L233:
        SIM_ENTRY
        LINE #32
        C_PARAM #3
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L235
        C_PARAM L228
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t207/l
        C_CALL_PROC @vl_end_thread
        WAIT
L236:
        SIM_ENTRY
        LINE #33
        C_PARAM #5
        C_PARAM #0
        C_PARAM L237
        C_CALL_PROC @vl_delay_thread
        WAIT L237
L237:
        SIM_REENTRY
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L238
        C_PARAM L228
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t209/l
        C_CALL_PROC @vl_end_thread
        WAIT
L239:
        SIM_ENTRY
        LINE #34
        C_PARAM #1
        C_PARAM #0
        C_PARAM L240
        C_CALL_PROC @vl_delay_thread
        WAIT L240
L240:
        SIM_REENTRY
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM L241
        C_PARAM L228
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t211/l
        C_CALL_PROC @vl_end_thread
        WAIT
L284:
        SIM_ENTRY
L285:
        C_PARAM &[esi+520]
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM &[esi+728]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+564]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L286
L286:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L285
L295:
        SIM_ENTRY
L296:
        C_PARAM &[esi+520]
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM &[esi+748]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+564]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L297
L297:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L296
L299:
        SIM_ENTRY
L300:
        C_PARAM &[esi+520]
        C_PARAM L302
        C_PARAM L228
        C_PARAM &[esi+768]
        C_CALL_PROC @vl_force
        WAIT L301
L301:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L300
L248:
        SIM_ENTRY
        VL_RETURN
        RETURN
