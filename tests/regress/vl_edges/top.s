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
STATIC_LABEL L233
.word 0 0
STATIC_LABEL L234
STATIC_DATA fill:48
STATIC_LABEL L235
.word 0 0
STATIC_LABEL L236
.word 0 0
STATIC_LABEL L237
.word 0 0
STATIC_LABEL L238
.word 0 0
STATIC_LABEL L239
.word 0 0
STATIC_LABEL L240
.word 0 0
STATIC_LABEL L241
.word 0 0
STATIC_LABEL L242
STATIC_DATA fill:48
STATIC_LABEL L244
.word 1 1
STATIC_LABEL L246
.word 0 1
STATIC_LABEL L248
.word 1 1
STATIC_LABEL L250
.word 1 0
STATIC_LABEL L252
.word 0 0
STATIC_LABEL L254
.word 2 0
STATIC_LABEL L256
.word 3 0
STATIC_LABEL L258
.word 6 0
STATIC_LABEL L260
.word 14 8
STATIC_LABEL L262
.word 15 1
STATIC_LABEL L264
.word 1 0
STATIC_LABEL L301
.word 1 0
STATIC_LABEL L304
.word 2 0
STATIC_LABEL L308
.word 3 0
STATIC_LABEL L311
.word 1 0
STATIC_LABEL L314
.word 2 0
STATIC_LABEL L318
.word 4 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "v"
STATIC_LABEL L206
.asciz "np"
STATIC_LABEL L209
.asciz "nn"
STATIC_LABEL L212
.asciz "nv"
STATIC_LABEL L215
.asciz "ng1"
STATIC_LABEL L218
.asciz "ng2"
STATIC_LABEL L221
.asciz "ng3"
STATIC_LABEL L224
.asciz "d1"
STATIC_LABEL L227
.asciz "d2"
STATIC_LABEL L284
.asciz "g1"
STATIC_LABEL L289
.asciz "g2"
STATIC_LABEL L294
.asciz "g3"

L3:
        SIM_ENTRY
        C_PARAM #1200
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
        C_PARAM &[esi+280]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+316]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+360]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+368]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+404]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+412]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+448]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+456]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+492]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+500]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+536]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+544]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+580]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+588]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+624]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+632]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+668]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+676]
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+712]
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+280]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L230
        C_CALL @vl_create_initial, t201/l
        C_PARAM L234
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L242
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L265
        C_PARAM #0
        C_CALL @vl_create_always, t221/l
        C_PARAM &[esi+720]
        C_PARAM &[esi+368]
        C_PARAM &[esi+404]
        C_PARAM L208
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L271
        C_PARAM #0
        C_CALL @vl_create_always, t222/l
        C_PARAM &[esi+760]
        C_PARAM &[esi+412]
        C_PARAM &[esi+448]
        C_PARAM L211
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L277
        C_PARAM #0
        C_CALL @vl_create_always, t223/l
        C_PARAM &[esi+800]
        C_PARAM &[esi+456]
        C_PARAM &[esi+492]
        C_PARAM L214
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L284
        C_PARAM L283
        C_PARAM #1
        C_CALL @vl_create_always, t224/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+840]
        C_PARAM &[esi+500]
        C_PARAM &[esi+536]
        C_PARAM L217
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L289
        C_PARAM L288
        C_PARAM #1
        C_CALL @vl_create_always, t225/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+880]
        C_PARAM &[esi+544]
        C_PARAM &[esi+580]
        C_PARAM L220
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L294
        C_PARAM L293
        C_PARAM #1
        C_CALL @vl_create_always, t226/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+920]
        C_PARAM &[esi+588]
        C_PARAM &[esi+624]
        C_PARAM L223
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L298
        C_CALL @vl_create_initial, t227/l
        C_PARAM &[esi+960]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1000]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1040]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1080]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1120]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1160]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_CALL_PROC @vl_init_static_nba
L9:
        RETURN

