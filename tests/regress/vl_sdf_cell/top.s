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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L259
.word 14811156 0 15
STATIC_DATA L257
.word 0 0 0
STATIC_LABEL L262
.word 14811156 0 16
STATIC_DATA L260
.word 0 0 0
STATIC_LABEL L265
.word 14811156 0 17
STATIC_DATA L263
.word 0 0 0
STATIC_LABEL L268
.word 14811156 0 18
STATIC_DATA L266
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
STATIC_LABEL L219
.word 30 0 0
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
.word 0 0
STATIC_LABEL L228
.word 1 0
STATIC_LABEL L229
.word 0 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L231
.word 0 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L234
.word 1 0
STATIC_LABEL L235
.word 1 0
STATIC_LABEL L236
.word 1 0
STATIC_LABEL L238
.word 0 0
STATIC_LABEL L239
.word 0 0
STATIC_LABEL L240
.word 0 0
STATIC_LABEL L242
.word 1 0
STATIC_LABEL L244
.word 1 0
STATIC_LABEL L246
.word 0 0
STATIC_LABEL L248
.word 1 0
STATIC_LABEL L250
.word 0 0
STATIC_LABEL L252
.word 0 0
STATIC_LABEL L254
.word 1 0
STATIC_LABEL L256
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
STATIC_LABEL L1009
.asciz "o2"
STATIC_LABEL L1010
.asciz "vi"
STATIC_LABEL L1011
.asciz "vo"
STATIC_LABEL L1012
.asciz "q"
STATIC_LABEL L1013
.asciz "ho"
STATIC_LABEL L257
.asciz "u"
STATIC_LABEL L258
.asciz "scell"
STATIC_LABEL L260
.asciz "g"
STATIC_LABEL L261
.asciz "gcell"
STATIC_LABEL L263
.asciz "x"
STATIC_LABEL L264
.asciz "wrap"
STATIC_LABEL L266
.asciz "hx"
STATIC_LABEL L267
.asciz "outer"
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
STATIC_LABEL L218
.asciz "rvi"

L3:
        SIM_ENTRY
        C_PARAM #916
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
        C_PARAM L259
        C_PARAM L258
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+336], t80/l
        C_PARAM #0
        C_PARAM L262
        C_PARAM L261
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+340], t81/l
        C_PARAM #0
        C_PARAM L265
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+344], t82/l
        C_PARAM #0
        C_PARAM L268
        C_PARAM L267
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t83
        STORE4 m4[esi+348], t83/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+644]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+652]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+688]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+696]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+732]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+740]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+776]
        C_CALL_PROC @vl_init_var
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+784]
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+820]
        C_CALL_PROC @vl_init_var
        C_PARAM L217
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+828]
        C_PARAM L216
        C_PARAM L217
        C_PARAM &[esi+864]
        C_CALL_PROC @vl_init_var
        C_PARAM L220
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+872]
        C_PARAM L219
        C_PARAM L220
        C_PARAM &[esi+908]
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
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1310
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1211
        C_PARAM #11
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1311
        C_PARAM #10
        C_PARAM #1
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
        C_PARAM L1210
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+264]
        C_PARAM L1111
        C_PARAM L1211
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+652]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+696]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM &[esi+740]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM #0
        C_PARAM &[esi+784]
        C_PARAM L212
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM #0
        C_PARAM &[esi+828]
        C_PARAM L215
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+256]
        C_PARAM L1210
        C_PARAM &[esi+872]
        C_PARAM L218
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L221
        C_CALL @vl_create_initial, t201/l
        C_PARAM L225
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L232
        C_PARAM #10
        C_PARAM #1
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
        C_PARAM &[esi+240]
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
        C_PARAM &[esi+264]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+288]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+336]
        C_PARAM L258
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
        C_PARAM m4[esi+340]
        C_PARAM L261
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
        C_PARAM &[esi+216]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+344]
        C_PARAM L264
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+312]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+348]
        C_PARAM L267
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
        LINE #37
        C_PARAM &[esi+644]
        C_PARAM L202
        C_PARAM L224
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t202/l
        LINE #38
        C_PARAM &[esi+688]
        C_PARAM L205
        C_PARAM L226
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t203/l
        LINE #39
        C_PARAM &[esi+732]
        C_PARAM L208
        C_PARAM L227
        C_PARAM L225
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t204/l
        LINE #40
        C_PARAM &[esi+776]
        C_PARAM L211
        C_PARAM L228
        C_PARAM L225
        C_PARAM m4[esi+760]
        C_CALL @vl_reg_asgn, t205/l
        LINE #41
        C_PARAM &[esi+820]
        C_PARAM L214
        C_PARAM L229
        C_PARAM L225
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t206/l
        LINE #42
        C_PARAM &[esi+864]
        C_PARAM L217
        C_PARAM L230
        C_PARAM L225
        C_PARAM m4[esi+848]
        C_CALL @vl_reg_asgn, t207/l
        LINE #43
        C_PARAM &[esi+908]
        C_PARAM L220
        C_PARAM L231
        C_PARAM L232
        C_PARAM m4[esi+892]
        C_CALL @vl_reg_asgn, t208/l
        LINE #44
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L233
        C_CALL_PROC @vl_delay_thread
        WAIT L233
