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
STATIC_LABEL L229
.word 1 0
STATIC_LABEL L230
STATIC_DATA fill:48
STATIC_LABEL L231
.word 1 0
STATIC_LABEL L232
.word 2 0
STATIC_LABEL L239
STATIC_DATA fill:48
STATIC_LABEL L242
.word 1 0
STATIC_LABEL L243
.word 2 0
STATIC_LABEL L244
.word 2 0
STATIC_LABEL L253
.word 2 0
STATIC_LABEL L254
.word 3 0
STATIC_LABEL L255
.word 2 0
STATIC_LABEL L264
.word 2 0
STATIC_LABEL L265
.word 2 0
STATIC_LABEL L266
.word 4294967295 0
STATIC_LABEL L275
.word 2 0
STATIC_LABEL L276
.word 2 0
STATIC_LABEL L277
.word 5 0
STATIC_LABEL L282
.word 2 0
STATIC_LABEL L283
.word 4 0
STATIC_LABEL L292
.word 2 0
STATIC_LABEL L301
.word 9 0
STATIC_LABEL L302
.word 1 0
STATIC_LABEL L303
.word 1 0
STATIC_LABEL L312
.word 9 0
STATIC_LABEL L322
.word 1 0
STATIC_LABEL L323
.word 10 0
STATIC_LABEL L324
.word 100 0
STATIC_LABEL L329
.word 2 0
STATIC_LABEL L330
.word 20 0
STATIC_LABEL L331
.word 200 0
STATIC_LABEL L337
.word 1 0
STATIC_LABEL L338
.word 11 0
STATIC_LABEL L339
.word 101 0
STATIC_LABEL L344
.word 2 0
STATIC_LABEL L345
.word 21 0
STATIC_LABEL L346
.word 201 0
STATIC_LABEL L351
.word 1 0
STATIC_LABEL L360
.word 1 0
STATIC_LABEL L361
.word 12 0
STATIC_LABEL L362
.word 102 0
STATIC_LABEL L372
.word 1 0
STATIC_LABEL L373
.word 1 0
STATIC_LABEL L382
.word 1 0
STATIC_LABEL L383
.word 2 0
STATIC_LABEL L392
.word 1 0
STATIC_LABEL L393
.word 3 0
STATIC_LABEL L402
.word 1 0
STATIC_LABEL L403
.word 4 0
STATIC_LABEL L412
.word 1 0
STATIC_LABEL L413
.word 5 0
STATIC_LABEL L422
.word 1 0
STATIC_LABEL L423
.word 6 0
STATIC_LABEL L432
.word 1 0
STATIC_LABEL L433
.word 7 0
STATIC_LABEL L442
.word 1 0
STATIC_LABEL L451
.word 2 0
STATIC_LABEL L461
.word 1 0
STATIC_LABEL L462
.word 4 0
STATIC_LABEL L473
.word 5 0
STATIC_LABEL L476
.word 4294967286 0
STATIC_LABEL L477
.word 100 0
STATIC_LABEL L486
.word 50 0
STATIC_LABEL L487
.word 10 0
STATIC_LABEL L496
.word 30 0
STATIC_LABEL L505
.word 4 0
STATIC_LABEL L514
.word 3 0
STATIC_LABEL L515
.word 20 0
STATIC_LABEL L524
.word 0 0
STATIC_LABEL L525
.word 20 0
STATIC_LABEL L534
.word 5 0
STATIC_LABEL L535
.word 5 0
STATIC_LABEL L544
.word 4294967295 0
STATIC_LABEL L553
.word 3 0
STATIC_LABEL L200
.asciz "st"
STATIC_LABEL L203
.asciz "job"
STATIC_LABEL L206
.asciz "inf"
STATIC_LABEL L209
.asciz "v"
STATIC_LABEL L212
.asciz "f"
STATIC_LABEL L215
.asciz "s"
STATIC_LABEL L218
.asciz "d"
STATIC_LABEL L221
.asciz "k"
STATIC_LABEL L225
.asciz "queues"
STATIC_LABEL L228
.asciz "$q_initialize"
STATIC_LABEL L235
.asciz "$display"
STATIC_LABEL L236
.asciz "%0d init fifo st=%0d"
STATIC_LABEL L237
.asciz "$time"
STATIC_LABEL L241
.asciz "$q_initialize"
STATIC_LABEL L247
.asciz "$display"
STATIC_LABEL L248
.asciz "%0d init again st=%0d"
STATIC_LABEL L249
.asciz "$time"
STATIC_LABEL L252
.asciz "$q_initialize"
STATIC_LABEL L258
.asciz "$display"
STATIC_LABEL L259
.asciz "%0d init type 3 st=%0d"
STATIC_LABEL L260
.asciz "$time"
STATIC_LABEL L263
.asciz "$q_initialize"
STATIC_LABEL L269
.asciz "$display"
STATIC_LABEL L270
.asciz "%0d init length -1 st=%0d"
STATIC_LABEL L271
.asciz "$time"
STATIC_LABEL L274
.asciz "$q_initialize"
STATIC_LABEL L281
.asciz "$q_exam"
STATIC_LABEL L286
.asciz "$display"
STATIC_LABEL L287
.asciz "%0d lifo shortest v=%0d st=%0d"
STATIC_LABEL L288
.asciz "$time"
STATIC_LABEL L291
.asciz "$q_remove"
STATIC_LABEL L295
.asciz "$display"
STATIC_LABEL L296
.asciz "%0d lifo empty st=%0d"
STATIC_LABEL L297
.asciz "$time"
STATIC_LABEL L300
.asciz "$q_add"
STATIC_LABEL L306
.asciz "$display"
STATIC_LABEL L307
.asciz "%0d no queue st=%0d"
STATIC_LABEL L308
.asciz "$time"
STATIC_LABEL L311
.asciz "$q_full"
STATIC_LABEL L315
.asciz "$display"
STATIC_LABEL L316
.asciz "%0d full of none f=%0d st=%0d"
STATIC_LABEL L317
.asciz "$time"
STATIC_LABEL L321
.asciz "$q_add"
STATIC_LABEL L328
.asciz "$q_add"
STATIC_LABEL L336
.asciz "$q_add"
STATIC_LABEL L343
.asciz "$q_add"
STATIC_LABEL L350
.asciz "$q_full"
STATIC_LABEL L354
.asciz "$display"
STATIC_LABEL L355
.asciz "%0d full f=%0d st=%0d"
STATIC_LABEL L356
.asciz "$time"
STATIC_LABEL L359
.asciz "$q_add"
STATIC_LABEL L365
.asciz "$display"
STATIC_LABEL L366
.asciz "%0d add to full st=%0d"
STATIC_LABEL L367
.asciz "$time"
STATIC_LABEL L371
.asciz "$q_exam"
STATIC_LABEL L376
.asciz "$display"
STATIC_LABEL L377
.asciz "%0d length v=%0d"
STATIC_LABEL L378
.asciz "$time"
STATIC_LABEL L381
.asciz "$q_exam"
STATIC_LABEL L386
.asciz "$display"
STATIC_LABEL L387
.asciz "%0d mean interarrival v=%0d"
STATIC_LABEL L388
.asciz "$time"
STATIC_LABEL L391
.asciz "$q_exam"
STATIC_LABEL L396
.asciz "$display"
STATIC_LABEL L397
.asciz "%0d largest v=%0d"
STATIC_LABEL L398
.asciz "$time"
STATIC_LABEL L401
.asciz "$q_exam"
STATIC_LABEL L406
.asciz "$display"
STATIC_LABEL L407
.asciz "%0d shortest v=%0d"
STATIC_LABEL L408
.asciz "$time"
STATIC_LABEL L411
.asciz "$q_exam"
STATIC_LABEL L416
.asciz "$display"
STATIC_LABEL L417
.asciz "%0d longest v=%0d"
STATIC_LABEL L418
.asciz "$time"
STATIC_LABEL L421
.asciz "$q_exam"
STATIC_LABEL L426
.asciz "$display"
STATIC_LABEL L427
.asciz "%0d mean wait v=%0d"
STATIC_LABEL L428
.asciz "$time"
STATIC_LABEL L431
.asciz "$q_exam"
STATIC_LABEL L436
.asciz "$display"
STATIC_LABEL L437
.asciz "%0d code 7 st=%0d"
STATIC_LABEL L438
.asciz "$time"
STATIC_LABEL L441
.asciz "$q_remove"
STATIC_LABEL L445
.asciz "$display"
STATIC_LABEL L446
.asciz "%0d fifo out job=%0d inf=%0d st=%0d"
STATIC_LABEL L447
.asciz "$time"
STATIC_LABEL L450
.asciz "$q_remove"
STATIC_LABEL L454
.asciz "$display"
STATIC_LABEL L455
.asciz "%0d lifo out job=%0d inf=%0d st=%0d"
STATIC_LABEL L456
.asciz "$time"
STATIC_LABEL L460
.asciz "$q_exam"
STATIC_LABEL L465
.asciz "$display"
STATIC_LABEL L466
.asciz "%0d shortest after v=%0d"
STATIC_LABEL L467
.asciz "$time"
STATIC_LABEL L470
.asciz "draws"
STATIC_LABEL L475
.asciz "$dist_uniform"
STATIC_LABEL L480
.asciz "$display"
STATIC_LABEL L481
.asciz "%0d uniform d=%0d s=%0d"
STATIC_LABEL L482
.asciz "$time"
STATIC_LABEL L485
.asciz "$dist_normal"
STATIC_LABEL L490
.asciz "$display"
STATIC_LABEL L491
.asciz "%0d normal d=%0d s=%0d"
STATIC_LABEL L492
.asciz "$time"
STATIC_LABEL L495
.asciz "$dist_exponential"
STATIC_LABEL L499
.asciz "$display"
STATIC_LABEL L500
.asciz "%0d exponential d=%0d s=%0d"
STATIC_LABEL L501
.asciz "$time"
STATIC_LABEL L504
.asciz "$dist_poisson"
STATIC_LABEL L508
.asciz "$display"
STATIC_LABEL L509
.asciz "%0d poisson d=%0d s=%0d"
STATIC_LABEL L510
.asciz "$time"
STATIC_LABEL L513
.asciz "$dist_erlang"
STATIC_LABEL L518
.asciz "$display"
STATIC_LABEL L519
.asciz "%0d erlang d=%0d s=%0d"
STATIC_LABEL L520
.asciz "$time"
STATIC_LABEL L523
.asciz "$dist_erlang"
STATIC_LABEL L528
.asciz "$display"
STATIC_LABEL L529
.asciz "%0d erlang 0 d=%0d s=%0d"
STATIC_LABEL L530
.asciz "$time"
STATIC_LABEL L533
.asciz "$dist_uniform"
STATIC_LABEL L538
.asciz "$display"
STATIC_LABEL L539
.asciz "%0d uniform refused d=%0d s=%0d"
STATIC_LABEL L540
.asciz "$time"
STATIC_LABEL L543
.asciz "$dist_exponential"
STATIC_LABEL L547
.asciz "$display"
STATIC_LABEL L548
.asciz "%0d exponential refused d=%0d s=%0d"
STATIC_LABEL L549
.asciz "$time"
STATIC_LABEL L552
.asciz "$dist_chi_square"
STATIC_LABEL L556
.asciz "$display"
STATIC_LABEL L557
.asciz "%0d chi square d=%0d s=%0d"
STATIC_LABEL L558
.asciz "$time"
STATIC_LABEL L561
.asciz "others"
STATIC_LABEL L564
.asciz "$rtoi"
STATIC_LABEL L565
.asciz "$realtime"
STATIC_LABEL L567
.asciz "$display"
STATIC_LABEL L568
.asciz "%0d rtoi k=%0d"
STATIC_LABEL L569
.asciz "$time"
STATIC_LABEL L571
.asciz "$test$plusargs"
STATIC_LABEL L572
.asciz "hel"
STATIC_LABEL L573
.asciz "$display"
STATIC_LABEL L574
.asciz "%0d plusargs hel f=%0d"
STATIC_LABEL L575
.asciz "$time"
STATIC_LABEL L577
.asciz "$test$plusargs"
STATIC_LABEL L578
.asciz "nope"
STATIC_LABEL L579
.asciz "$display"
STATIC_LABEL L580
.asciz "%0d plusargs nope f=%0d"
STATIC_LABEL L581
.asciz "$time"
STATIC_LABEL L583
.asciz "$system"
STATIC_LABEL L584
.asciz "echo 30 system ran"

