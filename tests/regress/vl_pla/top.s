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
.word 38 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L203
STATIC_DATA fill:48
STATIC_LABEL L205
.word 38 0 0
STATIC_DATA L204
.word 0 0 0
STATIC_LABEL L206
STATIC_DATA fill:48
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L209
.word 38 0 0
STATIC_DATA L208
.word 0 0 0
STATIC_LABEL L210
STATIC_DATA fill:48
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
STATIC_LABEL L217
.word 30 0 0
STATIC_DATA L216
.word 0 0 0
STATIC_LABEL L218
STATIC_DATA fill:48
STATIC_LABEL L220
.word 30 0 0
STATIC_DATA L219
.word 0 0 0
STATIC_LABEL L221
STATIC_DATA fill:48
STATIC_LABEL L223
.word 30 0 0
STATIC_DATA L222
.word 0 0 0
STATIC_LABEL L224
STATIC_DATA fill:48
STATIC_LABEL L226
.word 30 0 0
STATIC_DATA L225
.word 0 0 0
STATIC_LABEL L227
STATIC_DATA fill:48
STATIC_LABEL L229
.word 30 0 0
STATIC_DATA L228
.word 0 0 0
STATIC_LABEL L230
STATIC_DATA fill:48
STATIC_LABEL L232
.word 30 0 0
STATIC_DATA L231
.word 0 0 0
STATIC_LABEL L233
STATIC_DATA fill:48
STATIC_LABEL L235
.word 30 0 0
STATIC_DATA L234
.word 0 0 0
STATIC_LABEL L236
STATIC_DATA fill:48
STATIC_LABEL L238
.word 30 0 0
STATIC_DATA L237
.word 0 0 0
STATIC_LABEL L239
STATIC_DATA fill:48
STATIC_LABEL L241
.word 30 0 0
STATIC_DATA L240
.word 0 0 0
STATIC_LABEL L242
STATIC_DATA fill:48
STATIC_LABEL L246
.word 0 0
STATIC_LABEL L247
.word 6 0
STATIC_LABEL L248
STATIC_DATA fill:48
STATIC_LABEL L249
.word 1 0
STATIC_LABEL L250
.word 3 0
STATIC_LABEL L251
.word 2 0
STATIC_LABEL L252
.word 0 0
STATIC_LABEL L253
.word 0 0
STATIC_LABEL L254
.word 2 5
STATIC_LABEL L255
.word 1 0
STATIC_LABEL L256
.word 1 4
STATIC_LABEL L257
.word 0 0
STATIC_LABEL L258
.word 7 2
STATIC_LABEL L259
.word 1 0
STATIC_LABEL L260
.word 6 0
STATIC_LABEL L261
.word 7 0
STATIC_LABEL L262
.word 1 0
STATIC_LABEL L263
.word 9 4 0 2 48 16
STATIC_LABEL L264
STATIC_DATA fill:48
STATIC_LABEL L266
.word 1 0
STATIC_LABEL L272
STATIC_DATA fill:48
STATIC_LABEL L286
.word 5 0
STATIC_LABEL L296
.word 6 2
STATIC_LABEL L302
.word 2 0
STATIC_LABEL L303
.word 1 0
STATIC_LABEL L318
.word 4 0
STATIC_LABEL L200
.asciz "pm"
STATIC_LABEL L204
.asciz "pp"
STATIC_LABEL L208
.asciz "pn"
STATIC_LABEL L212
.asciz "pat"
STATIC_LABEL L216
.asciz "in"
STATIC_LABEL L219
.asciz "g"
STATIC_LABEL L222
.asciz "a0"
STATIC_LABEL L225
.asciz "a1"
STATIC_LABEL L228
.asciz "a2"
STATIC_LABEL L231
.asciz "p0"
STATIC_LABEL L234
.asciz "p1"
STATIC_LABEL L237
.asciz "n0"
STATIC_LABEL L240
.asciz "n1"
STATIC_LABEL L265
.asciz "$getpattern"
STATIC_LABEL L268
.asciz "$display"
STATIC_LABEL L269
.asciz "%0d pattern %b"
STATIC_LABEL L270
.asciz "$time"
STATIC_LABEL L274
.asciz "$async$and$array"
STATIC_LABEL L278
.asciz "$sync$or$plane"
STATIC_LABEL L282
.asciz "$display"
STATIC_LABEL L283
.asciz "%0d and %b%b%b or %b%b"
STATIC_LABEL L284
.asciz "$time"
STATIC_LABEL L288
.asciz "$display"
STATIC_LABEL L289
.asciz "%0d and %b%b%b or %b%b"
STATIC_LABEL L290
.asciz "$time"
STATIC_LABEL L293
.asciz "$sync$or$plane"
STATIC_LABEL L298
.asciz "$display"
STATIC_LABEL L299
.asciz "%0d and %b%b%b or %b%b"
STATIC_LABEL L300
.asciz "$time"
STATIC_LABEL L305
.asciz "$display"
STATIC_LABEL L306
.asciz "%0d and %b%b%b"
STATIC_LABEL L307
.asciz "$time"
STATIC_LABEL L310
.asciz "$async$nand$array"
STATIC_LABEL L314
.asciz "$display"
STATIC_LABEL L315
.asciz "%0d nand %b%b"
STATIC_LABEL L316
.asciz "$time"
STATIC_LABEL L320
.asciz "$display"
STATIC_LABEL L321
.asciz "%0d and %b%b%b nand %b%b"
STATIC_LABEL L322
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #940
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
        C_PARAM L203
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L202
        C_PARAM #0
        C_PARAM #2
        C_PARAM L203
        C_CALL @vl_init_array_desc, t201/l
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L207
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L206
        C_PARAM #0
        C_PARAM #1
        C_PARAM L207
        C_CALL @vl_init_array_desc, t202/l
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L205
        C_PARAM L206
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L210
        C_PARAM #0
        C_PARAM #1
        C_PARAM L211
        C_CALL @vl_init_array_desc, t203/l
        C_PARAM #0
        C_PARAM &[esi+340]
        C_PARAM L209
        C_PARAM L210
        C_PARAM &[esi+376]
        C_CALL_PROC @vl_init_var
        C_PARAM L215
        C_PARAM #10
        C_PARAM #69
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L214
        C_PARAM #0
        C_PARAM #1
        C_PARAM L215
        C_CALL @vl_init_array_desc, t204/l
        C_PARAM #0
        C_PARAM &[esi+380]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+416]
        C_CALL_PROC @vl_init_var
        C_PARAM L218
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+452]
        C_PARAM L217
        C_PARAM L218
        C_PARAM &[esi+488]
        C_CALL_PROC @vl_init_var
        C_PARAM L221
        C_PARAM #10
        C_PARAM #69
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+496]
        C_PARAM L220
        C_PARAM L221
        C_PARAM &[esi+532]
        C_CALL_PROC @vl_init_var
        C_PARAM L224
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+556]
        C_PARAM L223
        C_PARAM L224
        C_PARAM &[esi+592]
        C_CALL_PROC @vl_init_var
        C_PARAM L227
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+600]
        C_PARAM L226
        C_PARAM L227
        C_PARAM &[esi+636]
        C_CALL_PROC @vl_init_var
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+644]
        C_PARAM L229
        C_PARAM L230
        C_PARAM &[esi+680]
        C_CALL_PROC @vl_init_var
        C_PARAM L233
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+688]
        C_PARAM L232
        C_PARAM L233
        C_PARAM &[esi+724]
        C_CALL_PROC @vl_init_var
        C_PARAM L236
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+732]
        C_PARAM L235
        C_PARAM L236
        C_PARAM &[esi+768]
        C_CALL_PROC @vl_init_var
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+776]
        C_PARAM L238
        C_PARAM L239
        C_PARAM &[esi+812]
        C_CALL_PROC @vl_init_var
        C_PARAM L242
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+820]
        C_PARAM L241
        C_PARAM L242
        C_PARAM &[esi+856]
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
        C_PARAM L243
        C_CALL @vl_create_initial, t205/l
        C_PARAM L248
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L264
        C_PARAM #10
        C_PARAM #69
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L265
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #27
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+864], t215/l
        C_PARAM m4[esi+864]
        C_PARAM #1
        C_PARAM L264
        C_PARAM #10
        C_PARAM #0
        C_PARAM L267
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+864]
        C_PARAM L221
        C_CALL @vl_systf_sizetf, t217/l
        C_PARAM L268
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+868], t219/l
        C_PARAM m4[esi+868]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L269
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L270
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+872], t220/l
        C_PARAM m4[esi+872]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t221/l
        C_PARAM L272
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+868]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L271
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+868]
        C_PARAM #3
        C_PARAM L221
        C_PARAM #11
        C_PARAM &[esi+496]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L274
        C_PARAM #5
        C_PARAM L273
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+876], t224/l
        C_PARAM m4[esi+876]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #2
        C_PARAM L218
        C_PARAM #11
        C_PARAM &[esi+452]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #5
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L278
        C_PARAM #4
        C_PARAM L277
        C_PARAM #0
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+880], t226/l
        C_PARAM m4[esi+880]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #2
        C_PARAM L218
        C_PARAM #11
        C_PARAM &[esi+452]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #3
        C_PARAM L236
        C_PARAM #11
        C_PARAM &[esi+732]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #4
        C_PARAM L233
        C_PARAM #11
        C_PARAM &[esi+688]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L282
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t228
        STORE4 m4[esi+884], t228/l
        C_PARAM m4[esi+884]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L283
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L284
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t229
        STORE4 m4[esi+888], t229/l
        C_PARAM m4[esi+888]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t230/l
        C_PARAM m4[esi+884]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L285
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #3
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #5
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #6
        C_PARAM L233
        C_PARAM #11
        C_PARAM &[esi+688]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #7
        C_PARAM L236
        C_PARAM #11
        C_PARAM &[esi+732]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L288
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t234
        STORE4 m4[esi+892], t234/l
        C_PARAM m4[esi+892]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L289
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L290
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t235
        STORE4 m4[esi+896], t235/l
        C_PARAM m4[esi+896]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t236/l
        C_PARAM m4[esi+892]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L291
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #3
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #5
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #6
        C_PARAM L233
        C_PARAM #11
        C_PARAM &[esi+688]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #7
        C_PARAM L236
        C_PARAM #11
        C_PARAM &[esi+732]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L293
        C_PARAM #4
        C_PARAM L292
        C_PARAM #0
        C_PARAM #0
        C_PARAM #34
        C_CALL @vl_systf_create_instance, t239
        STORE4 m4[esi+900], t239/l
        C_PARAM m4[esi+900]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #2
        C_PARAM L218
        C_PARAM #11
        C_PARAM &[esi+452]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #3
        C_PARAM L236
        C_PARAM #11
        C_PARAM &[esi+732]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #4
        C_PARAM L233
        C_PARAM #11
        C_PARAM &[esi+688]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L298
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t242
        STORE4 m4[esi+904], t242/l
        C_PARAM m4[esi+904]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L299
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L300
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t243
        STORE4 m4[esi+908], t243/l
        C_PARAM m4[esi+908]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t244/l
        C_PARAM m4[esi+904]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L301
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #3
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #5
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #6
        C_PARAM L233
        C_PARAM #11
        C_PARAM &[esi+688]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #7
        C_PARAM L236
        C_PARAM #11
        C_PARAM &[esi+732]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L305
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #38
        C_CALL @vl_systf_create_instance, t248
        STORE4 m4[esi+912], t248/l
        C_PARAM m4[esi+912]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L306
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L307
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #38
        C_CALL @vl_systf_create_instance, t249
        STORE4 m4[esi+916], t249/l
        C_PARAM m4[esi+916]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t250/l
        C_PARAM m4[esi+912]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L308
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #3
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #5
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L310
        C_PARAM #4
        C_PARAM L309
        C_PARAM #0
        C_PARAM #0
        C_PARAM #39
        C_CALL @vl_systf_create_instance, t253
        STORE4 m4[esi+920], t253/l
        C_PARAM m4[esi+920]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_PARAM &[esi+340]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #2
        C_PARAM L218
        C_PARAM #11
        C_PARAM &[esi+452]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #3
        C_PARAM L242
        C_PARAM #11
        C_PARAM &[esi+820]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #4
        C_PARAM L239
        C_PARAM #11
        C_PARAM &[esi+776]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L314
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #40
        C_CALL @vl_systf_create_instance, t255
        STORE4 m4[esi+924], t255/l
        C_PARAM m4[esi+924]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L315
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L316
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #40
        C_CALL @vl_systf_create_instance, t256
        STORE4 m4[esi+928], t256/l
        C_PARAM m4[esi+928]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t257/l
        C_PARAM m4[esi+924]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L317
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+924]
        C_PARAM #3
        C_PARAM L239
        C_PARAM #11
        C_PARAM &[esi+776]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+924]
        C_PARAM #4
        C_PARAM L242
        C_PARAM #11
        C_PARAM &[esi+820]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L320
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #42
        C_CALL @vl_systf_create_instance, t261
        STORE4 m4[esi+932], t261/l
        C_PARAM m4[esi+932]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L321
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L322
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #42
        C_CALL @vl_systf_create_instance, t262
        STORE4 m4[esi+936], t262/l
        C_PARAM m4[esi+936]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t263/l
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L323
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #3
        C_PARAM L224
        C_PARAM #11
        C_PARAM &[esi+556]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #4
        C_PARAM L227
        C_PARAM #11
        C_PARAM &[esi+600]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #5
        C_PARAM L230
        C_PARAM #11
        C_PARAM &[esi+644]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #6
        C_PARAM L239
        C_PARAM #11
        C_PARAM &[esi+776]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #7
        C_PARAM L242
        C_PARAM #11
        C_PARAM &[esi+820]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L243:
        SIM_ENTRY
