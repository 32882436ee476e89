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
STATIC_LABEL L1110
.word 17039385 11
STATIC_DATA L1010
.word 0
STATIC_LABEL L1210
STATIC_DATA fill:48
STATIC_LABEL L1310
STATIC_DATA fill:48
STATIC_LABEL L1111
.word 17039385 12
STATIC_DATA L1011
.word 0
STATIC_LABEL L1211
STATIC_DATA fill:48
STATIC_LABEL L1311
STATIC_DATA fill:48
STATIC_LABEL L1112
.word 17039385 13
STATIC_DATA L1012
.word 0
STATIC_LABEL L1212
STATIC_DATA fill:48
STATIC_LABEL L1312
STATIC_DATA fill:48
STATIC_LABEL L1113
.word 17039385 14
STATIC_DATA L1013
.word 0
STATIC_LABEL L1213
STATIC_DATA fill:48
STATIC_LABEL L1313
STATIC_DATA fill:48
STATIC_LABEL L1114
.word 17039385 15
STATIC_DATA L1014
.word 0
STATIC_LABEL L1214
STATIC_DATA fill:48
STATIC_LABEL L1314
STATIC_DATA fill:48
STATIC_LABEL L1115
.word 17039385 16
STATIC_DATA L1015
.word 0
STATIC_LABEL L1215
STATIC_DATA fill:48
STATIC_LABEL L1315
STATIC_DATA fill:48
STATIC_LABEL L1116
.word 17039385 17
STATIC_DATA L1016
.word 0
STATIC_LABEL L1216
STATIC_DATA fill:48
STATIC_LABEL L1316
STATIC_DATA fill:48
STATIC_LABEL L1117
.word 17039385 18
STATIC_DATA L1017
.word 0
STATIC_LABEL L1217
STATIC_DATA fill:48
STATIC_LABEL L1317
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L470
.word 24117456 0 67 0 0 0 0
STATIC_LABEL L471
.word 24182992 0 68 0 0 0 0
STATIC_LABEL L472
.word 24314064 0 69 0 0 0 0
STATIC_LABEL L473
.word 24248528 0 70 0 0 0 0
STATIC_LABEL L474
.word 24379600 0 71 0 0 0 0
STATIC_LABEL L475
.word 24051920 0 72 0 0 0 0
STATIC_LABEL L476
.word 23986384 0 73 0 0 0 0
STATIC_LABEL L477
.word 23986384 0 74 0 0 0 0
STATIC_LABEL L478
.word 24051920 0 75 0 0 0 0
STATIC_LABEL L479
.word 24641744 0 76 0 0 0 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1072693248
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1076101120
STATIC_LABEL L1603
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1604
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1605
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1606
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1607
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1608
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1609
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1610
STATIC_DOUBLE #0, #0
STATIC_LABEL L1611
STATIC_DOUBLE #0, #0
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
STATIC_LABEL L243
.word 30 0 0
STATIC_DATA L242
.word 0 0 0
STATIC_LABEL L244
STATIC_DATA fill:48
STATIC_LABEL L246
.word 30 0 0
STATIC_DATA L245
.word 0 0 0
STATIC_LABEL L247
STATIC_DATA fill:48
STATIC_LABEL L249
.word 30 0 0
STATIC_DATA L248
.word 0 0 0
STATIC_LABEL L250
STATIC_DATA fill:48
STATIC_LABEL L252
.word 30 0 0
STATIC_DATA L251
.word 0 0 0
STATIC_LABEL L253
STATIC_DATA fill:48
STATIC_LABEL L255
.word 30 0 0
STATIC_DATA L254
.word 0 0 0
STATIC_LABEL L256
STATIC_DATA fill:48
STATIC_LABEL L258
.word 30 0 0
STATIC_DATA L257
.word 0 0 0
STATIC_LABEL L259
STATIC_DATA fill:48
STATIC_LABEL L261
.word 30 0 0
STATIC_DATA L260
.word 0 0 0
STATIC_LABEL L262
STATIC_DATA fill:48
STATIC_LABEL L264
.word 30 0 0
STATIC_DATA L263
.word 0 0 0
STATIC_LABEL L265
STATIC_DATA fill:48
STATIC_LABEL L267
.word 30 0 0
STATIC_DATA L266
.word 0 0 0
STATIC_LABEL L268
STATIC_DATA fill:48
STATIC_LABEL L270
.word 30 0 0
STATIC_DATA L269
.word 0 0 0
STATIC_LABEL L271
STATIC_DATA fill:48
STATIC_LABEL L273
.word 30 0 0
STATIC_DATA L272
.word 0 0 0
STATIC_LABEL L274
STATIC_DATA fill:48
STATIC_LABEL L276
.word 30 0 0
STATIC_DATA L275
.word 0 0 0
STATIC_LABEL L277
STATIC_DATA fill:48
STATIC_LABEL L281
.word 0 0
STATIC_LABEL L282
STATIC_DATA fill:48
STATIC_LABEL L283
.word 0 0
STATIC_LABEL L285
.word 1 0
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
STATIC_LABEL L299
.word 0 0
STATIC_LABEL L303
.word 1 0
STATIC_LABEL L304
.word 0 0
STATIC_LABEL L306
.word 1 0
STATIC_LABEL L308
.word 0 0
STATIC_LABEL L310
.word 1 0
STATIC_LABEL L312
.word 0 0
STATIC_LABEL L314
.word 1 0
STATIC_LABEL L316
.word 0 0
STATIC_LABEL L318
.word 1 0
STATIC_LABEL L320
.word 0 0
STATIC_LABEL L322
.word 1 0
STATIC_LABEL L326
.word 0 1
STATIC_LABEL L327
.word 0 0
STATIC_LABEL L328
.word 1 0
STATIC_LABEL L330
.word 1 0
STATIC_LABEL L332
.word 0 0
STATIC_LABEL L334
.word 0 0
STATIC_LABEL L336
.word 1 0
STATIC_LABEL L338
.word 1 0
STATIC_LABEL L340
.word 0 0
STATIC_LABEL L342
.word 1 0
STATIC_LABEL L344
.word 0 0
STATIC_LABEL L346
.word 1 0
STATIC_LABEL L348
.word 0 0
STATIC_LABEL L352
.word 0 0
STATIC_LABEL L353
.word 0 0
STATIC_LABEL L354
.word 0 0
STATIC_LABEL L356
.word 1 0
STATIC_LABEL L358
.word 1 0
STATIC_LABEL L360
.word 0 0
STATIC_LABEL L361
.word 0 0
STATIC_LABEL L363
.word 1 0
STATIC_LABEL L364
.word 1 0
STATIC_LABEL L366
.word 0 0
STATIC_LABEL L367
.word 0 0
STATIC_LABEL L369
.word 1 0
STATIC_LABEL L371
.word 1 0
STATIC_LABEL L375
.word 0 0
STATIC_LABEL L376
.word 0 0
STATIC_LABEL L377
.word 0 0
STATIC_LABEL L379
.word 1 0
STATIC_LABEL L381
.word 1 0
STATIC_LABEL L383
.word 0 0
STATIC_LABEL L384
.word 0 0
STATIC_LABEL L386
.word 1 0
STATIC_LABEL L387
.word 1 0
STATIC_LABEL L389
.word 0 0
STATIC_LABEL L390
.word 0 0
STATIC_LABEL L392
.word 1 0
STATIC_LABEL L394
.word 1 0
STATIC_LABEL L398
.word 0 0
STATIC_LABEL L399
.word 1 0
STATIC_LABEL L400
.word 0 0
STATIC_LABEL L401
.word 0 0
STATIC_LABEL L403
.word 1 0
STATIC_LABEL L405
.word 1 0
STATIC_LABEL L407
.word 0 0
STATIC_LABEL L408
.word 0 0
STATIC_LABEL L410
.word 1 0
STATIC_LABEL L412
.word 0 0
STATIC_LABEL L414
.word 1 1
STATIC_LABEL L415
.word 0 0
STATIC_LABEL L417
.word 1 0
STATIC_LABEL L419
.word 1 0
STATIC_LABEL L423
.word 0 0
STATIC_LABEL L424
.word 1 1
STATIC_LABEL L425
.word 0 0
STATIC_LABEL L426
.word 0 0
STATIC_LABEL L428
.word 1 0
STATIC_LABEL L430
.word 1 0
STATIC_LABEL L432
.word 0 0
STATIC_LABEL L433
.word 0 0
STATIC_LABEL L435
.word 0 0
STATIC_LABEL L437
.word 1 0
STATIC_LABEL L439
.word 0 0
STATIC_LABEL L443
.word 0 0
STATIC_LABEL L444
.word 0 0
STATIC_LABEL L445
STATIC_DATA fill:48
STATIC_LABEL L447
.word 1 0
STATIC_LABEL L449
.word 4 0
STATIC_LABEL L451
.word 1 1
STATIC_LABEL L453
.word 1 0
STATIC_LABEL L455
.word 5 0
STATIC_LABEL L459
.word 0 0
STATIC_LABEL L460
.word 0 0
STATIC_LABEL L461
.word 0 0
STATIC_LABEL L463
.word 1 0
STATIC_LABEL L465
.word 1 0
STATIC_LABEL L467
.word 0 0
STATIC_LABEL L469
.word 0 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L1001
.asciz "p"
STATIC_LABEL L1002
.asciz "sa"
STATIC_LABEL L1003
.asciz "sb"
STATIC_LABEL L1004
.asciz "rst"
STATIC_LABEL L1005
.asciz "rc"
STATIC_LABEL L1006
.asciz "rm"
STATIC_LABEL L1007
.asciz "rmc"
STATIC_LABEL L1008
.asciz "hc"
STATIC_LABEL L1009
.asciz "hd"
STATIC_LABEL L1010
.asciz "en"
STATIC_LABEL L1011
.asciz "sd"
STATIC_LABEL L1012
.asciz "sc"
STATIC_LABEL L1013
.asciz "en2"
STATIC_LABEL L1014
.asciz "vc"
STATIC_LABEL L1015
.asciz "vd"
STATIC_LABEL L1016
.asciz "nc"
STATIC_LABEL L1017
.asciz "nd"
STATIC_LABEL L200
.asciz "rw"
STATIC_LABEL L203
.asciz "rp"
STATIC_LABEL L206
.asciz "rsa"
STATIC_LABEL L209
.asciz "rsb"
STATIC_LABEL L212
.asciz "rrst"
STATIC_LABEL L215
.asciz "rrc"
STATIC_LABEL L218
.asciz "rrm"
STATIC_LABEL L221
.asciz "rrmc"
STATIC_LABEL L224
.asciz "rhc"
STATIC_LABEL L227
.asciz "rhd"
STATIC_LABEL L230
.asciz "ren"
STATIC_LABEL L233
.asciz "rsd"
STATIC_LABEL L236
.asciz "rsc"
STATIC_LABEL L239
.asciz "ren2"
STATIC_LABEL L242
.asciz "rvc"
STATIC_LABEL L245
.asciz "rvd"
STATIC_LABEL L248
.asciz "rnc"
STATIC_LABEL L251
.asciz "rnd"
STATIC_LABEL L254
.asciz "nw"
STATIC_LABEL L257
.asciz "np"
STATIC_LABEL L260
.asciz "nsk"
STATIC_LABEL L263
.asciz "nrc"
STATIC_LABEL L266
.asciz "nrm"
STATIC_LABEL L269
.asciz "nhc"
STATIC_LABEL L272
.asciz "nsc"
STATIC_LABEL L275
.asciz "nnc"