L3:
        SIM_ENTRY
        C_PARAM #1020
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM #31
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
        C_PARAM L225
        C_PARAM L224
        C_CALL @vl_create_initial, t201/l
        C_PARAM L228
        C_PARAM #4
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+608], t202/l
        C_PARAM L230
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+608]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+608]
        C_PARAM #1
        C_PARAM L229
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+608]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+608]
        C_PARAM #2
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+608]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+608]
        C_PARAM #3
        C_PARAM L232
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+608]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+612], t204/l
        C_PARAM m4[esi+612]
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
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+616], t205/l
        C_PARAM m4[esi+616]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t206/l
        C_PARAM L239
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+612]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+612]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L241
        C_PARAM #4
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+620], t209/l
        C_PARAM m4[esi+620]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+620]
        C_PARAM #1
        C_PARAM L242
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+620]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+620]
        C_PARAM #2
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+620]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+620]
        C_PARAM #3
        C_PARAM L244
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+620]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L247
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+624], t211/l
        C_PARAM m4[esi+624]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L248
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L249
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+628], t212/l
        C_PARAM m4[esi+628]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t213/l
        C_PARAM m4[esi+624]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L250
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+624]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L252
        C_PARAM #4
        C_PARAM L251
        C_PARAM #0
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+632], t216/l
        C_PARAM m4[esi+632]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+632]
        C_PARAM #1
        C_PARAM L253
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+632]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+632]
        C_PARAM #2
        C_PARAM L254
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+632]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+632]
        C_PARAM #3
        C_PARAM L255
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+632]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L258
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+636], t218/l
        C_PARAM m4[esi+636]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L259
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L260
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #18
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+640], t219/l
        C_PARAM m4[esi+640]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t220/l
        C_PARAM m4[esi+636]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L261
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+636]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L263
        C_PARAM #4
        C_PARAM L262
        C_PARAM #0
        C_PARAM #0
        C_PARAM #19
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+644], t223/l
        C_PARAM m4[esi+644]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+644]
        C_PARAM #1
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+644]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+644]
        C_PARAM #2
        C_PARAM L265
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+644]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+644]
        C_PARAM #3
        C_PARAM L266
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+644]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L269
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t225
        STORE4 m4[esi+648], t225/l
        C_PARAM m4[esi+648]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L270
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L271
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #20
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+652], t226/l
        C_PARAM m4[esi+652]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t227/l
        C_PARAM m4[esi+648]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L272
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+648]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L274
        C_PARAM #4
        C_PARAM L273
        C_PARAM #0
        C_PARAM #0
        C_PARAM #21
        C_CALL @vl_systf_create_instance, t230
        STORE4 m4[esi+656], t230/l
        C_PARAM m4[esi+656]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+656]
        C_PARAM #1
        C_PARAM L275
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+656]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+656]
        C_PARAM #2
        C_PARAM L276
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+656]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+656]
        C_PARAM #3
        C_PARAM L277
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+656]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L281
        C_PARAM #4
        C_PARAM L280
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t232
        STORE4 m4[esi+660], t232/l
        C_PARAM m4[esi+660]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+660]
        C_PARAM #1
        C_PARAM L282
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+660]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+660]
        C_PARAM #2
        C_PARAM L283
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+660]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+660]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L286
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #23
        C_CALL @vl_systf_create_instance, t234
        STORE4 m4[esi+664], t234/l
        C_PARAM m4[esi+664]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L287
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L288
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #23
        C_CALL @vl_systf_create_instance, t235
        STORE4 m4[esi+668], t235/l
        C_PARAM m4[esi+668]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t236/l
        C_PARAM m4[esi+664]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L289
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+664]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+664]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L291
        C_PARAM #4
        C_PARAM L290
        C_PARAM #0
        C_PARAM #0
        C_PARAM #24
        C_CALL @vl_systf_create_instance, t239
        STORE4 m4[esi+672], t239/l
        C_PARAM m4[esi+672]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+672]
        C_PARAM #1
        C_PARAM L292
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+672]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+672]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+672]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L295
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #25
        C_CALL @vl_systf_create_instance, t241
        STORE4 m4[esi+676], t241/l
        C_PARAM m4[esi+676]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L296
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L297
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #25
        C_CALL @vl_systf_create_instance, t242
        STORE4 m4[esi+680], t242/l
        C_PARAM m4[esi+680]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t243/l
        C_PARAM m4[esi+676]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L298
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+676]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L300
        C_PARAM #4
        C_PARAM L299
        C_PARAM #0
        C_PARAM #0
        C_PARAM #26
        C_CALL @vl_systf_create_instance, t246
        STORE4 m4[esi+684], t246/l
        C_PARAM m4[esi+684]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+684]
        C_PARAM #1
        C_PARAM L301
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+684]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+684]
        C_PARAM #2
        C_PARAM L302
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+684]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+684]
        C_PARAM #3
        C_PARAM L303
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+684]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L306
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #27
        C_CALL @vl_systf_create_instance, t248
        STORE4 m4[esi+688], t248/l
        C_PARAM m4[esi+688]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L307
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L308
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #27
        C_CALL @vl_systf_create_instance, t249
        STORE4 m4[esi+692], t249/l
        C_PARAM m4[esi+692]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t250/l
        C_PARAM m4[esi+688]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L309
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+688]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L311
        C_PARAM #2
        C_PARAM L310
        C_PARAM #1
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t253
        STORE4 m4[esi+696], t253/l
        C_PARAM m4[esi+696]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+696]
        C_PARAM #1
        C_PARAM L312
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+696]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+696]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t255/l
        C_PARAM L315
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t257
        STORE4 m4[esi+700], t257/l
        C_PARAM m4[esi+700]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L316
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L317
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t258
        STORE4 m4[esi+704], t258/l
        C_PARAM m4[esi+704]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t259/l
        C_PARAM m4[esi+700]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L318
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+700]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+432]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+700]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L321
        C_PARAM #4
        C_PARAM L320
        C_PARAM #0
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t262
        STORE4 m4[esi+708], t262/l
        C_PARAM m4[esi+708]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+708]
        C_PARAM #1
        C_PARAM L322
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+708]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+708]
        C_PARAM #2
        C_PARAM L323
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+708]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+708]
        C_PARAM #3
        C_PARAM L324
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+708]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L328
        C_PARAM #4
        C_PARAM L327
        C_PARAM #0
        C_PARAM #0
        C_PARAM #31
        C_CALL @vl_systf_create_instance, t264
        STORE4 m4[esi+712], t264/l
        C_PARAM m4[esi+712]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+712]
        C_PARAM #1
        C_PARAM L329
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+712]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+712]
        C_PARAM #2
        C_PARAM L330
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+712]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+712]
        C_PARAM #3
        C_PARAM L331
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+712]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L336
        C_PARAM #4
        C_PARAM L335
        C_PARAM #0
        C_PARAM #0
        C_PARAM #32
        C_CALL @vl_systf_create_instance, t266
        STORE4 m4[esi+716], t266/l
        C_PARAM m4[esi+716]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+716]
        C_PARAM #1
        C_PARAM L337
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+716]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+716]
        C_PARAM #2
        C_PARAM L338
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+716]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+716]
        C_PARAM #3
        C_PARAM L339
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+716]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L343
        C_PARAM #4
        C_PARAM L342
        C_PARAM #0
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t268
        STORE4 m4[esi+720], t268/l
        C_PARAM m4[esi+720]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+720]
        C_PARAM #1
        C_PARAM L344
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+720]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+720]
        C_PARAM #2
        C_PARAM L345
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+720]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+720]
        C_PARAM #3
        C_PARAM L346
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+720]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L350
        C_PARAM #2
        C_PARAM L349
        C_PARAM #1
        C_PARAM #0
        C_PARAM #34
        C_CALL @vl_systf_create_instance, t270
        STORE4 m4[esi+724], t270/l
        C_PARAM m4[esi+724]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+724]
        C_PARAM #1
        C_PARAM L351
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+724]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+724]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t272/l
        C_PARAM L354
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #35
        C_CALL @vl_systf_create_instance, t274
        STORE4 m4[esi+728], t274/l
        C_PARAM m4[esi+728]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L355
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L356
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #35
        C_CALL @vl_systf_create_instance, t275
        STORE4 m4[esi+732], t275/l
        C_PARAM m4[esi+732]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t276/l
        C_PARAM m4[esi+728]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L357
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+728]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+432]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+728]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L359
        C_PARAM #4
        C_PARAM L358
        C_PARAM #0
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t279
        STORE4 m4[esi+736], t279/l
        C_PARAM m4[esi+736]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+736]
        C_PARAM #1
        C_PARAM L360
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+736]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+736]
        C_PARAM #2
        C_PARAM L361
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+736]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+736]
        C_PARAM #3
        C_PARAM L362
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+736]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L365
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #37
        C_CALL @vl_systf_create_instance, t281
        STORE4 m4[esi+740], t281/l
        C_PARAM m4[esi+740]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L366
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L367
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #37
        C_CALL @vl_systf_create_instance, t282
        STORE4 m4[esi+744], t282/l
        C_PARAM m4[esi+744]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t283/l
        C_PARAM m4[esi+740]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L368
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+740]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L371
        C_PARAM #4
        C_PARAM L370
        C_PARAM #0
        C_PARAM #0
        C_PARAM #38
        C_CALL @vl_systf_create_instance, t286
        STORE4 m4[esi+748], t286/l
        C_PARAM m4[esi+748]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #1
        C_PARAM L372
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+748]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #2
        C_PARAM L373
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+748]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+748]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L376
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #39
        C_CALL @vl_systf_create_instance, t288
        STORE4 m4[esi+752], t288/l
        C_PARAM m4[esi+752]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L377
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L378
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #39
        C_CALL @vl_systf_create_instance, t289
        STORE4 m4[esi+756], t289/l
        C_PARAM m4[esi+756]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t290/l
        C_PARAM m4[esi+752]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L379
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+752]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L381
        C_PARAM #4
        C_PARAM L380
        C_PARAM #0
        C_PARAM #0
        C_PARAM #40
        C_CALL @vl_systf_create_instance, t293
        STORE4 m4[esi+760], t293/l
        C_PARAM m4[esi+760]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #1
        C_PARAM L382
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+760]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #2
        C_PARAM L383
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+760]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+760]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L386
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #41
        C_CALL @vl_systf_create_instance, t295
        STORE4 m4[esi+764], t295/l
        C_PARAM m4[esi+764]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L387
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L388
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #41
        C_CALL @vl_systf_create_instance, t296
        STORE4 m4[esi+768], t296/l
        C_PARAM m4[esi+768]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t297/l
        C_PARAM m4[esi+764]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L389
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+764]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L391
        C_PARAM #4
        C_PARAM L390
        C_PARAM #0
        C_PARAM #0
        C_PARAM #42
        C_CALL @vl_systf_create_instance, t300
        STORE4 m4[esi+772], t300/l
        C_PARAM m4[esi+772]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+772]
        C_PARAM #1
        C_PARAM L392
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+772]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+772]
        C_PARAM #2
        C_PARAM L393
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+772]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+772]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L396
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #43
        C_CALL @vl_systf_create_instance, t302
        STORE4 m4[esi+776], t302/l
        C_PARAM m4[esi+776]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L397
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L398
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #43
        C_CALL @vl_systf_create_instance, t303
        STORE4 m4[esi+780], t303/l
        C_PARAM m4[esi+780]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t304/l
        C_PARAM m4[esi+776]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L399
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+776]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L401
        C_PARAM #4
        C_PARAM L400
        C_PARAM #0
        C_PARAM #0
        C_PARAM #44
        C_CALL @vl_systf_create_instance, t307
        STORE4 m4[esi+784], t307/l
        C_PARAM m4[esi+784]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+784]
        C_PARAM #1
        C_PARAM L402
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+784]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+784]
        C_PARAM #2
        C_PARAM L403
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+784]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+784]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L406
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #45
        C_CALL @vl_systf_create_instance, t309
        STORE4 m4[esi+788], t309/l
        C_PARAM m4[esi+788]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L407
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L408
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #45
        C_CALL @vl_systf_create_instance, t310
        STORE4 m4[esi+792], t310/l
        C_PARAM m4[esi+792]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t311/l
        C_PARAM m4[esi+788]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L409
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+788]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L411
        C_PARAM #4
        C_PARAM L410
        C_PARAM #0
        C_PARAM #0
        C_PARAM #46
        C_CALL @vl_systf_create_instance, t314
        STORE4 m4[esi+796], t314/l
        C_PARAM m4[esi+796]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #1
        C_PARAM L412
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+796]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #2
        C_PARAM L413
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+796]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+796]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L416
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #47
        C_CALL @vl_systf_create_instance, t316
        STORE4 m4[esi+800], t316/l
        C_PARAM m4[esi+800]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L417
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L418
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #47
        C_CALL @vl_systf_create_instance, t317
        STORE4 m4[esi+804], t317/l
        C_PARAM m4[esi+804]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t318/l
        C_PARAM m4[esi+800]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L419
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+800]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L421
        C_PARAM #4
        C_PARAM L420
        C_PARAM #0
        C_PARAM #0
        C_PARAM #48
        C_CALL @vl_systf_create_instance, t321
        STORE4 m4[esi+808], t321/l
        C_PARAM m4[esi+808]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+808]
        C_PARAM #1
        C_PARAM L422
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+808]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+808]
        C_PARAM #2
        C_PARAM L423
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+808]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+808]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L426
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #49
        C_CALL @vl_systf_create_instance, t323
        STORE4 m4[esi+812], t323/l
        C_PARAM m4[esi+812]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L427
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L428
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #49
        C_CALL @vl_systf_create_instance, t324
        STORE4 m4[esi+816], t324/l
        C_PARAM m4[esi+816]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t325/l
        C_PARAM m4[esi+812]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L429
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+812]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L431
        C_PARAM #4
        C_PARAM L430
        C_PARAM #0
        C_PARAM #0
        C_PARAM #50
        C_CALL @vl_systf_create_instance, t328
        STORE4 m4[esi+820], t328/l
        C_PARAM m4[esi+820]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #1
        C_PARAM L432
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+820]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #2
        C_PARAM L433
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+820]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+820]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L436
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #51
        C_CALL @vl_systf_create_instance, t330
        STORE4 m4[esi+824], t330/l
        C_PARAM m4[esi+824]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L437
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L438
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #51
        C_CALL @vl_systf_create_instance, t331
        STORE4 m4[esi+828], t331/l
        C_PARAM m4[esi+828]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t332/l
        C_PARAM m4[esi+824]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L439
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+824]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L441
        C_PARAM #4
        C_PARAM L440
        C_PARAM #0
        C_PARAM #0
        C_PARAM #52
        C_CALL @vl_systf_create_instance, t335
        STORE4 m4[esi+832], t335/l
        C_PARAM m4[esi+832]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+832]
        C_PARAM #1
        C_PARAM L442
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+832]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+832]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+832]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L445
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #53
        C_CALL @vl_systf_create_instance, t337
        STORE4 m4[esi+836], t337/l
        C_PARAM m4[esi+836]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L446
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L447
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #53
        C_CALL @vl_systf_create_instance, t338
        STORE4 m4[esi+840], t338/l
        C_PARAM m4[esi+840]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t339/l
        C_PARAM m4[esi+836]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L448
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+836]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+836]
        C_PARAM #4
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+836]
        C_PARAM #5
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L450
        C_PARAM #4
        C_PARAM L449
        C_PARAM #0
        C_PARAM #0
        C_PARAM #54
        C_CALL @vl_systf_create_instance, t342
        STORE4 m4[esi+844], t342/l
        C_PARAM m4[esi+844]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+844]
        C_PARAM #1
        C_PARAM L451
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+844]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+844]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+844]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L454
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #55
        C_CALL @vl_systf_create_instance, t344
        STORE4 m4[esi+848], t344/l
        C_PARAM m4[esi+848]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L455
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L456
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #55
        C_CALL @vl_systf_create_instance, t345
        STORE4 m4[esi+852], t345/l
        C_PARAM m4[esi+852]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t346/l
        C_PARAM m4[esi+848]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L457
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+848]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+848]
        C_PARAM #4
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+344]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+848]
        C_PARAM #5
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L460
        C_PARAM #4
        C_PARAM L459
        C_PARAM #0
        C_PARAM #0
        C_PARAM #56
        C_CALL @vl_systf_create_instance, t349
        STORE4 m4[esi+856], t349/l
        C_PARAM m4[esi+856]
        C_PARAM #1
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+856]
        C_PARAM #1
        C_PARAM L461
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+856]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+856]
        C_PARAM #2
        C_PARAM L462
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+856]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+856]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L465
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #57
        C_CALL @vl_systf_create_instance, t351
        STORE4 m4[esi+860], t351/l
        C_PARAM m4[esi+860]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L466
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L467
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #57
        C_CALL @vl_systf_create_instance, t352
        STORE4 m4[esi+864], t352/l
        C_PARAM m4[esi+864]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t353/l
        C_PARAM m4[esi+860]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L468
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+860]
        C_PARAM #3
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+388]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L470
        C_PARAM L469
        C_CALL @vl_create_initial, t356/l
        C_PARAM L475
        C_PARAM #3
        C_PARAM L474
        C_PARAM #1
        C_PARAM #0
        C_PARAM #61
        C_CALL @vl_systf_create_instance, t358
        STORE4 m4[esi+868], t358/l
        C_PARAM m4[esi+868]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+868]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+868]
        C_PARAM #2
        C_PARAM L476
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+868]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+868]
        C_PARAM #3
        C_PARAM L477
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+868]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t360/l
        C_PARAM L480
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #62
        C_CALL @vl_systf_create_instance, t362
        STORE4 m4[esi+872], t362/l
        C_PARAM m4[esi+872]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L481
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L482
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #62
        C_CALL @vl_systf_create_instance, t363
        STORE4 m4[esi+876], t363/l
        C_PARAM m4[esi+876]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t364/l
        C_PARAM m4[esi+872]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L483
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+872]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+872]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L485
        C_PARAM #3
        C_PARAM L484
        C_PARAM #1
        C_PARAM #0
        C_PARAM #63
        C_CALL @vl_systf_create_instance, t367
        STORE4 m4[esi+880], t367/l
        C_PARAM m4[esi+880]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #2
        C_PARAM L486
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+880]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+880]
        C_PARAM #3
        C_PARAM L487
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+880]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t369/l
        C_PARAM L490
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #64
        C_CALL @vl_systf_create_instance, t371
        STORE4 m4[esi+884], t371/l
        C_PARAM m4[esi+884]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L491
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L492
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #64
        C_CALL @vl_systf_create_instance, t372
        STORE4 m4[esi+888], t372/l
        C_PARAM m4[esi+888]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t373/l
        C_PARAM m4[esi+884]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L493
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+884]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L495
        C_PARAM #2
        C_PARAM L494
        C_PARAM #1
        C_PARAM #0
        C_PARAM #65
        C_CALL @vl_systf_create_instance, t376
        STORE4 m4[esi+892], t376/l
        C_PARAM m4[esi+892]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+892]
        C_PARAM #2
        C_PARAM L496
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+892]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t378/l
        C_PARAM L499
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #66
        C_CALL @vl_systf_create_instance, t380
        STORE4 m4[esi+896], t380/l
        C_PARAM m4[esi+896]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L500
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L501
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #66
        C_CALL @vl_systf_create_instance, t381
        STORE4 m4[esi+900], t381/l
        C_PARAM m4[esi+900]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t382/l
        C_PARAM m4[esi+896]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L502
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+896]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+896]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L504
        C_PARAM #2
        C_PARAM L503
        C_PARAM #1
        C_PARAM #0
        C_PARAM #67
        C_CALL @vl_systf_create_instance, t385
        STORE4 m4[esi+904], t385/l
        C_PARAM m4[esi+904]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+904]
        C_PARAM #2
        C_PARAM L505
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+904]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t387/l
        C_PARAM L508
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #68
        C_CALL @vl_systf_create_instance, t389
        STORE4 m4[esi+908], t389/l
        C_PARAM m4[esi+908]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L509
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L510
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #68
        C_CALL @vl_systf_create_instance, t390
        STORE4 m4[esi+912], t390/l
        C_PARAM m4[esi+912]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t391/l
        C_PARAM m4[esi+908]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L511
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+908]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+908]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L513
        C_PARAM #3
        C_PARAM L512
        C_PARAM #1
        C_PARAM #0
        C_PARAM #69
        C_CALL @vl_systf_create_instance, t394
        STORE4 m4[esi+916], t394/l
        C_PARAM m4[esi+916]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+916]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+916]
        C_PARAM #2
        C_PARAM L514
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+916]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+916]
        C_PARAM #3
        C_PARAM L515
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+916]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t396/l
        C_PARAM L518
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #70
        C_CALL @vl_systf_create_instance, t398
        STORE4 m4[esi+920], t398/l
        C_PARAM m4[esi+920]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L519
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L520
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #70
        C_CALL @vl_systf_create_instance, t399
        STORE4 m4[esi+924], t399/l
        C_PARAM m4[esi+924]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t400/l
        C_PARAM m4[esi+920]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L521
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+920]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L523
        C_PARAM #3
        C_PARAM L522
        C_PARAM #1
        C_PARAM #0
        C_PARAM #71
        C_CALL @vl_systf_create_instance, t403
        STORE4 m4[esi+928], t403/l
        C_PARAM m4[esi+928]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+928]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+928]
        C_PARAM #2
        C_PARAM L524
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+928]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+928]
        C_PARAM #3
        C_PARAM L525
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+928]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t405/l
        C_PARAM L528
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #72
        C_CALL @vl_systf_create_instance, t407
        STORE4 m4[esi+932], t407/l
        C_PARAM m4[esi+932]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L529
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L530
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #72
        C_CALL @vl_systf_create_instance, t408
        STORE4 m4[esi+936], t408/l
        C_PARAM m4[esi+936]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t409/l
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L531
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+932]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L533
        C_PARAM #3
        C_PARAM L532
        C_PARAM #1
        C_PARAM #0
        C_PARAM #73
        C_CALL @vl_systf_create_instance, t412
        STORE4 m4[esi+940], t412/l
        C_PARAM m4[esi+940]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+940]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+940]
        C_PARAM #2
        C_PARAM L534
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+940]
        C_PARAM #3
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+940]
        C_PARAM #3
        C_PARAM L535
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+940]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t414/l
        C_PARAM L538
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #74
        C_CALL @vl_systf_create_instance, t416
        STORE4 m4[esi+944], t416/l
        C_PARAM m4[esi+944]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L539
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L540
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #74
        C_CALL @vl_systf_create_instance, t417
        STORE4 m4[esi+948], t417/l
        C_PARAM m4[esi+948]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t418/l
        C_PARAM m4[esi+944]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L541
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+944]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+944]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L543
        C_PARAM #2
        C_PARAM L542
        C_PARAM #1
        C_PARAM #0
        C_PARAM #75
        C_CALL @vl_systf_create_instance, t421
        STORE4 m4[esi+952], t421/l
        C_PARAM m4[esi+952]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+952]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+952]
        C_PARAM #2
        C_PARAM L544
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+952]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t423/l
        C_PARAM L547
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #76
        C_CALL @vl_systf_create_instance, t425
        STORE4 m4[esi+956], t425/l
        C_PARAM m4[esi+956]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L548
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L549
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #76
        C_CALL @vl_systf_create_instance, t426
        STORE4 m4[esi+960], t426/l
        C_PARAM m4[esi+960]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t427/l
        C_PARAM m4[esi+956]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L550
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+956]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+956]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L552
        C_PARAM #2
        C_PARAM L551
        C_PARAM #1
        C_PARAM #0
        C_PARAM #77
        C_CALL @vl_systf_create_instance, t430
        STORE4 m4[esi+964], t430/l
        C_PARAM m4[esi+964]
        C_PARAM #1
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+964]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+964]
        C_PARAM #2
        C_PARAM L553
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+964]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t432/l
        C_PARAM L556
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #78
        C_CALL @vl_systf_create_instance, t434
        STORE4 m4[esi+968], t434/l
        C_PARAM m4[esi+968]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L557
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L558
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #78
        C_CALL @vl_systf_create_instance, t435
        STORE4 m4[esi+972], t435/l
        C_PARAM m4[esi+972]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t436/l
        C_PARAM m4[esi+968]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L559
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+968]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+968]
        C_PARAM #4
        C_PARAM L217
        C_PARAM #11
        C_PARAM &[esi+476]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L561
        C_PARAM L560
        C_CALL @vl_create_initial, t439/l
        C_PARAM L564
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #81
        C_CALL @vl_systf_create_instance, t440
        STORE4 m4[esi+976], t440/l
        C_PARAM L565
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #81
        C_CALL @vl_systf_create_instance, t441
        STORE4 m4[esi+980], t441/l
        C_PARAM m4[esi+980]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t442/l
        C_PARAM m4[esi+976]
        C_PARAM #1
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM L566
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+976]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t445/l
        C_PARAM L567
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #82
        C_CALL @vl_systf_create_instance, t447
        STORE4 m4[esi+984], t447/l
        C_PARAM m4[esi+984]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L568
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L569
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #82
        C_CALL @vl_systf_create_instance, t448
        STORE4 m4[esi+988], t448/l
        C_PARAM m4[esi+988]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t449/l
        C_PARAM m4[esi+984]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L570
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+984]
        C_PARAM #3
        C_PARAM L223
        C_PARAM #11
        C_PARAM &[esi+564]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L571
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #83
        C_CALL @vl_systf_create_instance, t452
        STORE4 m4[esi+992], t452/l
        C_PARAM m4[esi+992]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L572
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+992]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t454/l
        C_PARAM L573
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #84
        C_CALL @vl_systf_create_instance, t456
        STORE4 m4[esi+996], t456/l
        C_PARAM m4[esi+996]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L574
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L575
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #84
        C_CALL @vl_systf_create_instance, t457
        STORE4 m4[esi+1000], t457/l
        C_PARAM m4[esi+1000]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t458/l
        C_PARAM m4[esi+996]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L576
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+996]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+432]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L577
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #85
        C_CALL @vl_systf_create_instance, t461
        STORE4 m4[esi+1004], t461/l
        C_PARAM m4[esi+1004]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L578
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+1004]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t463/l
        C_PARAM L579
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #86
        C_CALL @vl_systf_create_instance, t465
        STORE4 m4[esi+1008], t465/l
        C_PARAM m4[esi+1008]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L580
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L581
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #86
        C_CALL @vl_systf_create_instance, t466
        STORE4 m4[esi+1012], t466/l
        C_PARAM m4[esi+1012]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t467/l
        C_PARAM m4[esi+1008]
        C_PARAM #2
        C_PARAM L239
        C_PARAM #10
        C_PARAM #0
        C_PARAM L582
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+1008]
        C_PARAM #3
        C_PARAM L214
        C_PARAM #11
        C_PARAM &[esi+432]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L583
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #87
        C_CALL @vl_systf_create_instance, t470
        STORE4 m4[esi+1016], t470/l
        C_PARAM m4[esi+1016]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L584
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L224:
        SIM_ENTRY
