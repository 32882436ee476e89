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
STATIC_LABEL L1101
.word 17039385 2
STATIC_DATA L1001
.word 0
STATIC_LABEL L1201
STATIC_DATA fill:48
STATIC_LABEL L1301
STATIC_DATA fill:48
STATIC_LABEL L1102
.word 17039385 3
STATIC_DATA L1002
.word 0
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L1103
.word 17039385 4
STATIC_DATA L1003
.word 0
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L1104
.word 17039385 5
STATIC_DATA L1004
.word 0
STATIC_LABEL L1204
STATIC_DATA fill:48
STATIC_LABEL L1304
STATIC_DATA fill:48
STATIC_LABEL L1105
.word 17039385 6
STATIC_DATA L1005
.word 0
STATIC_LABEL L1205
STATIC_DATA fill:48
STATIC_LABEL L1305
STATIC_DATA fill:48
STATIC_LABEL L1106
.word 17039385 7
STATIC_DATA L1006
.word 0
STATIC_LABEL L1206
STATIC_DATA fill:48
STATIC_LABEL L1306
STATIC_DATA fill:48
STATIC_LABEL L1107
.word 17039385 8
STATIC_DATA L1007
.word 0
STATIC_LABEL L1207
STATIC_DATA fill:48
STATIC_LABEL L1307
STATIC_DATA fill:48
STATIC_LABEL L1108
.word 17039385 9
STATIC_DATA L1008
.word 0
STATIC_LABEL L1208
STATIC_DATA fill:48
STATIC_LABEL L1308
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L280
.word 14811156 0 10
STATIC_DATA L278
.word 0 0 0
STATIC_LABEL L283
.word 14811156 0 11
STATIC_DATA L281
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
STATIC_LABEL L227
.word 0 0
STATIC_LABEL L228
STATIC_DATA fill:48
STATIC_LABEL L229
.word 0 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L231
.word 1 0
STATIC_LABEL L232
.word 0 0
STATIC_LABEL L233
.word 0 0
STATIC_LABEL L235
.word 1 0
STATIC_LABEL L236
.word 1 0
STATIC_LABEL L237
.word 1 0
STATIC_LABEL L239
.word 0 0
STATIC_LABEL L240
.word 0 0
STATIC_LABEL L241
.word 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "b"
STATIC_LABEL L1002
.asciz "c"
STATIC_LABEL L1003
.asciz "en"
STATIC_LABEL L1004
.asciz "clk"
STATIC_LABEL L1005
.asciz "d"
STATIC_LABEL L1006
.asciz "y"
STATIC_LABEL L1007
.asciz "z"
STATIC_LABEL L1008
.asciz "w"
STATIC_LABEL L278
.asciz "u"
STATIC_LABEL L279
.asciz "scell"
STATIC_LABEL L281
.asciz "g"
STATIC_LABEL L282
.asciz "gcell"
STATIC_LABEL L200
.asciz "ra"
STATIC_LABEL L203
.asciz "rb"
STATIC_LABEL L206
.asciz "rc"
STATIC_LABEL L209
.asciz "ren"
STATIC_LABEL L212
.asciz "rclk"
STATIC_LABEL L215
.asciz "rd"
STATIC_LABEL L221
.asciz "$sdf_annotate"
STATIC_LABEL L222
.asciz "task.sdf"
STATIC_LABEL L223
.asciz "u"
STATIC_LABEL L224
.asciz "maximum"
STATIC_LABEL L225
.asciz "1:2:3"
STATIC_LABEL L226
.asciz "FROM_MINIMUM"
STATIC_LABEL L246
.asciz "$sdf_annotate"
STATIC_LABEL L247
.asciz "task.sdf"
STATIC_LABEL L248
.asciz "u"
STATIC_LABEL L249
.asciz "bogus"
STATIC_LABEL L251
.asciz "$sdf_annotate"
STATIC_LABEL L252
.asciz "task.sdf"
STATIC_LABEL L253
.asciz "u"
STATIC_LABEL L254
.asciz "1:2"
STATIC_LABEL L256
.asciz "$sdf_annotate"
STATIC_LABEL L257
.asciz "task.sdf"
STATIC_LABEL L258
.asciz "u"
STATIC_LABEL L259
.asciz "1:-2:3"
STATIC_LABEL L261
.asciz "$sdf_annotate"
STATIC_LABEL L262
.asciz "task.sdf"
STATIC_LABEL L263
.asciz "u"
STATIC_LABEL L264
.asciz "from_nowhere"
STATIC_LABEL L266
.asciz "$sdf_annotate"
STATIC_LABEL L267
.asciz "task.sdf"
STATIC_LABEL L268
.asciz "nope"
STATIC_LABEL L270
.asciz "$sdf_annotate"
STATIC_LABEL L271
.asciz "task.sdf"
STATIC_LABEL L272
.asciz "u"
STATIC_LABEL L273
.asciz "cfg"
STATIC_LABEL L274
.asciz "log"
STATIC_LABEL L276
.asciz "$sdf_annotate"
STATIC_LABEL L277
.asciz "last.sdf"