L245:
        LINE #18
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L247
        C_PARAM L248
        C_PARAM L246
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_memasgn, t206/l
        LINE #19
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L250
        C_PARAM L248
        C_PARAM L249
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_memasgn, t207/l
        LINE #20
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L252
        C_PARAM L248
        C_PARAM L251
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_memasgn, t208/l
        LINE #21
        C_PARAM &[esi+336]
        C_PARAM L206
        C_PARAM L254
        C_PARAM L248
        C_PARAM L253
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_memasgn, t209/l
        LINE #22
        C_PARAM &[esi+336]
        C_PARAM L206
        C_PARAM L256
        C_PARAM L248
        C_PARAM L255
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_memasgn, t210/l
        LINE #23
        C_PARAM &[esi+376]
        C_PARAM L210
        C_PARAM L258
        C_PARAM L248
        C_PARAM L257
        C_PARAM m4[esi+360]
        C_CALL @vl_reg_memasgn, t211/l
        LINE #24
        C_PARAM &[esi+376]
        C_PARAM L210
        C_PARAM L260
        C_PARAM L248
        C_PARAM L259
        C_PARAM m4[esi+360]
        C_CALL @vl_reg_memasgn, t212/l
        LINE #25
        C_PARAM &[esi+488]
        C_PARAM L218
        C_PARAM L261
        C_PARAM L248
        C_PARAM m4[esi+472]
        C_CALL @vl_reg_asgn, t213/l
        LINE #26
        C_PARAM &[esi+416]
        C_PARAM L214
        C_PARAM L263
        C_PARAM L264
        C_PARAM L262
        C_PARAM m4[esi+400]
        C_CALL @vl_reg_memasgn, t214/l
        LINE #27
        C_PARAM m4[esi+864]
        C_CALL @vl_systf_calltf, t216
        C_PARAM &[esi+532]
        C_PARAM L221
        C_PARAM t216/l
        C_PARAM L264
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t218/l
        LINE #28
        C_PARAM m4[esi+868]
        C_CALL @vl_systf_calltf, t223/l
        LINE #29
        C_PARAM m4[esi+876]
        C_CALL @vl_systf_calltf, t225/l
        LINE #30
        C_PARAM m4[esi+880]
        C_CALL @vl_systf_calltf, t227/l
        LINE #31
        C_PARAM #1
        C_PARAM #0
        C_PARAM L281
        C_CALL_PROC @vl_delay_thread
        WAIT L281