L226:
        LINE #13
        C_PARAM m4[esi+608]
        C_CALL @vl_systf_calltf, t203/l
        LINE #14
        C_PARAM m4[esi+612]
        C_CALL @vl_systf_calltf, t208/l
        LINE #15
        C_PARAM m4[esi+620]
        C_CALL @vl_systf_calltf, t210/l
        LINE #16
        C_PARAM m4[esi+624]
        C_CALL @vl_systf_calltf, t215/l
        LINE #17
        C_PARAM m4[esi+632]
        C_CALL @vl_systf_calltf, t217/l
        LINE #18
        C_PARAM m4[esi+636]
        C_CALL @vl_systf_calltf, t222/l
        LINE #19
        C_PARAM m4[esi+644]
        C_CALL @vl_systf_calltf, t224/l
        LINE #20
        C_PARAM m4[esi+648]
        C_CALL @vl_systf_calltf, t229/l
        LINE #21
        C_PARAM m4[esi+656]
        C_CALL @vl_systf_calltf, t231/l
        LINE #22
        C_PARAM m4[esi+660]
        C_CALL @vl_systf_calltf, t233/l
        LINE #23
        C_PARAM m4[esi+664]
        C_CALL @vl_systf_calltf, t238/l
        LINE #24
        C_PARAM m4[esi+672]
        C_CALL @vl_systf_calltf, t240/l
        LINE #25
        C_PARAM m4[esi+676]
        C_CALL @vl_systf_calltf, t245/l
        LINE #26
        C_PARAM m4[esi+684]
        C_CALL @vl_systf_calltf, t247/l
        LINE #27
        C_PARAM m4[esi+688]
        C_CALL @vl_systf_calltf, t252/l
        LINE #28
        C_PARAM m4[esi+696]
        C_CALL @vl_systf_calltf, t254
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM t254/l
        C_PARAM L230
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t256/l
        LINE #29
        C_PARAM m4[esi+700]
        C_CALL @vl_systf_calltf, t261/l
        LINE #30
        C_PARAM #2
        C_PARAM #0
        C_PARAM L319
        C_CALL_PROC @vl_delay_thread
        WAIT L319
