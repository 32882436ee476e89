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
.word 38 0 0
STATIC_DATA L227
.word 0 0 0
STATIC_LABEL L229
STATIC_DATA fill:48
STATIC_LABEL L230
STATIC_DATA fill:48
STATIC_LABEL L232
.word 38 0 0
STATIC_DATA L231
.word 0 0 0
STATIC_LABEL L233
STATIC_DATA fill:48
STATIC_LABEL L234
STATIC_DATA fill:48
STATIC_LABEL L236
.word 38 0 0
STATIC_DATA L235
.word 0 0 0
STATIC_LABEL L237
STATIC_DATA fill:48
STATIC_LABEL L238
STATIC_DATA fill:48
STATIC_LABEL L240
.word 38 0 0
STATIC_DATA L239
.word 0 0 0
STATIC_LABEL L241
STATIC_DATA fill:48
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
STATIC_LABEL L267
STATIC_DATA fill:48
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
STATIC_LABEL L304
.word 1 0
STATIC_LABEL L305
.word 0 7
STATIC_LABEL L320
.word 4 0
STATIC_LABEL L200
.asciz "in"
STATIC_LABEL L203
.asciz "g"
STATIC_LABEL L206
.asciz "a0"
STATIC_LABEL L209
.asciz "a1"
STATIC_LABEL L212
.asciz "a2"
STATIC_LABEL L215
.asciz "p0"
STATIC_LABEL L218
.asciz "p1"
STATIC_LABEL L221
.asciz "n0"
STATIC_LABEL L224
.asciz "n1"
STATIC_LABEL L227
.asciz "pm"
STATIC_LABEL L231
.asciz "pp"
STATIC_LABEL L235
.asciz "pn"
STATIC_LABEL L239
.asciz "pat"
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
STATIC_LABEL L307
.asciz "$display"
STATIC_LABEL L308
.asciz "%0d and %b%b%b or %b%b"
STATIC_LABEL L309
.asciz "$time"
STATIC_LABEL L312
.asciz "$async$nand$array"
STATIC_LABEL L316
.asciz "$display"
STATIC_LABEL L317
.asciz "%0d nand %b%b"
STATIC_LABEL L318
.asciz "$time"
STATIC_LABEL L322
.asciz "$display"
STATIC_LABEL L323
.asciz "%0d and %b%b%b nand %b%b"
STATIC_LABEL L324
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
        C_PARAM L202
        C_PARAM #10
        C_PARAM #2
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
        C_PARAM #69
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+360]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+396]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+404]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+440]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+448]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+484]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+492]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+528]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+536]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+572]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+580]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+616]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+624]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+660]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L230
        C_PARAM #0
        C_PARAM #2
        C_PARAM L229
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+668]
        C_PARAM L228
        C_PARAM L230
        C_PARAM &[esi+704]
        C_CALL_PROC @vl_init_var
        C_PARAM L233
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L234
        C_PARAM #0
        C_PARAM #1
        C_PARAM L233
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+712]
        C_PARAM L232
        C_PARAM L234
        C_PARAM &[esi+748]
        C_CALL_PROC @vl_init_var
        C_PARAM L237
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L238
        C_PARAM #0
        C_PARAM #1
        C_PARAM L237
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+752]
        C_PARAM L236
        C_PARAM L238
        C_PARAM &[esi+788]
        C_CALL_PROC @vl_init_var
        C_PARAM L241
        C_PARAM #10
        C_PARAM #69
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L242
        C_PARAM #0
        C_PARAM #1
        C_PARAM L241
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+792]
        C_PARAM L240
        C_PARAM L242
        C_PARAM &[esi+828]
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
        C_CALL @vl_create_initial, t201/l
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
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+864], t211/l
        C_PARAM m4[esi+864]
        C_PARAM #1
        C_PARAM L264
        C_PARAM #12
        C_PARAM &[esi+792]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L267
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+864]
        C_PARAM #1
        C_PARAM #0
        C_PARAM L266
        C_PARAM L267
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+864]
        C_PARAM L205
        C_CALL @vl_systf_sizetf, t213/l
        C_PARAM L268
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+868], t215/l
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
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+872], t216/l
        C_PARAM m4[esi+872]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t217/l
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
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L274
        C_PARAM #5
        C_PARAM L273
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+876], t220/l
        C_PARAM m4[esi+876]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM &[esi+668]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+876]
        C_PARAM #5
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L278
        C_PARAM #4
        C_PARAM L277
        C_PARAM #0
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t222
        STORE4 m4[esi+880], t222/l
        C_PARAM m4[esi+880]
        C_PARAM #1
        C_PARAM L234
        C_PARAM #10
        C_PARAM &[esi+712]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L282
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+884], t224/l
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
        C_CALL @vl_systf_create_instance, t225
        STORE4 m4[esi+888], t225/l
        C_PARAM m4[esi+888]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t226/l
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
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #5
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #6
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #7
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L288
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t230
        STORE4 m4[esi+892], t230/l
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
        C_CALL @vl_systf_create_instance, t231
        STORE4 m4[esi+896], t231/l
        C_PARAM m4[esi+896]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t232/l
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
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #5
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #6
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #7
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L293
        C_PARAM #4
        C_PARAM L292
        C_PARAM #0
        C_PARAM #0
        C_PARAM #34
        C_CALL @vl_systf_create_instance, t235
        STORE4 m4[esi+900], t235/l
        C_PARAM m4[esi+900]
        C_PARAM #1
        C_PARAM L234
        C_PARAM #10
        C_PARAM &[esi+712]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+900]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L298
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t238
        STORE4 m4[esi+904], t238/l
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
        C_CALL @vl_systf_create_instance, t239
        STORE4 m4[esi+908], t239/l
        C_PARAM m4[esi+908]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t240/l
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
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #5
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #6
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #7
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L307
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #39
        C_CALL @vl_systf_create_instance, t245
        STORE4 m4[esi+912], t245/l
        C_PARAM m4[esi+912]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L308
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L309
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #39
        C_CALL @vl_systf_create_instance, t246
        STORE4 m4[esi+916], t246/l
        C_PARAM m4[esi+916]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t247/l
        C_PARAM m4[esi+912]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L310
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #5
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #6
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+492]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+912]
        C_PARAM #7
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+536]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L312
        C_PARAM #4
        C_PARAM L311
        C_PARAM #0
        C_PARAM #0
        C_PARAM #40
        C_CALL @vl_systf_create_instance, t250
        STORE4 m4[esi+920], t250/l
        C_PARAM m4[esi+920]
        C_PARAM #1
        C_PARAM L238
        C_PARAM #10
        C_PARAM &[esi+752]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #3
        C_PARAM L226
        C_PARAM #11
        C_PARAM &[esi+624]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #4
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+580]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L316
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #41
        C_CALL @vl_systf_create_instance, t252
        STORE4 m4[esi+924], t252/l
        C_PARAM m4[esi+924]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L317
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L318
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #41
        C_CALL @vl_systf_create_instance, t253
        STORE4 m4[esi+928], t253/l
        C_PARAM m4[esi+928]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t254/l
        C_PARAM m4[esi+924]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L319
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+924]
        C_PARAM #3
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+580]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+924]
        C_PARAM #4
        C_PARAM L226
        C_PARAM #11
        C_PARAM &[esi+624]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L322
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #43
        C_CALL @vl_systf_create_instance, t258
        STORE4 m4[esi+932], t258/l
        C_PARAM m4[esi+932]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L323
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L324
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #43
        C_CALL @vl_systf_create_instance, t259
        STORE4 m4[esi+936], t259/l
        C_PARAM m4[esi+936]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t260/l
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM L272
        C_PARAM #10
        C_PARAM #0
        C_PARAM L325
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #5
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+448]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #6
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+580]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #7
        C_PARAM L226
        C_PARAM #11
        C_PARAM &[esi+624]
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
        C_PARAM &[esi+704]
        C_PARAM L230
        C_PARAM L247
        C_PARAM L248
        C_PARAM L246
        C_PARAM m4[esi+688]
        C_CALL @vl_reg_memasgn, t202/l
        LINE #19
        C_PARAM &[esi+704]
        C_PARAM L230
        C_PARAM L250
        C_PARAM L248
        C_PARAM L249
        C_PARAM m4[esi+688]
        C_CALL @vl_reg_memasgn, t203/l
        LINE #20
        C_PARAM &[esi+704]
        C_PARAM L230
        C_PARAM L252
        C_PARAM L248
        C_PARAM L251
        C_PARAM m4[esi+688]
        C_CALL @vl_reg_memasgn, t204/l
        LINE #21
        C_PARAM &[esi+748]
        C_PARAM L234
        C_PARAM L254
        C_PARAM L248
        C_PARAM L253
        C_PARAM m4[esi+732]
        C_CALL @vl_reg_memasgn, t205/l
        LINE #22
        C_PARAM &[esi+748]
        C_PARAM L234
        C_PARAM L256
        C_PARAM L248
        C_PARAM L255
        C_PARAM m4[esi+732]
        C_CALL @vl_reg_memasgn, t206/l
        LINE #23
        C_PARAM &[esi+788]
        C_PARAM L238
        C_PARAM L258
        C_PARAM L248
        C_PARAM L257
        C_PARAM m4[esi+772]
        C_CALL @vl_reg_memasgn, t207/l
        LINE #24
        C_PARAM &[esi+788]
        C_PARAM L238
        C_PARAM L260
        C_PARAM L248
        C_PARAM L259
        C_PARAM m4[esi+772]
        C_CALL @vl_reg_memasgn, t208/l
        LINE #25
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L261
        C_PARAM L248
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t209/l
        LINE #26
        C_PARAM &[esi+828]
        C_PARAM L242
        C_PARAM L263
        C_PARAM L264
        C_PARAM L262
        C_PARAM m4[esi+812]
        C_CALL @vl_reg_memasgn, t210/l
        LINE #27
        C_PARAM m4[esi+864]
        C_CALL @vl_systf_calltf, t212
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM t212/l
        C_PARAM L264
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t214/l
        LINE #28
        C_PARAM m4[esi+868]
        C_CALL @vl_systf_calltf, t219/l
        LINE #29
        C_PARAM m4[esi+876]
        C_CALL @vl_systf_calltf, t221/l
        LINE #30
        C_PARAM m4[esi+880]
        C_CALL @vl_systf_calltf, t223/l
        LINE #31
        C_PARAM #1
        C_PARAM #0
        C_PARAM L281
        C_CALL_PROC @vl_delay_thread
        WAIT L281