L281:
        SIM_REENTRY
        C_PARAM m4[esi+884]
        C_CALL @vl_systf_calltf, t232/l
        LINE #32
        C_PARAM &[esi+488]
        C_PARAM L218
        C_PARAM L286
        C_PARAM L248
        C_PARAM m4[esi+472]
        C_CALL @vl_reg_asgn, t233/l
        LINE #33
        C_PARAM #1
        C_PARAM #0
        C_PARAM L287
        C_CALL_PROC @vl_delay_thread
        WAIT L287
L287:
        SIM_REENTRY
        C_PARAM m4[esi+892]
        C_CALL @vl_systf_calltf, t238/l
        LINE #34
        C_PARAM m4[esi+900]
        C_CALL @vl_systf_calltf, t240/l
        LINE #35
        C_PARAM &[esi+488]
        C_PARAM L218
        C_PARAM L296
        C_PARAM L248
        C_PARAM m4[esi+472]
        C_CALL @vl_reg_asgn, t241/l
        LINE #36
        C_PARAM #1
        C_PARAM #0
        C_PARAM L297
        C_CALL_PROC @vl_delay_thread
        WAIT L297
L297:
        SIM_REENTRY
        C_PARAM m4[esi+904]
        C_CALL @vl_systf_calltf, t246/l
        LINE #37
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L303
        C_PARAM L248
        C_PARAM L302
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_memasgn, t247/l
        LINE #38
        C_PARAM #1
        C_PARAM #0
        C_PARAM L304
        C_CALL_PROC @vl_delay_thread
        WAIT L304