L319:
        SIM_REENTRY
        C_PARAM m4[esi+708]
        C_CALL @vl_systf_calltf, t263/l
        LINE #31
        C_PARAM m4[esi+712]
        C_CALL @vl_systf_calltf, t265/l
        LINE #32
        C_PARAM #3
        C_PARAM #0
        C_PARAM L334
        C_CALL_PROC @vl_delay_thread
        WAIT L334
L334:
        SIM_REENTRY
        C_PARAM m4[esi+716]
        C_CALL @vl_systf_calltf, t267/l
        LINE #33
        C_PARAM m4[esi+720]
        C_CALL @vl_systf_calltf, t269/l
        LINE #34
        C_PARAM m4[esi+724]
        C_CALL @vl_systf_calltf, t271
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM t271/l
        C_PARAM L230
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t273/l
        LINE #35
        C_PARAM m4[esi+728]
        C_CALL @vl_systf_calltf, t278/l
        LINE #36
        C_PARAM m4[esi+736]
        C_CALL @vl_systf_calltf, t280/l
        LINE #37
        C_PARAM m4[esi+740]
        C_CALL @vl_systf_calltf, t285/l
        LINE #38
        C_PARAM #4
        C_PARAM #0
        C_PARAM L369
        C_CALL_PROC @vl_delay_thread
        WAIT L369
