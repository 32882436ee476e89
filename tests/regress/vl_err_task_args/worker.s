; Module worker, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v worker
.attr V 2001
.attr F top.v

STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 1 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 30 0 0
STATIC_DATA L203
.word 0 1 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 30 0 0
STATIC_DATA L206
.word 0 2 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 30 0 0
STATIC_DATA L209
.word 0 2 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L213
.word 30 0 0
STATIC_DATA L212
.word 0 2 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L216
.word 30 0 0
STATIC_DATA L215
.word 0 1 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L219
.word 30 0 0
STATIC_DATA L218
.word 0 1 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L222
.word 30 0 0
STATIC_DATA L221
.word 0 1 0
STATIC_LABEL L223
STATIC_DATA fill:48
STATIC_LABEL L225
.word 30 0 0
STATIC_DATA L224
.word 0 1 0
STATIC_LABEL L226
STATIC_DATA fill:48
STATIC_LABEL L228
.word 30 0 0
STATIC_DATA L227
.word 0 1 0
STATIC_LABEL L229
STATIC_DATA fill:48
STATIC_LABEL L231
.word 30 0 0
STATIC_DATA L230
.word 0 1 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L234
.word 30 0 0
STATIC_DATA L233
.word 0 1 0
STATIC_LABEL L235
STATIC_DATA fill:48
STATIC_LABEL L237
.word 30 0 0
STATIC_DATA L236
.word 0 1 0
STATIC_LABEL L238
STATIC_DATA fill:48
STATIC_LABEL L240
.word 30 0 0
STATIC_DATA L239
.word 0 1 0
STATIC_LABEL L241
STATIC_DATA fill:48
STATIC_LABEL L243
.word 30 0 0
STATIC_DATA L242
.word 0 1 0
STATIC_LABEL L244
STATIC_DATA fill:48
STATIC_LABEL L246
.word 30 0 0
STATIC_DATA L245
.word 0 2 0
STATIC_LABEL L247
STATIC_DATA fill:48
STATIC_LABEL L249
.word 30 0 0
STATIC_DATA L248
.word 0 1 0
STATIC_LABEL L250
STATIC_DATA fill:48
STATIC_LABEL L252
.word 30 0 0
STATIC_DATA L251
.word 0 1 0
STATIC_LABEL L253
STATIC_DATA fill:48
STATIC_LABEL L255
.word 30 0 0
STATIC_DATA L254
.word 0 1 0
STATIC_LABEL L256
STATIC_DATA fill:48
STATIC_LABEL L258
.word 30 0 0
STATIC_DATA L257
.word 0 1 0
STATIC_LABEL L259
STATIC_DATA fill:48
STATIC_LABEL L261
.word 30 0 0
STATIC_DATA L260
.word 0 1 0
STATIC_LABEL L262
STATIC_DATA fill:48
STATIC_LABEL L264
.word 30 0 0
STATIC_DATA L263
.word 0 1 0
STATIC_LABEL L265
STATIC_DATA fill:48
STATIC_LABEL L267
.word 30 0 0
STATIC_DATA L266
.word 0 1 0
STATIC_LABEL L268
STATIC_DATA fill:48
STATIC_LABEL L270
.word 30 0 0
STATIC_DATA L269
.word 0 1 0
STATIC_LABEL L271
STATIC_DATA fill:48
STATIC_LABEL L273
.word 30 0 0
STATIC_DATA L272
.word 0 1 0
STATIC_LABEL L274
STATIC_DATA fill:48
STATIC_LABEL L276
.word 30 0 0
STATIC_DATA L275
.word 0 2 0
STATIC_LABEL L277
STATIC_DATA fill:48
STATIC_LABEL L279
.word 33030648 0 0
STATIC_DATA L278
.word 0 0 0
STATIC_LABEL L281
STATIC_DATA fill:48
STATIC_LABEL L283
.word 33030648 0 0
STATIC_DATA L282
.word 0 0 0
STATIC_LABEL L285
.word 1 0
STATIC_LABEL L287
.word 33030648 0 0
STATIC_DATA L286
.word 0 0 0
STATIC_LABEL L200
.asciz "a"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "s"
STATIC_LABEL L209
.asciz "p"
STATIC_LABEL L212
.asciz "q"
STATIC_LABEL L215
.asciz "b1"
STATIC_LABEL L218
.asciz "b2"
STATIC_LABEL L221
.asciz "b3"
STATIC_LABEL L224
.asciz "b4"
STATIC_LABEL L227
.asciz "b5"
STATIC_LABEL L230
.asciz "b6"
STATIC_LABEL L233
.asciz "b7"
STATIC_LABEL L236
.asciz "b8"
STATIC_LABEL L239
.asciz "b9"
STATIC_LABEL L242
.asciz "b10"
STATIC_LABEL L245
.asciz "b11"
STATIC_LABEL L248
.asciz "b12"
STATIC_LABEL L251
.asciz "b13"
STATIC_LABEL L254
.asciz "b14"
STATIC_LABEL L257
.asciz "b15"
STATIC_LABEL L260
.asciz "b16"
STATIC_LABEL L263
.asciz "b17"
STATIC_LABEL L266
.asciz "b18"
STATIC_LABEL L269
.asciz "b19"
STATIC_LABEL L272
.asciz "b20"
STATIC_LABEL L275
.asciz "b21"
STATIC_LABEL L278
.asciz "add"
STATIC_LABEL L282
.asciz "two"
STATIC_LABEL L286
.asciz "big"