L3:
        SIM_ENTRY
        C_PARAM #1832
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
        C_PARAM &[esi+688]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+724]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+732]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+768]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+776]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+812]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+820]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+856]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+864]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+900]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+908]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+944]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+952]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+988]
        C_CALL_PROC @vl_init_var
        C_PARAM L223
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+996]
        C_PARAM L222
        C_PARAM L223
        C_PARAM &[esi+1032]
        C_CALL_PROC @vl_init_var
        C_PARAM L226
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1040]
        C_PARAM L225
        C_PARAM L226
        C_PARAM &[esi+1076]
        C_CALL_PROC @vl_init_var
        C_PARAM L229
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1084]
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+1120]
        C_CALL_PROC @vl_init_var
        C_PARAM L232
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1128]
        C_PARAM L231
        C_PARAM L232
        C_PARAM &[esi+1164]
        C_CALL_PROC @vl_init_var
        C_PARAM L235
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1172]
        C_PARAM L234
        C_PARAM L235
        C_PARAM &[esi+1208]
        C_CALL_PROC @vl_init_var
        C_PARAM L238
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1216]
        C_PARAM L237
        C_PARAM L238
        C_PARAM &[esi+1252]
        C_CALL_PROC @vl_init_var
        C_PARAM L241
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1260]
        C_PARAM L240
        C_PARAM L241
        C_PARAM &[esi+1296]
        C_CALL_PROC @vl_init_var
        C_PARAM L244
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1304]
        C_PARAM L243
        C_PARAM L244
        C_PARAM &[esi+1340]
        C_CALL_PROC @vl_init_var
        C_PARAM L247
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1348]
        C_PARAM L246
        C_PARAM L247
        C_PARAM &[esi+1384]
        C_CALL_PROC @vl_init_var
        C_PARAM L250
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1392]
        C_PARAM L249
        C_PARAM L250
        C_PARAM &[esi+1428]
        C_CALL_PROC @vl_init_var
        C_PARAM L253
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1436]
        C_PARAM L252
        C_PARAM L253
        C_PARAM &[esi+1472]
        C_CALL_PROC @vl_init_var
        C_PARAM L256
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1480]
        C_PARAM L255
        C_PARAM L256
        C_PARAM &[esi+1516]
        C_CALL_PROC @vl_init_var
        C_PARAM L259
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1524]
        C_PARAM L258
        C_PARAM L259
        C_PARAM &[esi+1560]
        C_CALL_PROC @vl_init_var
        C_PARAM L262
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1568]
        C_PARAM L261
        C_PARAM L262
        C_PARAM &[esi+1604]
        C_CALL_PROC @vl_init_var
        C_PARAM L265
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1612]
        C_PARAM L264
        C_PARAM L265
        C_PARAM &[esi+1648]
        C_CALL_PROC @vl_init_var
        C_PARAM L268
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1656]
        C_PARAM L267
        C_PARAM L268
        C_PARAM &[esi+1692]
        C_CALL_PROC @vl_init_var
        C_PARAM L271
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1700]
        C_PARAM L270
        C_PARAM L271
        C_PARAM &[esi+1736]
        C_CALL_PROC @vl_init_var
        C_PARAM L274
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1744]
        C_PARAM L273
        C_PARAM L274
        C_PARAM &[esi+1780]
        C_CALL_PROC @vl_init_var
        C_PARAM L277
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+1788]
        C_PARAM L276
        C_PARAM L277
        C_PARAM &[esi+1824]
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
        C_PARAM L1210
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1310
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1211
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1311
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1212
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1312
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1213
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1313
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1214
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1314
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1215
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1315
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1216
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1316
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1217
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1317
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
        C_PARAM &[esi+240]
        C_PARAM L1110
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+264]
        C_PARAM L1111
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+288]
        C_PARAM L1112
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+312]
        C_PARAM L1113
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+336]
        C_PARAM L1114
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+360]
        C_PARAM L1115
        C_PARAM L1215
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+384]
        C_PARAM L1116
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+408]
        C_PARAM L1117
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+688]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+732]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+776]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM &[esi+820]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM &[esi+864]
        C_PARAM L212
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM &[esi+908]
        C_PARAM L215
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM &[esi+952]
        C_PARAM L218
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM &[esi+996]
        C_PARAM L221
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM &[esi+1040]
        C_PARAM L224
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_PARAM #0
        C_PARAM &[esi+1084]
        C_PARAM L227
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+256]
        C_PARAM #0
        C_PARAM &[esi+1128]
        C_PARAM L230
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+280]
        C_PARAM #0
        C_PARAM &[esi+1172]
        C_PARAM L233
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+304]
        C_PARAM #0
        C_PARAM &[esi+1216]
        C_PARAM L236
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+328]
        C_PARAM #0
        C_PARAM &[esi+1260]
        C_PARAM L239
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+352]
        C_PARAM #0
        C_PARAM &[esi+1304]
        C_PARAM L242
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+376]
        C_PARAM L1215
        C_PARAM &[esi+1348]
        C_PARAM L245
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+400]
        C_PARAM #0
        C_PARAM &[esi+1392]
        C_PARAM L248
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+424]
        C_PARAM #0
        C_PARAM &[esi+1436]
        C_PARAM L251
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM L470
        C_PARAM L1601
        C_PARAM L999
        C_PARAM &[esi+1480]
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1600
        C_PARAM L999
        C_CALL_PROC @vl_create_width
        C_PARAM L471
        C_PARAM L1602
        C_PARAM L999
        C_PARAM &[esi+1524]
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_period
        C_PARAM L472
        C_PARAM L1603
        C_PARAM L999
        C_PARAM &[esi+1568]
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM #50
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_skew
        C_PARAM L473
        C_PARAM L1604
        C_PARAM L999
        C_PARAM &[esi+1612]
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_hold
        C_PARAM L474
        C_PARAM L1605
        C_PARAM L999
        C_PARAM &[esi+1656]
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_setup
        C_PARAM L475
        C_PARAM L1606
        C_PARAM L999
        C_PARAM &[esi+1700]
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM #13
        C_PARAM m4[esi+256]
        C_PARAM #2
        C_PARAM m4[esi+232]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_hold
        C_PARAM L476
        C_PARAM L1607
        C_PARAM L999
        C_PARAM &[esi+1744]
        C_PARAM m4[esi+280]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+304]
        C_PARAM #0
        C_PARAM #13
        C_PARAM m4[esi+328]
        C_PARAM #14
        C_CALL_PROC @vl_create_setup
        C_PARAM L477
        C_PARAM L1608
        C_PARAM L999
        C_PARAM #0
        C_PARAM m4[esi+280]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+304]
        C_PARAM #0
        C_PARAM #50
        C_PARAM m4[esi+328]
        C_PARAM #1
        C_CALL_PROC @vl_create_setup
        C_PARAM L478
        C_PARAM L1609
        C_PARAM L999
        C_PARAM #0
        C_PARAM m4[esi+352]
        C_PARAM #0
        C_PARAM #9
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+376]
        C_PARAM L1215
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_create_hold
        C_PARAM L479
        C_PARAM L1610
        C_PARAM L999
        C_PARAM &[esi+1788]
        C_PARAM m4[esi+400]
        C_PARAM #0
        C_PARAM #13
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+424]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1611
        C_PARAM L999
        C_CALL_PROC @vl_create_nochange
        C_PARAM #0
        C_PARAM L278
        C_CALL @vl_create_initial, t201/l
        C_PARAM L282
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L300
        C_CALL @vl_create_initial, t212/l
        C_PARAM #0
        C_PARAM L323
        C_CALL @vl_create_initial, t224/l
        C_PARAM #0
        C_PARAM L349
        C_CALL @vl_create_initial, t238/l
        C_PARAM #0
        C_PARAM L372
        C_CALL @vl_create_initial, t252/l
        C_PARAM #0
        C_PARAM L395
        C_CALL @vl_create_initial, t266/l
        C_PARAM #0
        C_PARAM L420
        C_CALL @vl_create_initial, t281/l
        C_PARAM #0
        C_PARAM L440
        C_CALL @vl_create_initial, t293/l
        C_PARAM L445
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L456
        C_CALL @vl_create_initial, t301/l