L281:
        SIM_REENTRY
        C_PARAM m4[esi+884]
        C_CALL @vl_systf_calltf, t228/l
        LINE #32
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L286
        C_PARAM L248
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t229/l
        LINE #33
        C_PARAM #1
        C_PARAM #0
        C_PARAM L287
        C_CALL_PROC @vl_delay_thread
        WAIT L287
L287:
        SIM_REENTRY
        C_PARAM m4[esi+892]
        C_CALL @vl_systf_calltf, t234/l
        LINE #34
        C_PARAM m4[esi+900]
        C_CALL @vl_systf_calltf, t236/l
        LINE #35
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L296
        C_PARAM L248
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t237/l
        LINE #36
        C_PARAM #1
        C_PARAM #0
        C_PARAM L297
        C_CALL_PROC @vl_delay_thread
        WAIT L297
L297:
        SIM_REENTRY
        C_PARAM m4[esi+904]
        C_CALL @vl_systf_calltf, t242/l
        LINE #37
        C_PARAM &[esi+704]
        C_PARAM L230
        C_PARAM L303
        C_PARAM L248
        C_PARAM L302
        C_PARAM m4[esi+688]
        C_CALL @vl_reg_memasgn, t243/l
        LINE #38
        C_PARAM &[esi+748]
        C_PARAM L234
        C_PARAM L305
        C_PARAM L248
        C_PARAM L304
        C_PARAM m4[esi+732]
        C_CALL @vl_reg_memasgn, t244/l
        LINE #39
        C_PARAM #1
        C_PARAM #0
        C_PARAM L306
        C_CALL_PROC @vl_delay_thread
        WAIT L306