L369:
        SIM_REENTRY
        C_PARAM m4[esi+748]
        C_CALL @vl_systf_calltf, t287/l
        LINE #39
        C_PARAM m4[esi+752]
        C_CALL @vl_systf_calltf, t292/l
        LINE #40
        C_PARAM m4[esi+760]
        C_CALL @vl_systf_calltf, t294/l
        LINE #41
        C_PARAM m4[esi+764]
        C_CALL @vl_systf_calltf, t299/l
        LINE #42
        C_PARAM m4[esi+772]
        C_CALL @vl_systf_calltf, t301/l
        LINE #43
        C_PARAM m4[esi+776]
        C_CALL @vl_systf_calltf, t306/l
        LINE #44
        C_PARAM m4[esi+784]
        C_CALL @vl_systf_calltf, t308/l
        LINE #45
        C_PARAM m4[esi+788]
        C_CALL @vl_systf_calltf, t313/l
        LINE #46
        C_PARAM m4[esi+796]
        C_CALL @vl_systf_calltf, t315/l
        LINE #47
        C_PARAM m4[esi+800]
        C_CALL @vl_systf_calltf, t320/l
        LINE #48
        C_PARAM m4[esi+808]
        C_CALL @vl_systf_calltf, t322/l
        LINE #49
        C_PARAM m4[esi+812]
        C_CALL @vl_systf_calltf, t327/l
        LINE #50
        C_PARAM m4[esi+820]
        C_CALL @vl_systf_calltf, t329/l
        LINE #51
        C_PARAM m4[esi+824]
        C_CALL @vl_systf_calltf, t334/l
        LINE #52
        C_PARAM m4[esi+832]
        C_CALL @vl_systf_calltf, t336/l
        LINE #53
        C_PARAM m4[esi+836]
        C_CALL @vl_systf_calltf, t341/l
        LINE #54
        C_PARAM m4[esi+844]
        C_CALL @vl_systf_calltf, t343/l
        LINE #55
        C_PARAM m4[esi+848]
        C_CALL @vl_systf_calltf, t348/l
        LINE #56
        C_PARAM #1
        C_PARAM #0
        C_PARAM L458
        C_CALL_PROC @vl_delay_thread
        WAIT L458