L9:
        RETURN

; The threads, one routine.
L278:
        SIM_ENTRY
L280:
        LINE #79
        C_PARAM &[esi+1516]
        C_PARAM L256
        C_PARAM L281
        C_PARAM L282
        C_PARAM m4[esi+1500]
        C_CALL @vl_reg_asgn, t202/l
        LINE #80
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L283
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t203/l
        LINE #81
        C_PARAM #10
        C_PARAM #0
        C_PARAM L284
        C_CALL_PROC @vl_delay_thread
        WAIT L284
L284:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L285
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t204/l
        LINE #82
        C_PARAM #3
        C_PARAM #0
        C_PARAM L286
        C_CALL_PROC @vl_delay_thread
        WAIT L286
L286:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L287
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t205/l
        LINE #83
        C_PARAM #7
        C_PARAM #0
        C_PARAM L288
        C_CALL_PROC @vl_delay_thread
        WAIT L288
L288:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L289
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t206/l
        LINE #84
        C_PARAM #1
        C_PARAM #0
        C_PARAM L290
        C_CALL_PROC @vl_delay_thread
        WAIT L290
L290:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L291
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t207/l
        LINE #85
        C_PARAM #9
        C_PARAM #0
        C_PARAM L292
        C_CALL_PROC @vl_delay_thread
        WAIT L292