L3:
        SIM_ENTRY
        C_PARAM #776
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #4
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
        C_PARAM L280
        C_PARAM L279
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+216], t80/l
        C_PARAM #0
        C_PARAM L283
        C_PARAM L282
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+220], t81/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+480]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+516]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+524]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+560]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+568]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+604]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+612]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+648]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+656]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+692]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+700]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+736]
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
        C_PARAM L1202
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1205
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1305
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1206
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1306
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1207
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1307
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1208
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1308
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
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+120]
        C_PARAM L1105
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+144]
        C_PARAM L1106
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+168]
        C_PARAM L1107
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+192]
        C_PARAM L1108
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+480]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+524]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+568]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM &[esi+612]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM &[esi+656]
        C_PARAM L212
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM &[esi+700]
        C_PARAM L215
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L218
        C_CALL @vl_create_initial, t201/l
        C_PARAM L221
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+744], t202/l
        C_PARAM m4[esi+744]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L223
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #1
        C_PARAM L224
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+744]
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM L226
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L228
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L242
        C_CALL @vl_create_initial, t216/l
        C_PARAM L246
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #43
        C_CALL @vl_systf_create_instance, t217
        STORE4 m4[esi+748], t217/l
        C_PARAM m4[esi+748]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L247
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L248
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #1
        C_PARAM L249
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L251
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #44
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+752], t219/l
        C_PARAM m4[esi+752]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L252
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L253
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L254
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L256
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #45
        C_CALL @vl_systf_create_instance, t221
        STORE4 m4[esi+756], t221/l
        C_PARAM m4[esi+756]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L257
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+756]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L258
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+756]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+756]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+756]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+756]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L259
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L261
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #46
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+760], t223/l
        C_PARAM m4[esi+760]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L262
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L263
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L266
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #47
        C_CALL @vl_systf_create_instance, t225
        STORE4 m4[esi+764], t225/l
        C_PARAM m4[esi+764]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L267
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+764]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L268
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L270
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #48
        C_CALL @vl_systf_create_instance, t227
        STORE4 m4[esi+768], t227/l
        C_PARAM m4[esi+768]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L271
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+768]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L272
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+768]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM L273
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+768]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM L274
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L276
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #49
        C_CALL @vl_systf_create_instance, t229
        STORE4 m4[esi+772], t229/l
        C_PARAM m4[esi+772]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L277
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+120]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+144]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+168]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+216]
        C_PARAM L279
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+192]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+220]
        C_PARAM L282
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN

; The threads, one routine.
L218:
        SIM_ENTRY