L304:
        SIM_REENTRY
        C_PARAM m4[esi+912]
        C_CALL @vl_systf_calltf, t252/l
        LINE #39
        C_PARAM m4[esi+920]
        C_CALL @vl_systf_calltf, t254/l
        LINE #40
        C_PARAM #1
        C_PARAM #0
        C_PARAM L313
        C_CALL_PROC @vl_delay_thread
        WAIT L313
L313:
        SIM_REENTRY
        C_PARAM m4[esi+924]
        C_CALL @vl_systf_calltf, t259/l
        LINE #41
        C_PARAM &[esi+488]
        C_PARAM L218
        C_PARAM L318
        C_PARAM L248
        C_PARAM m4[esi+472]
        C_CALL @vl_reg_asgn, t260/l
        LINE #42
        C_PARAM #1
        C_PARAM #0
        C_PARAM L319
        C_CALL_PROC @vl_delay_thread
        WAIT L319
L319:
        SIM_REENTRY
        C_PARAM m4[esi+932]
        C_CALL @vl_systf_calltf, t265/l
        C_CALL_PROC @vl_end_thread
        WAIT
L267:
        SIM_ENTRY
        C_PARAM &[esi+192]
        C_PARAM L264
        C_PARAM &[esi+416]
        C_PARAM L214
        C_PARAM L266
        C_CALL_PROC @vl_reg_memsel
        C_PARAM m4[esi+864]
        C_PARAM #1
        C_PARAM &[esi+192]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L271:
        SIM_ENTRY
        C_PARAM m4[esi+872]
        C_CALL @vl_systf_calltf, t222
        C_PARAM m4[esi+868]
        C_PARAM #2
        C_PARAM t222/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L273:
        SIM_ENTRY