L292:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L293
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t208/l
        LINE #86
        C_PARAM #4
        C_PARAM #0
        C_PARAM L294
        C_CALL_PROC @vl_delay_thread
        WAIT L294
L294:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L295
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t209/l
        LINE #87
        C_PARAM #6
        C_PARAM #0
        C_PARAM L296
        C_CALL_PROC @vl_delay_thread
        WAIT L296
L296:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L297
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t210/l
        LINE #88
        C_PARAM #2
        C_PARAM #0
        C_PARAM L298
        C_CALL_PROC @vl_delay_thread
        WAIT L298
L298:
        SIM_REENTRY
        C_PARAM &[esi+724]
        C_PARAM L202
        C_PARAM L299
        C_PARAM L282
        C_PARAM m4[esi+708]
        C_CALL @vl_reg_asgn, t211/l
        C_CALL_PROC @vl_end_thread
        WAIT
L300:
        SIM_ENTRY
L302:
        LINE #91
        C_PARAM &[esi+1560]
        C_PARAM L259
        C_PARAM L303
        C_PARAM L282
        C_PARAM m4[esi+1544]
        C_CALL @vl_reg_asgn, t213/l
        LINE #92
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L304
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t214/l
        LINE #93
        C_PARAM #110
        C_PARAM #0
        C_PARAM L305
        C_CALL_PROC @vl_delay_thread
        WAIT L305