L458:
        SIM_REENTRY
        C_PARAM m4[esi+856]
        C_CALL @vl_systf_calltf, t350/l
        LINE #57
        C_PARAM m4[esi+860]
        C_CALL @vl_systf_calltf, t355/l
        C_CALL_PROC @vl_end_thread
        WAIT
L469:
        SIM_ENTRY
L471:
        LINE #60
        C_PARAM #20
        C_PARAM #0
        C_PARAM L472
        C_CALL_PROC @vl_delay_thread
        WAIT L472
L472:
        SIM_REENTRY
        C_PARAM &[esi+512]
        C_PARAM L217
        C_PARAM L473
        C_PARAM L230
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t357/l
        LINE #61
        C_PARAM m4[esi+868]
        C_CALL @vl_systf_calltf, t359
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t359/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t361/l
        LINE #62
        C_PARAM m4[esi+872]
        C_CALL @vl_systf_calltf, t366/l
        LINE #63
        C_PARAM m4[esi+880]
        C_CALL @vl_systf_calltf, t368
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t368/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t370/l
        LINE #64
        C_PARAM m4[esi+884]
        C_CALL @vl_systf_calltf, t375/l
        LINE #65
        C_PARAM m4[esi+892]
        C_CALL @vl_systf_calltf, t377
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t377/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t379/l
        LINE #66
        C_PARAM m4[esi+896]
        C_CALL @vl_systf_calltf, t384/l
        LINE #67
        C_PARAM m4[esi+904]
        C_CALL @vl_systf_calltf, t386
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t386/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t388/l
        LINE #68
        C_PARAM m4[esi+908]
        C_CALL @vl_systf_calltf, t393/l
        LINE #69
        C_PARAM m4[esi+916]
        C_CALL @vl_systf_calltf, t395
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t395/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t397/l
        LINE #70
        C_PARAM m4[esi+920]
        C_CALL @vl_systf_calltf, t402/l
        LINE #71
        C_PARAM m4[esi+928]
        C_CALL @vl_systf_calltf, t404
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t404/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t406/l
        LINE #72
        C_PARAM m4[esi+932]
        C_CALL @vl_systf_calltf, t411/l
        LINE #73
        C_PARAM m4[esi+940]
        C_CALL @vl_systf_calltf, t413
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t413/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t415/l
        LINE #74
        C_PARAM m4[esi+944]
        C_CALL @vl_systf_calltf, t420/l
        LINE #75
        C_PARAM m4[esi+952]
        C_CALL @vl_systf_calltf, t422
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t422/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t424/l
        LINE #76
        C_PARAM m4[esi+956]
        C_CALL @vl_systf_calltf, t429/l
        LINE #77
        C_PARAM m4[esi+964]
        C_CALL @vl_systf_calltf, t431
        C_PARAM &[esi+556]
        C_PARAM L220
        C_PARAM t431/l
        C_PARAM L230
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t433/l
        LINE #78
        C_PARAM m4[esi+968]
        C_CALL @vl_systf_calltf, t438/l
        C_CALL_PROC @vl_end_thread
        WAIT
