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
STATIC_LABEL L1109
.word 17039385 10
STATIC_DATA L1009
.word 0
STATIC_LABEL L1209
STATIC_DATA fill:48
STATIC_LABEL L1309
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L338
.word 24707280 0 39 0 0 0 0
STATIC_LABEL L339
.word 24707280 0 40 0 0 0 0
STATIC_LABEL L340
.word 24707280 0 41 0 0 0 0
STATIC_LABEL L341
.word 24445136 0 42 0 0 0 0
STATIC_LABEL L342
.word 24707280 0 43 0 0 0 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1603
STATIC_DOUBLE #0, #3220176896
STATIC_LABEL L1604
STATIC_DOUBLE #0, #3221749760
STATIC_LABEL L1605
STATIC_DOUBLE #0, #1075052544
STATIC_LABEL L1606
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1607
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1608
STATIC_DOUBLE #0, #3221225472
STATIC_LABEL L1609
STATIC_DOUBLE #0, #3221749760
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
.word 0 0
STATIC_LABEL L248
.word 0 0
STATIC_LABEL L250
.word 1 0
STATIC_LABEL L252
.word 1 0
STATIC_LABEL L254
.word 0 0
STATIC_LABEL L256
.word 0 0
STATIC_LABEL L258
.word 1 0
STATIC_LABEL L260
.word 1 0
STATIC_LABEL L262
.word 0 0
STATIC_LABEL L264
.word 1 0
STATIC_LABEL L265
.word 0 0
STATIC_LABEL L267
.word 0 0
STATIC_LABEL L269
.word 1 0
STATIC_LABEL L271
.word 1 0
STATIC_LABEL L273
.word 0 0
STATIC_LABEL L277
.word 0 0
STATIC_LABEL L278
.word 0 0
STATIC_LABEL L279
.word 0 0
STATIC_LABEL L281
.word 1 0
STATIC_LABEL L283
.word 1 0
STATIC_LABEL L285
.word 0 0
STATIC_LABEL L287
.word 0 0
STATIC_LABEL L289
.word 1 0
STATIC_LABEL L291
.word 0 0
STATIC_LABEL L293
.word 1 0
STATIC_LABEL L295
.word 0 0
STATIC_LABEL L297
.word 1 0
STATIC_LABEL L301
.word 0 0
STATIC_LABEL L302
.word 0 0
STATIC_LABEL L303
.word 0 0
STATIC_LABEL L305
.word 1 0
STATIC_LABEL L307
.word 1 0
STATIC_LABEL L309
.word 0 0
STATIC_LABEL L311
.word 1 0
STATIC_LABEL L315
.word 0 0
STATIC_LABEL L316
.word 0 0
STATIC_LABEL L317
.word 0 0
STATIC_LABEL L319
.word 1 0
STATIC_LABEL L321
.word 1 0
STATIC_LABEL L323
.word 0 0
STATIC_LABEL L324
.word 0 0
STATIC_LABEL L326
.word 1 0
STATIC_LABEL L328
.word 1 0
STATIC_LABEL L332
.word 0 0
STATIC_LABEL L333
.word 0 0
STATIC_LABEL L335
.word 1 0
STATIC_LABEL L337
.word 1 0
STATIC_LABEL L1000
.asciz "c1"
STATIC_LABEL L1001
.asciz "d1"
STATIC_LABEL L1002
.asciz "c2"
STATIC_LABEL L1003
.asciz "d2"
STATIC_LABEL L1004
.asciz "c3"
STATIC_LABEL L1005
.asciz "d3"
STATIC_LABEL L1006
.asciz "r4"
STATIC_LABEL L1007
.asciz "c4"
STATIC_LABEL L1008
.asciz "c5"
STATIC_LABEL L1009
.asciz "d5"
STATIC_LABEL L200
.asciz "rc1"
STATIC_LABEL L203
.asciz "rd1"
STATIC_LABEL L206
.asciz "rc2"
STATIC_LABEL L209
.asciz "rd2"
STATIC_LABEL L212
.asciz "rc3"
STATIC_LABEL L215
.asciz "rd3"
STATIC_LABEL L218
.asciz "rr4"
STATIC_LABEL L221
.asciz "rc4"
STATIC_LABEL L224
.asciz "rc5"
STATIC_LABEL L227
.asciz "rd5"
STATIC_LABEL L230
.asciz "n1"
STATIC_LABEL L233
.asciz "n2"
STATIC_LABEL L236
.asciz "n3"
STATIC_LABEL L239
.asciz "n4"