L305:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L306
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t215/l
        LINE #94
        C_PARAM #5
        C_PARAM #0
        C_PARAM L307
        C_CALL_PROC @vl_delay_thread
        WAIT L307
L307:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L308
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t216/l
        LINE #95
        C_PARAM #5
        C_PARAM #0
        C_PARAM L309
        C_CALL_PROC @vl_delay_thread
        WAIT L309
L309:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L310
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t217/l
        LINE #96
        C_PARAM #4
        C_PARAM #0
        C_PARAM L311
        C_CALL_PROC @vl_delay_thread
        WAIT L311
L311:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L312
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t218/l
        LINE #97
        C_PARAM #3
        C_PARAM #0
        C_PARAM L313
        C_CALL_PROC @vl_delay_thread
        WAIT L313
L313:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L314
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t219/l
        LINE #98
        C_PARAM #2
        C_PARAM #0
        C_PARAM L315
        C_CALL_PROC @vl_delay_thread
        WAIT L315
L315:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L316
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t220/l
        LINE #99
        C_PARAM #4
        C_PARAM #0
        C_PARAM L317
        C_CALL_PROC @vl_delay_thread
        WAIT L317
L317:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L318
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t221/l
        LINE #100
        C_PARAM #2
        C_PARAM #0
        C_PARAM L319
        C_CALL_PROC @vl_delay_thread
        WAIT L319
L319:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L320
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t222/l
        LINE #101
        C_PARAM #8
        C_PARAM #0
        C_PARAM L321
        C_CALL_PROC @vl_delay_thread
        WAIT L321
L321:
        SIM_REENTRY
        C_PARAM &[esi+768]
        C_PARAM L205
        C_PARAM L322
        C_PARAM L282
        C_PARAM m4[esi+752]
        C_CALL @vl_reg_asgn, t223/l
        C_CALL_PROC @vl_end_thread
        WAIT
L323:
        SIM_ENTRY
L325:
        LINE #104
        C_PARAM &[esi+1604]
        C_PARAM L262
        C_PARAM L326
        C_PARAM L282
        C_PARAM m4[esi+1588]
        C_CALL @vl_reg_asgn, t225/l
        LINE #105
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L327
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t226/l
        LINE #106
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L328
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t227/l
        LINE #107
        C_PARAM #210
        C_PARAM #0
        C_PARAM L329
        C_CALL_PROC @vl_delay_thread
        WAIT L329
L329:
        SIM_REENTRY
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L330
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t228/l
        LINE #108
        C_PARAM #2
        C_PARAM #0
        C_PARAM L331
        C_CALL_PROC @vl_delay_thread
        WAIT L331
L331:
        SIM_REENTRY
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L332
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t229/l
        LINE #109
        C_PARAM #8
        C_PARAM #0
        C_PARAM L333
        C_CALL_PROC @vl_delay_thread
        WAIT L333
L333:
        SIM_REENTRY
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L334
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t230/l
        LINE #110
        C_PARAM #1
        C_PARAM #0
        C_PARAM L335
        C_CALL_PROC @vl_delay_thread
        WAIT L335
L335:
        SIM_REENTRY
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L336
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t231/l
        LINE #111
        C_PARAM #1
        C_PARAM #0
        C_PARAM L337
        C_CALL_PROC @vl_delay_thread
        WAIT L337
L337:
        SIM_REENTRY
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L338
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t232/l
        LINE #112
        C_PARAM #4
        C_PARAM #0
        C_PARAM L339
        C_CALL_PROC @vl_delay_thread
        WAIT L339
L339:
        SIM_REENTRY
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L340
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t233/l
        LINE #113
        C_PARAM #4
        C_PARAM #0
        C_PARAM L341
        C_CALL_PROC @vl_delay_thread
        WAIT L341
L341:
        SIM_REENTRY
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L342
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t234/l
        LINE #114
        C_PARAM #1
        C_PARAM #0
        C_PARAM L343
        C_CALL_PROC @vl_delay_thread
        WAIT L343
L343:
        SIM_REENTRY
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L344
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t235/l
        LINE #115
        C_PARAM #1
        C_PARAM #0
        C_PARAM L345
        C_CALL_PROC @vl_delay_thread
        WAIT L345
L345:
        SIM_REENTRY
        C_PARAM &[esi+812]
        C_PARAM L208
        C_PARAM L346
        C_PARAM L282
        C_PARAM m4[esi+796]
        C_CALL @vl_reg_asgn, t236/l
        LINE #116
        C_PARAM #3
        C_PARAM #0
        C_PARAM L347
        C_CALL_PROC @vl_delay_thread
        WAIT L347
L347:
        SIM_REENTRY
        C_PARAM &[esi+856]
        C_PARAM L211
        C_PARAM L348
        C_PARAM L282
        C_PARAM m4[esi+840]
        C_CALL @vl_reg_asgn, t237/l
        C_CALL_PROC @vl_end_thread
        WAIT
L349:
        SIM_ENTRY
L351:
        LINE #119
        C_PARAM &[esi+1648]
        C_PARAM L265
        C_PARAM L352
        C_PARAM L282
        C_PARAM m4[esi+1632]
        C_CALL @vl_reg_asgn, t239/l
        LINE #120
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L353
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t240/l
        LINE #121
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L354
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t241/l
        LINE #122
        C_PARAM #310
        C_PARAM #0
        C_PARAM L355
        C_CALL_PROC @vl_delay_thread
        WAIT L355
L355:
        SIM_REENTRY
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L356
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t242/l
        LINE #123
        C_PARAM #2
        C_PARAM #0
        C_PARAM L357
        C_CALL_PROC @vl_delay_thread
        WAIT L357