L3:
        SIM_ENTRY
        C_PARAM #1520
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
        C_PARAM &[esi+1400]
        C_PARAM L279
        C_PARAM L280
        C_CALL_PROC @vl_task_open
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
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+1440]
        C_PARAM L283
        C_PARAM L284
        C_CALL_PROC @vl_task_open
        C_PARAM L211
        C_PARAM #10
        C_PARAM #3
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
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+1480]
        C_PARAM L287
        C_PARAM L288
        C_CALL_PROC @vl_task_open
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+828]
        C_PARAM L240
        C_PARAM L241
        C_PARAM &[esi+864]
        C_CALL_PROC @vl_init_var
        C_PARAM L244
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+872]
        C_PARAM L243
        C_PARAM L244
        C_PARAM &[esi+908]
        C_CALL_PROC @vl_init_var
        C_PARAM L247
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+916]
        C_PARAM L246
        C_PARAM L247
        C_PARAM &[esi+952]
        C_CALL_PROC @vl_init_var
        C_PARAM L250
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+960]
        C_PARAM L249
        C_PARAM L250
        C_PARAM &[esi+996]
        C_CALL_PROC @vl_init_var
        C_PARAM L253
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1004]
        C_PARAM L252
        C_PARAM L253
        C_PARAM &[esi+1040]
        C_CALL_PROC @vl_init_var
        C_PARAM L256
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1048]
        C_PARAM L255
        C_PARAM L256
        C_PARAM &[esi+1084]
        C_CALL_PROC @vl_init_var
        C_PARAM L259
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1092]
        C_PARAM L258
        C_PARAM L259
        C_PARAM &[esi+1128]
        C_CALL_PROC @vl_init_var
        C_PARAM L262
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1136]
        C_PARAM L261
        C_PARAM L262
        C_PARAM &[esi+1172]
        C_CALL_PROC @vl_init_var
        C_PARAM L265
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1180]
        C_PARAM L264
        C_PARAM L265
        C_PARAM &[esi+1216]
        C_CALL_PROC @vl_init_var
        C_PARAM L268
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1224]
        C_PARAM L267
        C_PARAM L268
        C_PARAM &[esi+1260]
        C_CALL_PROC @vl_init_var
        C_PARAM L271
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1268]
        C_PARAM L270
        C_PARAM L271
        C_PARAM &[esi+1304]
        C_CALL_PROC @vl_init_var
        C_PARAM L274
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1312]
        C_PARAM L273
        C_PARAM L274
        C_PARAM &[esi+1348]
        C_CALL_PROC @vl_init_var
        C_PARAM L277
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1356]
        C_PARAM L276
        C_PARAM L277
        C_PARAM &[esi+1392]
        C_CALL_PROC @vl_init_var
        C_CALL_PROC @vl_scope_exit
        C_PARAM L281
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L280:
        SIM_ENTRY
        LINE #25
        C_PARAM &[esi+128]
        C_PARAM L281
        C_PARAM &[esi+292]
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM &[esi+128]
        C_PARAM L281
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t201/l
        VL_RETURN
L284:
        SIM_ENTRY
        LINE #32
        C_PARAM &[esi+424]
        C_PARAM L211
        C_PARAM L285
        C_PARAM L281
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t202/l
        VL_RETURN
L288:
        SIM_ENTRY
        LINE #58
        C_PARAM &[esi+952]
        C_PARAM L247
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM m4[esi+936]
        C_CALL @vl_reg_asgn, t203/l
        VL_RETURN
        RETURN