L275:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+452]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+644]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+600]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+556]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L276
L276:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+876]
        C_CALL_PROC @vl_systf_pvc
        JUMP L275
L277:
        SIM_ENTRY
L279:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+452]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+732]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+688]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L280
L280:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+880]
        C_CALL_PROC @vl_systf_pvc
        JUMP L279
L285:
        SIM_ENTRY
        C_PARAM m4[esi+888]
        C_CALL @vl_systf_calltf, t231
        C_PARAM m4[esi+884]
        C_PARAM #2
        C_PARAM t231/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L291:
        SIM_ENTRY
        C_PARAM m4[esi+896]
        C_CALL @vl_systf_calltf, t237
        C_PARAM m4[esi+892]
        C_PARAM #2
        C_PARAM t237/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L292:
        SIM_ENTRY
L294:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+452]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+732]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+688]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L295
L295:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+900]
        C_CALL_PROC @vl_systf_pvc
        JUMP L294
L301:
        SIM_ENTRY
        C_PARAM m4[esi+908]
        C_CALL @vl_systf_calltf, t245
        C_PARAM m4[esi+904]
        C_PARAM #2
        C_PARAM t245/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L308:
        SIM_ENTRY
        C_PARAM m4[esi+916]
        C_CALL @vl_systf_calltf, t251
        C_PARAM m4[esi+912]
        C_PARAM #2
        C_PARAM t251/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L309:
        SIM_ENTRY
L311:
        C_PARAM &[esi+340]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+452]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+820]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+776]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L312
L312:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+920]
        C_CALL_PROC @vl_systf_pvc
        JUMP L311
L317:
        SIM_ENTRY
        C_PARAM m4[esi+928]
        C_CALL @vl_systf_calltf, t258
        C_PARAM m4[esi+924]
        C_PARAM #2
        C_PARAM t258/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L323:
        SIM_ENTRY
        C_PARAM m4[esi+936]
        C_CALL @vl_systf_calltf, t264
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM t264/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