; The threads, one routine.
L230:
        SIM_ENTRY
L232:
        LINE #17
        C_PARAM &[esi+404]
        C_PARAM L208
        C_PARAM L233
        C_PARAM L234
        C_PARAM m4[esi+388]
        C_CALL @vl_reg_asgn, t202/l
        LINE #18
        C_PARAM &[esi+448]
        C_PARAM L211
        C_PARAM L235
        C_PARAM L234
        C_PARAM m4[esi+432]
        C_CALL @vl_reg_asgn, t203/l
        LINE #19
        C_PARAM &[esi+492]
        C_PARAM L214
        C_PARAM L236
        C_PARAM L234
        C_PARAM m4[esi+476]
        C_CALL @vl_reg_asgn, t204/l
        LINE #20
        C_PARAM &[esi+536]
        C_PARAM L217
        C_PARAM L237
        C_PARAM L234
        C_PARAM m4[esi+520]
        C_CALL @vl_reg_asgn, t205/l
        LINE #21
        C_PARAM &[esi+580]
        C_PARAM L220
        C_PARAM L238
        C_PARAM L234
        C_PARAM m4[esi+564]
        C_CALL @vl_reg_asgn, t206/l
        LINE #22
        C_PARAM &[esi+624]
        C_PARAM L223
        C_PARAM L239
        C_PARAM L234
        C_PARAM m4[esi+608]
        C_CALL @vl_reg_asgn, t207/l
        LINE #23
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L240
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t208/l
        LINE #24
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L241
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t209/l
        LINE #25
        C_PARAM #1
        C_PARAM #0
        C_PARAM L243
        C_CALL_PROC @vl_delay_thread
        WAIT L243
L243:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L244
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t210/l
        LINE #26
        C_PARAM #1
        C_PARAM #0
        C_PARAM L245
        C_CALL_PROC @vl_delay_thread
        WAIT L245
L245:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L246
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t211/l
        LINE #27
        C_PARAM #1
        C_PARAM #0
        C_PARAM L247
        C_CALL_PROC @vl_delay_thread
        WAIT L247
L247:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L248
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t212/l
        LINE #28
        C_PARAM #1
        C_PARAM #0
        C_PARAM L249
        C_CALL_PROC @vl_delay_thread
        WAIT L249
L249:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L250
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t213/l
        LINE #29
        C_PARAM #1
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L252
        C_PARAM L234
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t214/l
        LINE #30
        C_PARAM #1
        C_PARAM #0
        C_PARAM L253
        C_CALL_PROC @vl_delay_thread
        WAIT L253
L253:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L254
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t215/l
        LINE #31
        C_PARAM #1
        C_PARAM #0
        C_PARAM L255
        C_CALL_PROC @vl_delay_thread
        WAIT L255
L255:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L256
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t216/l
        LINE #32
        C_PARAM #1
        C_PARAM #0
        C_PARAM L257
        C_CALL_PROC @vl_delay_thread
        WAIT L257
L257:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L258
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t217/l
        LINE #33
        C_PARAM #1
        C_PARAM #0
        C_PARAM L259
        C_CALL_PROC @vl_delay_thread
        WAIT L259
L259:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L260
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t218/l
        LINE #34
        C_PARAM #1
        C_PARAM #0
        C_PARAM L261
        C_CALL_PROC @vl_delay_thread
        WAIT L261
L261:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L262
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t219/l
        LINE #35
        C_PARAM #1
        C_PARAM #0
        C_PARAM L263
        C_CALL_PROC @vl_delay_thread
        WAIT L263
L263:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L264
        C_PARAM L242
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t220/l
        C_CALL_PROC @vl_end_thread
        WAIT
L265:
        SIM_ENTRY
L267:
        LINE #38
        C_PARAM &[esi+280]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L268
L268:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #39
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+404]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+730], #0, L269
        C_PARAM &[esi+720]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L270