L3:
        SIM_ENTRY
        C_PARAM #1112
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
        C_PARAM &[esi+496]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+532]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+540]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+576]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+584]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+620]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+628]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+664]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+672]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+708]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+716]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+752]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+760]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+796]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+804]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+840]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+848]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+884]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+892]
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+928]
        C_CALL_PROC @vl_init_var
        C_PARAM L232
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+936]
        C_PARAM L231
        C_PARAM L232
        C_PARAM &[esi+972]
        C_CALL_PROC @vl_init_var
        C_PARAM L235
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+980]
        C_PARAM L234
        C_PARAM L235
        C_PARAM &[esi+1016]
        C_CALL_PROC @vl_init_var
        C_PARAM L238
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1024]
        C_PARAM L237
        C_PARAM L238
        C_PARAM &[esi+1060]
        C_CALL_PROC @vl_init_var
        C_PARAM L241
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1068]
        C_PARAM L240
        C_PARAM L241
        C_PARAM &[esi+1104]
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
        C_PARAM L1209
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1309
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
        C_PARAM &[esi+216]
        C_PARAM L1109
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+496]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+540]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+584]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM &[esi+628]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM &[esi+672]
        C_PARAM L212
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM &[esi+716]
        C_PARAM L215
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM &[esi+760]
        C_PARAM L218
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM &[esi+804]
        C_PARAM L221
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM &[esi+848]
        C_PARAM L224
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_PARAM #0
        C_PARAM &[esi+892]
        C_PARAM L227
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM L338
        C_PARAM L1600
        C_PARAM L999
        C_PARAM &[esi+936]
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1601
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
        C_PARAM L339
        C_PARAM L1602
        C_PARAM L999
        C_PARAM &[esi+980]
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1603
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
        C_PARAM L340
        C_PARAM L1604
        C_PARAM L999
        C_PARAM &[esi+1024]
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1605
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
        C_PARAM L341
        C_PARAM L1606
        C_PARAM L999
        C_PARAM &[esi+1068]
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1607
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
        C_PARAM L342
        C_PARAM L1608
        C_PARAM L999
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1609
        C_PARAM L999
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setuphold
        C_PARAM #0
        C_PARAM L242
        C_CALL @vl_create_initial, t201/l
        C_PARAM L246
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L274
        C_CALL @vl_create_initial, t218/l
        C_PARAM #0
        C_PARAM L298
        C_CALL @vl_create_initial, t231/l
        C_PARAM #0
        C_PARAM L312
        C_CALL @vl_create_initial, t239/l
        C_PARAM #0
        C_PARAM L329
        C_CALL @vl_create_initial, t249/l
L9:
        RETURN

; The threads, one routine.
L242:
        SIM_ENTRY
L244:
        LINE #46
        C_PARAM &[esi+972]
        C_PARAM L232
        C_PARAM L245
        C_PARAM L246
        C_PARAM m4[esi+956]
        C_CALL @vl_reg_asgn, t202/l
        LINE #47
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L247
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t203/l
        LINE #48
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L248
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t204/l
        LINE #49
        C_PARAM #10
        C_PARAM #0
        C_PARAM L249
        C_CALL_PROC @vl_delay_thread
        WAIT L249
L249:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L250
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t205/l
        LINE #50
        C_PARAM #2
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L252
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t206/l
        LINE #51
        C_PARAM #1
        C_PARAM #0
        C_PARAM L253
        C_CALL_PROC @vl_delay_thread
        WAIT L253