L233:
        SIM_REENTRY
        C_PARAM &[esi+644]
        C_PARAM L202
        C_PARAM L234
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t209/l
        LINE #45
        C_PARAM &[esi+688]
        C_PARAM L205
        C_PARAM L235
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t210/l
        LINE #46
        C_PARAM &[esi+732]
        C_PARAM L208
        C_PARAM L236
        C_PARAM L225
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t211/l
        LINE #47
        C_PARAM #2000
        C_PARAM #0
        C_PARAM L237
        C_CALL_PROC @vl_delay_thread
        WAIT L237
L237:
        SIM_REENTRY
        C_PARAM &[esi+644]
        C_PARAM L202
        C_PARAM L238
        C_PARAM L225
        C_PARAM m4[esi+628]
        C_CALL @vl_reg_asgn, t212/l
        LINE #48
        C_PARAM &[esi+688]
        C_PARAM L205
        C_PARAM L239
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t213/l
        LINE #49
        C_PARAM &[esi+732]
        C_PARAM L208
        C_PARAM L240
        C_PARAM L225
        C_PARAM m4[esi+716]
        C_CALL @vl_reg_asgn, t214/l
        LINE #50
        C_PARAM #1800
        C_PARAM #0
        C_PARAM L241
        C_CALL_PROC @vl_delay_thread
        WAIT L241
L241:
        SIM_REENTRY
        C_PARAM &[esi+864]
        C_PARAM L217
        C_PARAM L242
        C_PARAM L225
        C_PARAM m4[esi+848]
        C_CALL @vl_reg_asgn, t215/l
        LINE #51
        C_PARAM #200
        C_PARAM #0
        C_PARAM L243
        C_CALL_PROC @vl_delay_thread
        WAIT L243
L243:
        SIM_REENTRY
        C_PARAM &[esi+820]
        C_PARAM L214
        C_PARAM L244
        C_PARAM L225
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t216/l
        LINE #52
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L245
        C_CALL_PROC @vl_delay_thread
        WAIT L245
L245:
        SIM_REENTRY
        C_PARAM &[esi+820]
        C_PARAM L214
        C_PARAM L246
        C_PARAM L225
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t217/l
        LINE #53
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L247
        C_CALL_PROC @vl_delay_thread
        WAIT L247
L247:
        SIM_REENTRY
        C_PARAM &[esi+820]
        C_PARAM L214
        C_PARAM L248
        C_PARAM L225
        C_PARAM m4[esi+804]
        C_CALL @vl_reg_asgn, t218/l
        LINE #54
        C_PARAM #100
        C_PARAM #0
        C_PARAM L249
        C_CALL_PROC @vl_delay_thread
        WAIT L249
L249:
        SIM_REENTRY
        C_PARAM &[esi+864]
        C_PARAM L217
        C_PARAM L250
        C_PARAM L225
        C_PARAM m4[esi+848]
        C_CALL @vl_reg_asgn, t219/l
        LINE #55
        C_PARAM #900
        C_PARAM #0
        C_PARAM L251
        C_CALL_PROC @vl_delay_thread
        WAIT L251
L251:
        SIM_REENTRY
        C_PARAM &[esi+776]
        C_PARAM L211
        C_PARAM L252
        C_PARAM L225
        C_PARAM m4[esi+760]
        C_CALL @vl_reg_asgn, t220/l
        LINE #56
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L253
        C_CALL_PROC @vl_delay_thread
        WAIT L253
L253:
        SIM_REENTRY
        C_PARAM &[esi+688]
        C_PARAM L205
        C_PARAM L254
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t221/l
        LINE #57
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L255
        C_CALL_PROC @vl_delay_thread
        WAIT L255
L255:
        SIM_REENTRY
        C_PARAM &[esi+688]
        C_PARAM L205
        C_PARAM L256
        C_PARAM L225
        C_PARAM m4[esi+672]
        C_CALL @vl_reg_asgn, t222/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
