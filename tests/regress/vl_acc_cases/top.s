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
.word 65536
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
STATIC_LABEL L265
.word 14811156 0 10
STATIC_DATA L263
.word 0 0 0
STATIC_LABEL L266
.word 9437394 1
STATIC_DATA L267
.word 2 3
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
.word 281 0 0
STATIC_DATA L215
.word 0 0 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L219
.word 283 0 0
STATIC_DATA L218
.word 0 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L224
.word 0 0
STATIC_LABEL L225
STATIC_DATA fill:48
STATIC_LABEL L226
.word 0 0
STATIC_LABEL L227
STATIC_DATA fill:48
STATIC_LABEL L228
.word 1 0
STATIC_LABEL L229
.word 0 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L231
STATIC_DATA fill:48
STATIC_LABEL L237
STATIC_DATA fill:48
STATIC_LABEL L245
.word 1 0
STATIC_LABEL L246
.word 5 0
STATIC_LABEL L247
STATIC_DATA fill:48
STATIC_LABEL L248
.word 0 0
STATIC_LABEL L249
.word 1 0
STATIC_LABEL L250
.word 129 0
STATIC_LABEL L252
.word 1 0
STATIC_LABEL L253
.word 3 0 0 0
STATIC_LABEL L254
.word 0 0
STATIC_LABEL L255
.word 0 1
STATIC_LABEL L257
.word 1 1
STATIC_LABEL L258
.word 10 0
STATIC_LABEL L259
.word 0 0
STATIC_LABEL L260
.word 1 0
STATIC_LABEL L262
.word 0 1
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "bus"
STATIC_LABEL L1002
.asciz "up4"
STATIC_LABEL L1003
.asciz "dn4"
STATIC_LABEL L1004
.asciz "wv"
STATIC_LABEL L1005
.asciz "c"
STATIC_LABEL L1006
.asciz "d"
STATIC_LABEL L1007
.asciz "ga"
STATIC_LABEL L1008
.asciz "q2"
STATIC_LABEL L263
.asciz "u1"
STATIC_LABEL L264
.asciz "child"
STATIC_LABEL L267
.asciz "g0"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "rv"
STATIC_LABEL L206
.asciz "rb"
STATIC_LABEL L209
.asciz "rc"
STATIC_LABEL L212
.asciz "rd"
STATIC_LABEL L215
.asciz "ri"
STATIC_LABEL L218
.asciz "rt"
STATIC_LABEL L234
.asciz "$names"
STATIC_LABEL L235
.asciz "$time"
STATIC_LABEL L240
.asciz "$refusals"
STATIC_LABEL L241
.asciz "$configure"
STATIC_LABEL L242
.asciz "$links"
STATIC_LABEL L243
.asciz "$prims"

L3:
        SIM_ENTRY
        C_PARAM #816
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
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L265
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+216], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+476]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+512]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+520]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+556]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+564]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+600]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+644]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+652]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+688]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+696]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+732]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+740]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+776]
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
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1202
        C_PARAM #11
        C_PARAM #0
        C_PARAM #3
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #0
        C_PARAM #3
        C_CALL_PROC @vl_init_type
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #16
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM L1201
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM L1202
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM L1203
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM L1204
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
        C_PARAM &[esi+476]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM L1201
        C_PARAM &[esi+564]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM &[esi+652]
        C_PARAM L212
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L266
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+136]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L221
        C_CALL @vl_create_initial, t201/l
        C_PARAM L225
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L227
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L231
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L234
        C_PARAM #3
        C_PARAM L233
        C_PARAM #0
        C_PARAM #0
        C_PARAM #32
        C_CALL @vl_systf_create_instance, t207
        STORE4 m4[esi+792], t207/l
        C_PARAM m4[esi+792]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+792]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+520]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #32
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+796], t208/l
        C_PARAM m4[esi+796]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t209/l
        C_PARAM L237
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+792]
        C_PARAM #3
        C_PARAM L237
        C_PARAM #10
        C_PARAM #0
        C_PARAM L236
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #33
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+800], t212/l
        C_PARAM L241
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #34
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+804], t214/l
        C_PARAM L242
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #35
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+808], t216/l
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+812], t218/l
        C_PARAM L247
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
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
        C_PARAM &[esi+192]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+216]
        C_PARAM L264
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
L221:
        SIM_ENTRY