L253:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L254
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t207/l
        LINE #52
        C_PARAM #2
        C_PARAM #0
        C_PARAM L255
        C_CALL_PROC @vl_delay_thread
        WAIT L255
L255:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L256
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t208/l
        LINE #53
        C_PARAM #5
        C_PARAM #0
        C_PARAM L257
        C_CALL_PROC @vl_delay_thread
        WAIT L257
L257:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L258
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t209/l
        LINE #54
        C_PARAM #1
        C_PARAM #0
        C_PARAM L259
        C_CALL_PROC @vl_delay_thread
        WAIT L259
L259:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L260
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t210/l
        LINE #55
        C_PARAM #4
        C_PARAM #0
        C_PARAM L261
        C_CALL_PROC @vl_delay_thread
        WAIT L261
L261:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L262
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t211/l
        LINE #56
        C_PARAM #5
        C_PARAM #0
        C_PARAM L263
        C_CALL_PROC @vl_delay_thread
        WAIT L263
L263:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L264
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t212/l
        LINE #57
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L265
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t213/l
        LINE #58
        C_PARAM #5
        C_PARAM #0
        C_PARAM L266
        C_CALL_PROC @vl_delay_thread
        WAIT L266
L266:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L267
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t214/l
        LINE #59
        C_PARAM #5
        C_PARAM #0
        C_PARAM L268
        C_CALL_PROC @vl_delay_thread
        WAIT L268
L268:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L269
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t215/l
        LINE #60
        C_PARAM #3
        C_PARAM #0
        C_PARAM L270
        C_CALL_PROC @vl_delay_thread
        WAIT L270
L270:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L202
        C_PARAM L271
        C_PARAM L246
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t216/l
        LINE #61
        C_PARAM #2
        C_PARAM #0
        C_PARAM L272
        C_CALL_PROC @vl_delay_thread
        WAIT L272
L272:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L205
        C_PARAM L273
        C_PARAM L246
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t217/l
        C_CALL_PROC @vl_end_thread
        WAIT
L274:
        SIM_ENTRY
L276:
        LINE #64
        C_PARAM &[esi+1016]
        C_PARAM L235
        C_PARAM L277
        C_PARAM L246
        C_PARAM m4[esi+1000]
        C_CALL @vl_reg_asgn, t219/l
        LINE #65
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L278
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t220/l
        LINE #66
        C_PARAM &[esi+664]
        C_PARAM L211
        C_PARAM L279
        C_PARAM L246
        C_PARAM m4[esi+648]
        C_CALL @vl_reg_asgn, t221/l
        LINE #67
        C_PARAM #110
        C_PARAM #0
        C_PARAM L280
        C_CALL_PROC @vl_delay_thread
        WAIT L280
L280:
        SIM_REENTRY
        C_PARAM &[esi+664]
        C_PARAM L211
        C_PARAM L281
        C_PARAM L246
        C_PARAM m4[esi+648]
        C_CALL @vl_reg_asgn, t222/l
        LINE #68
        C_PARAM #2
        C_PARAM #0
        C_PARAM L282
        C_CALL_PROC @vl_delay_thread
        WAIT L282
L282:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L283
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t223/l
        LINE #69
        C_PARAM #3
        C_PARAM #0
        C_PARAM L284
        C_CALL_PROC @vl_delay_thread
        WAIT L284
L284:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L285
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t224/l
        LINE #70
        C_PARAM #5
        C_PARAM #0
        C_PARAM L286
        C_CALL_PROC @vl_delay_thread
        WAIT L286
L286:
        SIM_REENTRY
        C_PARAM &[esi+664]
        C_PARAM L211
        C_PARAM L287
        C_PARAM L246
        C_PARAM m4[esi+648]
        C_CALL @vl_reg_asgn, t225/l
        LINE #71
        C_PARAM #1
        C_PARAM #0
        C_PARAM L288
        C_CALL_PROC @vl_delay_thread
        WAIT L288
L288:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L289
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t226/l
        LINE #72
        C_PARAM #4
        C_PARAM #0
        C_PARAM L290
        C_CALL_PROC @vl_delay_thread
        WAIT L290