L357:
        SIM_REENTRY
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L358
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t243/l
        LINE #124
        C_PARAM #3
        C_PARAM #0
        C_PARAM L359
        C_CALL_PROC @vl_delay_thread
        WAIT L359
L359:
        SIM_REENTRY
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L360
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t244/l
        LINE #125
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L361
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t245/l
        LINE #126
        C_PARAM #5
        C_PARAM #0
        C_PARAM L362
        C_CALL_PROC @vl_delay_thread
        WAIT L362
L362:
        SIM_REENTRY
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L363
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t246/l
        LINE #127
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L364
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t247/l
        LINE #128
        C_PARAM #5
        C_PARAM #0
        C_PARAM L365
        C_CALL_PROC @vl_delay_thread
        WAIT L365
L365:
        SIM_REENTRY
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L366
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t248/l
        LINE #129
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L367
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t249/l
        LINE #130
        C_PARAM #5
        C_PARAM #0
        C_PARAM L368
        C_CALL_PROC @vl_delay_thread
        WAIT L368
L368:
        SIM_REENTRY
        C_PARAM &[esi+900]
        C_PARAM L214
        C_PARAM L369
        C_PARAM L282
        C_PARAM m4[esi+884]
        C_CALL @vl_reg_asgn, t250/l
        LINE #131
        C_PARAM #3
        C_PARAM #0
        C_PARAM L370
        C_CALL_PROC @vl_delay_thread
        WAIT L370
L370:
        SIM_REENTRY
        C_PARAM &[esi+944]
        C_PARAM L217
        C_PARAM L371
        C_PARAM L282
        C_PARAM m4[esi+928]
        C_CALL @vl_reg_asgn, t251/l
        C_CALL_PROC @vl_end_thread
        WAIT
L372:
        SIM_ENTRY
L374:
        LINE #134
        C_PARAM &[esi+1692]
        C_PARAM L268
        C_PARAM L375
        C_PARAM L282
        C_PARAM m4[esi+1676]
        C_CALL @vl_reg_asgn, t253/l
        LINE #135
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L376
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t254/l
        LINE #136
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L377
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t255/l
        LINE #137
        C_PARAM #410
        C_PARAM #0
        C_PARAM L378
        C_CALL_PROC @vl_delay_thread
        WAIT L378
L378:
        SIM_REENTRY
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L379
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t256/l
        LINE #138
        C_PARAM #1
        C_PARAM #0
        C_PARAM L380
        C_CALL_PROC @vl_delay_thread
        WAIT L380
L380:
        SIM_REENTRY
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L381
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t257/l
        LINE #139
        C_PARAM #4
        C_PARAM #0
        C_PARAM L382
        C_CALL_PROC @vl_delay_thread
        WAIT L382
L382:
        SIM_REENTRY
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L383
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t258/l
        LINE #140
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L384
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t259/l
        LINE #141
        C_PARAM #5
        C_PARAM #0
        C_PARAM L385
        C_CALL_PROC @vl_delay_thread
        WAIT L385
L385:
        SIM_REENTRY
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L386
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t260/l
        LINE #142
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L387
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t261/l
        LINE #143
        C_PARAM #5
        C_PARAM #0
        C_PARAM L388
        C_CALL_PROC @vl_delay_thread
        WAIT L388
L388:
        SIM_REENTRY
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L389
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t262/l
        LINE #144
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L390
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t263/l
        LINE #145
        C_PARAM #5
        C_PARAM #0
        C_PARAM L391
        C_CALL_PROC @vl_delay_thread
        WAIT L391
L391:
        SIM_REENTRY
        C_PARAM &[esi+1032]
        C_PARAM L223
        C_PARAM L392
        C_PARAM L282
        C_PARAM m4[esi+1016]
        C_CALL @vl_reg_asgn, t264/l
        LINE #146
        C_PARAM #2
        C_PARAM #0
        C_PARAM L393
        C_CALL_PROC @vl_delay_thread
        WAIT L393
L393:
        SIM_REENTRY
        C_PARAM &[esi+988]
        C_PARAM L220
        C_PARAM L394
        C_PARAM L282
        C_PARAM m4[esi+972]
        C_CALL @vl_reg_asgn, t265/l
        C_CALL_PROC @vl_end_thread
        WAIT
L395:
        SIM_ENTRY
L397:
        LINE #149
        C_PARAM &[esi+1736]
        C_PARAM L271
        C_PARAM L398
        C_PARAM L282
        C_PARAM m4[esi+1720]
        C_CALL @vl_reg_asgn, t267/l
        LINE #150
        C_PARAM &[esi+1164]
        C_PARAM L232
        C_PARAM L399
        C_PARAM L282
        C_PARAM m4[esi+1148]
        C_CALL @vl_reg_asgn, t268/l
        LINE #151
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L400
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t269/l
        LINE #152
        C_PARAM &[esi+1120]
        C_PARAM L229
        C_PARAM L401
        C_PARAM L282
        C_PARAM m4[esi+1104]
        C_CALL @vl_reg_asgn, t270/l
        LINE #153
        C_PARAM #510
        C_PARAM #0
        C_PARAM L402
        C_CALL_PROC @vl_delay_thread
        WAIT L402
L402:
        SIM_REENTRY
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L403
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t271/l
        LINE #154
        C_PARAM #1
        C_PARAM #0
        C_PARAM L404
        C_CALL_PROC @vl_delay_thread
        WAIT L404
