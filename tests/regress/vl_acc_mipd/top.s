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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L229
.word 14811156 0 12
STATIC_DATA L227
.word 0 0 0
STATIC_LABEL L232
.word 14811156 0 13
STATIC_DATA L230
.word 0 0 0
STATIC_LABEL L233
.word 10223826 1
STATIC_DATA L235
.word 1 2
STATIC_LABEL L234
.word 10354898 2
STATIC_DATA L236
.word 1 2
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
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L216
.word 0 0
STATIC_LABEL L220
.word 1 0
STATIC_LABEL L221
.word 3 0
STATIC_LABEL L222
.word 1 0
STATIC_LABEL L224
.word 0 0
STATIC_LABEL L225
.word 0 0
STATIC_LABEL L226
.word 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "b"
STATIC_LABEL L1002
.asciz "c"
STATIC_LABEL L1003
.asciz "yo"
STATIC_LABEL L1004
.asciz "yn"
STATIC_LABEL L1005
.asciz "yi"
STATIC_LABEL L1006
.asciz "yb"
STATIC_LABEL L1007
.asciz "yc"
STATIC_LABEL L1008
.asciz "yd"
STATIC_LABEL L1009
.asciz "zo"
STATIC_LABEL L1010
.asciz "ye"
STATIC_LABEL L227
.asciz "u1"
STATIC_LABEL L228
.asciz "cell"
STATIC_LABEL L230
.asciz "u2"
STATIC_LABEL L231
.asciz "leaf"
STATIC_LABEL L235
.asciz "g0"
STATIC_LABEL L236
.asciz "g1"
STATIC_LABEL L200
.asciz "ra"
STATIC_LABEL L203
.asciz "rb"
STATIC_LABEL L206
.asciz "rc"
STATIC_LABEL L218
.asciz "$mipd"

L3:
        SIM_ENTRY
        C_PARAM #664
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
        C_PARAM L229
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+264], t80/l
        C_PARAM #0
        C_PARAM L232
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+268], t81/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+528]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+564]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+572]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+608]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+616]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+652]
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
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #1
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+528]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM L1201
        C_PARAM &[esi+572]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+616]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L233
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L234
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L218
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+660], t205/l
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
        C_PARAM &[esi+48]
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
        C_PARAM &[esi+192]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+240]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+264]
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+192]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM &[esi+216]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+268]
        C_PARAM L231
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
L209:
        SIM_ENTRY
L211:
        LINE #26
        C_PARAM &[esi+564]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+548]
        C_CALL @vl_reg_asgn, t202/l
        LINE #27
        C_PARAM &[esi+608]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+592]
        C_CALL @vl_reg_asgn, t203/l
        LINE #28
        C_PARAM &[esi+652]
        C_PARAM L208
        C_PARAM L216
        C_PARAM L213
        C_PARAM m4[esi+636]
        C_CALL @vl_reg_asgn, t204/l
        LINE #29
        C_PARAM #1
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        C_PARAM m4[esi+660]
        C_CALL @vl_systf_calltf, t206/l
        LINE #30
        C_PARAM #9
        C_PARAM #0
        C_PARAM L219
        C_CALL_PROC @vl_delay_thread
        WAIT L219
L219:
        SIM_REENTRY
        C_PARAM &[esi+564]
        C_PARAM L202
        C_PARAM L220
        C_PARAM L213
        C_PARAM m4[esi+548]
        C_CALL @vl_reg_asgn, t207/l
        LINE #31
        C_PARAM &[esi+608]
        C_PARAM L205
        C_PARAM L221
        C_PARAM L215
        C_PARAM m4[esi+592]
        C_CALL @vl_reg_asgn, t208/l
        LINE #32
        C_PARAM &[esi+652]
        C_PARAM L208
        C_PARAM L222
        C_PARAM L213
        C_PARAM m4[esi+636]
        C_CALL @vl_reg_asgn, t209/l
        LINE #33
        C_PARAM #10
        C_PARAM #0
        C_PARAM L223
        C_CALL_PROC @vl_delay_thread
        WAIT L223
L223:
        SIM_REENTRY
        C_PARAM &[esi+564]
        C_PARAM L202
        C_PARAM L224
        C_PARAM L213
        C_PARAM m4[esi+548]
        C_CALL @vl_reg_asgn, t210/l
        LINE #34
        C_PARAM &[esi+608]
        C_PARAM L205
        C_PARAM L225
        C_PARAM L215
        C_PARAM m4[esi+592]
        C_CALL @vl_reg_asgn, t211/l
        LINE #35
        C_PARAM &[esi+652]
        C_PARAM L208
        C_PARAM L226
        C_PARAM L213
        C_PARAM m4[esi+636]
        C_CALL @vl_reg_asgn, t212/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