L223:
        LINE #27
        C_PARAM &[esi+512]
        C_PARAM L202
        C_PARAM L224
        C_PARAM L225
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t202/l
        LINE #28
        C_PARAM &[esi+600]
        C_PARAM L208
        C_PARAM L226
        C_PARAM L227
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t203/l
        LINE #29
        C_PARAM &[esi+644]
        C_PARAM L211
        C_PARAM L228
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t204/l
        LINE #30
        C_PARAM &[esi+688]
        C_PARAM L214
        C_PARAM L229
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t205/l
        LINE #31
        C_PARAM &[esi+556]
        C_PARAM L205
        C_PARAM L230
        C_PARAM L231
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t206/l
        LINE #32
        C_PARAM #1
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM m4[esi+792]
        C_CALL @vl_systf_calltf, t211/l
        LINE #33
        C_PARAM m4[esi+800]
        C_CALL @vl_systf_calltf, t213/l
        LINE #34
        C_PARAM m4[esi+804]
        C_CALL @vl_systf_calltf, t215/l
        LINE #35
        C_PARAM m4[esi+808]
        C_CALL @vl_systf_calltf, t217/l
        LINE #36
        C_PARAM m4[esi+812]
        C_CALL @vl_systf_calltf, t219/l
        LINE #37
        C_PARAM #1
        C_PARAM #0
        C_PARAM L244
        C_CALL_PROC @vl_delay_thread
        WAIT L244
L244:
        SIM_REENTRY
        C_PARAM &[esi+512]
        C_PARAM L202
        C_PARAM L245
        C_PARAM L225
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t220/l
        LINE #38
        C_PARAM &[esi+732]
        C_PARAM L217
        C_PARAM L246
        C_PARAM L247
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t221/l
        LINE #39
        C_PARAM &[esi+644]
        C_PARAM L211
        C_PARAM L248
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t222/l
        LINE #40
        C_PARAM &[esi+688]
        C_PARAM L214
        C_PARAM L249
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t223/l
        LINE #41
        C_PARAM &[esi+600]
        C_PARAM L208
        C_PARAM L250
        C_PARAM L227
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t224/l
        LINE #42
        C_PARAM #1
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM &[esi+644]
        C_PARAM L211
        C_PARAM L252
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t225/l
        LINE #43
        C_PARAM &[esi+776]
        C_PARAM L220
        C_PARAM L253
        C_PARAM L237
        C_PARAM m4[esi+760]
        C_CALL @vl_reg_asgn, t226/l
        LINE #44
        C_PARAM &[esi+688]
        C_PARAM L214
        C_PARAM L254
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t227/l
        LINE #45
        C_PARAM &[esi+512]
        C_PARAM L202
        C_PARAM L255
        C_PARAM L225
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t228/l
        LINE #46
        C_PARAM #1
        C_PARAM #0
        C_PARAM L256
        C_CALL_PROC @vl_delay_thread
        WAIT L256
L256:
        SIM_REENTRY
        C_PARAM &[esi+512]
        C_PARAM L202
        C_PARAM L257
        C_PARAM L225
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t229/l
        LINE #47
        C_PARAM &[esi+556]
        C_PARAM L205
        C_PARAM L258
        C_PARAM L231
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t230/l
        LINE #48
        C_PARAM &[esi+644]
        C_PARAM L211
        C_PARAM L259
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t231/l
        LINE #49
        C_PARAM &[esi+688]
        C_PARAM L214
        C_PARAM L260
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t232/l
        LINE #50
        C_PARAM #1
        C_PARAM #0
        C_PARAM L261
        C_CALL_PROC @vl_delay_thread
        WAIT L261
L261:
        SIM_REENTRY
        C_PARAM &[esi+512]
        C_PARAM L202
        C_PARAM L262
        C_PARAM L225
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t233/l
        C_CALL_PROC @vl_end_thread
        WAIT
L236:
        SIM_ENTRY
        C_PARAM m4[esi+796]
        C_CALL @vl_systf_calltf, t210
        C_PARAM m4[esi+792]
        C_PARAM #3
        C_PARAM t210/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L233:
        SIM_ENTRY
L238:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        C_PARAM &[esi+520]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L239
L239:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+792]
        C_CALL_PROC @vl_systf_pvc
        JUMP L238
        RETURN