L404:
        SIM_REENTRY
        C_PARAM &[esi+1120]
        C_PARAM L229
        C_PARAM L405
        C_PARAM L282
        C_PARAM m4[esi+1104]
        C_CALL @vl_reg_asgn, t272/l
        LINE #155
        C_PARAM #4
        C_PARAM #0
        C_PARAM L406
        C_CALL_PROC @vl_delay_thread
        WAIT L406
L406:
        SIM_REENTRY
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L407
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t273/l
        LINE #156
        C_PARAM &[esi+1164]
        C_PARAM L232
        C_PARAM L408
        C_PARAM L282
        C_PARAM m4[esi+1148]
        C_CALL @vl_reg_asgn, t274/l
        LINE #157
        C_PARAM #5
        C_PARAM #0
        C_PARAM L409
        C_CALL_PROC @vl_delay_thread
        WAIT L409
L409:
        SIM_REENTRY
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L410
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t275/l
        LINE #158
        C_PARAM #1
        C_PARAM #0
        C_PARAM L411
        C_CALL_PROC @vl_delay_thread
        WAIT L411
L411:
        SIM_REENTRY
        C_PARAM &[esi+1120]
        C_PARAM L229
        C_PARAM L412
        C_PARAM L282
        C_PARAM m4[esi+1104]
        C_CALL @vl_reg_asgn, t276/l
        LINE #159
        C_PARAM #4
        C_PARAM #0
        C_PARAM L413
        C_CALL_PROC @vl_delay_thread
        WAIT L413
L413:
        SIM_REENTRY
        C_PARAM &[esi+1164]
        C_PARAM L232
        C_PARAM L414
        C_PARAM L282
        C_PARAM m4[esi+1148]
        C_CALL @vl_reg_asgn, t277/l
        LINE #160
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L415
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t278/l
        LINE #161
        C_PARAM #5
        C_PARAM #0
        C_PARAM L416
        C_CALL_PROC @vl_delay_thread
        WAIT L416
L416:
        SIM_REENTRY
        C_PARAM &[esi+1076]
        C_PARAM L226
        C_PARAM L417
        C_PARAM L282
        C_PARAM m4[esi+1060]
        C_CALL @vl_reg_asgn, t279/l
        LINE #162
        C_PARAM #1
        C_PARAM #0
        C_PARAM L418
        C_CALL_PROC @vl_delay_thread
        WAIT L418
L418:
        SIM_REENTRY
        C_PARAM &[esi+1120]
        C_PARAM L229
        C_PARAM L419
        C_PARAM L282
        C_PARAM m4[esi+1104]
        C_CALL @vl_reg_asgn, t280/l
        C_CALL_PROC @vl_end_thread
        WAIT
L420:
        SIM_ENTRY
L422:
        LINE #165
        C_PARAM &[esi+1780]
        C_PARAM L274
        C_PARAM L423
        C_PARAM L282
        C_PARAM m4[esi+1764]
        C_CALL @vl_reg_asgn, t282/l
        LINE #166
        C_PARAM &[esi+1296]
        C_PARAM L241
        C_PARAM L424
        C_PARAM L282
        C_PARAM m4[esi+1280]
        C_CALL @vl_reg_asgn, t283/l
        LINE #167
        C_PARAM &[esi+1208]
        C_PARAM L235
        C_PARAM L425
        C_PARAM L282
        C_PARAM m4[esi+1192]
        C_CALL @vl_reg_asgn, t284/l
        LINE #168
        C_PARAM &[esi+1252]
        C_PARAM L238
        C_PARAM L426
        C_PARAM L282
        C_PARAM m4[esi+1236]
        C_CALL @vl_reg_asgn, t285/l
        LINE #169
        C_PARAM #610
        C_PARAM #0
        C_PARAM L427
        C_CALL_PROC @vl_delay_thread
        WAIT L427
L427:
        SIM_REENTRY
        C_PARAM &[esi+1208]
        C_PARAM L235
        C_PARAM L428
        C_PARAM L282
        C_PARAM m4[esi+1192]
        C_CALL @vl_reg_asgn, t286/l
        LINE #170
        C_PARAM #2
        C_PARAM #0
        C_PARAM L429
        C_CALL_PROC @vl_delay_thread
        WAIT L429
L429:
        SIM_REENTRY
        C_PARAM &[esi+1252]
        C_PARAM L238
        C_PARAM L430
        C_PARAM L282
        C_PARAM m4[esi+1236]
        C_CALL @vl_reg_asgn, t287/l
        LINE #171
        C_PARAM #3
        C_PARAM #0
        C_PARAM L431
        C_CALL_PROC @vl_delay_thread
        WAIT L431
L431:
        SIM_REENTRY
        C_PARAM &[esi+1296]
        C_PARAM L241
        C_PARAM L432
        C_PARAM L282
        C_PARAM m4[esi+1280]
        C_CALL @vl_reg_asgn, t288/l
        LINE #172
        C_PARAM &[esi+1252]
        C_PARAM L238
        C_PARAM L433
        C_PARAM L282
        C_PARAM m4[esi+1236]
        C_CALL @vl_reg_asgn, t289/l
        LINE #173
        C_PARAM #5
        C_PARAM #0
        C_PARAM L434
        C_CALL_PROC @vl_delay_thread
        WAIT L434
L434:
        SIM_REENTRY
        C_PARAM &[esi+1208]
        C_PARAM L235
        C_PARAM L435
        C_PARAM L282
        C_PARAM m4[esi+1192]
        C_CALL @vl_reg_asgn, t290/l
        LINE #174
        C_PARAM #1
        C_PARAM #0
        C_PARAM L436
        C_CALL_PROC @vl_delay_thread
        WAIT L436