L560:
        SIM_ENTRY
L562:
        LINE #81
        C_PARAM #30
        C_PARAM #0
        C_PARAM L563
        C_CALL_PROC @vl_delay_thread
        WAIT L563
L563:
        SIM_REENTRY
        C_PARAM m4[esi+976]
        C_CALL @vl_systf_calltf, t444
        C_PARAM &[esi+600]
        C_PARAM L223
        C_PARAM t444/l
        C_PARAM L230
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t446/l
        LINE #82
        C_PARAM m4[esi+984]
        C_CALL @vl_systf_calltf, t451/l
        LINE #83
        C_PARAM m4[esi+992]
        C_CALL @vl_systf_calltf, t453
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM t453/l
        C_PARAM L230
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t455/l
        LINE #84
        C_PARAM m4[esi+996]
        C_CALL @vl_systf_calltf, t460/l
        LINE #85
        C_PARAM m4[esi+1004]
        C_CALL @vl_systf_calltf, t462
        C_PARAM &[esi+468]
        C_PARAM L214
        C_PARAM t462/l
        C_PARAM L230
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t464/l
        LINE #86
        C_PARAM m4[esi+1008]
        C_CALL @vl_systf_calltf, t469/l
        LINE #87
        C_PARAM m4[esi+1016]
        C_CALL @vl_systf_calltf, t471/l
        C_CALL_PROC @vl_end_thread
        WAIT
L227:
        SIM_ENTRY
L233:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L234
L234:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+608]
        C_CALL_PROC @vl_systf_pvc
        JUMP L233
L238:
        SIM_ENTRY
        C_PARAM m4[esi+616]
        C_CALL @vl_systf_calltf, t207
        C_PARAM m4[esi+612]
        C_PARAM #2
        C_PARAM t207/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L240:
        SIM_ENTRY
L245:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L246
L246:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+620]
        C_CALL_PROC @vl_systf_pvc
        JUMP L245
L250:
        SIM_ENTRY
        C_PARAM m4[esi+628]
        C_CALL @vl_systf_calltf, t214
        C_PARAM m4[esi+624]
        C_PARAM #2
        C_PARAM t214/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L251:
        SIM_ENTRY
L256:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L257
L257:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+632]
        C_CALL_PROC @vl_systf_pvc
        JUMP L256
L261:
        SIM_ENTRY
        C_PARAM m4[esi+640]
        C_CALL @vl_systf_calltf, t221
        C_PARAM m4[esi+636]
        C_PARAM #2
        C_PARAM t221/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L262:
        SIM_ENTRY
L267:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L268
L268:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+644]
        C_CALL_PROC @vl_systf_pvc
        JUMP L267
L272:
        SIM_ENTRY
        C_PARAM m4[esi+652]
        C_CALL @vl_systf_calltf, t228
        C_PARAM m4[esi+648]
        C_PARAM #2
        C_PARAM t228/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L273:
        SIM_ENTRY
L278:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L279
L279:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+656]
        C_CALL_PROC @vl_systf_pvc
        JUMP L278
L280:
        SIM_ENTRY
L284:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L285
L285:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+660]
        C_CALL_PROC @vl_systf_pvc
        JUMP L284
L289:
        SIM_ENTRY
        C_PARAM m4[esi+668]
        C_CALL @vl_systf_calltf, t237
        C_PARAM m4[esi+664]
        C_PARAM #2
        C_PARAM t237/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L290:
        SIM_ENTRY
L293:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+344]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L294
L294:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+672]
        C_CALL_PROC @vl_systf_pvc
        JUMP L293
L298:
        SIM_ENTRY
        C_PARAM m4[esi+680]
        C_CALL @vl_systf_calltf, t244
        C_PARAM m4[esi+676]
        C_PARAM #2
        C_PARAM t244/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L299:
        SIM_ENTRY
L304:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L305
L305:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+684]
        C_CALL_PROC @vl_systf_pvc
        JUMP L304
L309:
        SIM_ENTRY
        C_PARAM m4[esi+692]
        C_CALL @vl_systf_calltf, t251
        C_PARAM m4[esi+688]
        C_PARAM #2
        C_PARAM t251/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L310:
        SIM_ENTRY
L313:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L314
L314:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+696]
        C_CALL_PROC @vl_systf_pvc
        JUMP L313
L318:
        SIM_ENTRY
        C_PARAM m4[esi+704]
        C_CALL @vl_systf_calltf, t260
        C_PARAM m4[esi+700]
        C_PARAM #2
        C_PARAM t260/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L320:
        SIM_ENTRY
L325:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L326
L326:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+708]
        C_CALL_PROC @vl_systf_pvc
        JUMP L325
L327:
        SIM_ENTRY
L332:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L333
L333:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+712]
        C_CALL_PROC @vl_systf_pvc
        JUMP L332
L335:
        SIM_ENTRY
L340:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L341
L341:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+716]
        C_CALL_PROC @vl_systf_pvc
        JUMP L340
L342:
        SIM_ENTRY
L347:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L348
L348:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+720]
        C_CALL_PROC @vl_systf_pvc
        JUMP L347
L349:
        SIM_ENTRY
L352:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L353
L353:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+724]
        C_CALL_PROC @vl_systf_pvc
        JUMP L352
L357:
        SIM_ENTRY
        C_PARAM m4[esi+732]
        C_CALL @vl_systf_calltf, t277
        C_PARAM m4[esi+728]
        C_PARAM #2
        C_PARAM t277/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L358:
        SIM_ENTRY
L363:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L364
L364:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+736]
        C_CALL_PROC @vl_systf_pvc
        JUMP L363
L368:
        SIM_ENTRY
        C_PARAM m4[esi+744]
        C_CALL @vl_systf_calltf, t284
        C_PARAM m4[esi+740]
        C_PARAM #2
        C_PARAM t284/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L370:
        SIM_ENTRY
L374:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L375
L375:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+748]
        C_CALL_PROC @vl_systf_pvc
        JUMP L374