L290:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L291
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t227/l
        LINE #73
        C_PARAM #5
        C_PARAM #0
        C_PARAM L292
        C_CALL_PROC @vl_delay_thread
        WAIT L292
L292:
        SIM_REENTRY
        C_PARAM &[esi+664]
        C_PARAM L211
        C_PARAM L293
        C_PARAM L246
        C_PARAM m4[esi+648]
        C_CALL @vl_reg_asgn, t228/l
        LINE #74
        C_PARAM #1
        C_PARAM #0
        C_PARAM L294
        C_CALL_PROC @vl_delay_thread
        WAIT L294
L294:
        SIM_REENTRY
        C_PARAM &[esi+664]
        C_PARAM L211
        C_PARAM L295
        C_PARAM L246
        C_PARAM m4[esi+648]
        C_CALL @vl_reg_asgn, t229/l
        LINE #75
        C_PARAM #1
        C_PARAM #0
        C_PARAM L296
        C_CALL_PROC @vl_delay_thread
        WAIT L296
L296:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L208
        C_PARAM L297
        C_PARAM L246
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t230/l
        C_CALL_PROC @vl_end_thread
        WAIT
L298:
        SIM_ENTRY
L300:
        LINE #78
        C_PARAM &[esi+1060]
        C_PARAM L238
        C_PARAM L301
        C_PARAM L246
        C_PARAM m4[esi+1044]
        C_CALL @vl_reg_asgn, t232/l
        LINE #79
        C_PARAM &[esi+708]
        C_PARAM L214
        C_PARAM L302
        C_PARAM L246
        C_PARAM m4[esi+692]
        C_CALL @vl_reg_asgn, t233/l
        LINE #80
        C_PARAM &[esi+752]
        C_PARAM L217
        C_PARAM L303
        C_PARAM L246
        C_PARAM m4[esi+736]
        C_CALL @vl_reg_asgn, t234/l
        LINE #81
        C_PARAM #210
        C_PARAM #0
        C_PARAM L304
        C_CALL_PROC @vl_delay_thread
        WAIT L304
L304:
        SIM_REENTRY
        C_PARAM &[esi+708]
        C_PARAM L214
        C_PARAM L305
        C_PARAM L246
        C_PARAM m4[esi+692]
        C_CALL @vl_reg_asgn, t235/l
        LINE #82
        C_PARAM #2
        C_PARAM #0
        C_PARAM L306
        C_CALL_PROC @vl_delay_thread
        WAIT L306
L306:
        SIM_REENTRY
        C_PARAM &[esi+752]
        C_PARAM L217
        C_PARAM L307
        C_PARAM L246
        C_PARAM m4[esi+736]
        C_CALL @vl_reg_asgn, t236/l
        LINE #83
        C_PARAM #2
        C_PARAM #0
        C_PARAM L308
        C_CALL_PROC @vl_delay_thread
        WAIT L308
L308:
        SIM_REENTRY
        C_PARAM &[esi+752]
        C_PARAM L217
        C_PARAM L309
        C_PARAM L246
        C_PARAM m4[esi+736]
        C_CALL @vl_reg_asgn, t237/l
        LINE #84
        C_PARAM #2
        C_PARAM #0
        C_PARAM L310
        C_CALL_PROC @vl_delay_thread
        WAIT L310
L310:
        SIM_REENTRY
        C_PARAM &[esi+752]
        C_PARAM L217
        C_PARAM L311
        C_PARAM L246
        C_PARAM m4[esi+736]
        C_CALL @vl_reg_asgn, t238/l
        C_CALL_PROC @vl_end_thread
        WAIT
L312:
        SIM_ENTRY