L306:
        SIM_REENTRY
        C_PARAM m4[esi+912]
        C_CALL @vl_systf_calltf, t249/l
        LINE #40
        C_PARAM m4[esi+920]
        C_CALL @vl_systf_calltf, t251/l
        LINE #41
        C_PARAM #1
        C_PARAM #0
        C_PARAM L315
        C_CALL_PROC @vl_delay_thread
        WAIT L315
L315:
        SIM_REENTRY
        C_PARAM m4[esi+924]
        C_CALL @vl_systf_calltf, t256/l
        LINE #42
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L320
        C_PARAM L248
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t257/l
        LINE #43
        C_PARAM #1
        C_PARAM #0
        C_PARAM L321
        C_CALL_PROC @vl_delay_thread
        WAIT L321
L321:
        SIM_REENTRY
        C_PARAM m4[esi+932]
        C_CALL @vl_systf_calltf, t262/l
        C_CALL_PROC @vl_end_thread
        WAIT
L271:
        SIM_ENTRY
        C_PARAM m4[esi+872]
        C_CALL @vl_systf_calltf, t218
        C_PARAM m4[esi+868]
        C_PARAM #2
        C_PARAM t218/l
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
        C_PARAM &[esi+448]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+404]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+360]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+668]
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
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+536]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+492]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+712]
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
        C_CALL @vl_systf_calltf, t227
        C_PARAM m4[esi+884]
        C_PARAM #2
        C_PARAM t227/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L291:
        SIM_ENTRY
        C_PARAM m4[esi+896]
        C_CALL @vl_systf_calltf, t233
        C_PARAM m4[esi+892]
        C_PARAM #2
        C_PARAM t233/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L292:
        SIM_ENTRY
L294:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+536]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+492]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+712]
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
        C_CALL @vl_systf_calltf, t241
        C_PARAM m4[esi+904]
        C_PARAM #2
        C_PARAM t241/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L310:
        SIM_ENTRY
        C_PARAM m4[esi+916]
        C_CALL @vl_systf_calltf, t248
        C_PARAM m4[esi+912]
        C_PARAM #2
        C_PARAM t248/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L311:
        SIM_ENTRY
L313:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+624]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+580]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+752]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L314
L314:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+920]
        C_CALL_PROC @vl_systf_pvc
        JUMP L313
L319:
        SIM_ENTRY
        C_PARAM m4[esi+928]
        C_CALL @vl_systf_calltf, t255
        C_PARAM m4[esi+924]
        C_PARAM #2
        C_PARAM t255/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L325:
        SIM_ENTRY
        C_PARAM m4[esi+936]
        C_CALL @vl_systf_calltf, t261
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM t261/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