L379:
        SIM_ENTRY
        C_PARAM m4[esi+756]
        C_CALL @vl_systf_calltf, t291
        C_PARAM m4[esi+752]
        C_PARAM #2
        C_PARAM t291/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L380:
        SIM_ENTRY
L384:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L385
L385:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+760]
        C_CALL_PROC @vl_systf_pvc
        JUMP L384
L389:
        SIM_ENTRY
        C_PARAM m4[esi+768]
        C_CALL @vl_systf_calltf, t298
        C_PARAM m4[esi+764]
        C_PARAM #2
        C_PARAM t298/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L390:
        SIM_ENTRY
L394:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L395
L395:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+772]
        C_CALL_PROC @vl_systf_pvc
        JUMP L394
L399:
        SIM_ENTRY
        C_PARAM m4[esi+780]
        C_CALL @vl_systf_calltf, t305
        C_PARAM m4[esi+776]
        C_PARAM #2
        C_PARAM t305/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L400:
        SIM_ENTRY
L404:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L405
L405:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+784]
        C_CALL_PROC @vl_systf_pvc
        JUMP L404
L409:
        SIM_ENTRY
        C_PARAM m4[esi+792]
        C_CALL @vl_systf_calltf, t312
        C_PARAM m4[esi+788]
        C_PARAM #2
        C_PARAM t312/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L410:
        SIM_ENTRY
L414:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L415
L415:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+796]
        C_CALL_PROC @vl_systf_pvc
        JUMP L414
L419:
        SIM_ENTRY
        C_PARAM m4[esi+804]
        C_CALL @vl_systf_calltf, t319
        C_PARAM m4[esi+800]
        C_PARAM #2
        C_PARAM t319/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L420:
        SIM_ENTRY
L424:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L425
L425:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+808]
        C_CALL_PROC @vl_systf_pvc
        JUMP L424
L429:
        SIM_ENTRY
        C_PARAM m4[esi+816]
        C_CALL @vl_systf_calltf, t326
        C_PARAM m4[esi+812]
        C_PARAM #2
        C_PARAM t326/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L430:
        SIM_ENTRY
L434:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L435
L435:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+820]
        C_CALL_PROC @vl_systf_pvc
        JUMP L434
L439:
        SIM_ENTRY
        C_PARAM m4[esi+828]
        C_CALL @vl_systf_calltf, t333
        C_PARAM m4[esi+824]
        C_PARAM #2
        C_PARAM t333/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L440:
        SIM_ENTRY
L443:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+344]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L444
L444:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+832]
        C_CALL_PROC @vl_systf_pvc
        JUMP L443
L448:
        SIM_ENTRY
        C_PARAM m4[esi+840]
        C_CALL @vl_systf_calltf, t340
        C_PARAM m4[esi+836]
        C_PARAM #2
        C_PARAM t340/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L449:
        SIM_ENTRY
L452:
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+344]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L453
L453:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+844]
        C_CALL_PROC @vl_systf_pvc
        JUMP L452
L457:
        SIM_ENTRY
        C_PARAM m4[esi+852]
        C_CALL @vl_systf_calltf, t347
        C_PARAM m4[esi+848]
        C_PARAM #2
        C_PARAM t347/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L459:
        SIM_ENTRY
L463:
        C_PARAM &[esi+388]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L464
L464:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+856]
        C_CALL_PROC @vl_systf_pvc
        JUMP L463
L468:
        SIM_ENTRY
        C_PARAM m4[esi+864]
        C_CALL @vl_systf_calltf, t354
        C_PARAM m4[esi+860]
        C_PARAM #2
        C_PARAM t354/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L474:
        SIM_ENTRY
L478:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L479
L479:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+868]
        C_CALL_PROC @vl_systf_pvc
        JUMP L478
L483:
        SIM_ENTRY
        C_PARAM m4[esi+876]
        C_CALL @vl_systf_calltf, t365
        C_PARAM m4[esi+872]
        C_PARAM #2
        C_PARAM t365/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L484:
        SIM_ENTRY
L488:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L489
L489:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+880]
        C_CALL_PROC @vl_systf_pvc
        JUMP L488
L493:
        SIM_ENTRY
        C_PARAM m4[esi+888]
        C_CALL @vl_systf_calltf, t374
        C_PARAM m4[esi+884]
        C_PARAM #2
        C_PARAM t374/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L494:
        SIM_ENTRY
L497:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L498
L498:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+892]
        C_CALL_PROC @vl_systf_pvc
        JUMP L497
L502:
        SIM_ENTRY
        C_PARAM m4[esi+900]
        C_CALL @vl_systf_calltf, t383
        C_PARAM m4[esi+896]
        C_PARAM #2
        C_PARAM t383/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L503:
        SIM_ENTRY
L506:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L507
L507:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+904]
        C_CALL_PROC @vl_systf_pvc
        JUMP L506
L511:
        SIM_ENTRY
        C_PARAM m4[esi+912]
        C_CALL @vl_systf_calltf, t392
        C_PARAM m4[esi+908]
        C_PARAM #2
        C_PARAM t392/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L512:
        SIM_ENTRY
L516:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L517
L517:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+916]
        C_CALL_PROC @vl_systf_pvc
        JUMP L516
L521:
        SIM_ENTRY
        C_PARAM m4[esi+924]
        C_CALL @vl_systf_calltf, t401
        C_PARAM m4[esi+920]
        C_PARAM #2
        C_PARAM t401/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L522:
        SIM_ENTRY
L526:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L527
L527:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+928]
        C_CALL_PROC @vl_systf_pvc
        JUMP L526
L531:
        SIM_ENTRY
        C_PARAM m4[esi+936]
        C_CALL @vl_systf_calltf, t410
        C_PARAM m4[esi+932]
        C_PARAM #2
        C_PARAM t410/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L532:
        SIM_ENTRY
L536:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L537
L537:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+940]
        C_CALL_PROC @vl_systf_pvc
        JUMP L536
L541:
        SIM_ENTRY
        C_PARAM m4[esi+948]
        C_CALL @vl_systf_calltf, t419
        C_PARAM m4[esi+944]
        C_PARAM #2
        C_PARAM t419/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L542:
        SIM_ENTRY
L545:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L546
L546:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+952]
        C_CALL_PROC @vl_systf_pvc
        JUMP L545
L550:
        SIM_ENTRY
        C_PARAM m4[esi+960]
        C_CALL @vl_systf_calltf, t428
        C_PARAM m4[esi+956]
        C_PARAM #2
        C_PARAM t428/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L551:
        SIM_ENTRY
L554:
        C_PARAM &[esi+476]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L555
L555:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+964]
        C_CALL_PROC @vl_systf_pvc
        JUMP L554
L559:
        SIM_ENTRY
        C_PARAM m4[esi+972]
        C_CALL @vl_systf_calltf, t437
        C_PARAM m4[esi+968]
        C_PARAM #2
        C_PARAM t437/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L566:
        SIM_ENTRY
        C_PARAM m4[esi+980]
        C_CALL @vl_systf_calltf, t443
        C_PARAM m4[esi+976]
        C_PARAM #1
        C_PARAM t443/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L570:
        SIM_ENTRY
        C_PARAM m4[esi+988]
        C_CALL @vl_systf_calltf, t450
        C_PARAM m4[esi+984]
        C_PARAM #2
        C_PARAM t450/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L576:
        SIM_ENTRY
        C_PARAM m4[esi+1000]
        C_CALL @vl_systf_calltf, t459
        C_PARAM m4[esi+996]
        C_PARAM #2
        C_PARAM t459/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L582:
        SIM_ENTRY
        C_PARAM m4[esi+1012]
        C_CALL @vl_systf_calltf, t468
        C_PARAM m4[esi+1008]
        C_PARAM #2
        C_PARAM t468/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