L220:
        LINE #28
        C_PARAM m4[esi+744]
        C_CALL @vl_systf_calltf, t203/l
        LINE #29
        C_PARAM &[esi+516]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L228
        C_PARAM m4[esi+500]
        C_CALL @vl_reg_asgn, t204/l
        LINE #30
        C_PARAM &[esi+560]
        C_PARAM L205
        C_PARAM L229
        C_PARAM L228
        C_PARAM m4[esi+544]
        C_CALL @vl_reg_asgn, t205/l
        LINE #31
        C_PARAM &[esi+604]
        C_PARAM L208
        C_PARAM L230
        C_PARAM L228
        C_PARAM m4[esi+588]
        C_CALL @vl_reg_asgn, t206/l
        LINE #32
        C_PARAM &[esi+648]
        C_PARAM L211
        C_PARAM L231
        C_PARAM L228
        C_PARAM m4[esi+632]
        C_CALL @vl_reg_asgn, t207/l
        LINE #33
        C_PARAM &[esi+692]
        C_PARAM L214
        C_PARAM L232
        C_PARAM L228
        C_PARAM m4[esi+676]
        C_CALL @vl_reg_asgn, t208/l
        LINE #34
        C_PARAM &[esi+736]
        C_PARAM L217
        C_PARAM L233
        C_PARAM L228
        C_PARAM m4[esi+720]
        C_CALL @vl_reg_asgn, t209/l
        LINE #35
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+516]
        C_PARAM L202
        C_PARAM L235
        C_PARAM L228
        C_PARAM m4[esi+500]
        C_CALL @vl_reg_asgn, t210/l
        LINE #36
        C_PARAM &[esi+560]
        C_PARAM L205
        C_PARAM L236
        C_PARAM L228
        C_PARAM m4[esi+544]
        C_CALL @vl_reg_asgn, t211/l
        LINE #37
        C_PARAM &[esi+604]
        C_PARAM L208
        C_PARAM L237
        C_PARAM L228
        C_PARAM m4[esi+588]
        C_CALL @vl_reg_asgn, t212/l
        LINE #38
        C_PARAM #2000
        C_PARAM #0
        C_PARAM L238
        C_CALL_PROC @vl_delay_thread
        WAIT L238
L238:
        SIM_REENTRY
        C_PARAM &[esi+516]
        C_PARAM L202
        C_PARAM L239
        C_PARAM L228
        C_PARAM m4[esi+500]
        C_CALL @vl_reg_asgn, t213/l
        LINE #39
        C_PARAM &[esi+560]
        C_PARAM L205
        C_PARAM L240
        C_PARAM L228
        C_PARAM m4[esi+544]
        C_CALL @vl_reg_asgn, t214/l
        LINE #40
        C_PARAM &[esi+604]
        C_PARAM L208
        C_PARAM L241
        C_PARAM L228
        C_PARAM m4[esi+588]
        C_CALL @vl_reg_asgn, t215/l
        C_CALL_PROC @vl_end_thread
        WAIT
L242:
        SIM_ENTRY
L244:
        LINE #43
        C_PARAM #100
        C_PARAM #0
        C_PARAM L245
        C_CALL_PROC @vl_delay_thread
        WAIT L245
L245:
        SIM_REENTRY
        C_PARAM m4[esi+748]
        C_CALL @vl_systf_calltf, t218/l
        LINE #44
        C_PARAM #100
        C_PARAM #0
        C_PARAM L250
        C_CALL_PROC @vl_delay_thread
        WAIT L250
L250:
        SIM_REENTRY
        C_PARAM m4[esi+752]
        C_CALL @vl_systf_calltf, t220/l
        LINE #45
        C_PARAM #100
        C_PARAM #0
        C_PARAM L255
        C_CALL_PROC @vl_delay_thread
        WAIT L255
L255:
        SIM_REENTRY
        C_PARAM m4[esi+756]
        C_CALL @vl_systf_calltf, t222/l
        LINE #46
        C_PARAM #100
        C_PARAM #0
        C_PARAM L260
        C_CALL_PROC @vl_delay_thread
        WAIT L260
L260:
        SIM_REENTRY
        C_PARAM m4[esi+760]
        C_CALL @vl_systf_calltf, t224/l
        LINE #47
        C_PARAM #100
        C_PARAM #0
        C_PARAM L265
        C_CALL_PROC @vl_delay_thread
        WAIT L265
L265:
        SIM_REENTRY
        C_PARAM m4[esi+764]
        C_CALL @vl_systf_calltf, t226/l
        LINE #48
        C_PARAM #9000
        C_PARAM #0
        C_PARAM L269
        C_CALL_PROC @vl_delay_thread
        WAIT L269
L269:
        SIM_REENTRY
        C_PARAM m4[esi+768]
        C_CALL @vl_systf_calltf, t228/l
        LINE #49
        C_PARAM #100
        C_PARAM #0
        C_PARAM L275
        C_CALL_PROC @vl_delay_thread
        WAIT L275
L275:
        SIM_REENTRY
        C_PARAM m4[esi+772]
        C_CALL @vl_systf_calltf, t230/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