L269:
        C_PARAM #10
        C_PARAM &[esi+368]
        C_PARAM &[esi+404]
        C_PARAM L208
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L270:
        JUMP L267
L271:
        SIM_ENTRY
L273:
        LINE #42
        C_PARAM &[esi+280]
        C_PARAM #50
        C_CALL_PROC @vl_queue_var
        WAIT L274
L274:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #43
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+448]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+770], #0, L275
        C_PARAM &[esi+760]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L276
L275:
        C_PARAM #10
        C_PARAM &[esi+412]
        C_PARAM &[esi+448]
        C_PARAM L211
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L276:
        JUMP L273
L277:
        SIM_ENTRY
L279:
        LINE #46
        C_PARAM &[esi+324]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L280
L280:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #47
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+492]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+810], #0, L281
        C_PARAM &[esi+800]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L282
L281:
        C_PARAM #10
        C_PARAM &[esi+456]
        C_PARAM &[esi+492]
        C_PARAM L214
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L282:
        JUMP L279
L283:
        SIM_ENTRY
L285:
        LINE #50
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+536]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+850], #0, L286
        C_PARAM &[esi+840]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L287
L286:
        C_PARAM #10
        C_PARAM &[esi+500]
        C_PARAM &[esi+536]
        C_PARAM L217
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L287:
        WAIT L283
L288:
        SIM_ENTRY
L290:
        LINE #53
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+580]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+890], #0, L291
        C_PARAM &[esi+880]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L292
L291:
        C_PARAM #10
        C_PARAM &[esi+544]
        C_PARAM &[esi+580]
        C_PARAM L220
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L292:
        WAIT L288
L293:
        SIM_ENTRY
L295:
        LINE #56
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM &[esi+624]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+930], #0, L296
        C_PARAM &[esi+920]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L297
L296:
        C_PARAM #10
        C_PARAM &[esi+588]
        C_PARAM &[esi+624]
        C_PARAM L223
        C_PARAM &[esi+152]
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L297:
        WAIT L293
L298:
        SIM_ENTRY
L300:
        LINE #59
        BNEQ m1[esi+970], #0, L302
        C_PARAM &[esi+960]
        C_PARAM L301
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L303
L302:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_PARAM L301
        C_PARAM L242
        C_PARAM #0
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L303:
        LINE #60
        BNEQ m1[esi+1010], #0, L305
        C_PARAM &[esi+1000]
        C_PARAM L304
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L306
L305:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_PARAM L304
        C_PARAM L242
        C_PARAM #0
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L306:
        LINE #61
        C_PARAM #5
        C_PARAM #0
        C_PARAM L307
        C_CALL_PROC @vl_delay_thread
        WAIT L307
L307:
        SIM_REENTRY
        BNEQ m1[esi+1050], #0, L309
        C_PARAM &[esi+1040]
        C_PARAM L308
        C_PARAM #15
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L310
L309:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L226
        C_PARAM L308
        C_PARAM L242
        C_PARAM #0
        C_PARAM #15
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L310:
        LINE #62
        BNEQ m1[esi+1090], #0, L312
        C_PARAM &[esi+1080]
        C_PARAM L311
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L313
L312:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_PARAM L311
        C_PARAM L242
        C_PARAM #0
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L313:
        LINE #63
        BNEQ m1[esi+1130], #0, L315
        C_PARAM &[esi+1120]
        C_PARAM L314
        C_PARAM #4096
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L316
L315:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_PARAM L314
        C_PARAM L242
        C_PARAM #0
        C_PARAM #4096
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L316:
        LINE #64
        C_PARAM #1
        C_PARAM #0
        C_PARAM L317
        C_CALL_PROC @vl_delay_thread
        WAIT L317
L317:
        SIM_REENTRY
        BNEQ m1[esi+1170], #0, L319
        C_PARAM &[esi+1160]
        C_PARAM L318
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L320
L319:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L229
        C_PARAM L318
        C_PARAM L242
        C_PARAM #0
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L320:
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