L314:
        LINE #87
        C_PARAM &[esi+1104]
        C_PARAM L241
        C_PARAM L315
        C_PARAM L246
        C_PARAM m4[esi+1088]
        C_CALL @vl_reg_asgn, t240/l
        LINE #88
        C_PARAM &[esi+796]
        C_PARAM L220
        C_PARAM L316
        C_PARAM L246
        C_PARAM m4[esi+780]
        C_CALL @vl_reg_asgn, t241/l
        LINE #89
        C_PARAM &[esi+840]
        C_PARAM L223
        C_PARAM L317
        C_PARAM L246
        C_PARAM m4[esi+824]
        C_CALL @vl_reg_asgn, t242/l
        LINE #90
        C_PARAM #310
        C_PARAM #0
        C_PARAM L318
        C_CALL_PROC @vl_delay_thread
        WAIT L318
L318:
        SIM_REENTRY
        C_PARAM &[esi+796]
        C_PARAM L220
        C_PARAM L319
        C_PARAM L246
        C_PARAM m4[esi+780]
        C_CALL @vl_reg_asgn, t243/l
        LINE #91
        C_PARAM #2
        C_PARAM #0
        C_PARAM L320
        C_CALL_PROC @vl_delay_thread
        WAIT L320
L320:
        SIM_REENTRY
        C_PARAM &[esi+840]
        C_PARAM L223
        C_PARAM L321
        C_PARAM L246
        C_PARAM m4[esi+824]
        C_CALL @vl_reg_asgn, t244/l
        LINE #92
        C_PARAM #3
        C_PARAM #0
        C_PARAM L322
        C_CALL_PROC @vl_delay_thread
        WAIT L322
L322:
        SIM_REENTRY
        C_PARAM &[esi+796]
        C_PARAM L220
        C_PARAM L323
        C_PARAM L246
        C_PARAM m4[esi+780]
        C_CALL @vl_reg_asgn, t245/l
        LINE #93
        C_PARAM &[esi+840]
        C_PARAM L223
        C_PARAM L324
        C_PARAM L246
        C_PARAM m4[esi+824]
        C_CALL @vl_reg_asgn, t246/l
        LINE #94
        C_PARAM #5
        C_PARAM #0
        C_PARAM L325
        C_CALL_PROC @vl_delay_thread
        WAIT L325
L325:
        SIM_REENTRY
        C_PARAM &[esi+840]
        C_PARAM L223
        C_PARAM L326
        C_PARAM L246
        C_PARAM m4[esi+824]
        C_CALL @vl_reg_asgn, t247/l
        LINE #95
        C_PARAM #1
        C_PARAM #0
        C_PARAM L327
        C_CALL_PROC @vl_delay_thread
        WAIT L327
L327:
        SIM_REENTRY
        C_PARAM &[esi+796]
        C_PARAM L220
        C_PARAM L328
        C_PARAM L246
        C_PARAM m4[esi+780]
        C_CALL @vl_reg_asgn, t248/l
        C_CALL_PROC @vl_end_thread
        WAIT
L329:
        SIM_ENTRY
L331:
        LINE #98
        C_PARAM &[esi+884]
        C_PARAM L226
        C_PARAM L332
        C_PARAM L246
        C_PARAM m4[esi+868]
        C_CALL @vl_reg_asgn, t250/l
        LINE #99
        C_PARAM &[esi+928]
        C_PARAM L229
        C_PARAM L333
        C_PARAM L246
        C_PARAM m4[esi+912]
        C_CALL @vl_reg_asgn, t251/l
        LINE #100
        C_PARAM #410
        C_PARAM #0
        C_PARAM L334
        C_CALL_PROC @vl_delay_thread
        WAIT L334
L334:
        SIM_REENTRY
        C_PARAM &[esi+884]
        C_PARAM L226
        C_PARAM L335
        C_PARAM L246
        C_PARAM m4[esi+868]
        C_CALL @vl_reg_asgn, t252/l
        LINE #101
        C_PARAM #1
        C_PARAM #0
        C_PARAM L336
        C_CALL_PROC @vl_delay_thread
        WAIT L336
L336:
        SIM_REENTRY
        C_PARAM &[esi+928]
        C_PARAM L229
        C_PARAM L337
        C_PARAM L246
        C_PARAM m4[esi+912]
        C_CALL @vl_reg_asgn, t253/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