L436:
        SIM_REENTRY
        C_PARAM &[esi+1252]
        C_PARAM L238
        C_PARAM L437
        C_PARAM L282
        C_PARAM m4[esi+1236]
        C_CALL @vl_reg_asgn, t291/l
        LINE #175
        C_PARAM #1
        C_PARAM #0
        C_PARAM L438
        C_CALL_PROC @vl_delay_thread
        WAIT L438
L438:
        SIM_REENTRY
        C_PARAM &[esi+1252]
        C_PARAM L238
        C_PARAM L439
        C_PARAM L282
        C_PARAM m4[esi+1236]
        C_CALL @vl_reg_asgn, t292/l
        C_CALL_PROC @vl_end_thread
        WAIT
L440:
        SIM_ENTRY
L442:
        LINE #178
        C_PARAM &[esi+1340]
        C_PARAM L244
        C_PARAM L443
        C_PARAM L282
        C_PARAM m4[esi+1324]
        C_CALL @vl_reg_asgn, t294/l
        LINE #179
        C_PARAM &[esi+1384]
        C_PARAM L247
        C_PARAM L444
        C_PARAM L445
        C_PARAM m4[esi+1368]
        C_CALL @vl_reg_asgn, t295/l
        LINE #180
        C_PARAM #710
        C_PARAM #0
        C_PARAM L446
        C_CALL_PROC @vl_delay_thread
        WAIT L446
L446:
        SIM_REENTRY
        C_PARAM &[esi+1340]
        C_PARAM L244
        C_PARAM L447
        C_PARAM L282
        C_PARAM m4[esi+1324]
        C_CALL @vl_reg_asgn, t296/l
        LINE #181
        C_PARAM #1
        C_PARAM #0
        C_PARAM L448
        C_CALL_PROC @vl_delay_thread
        WAIT L448
L448:
        SIM_REENTRY
        C_PARAM &[esi+1384]
        C_PARAM L247
        C_PARAM L449
        C_PARAM L445
        C_PARAM m4[esi+1368]
        C_CALL @vl_reg_asgn, t297/l
        LINE #182
        C_PARAM #4
        C_PARAM #0
        C_PARAM L450
        C_CALL_PROC @vl_delay_thread
        WAIT L450
L450:
        SIM_REENTRY
        C_PARAM &[esi+1340]
        C_PARAM L244
        C_PARAM L451
        C_PARAM L282
        C_PARAM m4[esi+1324]
        C_CALL @vl_reg_asgn, t298/l
        LINE #183
        C_PARAM #5
        C_PARAM #0
        C_PARAM L452
        C_CALL_PROC @vl_delay_thread
        WAIT L452
L452:
        SIM_REENTRY
        C_PARAM &[esi+1340]
        C_PARAM L244
        C_PARAM L453
        C_PARAM L282
        C_PARAM m4[esi+1324]
        C_CALL @vl_reg_asgn, t299/l
        LINE #184
        C_PARAM #1
        C_PARAM #0
        C_PARAM L454
        C_CALL_PROC @vl_delay_thread
        WAIT L454
L454:
        SIM_REENTRY
        C_PARAM &[esi+1384]
        C_PARAM L247
        C_PARAM L455
        C_PARAM L445
        C_PARAM m4[esi+1368]
        C_CALL @vl_reg_asgn, t300/l
        C_CALL_PROC @vl_end_thread
        WAIT
L456:
        SIM_ENTRY
L458:
        LINE #187
        C_PARAM &[esi+1824]
        C_PARAM L277
        C_PARAM L459
        C_PARAM L282
        C_PARAM m4[esi+1808]
        C_CALL @vl_reg_asgn, t302/l
        LINE #188
        C_PARAM &[esi+1428]
        C_PARAM L250
        C_PARAM L460
        C_PARAM L282
        C_PARAM m4[esi+1412]
        C_CALL @vl_reg_asgn, t303/l
        LINE #189
        C_PARAM &[esi+1472]
        C_PARAM L253
        C_PARAM L461
        C_PARAM L282
        C_PARAM m4[esi+1456]
        C_CALL @vl_reg_asgn, t304/l
        LINE #190
        C_PARAM #810
        C_PARAM #0
        C_PARAM L462
        C_CALL_PROC @vl_delay_thread
        WAIT L462
L462:
        SIM_REENTRY
        C_PARAM &[esi+1428]
        C_PARAM L250
        C_PARAM L463
        C_PARAM L282
        C_PARAM m4[esi+1412]
        C_CALL @vl_reg_asgn, t305/l
        LINE #191
        C_PARAM #2
        C_PARAM #0
        C_PARAM L464
        C_CALL_PROC @vl_delay_thread
        WAIT L464
L464:
        SIM_REENTRY
        C_PARAM &[esi+1472]
        C_PARAM L253
        C_PARAM L465
        C_PARAM L282
        C_PARAM m4[esi+1456]
        C_CALL @vl_reg_asgn, t306/l
        LINE #192
        C_PARAM #3
        C_PARAM #0
        C_PARAM L466
        C_CALL_PROC @vl_delay_thread
        WAIT L466
L466:
        SIM_REENTRY
        C_PARAM &[esi+1428]
        C_PARAM L250
        C_PARAM L467
        C_PARAM L282
        C_PARAM m4[esi+1412]
        C_CALL @vl_reg_asgn, t307/l
        LINE #193
        C_PARAM #5
        C_PARAM #0
        C_PARAM L468
        C_CALL_PROC @vl_delay_thread
        WAIT L468
L468:
        SIM_REENTRY
        C_PARAM &[esi+1472]
        C_PARAM L253
        C_PARAM L469
        C_PARAM L282
        C_PARAM m4[esi+1456]
        C_CALL @vl_reg_asgn, t308/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
