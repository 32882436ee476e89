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
.word 134217728
STATIC_LABEL L1206
STATIC_DATA fill:48
STATIC_LABEL L1306
STATIC_DATA fill:48
STATIC_LABEL L1107
.word 17039385 8
STATIC_DATA L1007
.word 134217728
STATIC_LABEL L1207
STATIC_DATA fill:48
STATIC_LABEL L1307
STATIC_DATA fill:48
STATIC_LABEL L1108
.word 17039385 9
STATIC_DATA L1008
.word 134217728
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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L237
.word 14811156 0 13
STATIC_DATA L235
.word 0 0 0
STATIC_LABEL L1500
.word 9 2
STATIC_LABEL L1501
.word 1 0
STATIC_LABEL L238
.word 10354898 1
STATIC_DATA L242
.word 1 2
STATIC_LABEL L239
.word 10223826 2
STATIC_DATA L243
.word 1 2
STATIC_LABEL L240
.word 10223826 3
STATIC_DATA L244
.word 1 2
STATIC_LABEL L241
.word 12189906 4
STATIC_DATA L245
.word 0 2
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
STATIC_LABEL L215
.word 0 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L218
.word 0 0
STATIC_LABEL L219
.word 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L224
.word 1 0
STATIC_LABEL L226
.word 1 0
STATIC_LABEL L228
.word 1 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L232
.word 0 0
STATIC_LABEL L234
.word 1 0
STATIC_LABEL L1000
.asciz "d"
STATIC_LABEL L1001
.asciz "en"
STATIC_LABEL L1002
.asciz "clk"
STATIC_LABEL L1003
.asciz "b"
STATIC_LABEL L1004
.asciz "y"
STATIC_LABEL L1005
.asciz "yo"
STATIC_LABEL L1006
.asciz "k"
STATIC_LABEL L1007
.asciz "t"
STATIC_LABEL L1008
.asciz "tg"
STATIC_LABEL L1009
.asciz "yk"
STATIC_LABEL L1010
.asciz "s1"
STATIC_LABEL L1011
.asciz "s2"
STATIC_LABEL L235
.asciz "u1"
STATIC_LABEL L236
.asciz "cell"
STATIC_LABEL L242
.asciz "g0"
STATIC_LABEL L243
.asciz "g1"
STATIC_LABEL L244
.asciz "g2"
STATIC_LABEL L245
.asciz "g3"
STATIC_LABEL L200
.asciz "rd"
STATIC_LABEL L203
.asciz "ren"
STATIC_LABEL L206
.asciz "rclk"
STATIC_LABEL L209
.asciz "rb"
STATIC_LABEL L222
.asciz "$ports"

L3:
        SIM_ENTRY
        C_PARAM #728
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
        C_PARAM L237
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+288], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+548]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+584]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+592]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+628]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+636]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+672]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+680]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+716]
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1306
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM L1203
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
        C_PARAM L1206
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+548]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+592]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+636]
        C_PARAM L206
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM L1203
        C_PARAM &[esi+680]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM L1206
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t6
        LOADINDX_4 t7, t6/l, #20
        LOADINDX_4 t8, t7/l, #12
        C_PARAM t8/l
        C_PARAM L1306
        C_PARAM L1500
        C_PARAM L1306
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t10
        LOADINDX_4 t11, t10/l, #20
        LOADINDX_4 t12, t11/l, #12
        C_PARAM t12/l
        C_PARAM L1307
        C_PARAM L1501
        C_PARAM L1307
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L239
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L240
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+232]
        C_PARAM m4[esi+184]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L241
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #1
        C_PARAM m4[esi+256]
        C_PARAM m4[esi+280]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L220
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #36
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+724], t206/l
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
        C_PARAM m4[esi+288]
        C_PARAM L236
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
L212:
        SIM_ENTRY
L214:
        LINE #32
        C_PARAM &[esi+584]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t202/l
        LINE #33
        C_PARAM &[esi+628]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L216
        C_PARAM m4[esi+612]
        C_CALL @vl_reg_asgn, t203/l
        LINE #34
        C_PARAM &[esi+672]
        C_PARAM L208
        C_PARAM L218
        C_PARAM L216
        C_PARAM m4[esi+656]
        C_CALL @vl_reg_asgn, t204/l
        LINE #35
        C_PARAM &[esi+716]
        C_PARAM L211
        C_PARAM L219
        C_PARAM L220
        C_PARAM m4[esi+700]
        C_CALL @vl_reg_asgn, t205/l
        LINE #36
        C_PARAM #1
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM m4[esi+724]
        C_CALL @vl_systf_calltf, t207/l
        LINE #37
        C_PARAM #9
        C_PARAM #0
        C_PARAM L223
        C_CALL_PROC @vl_delay_thread
        WAIT L223
L223:
        SIM_REENTRY
        C_PARAM &[esi+628]
        C_PARAM L205
        C_PARAM L224
        C_PARAM L216
        C_PARAM m4[esi+612]
        C_CALL @vl_reg_asgn, t208/l
        LINE #38
        C_PARAM #1
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM &[esi+584]
        C_PARAM L202
        C_PARAM L226
        C_PARAM L216
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t209/l
        LINE #39
        C_PARAM #1
        C_PARAM #0
        C_PARAM L227
        C_CALL_PROC @vl_delay_thread
        WAIT L227
L227:
        SIM_REENTRY
        C_PARAM &[esi+672]
        C_PARAM L208
        C_PARAM L228
        C_PARAM L216
        C_PARAM m4[esi+656]
        C_CALL @vl_reg_asgn, t210/l
        LINE #40
        C_PARAM #4
        C_PARAM #0
        C_PARAM L229
        C_CALL_PROC @vl_delay_thread
        WAIT L229
L229:
        SIM_REENTRY
        C_PARAM &[esi+672]
        C_PARAM L208
        C_PARAM L230
        C_PARAM L216
        C_PARAM m4[esi+656]
        C_CALL @vl_reg_asgn, t211/l
        LINE #41
        C_PARAM #3
        C_PARAM #0
        C_PARAM L231
        C_CALL_PROC @vl_delay_thread
        WAIT L231
L231:
        SIM_REENTRY
        C_PARAM &[esi+584]
        C_PARAM L202
        C_PARAM L232
        C_PARAM L216
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t212/l
        LINE #42
        C_PARAM #1
        C_PARAM #0
        C_PARAM L233
        C_CALL_PROC @vl_delay_thread
        WAIT L233
L233:
        SIM_REENTRY
        C_PARAM &[esi+672]
        C_PARAM L208
        C_PARAM L234
        C_PARAM L216
        C_PARAM m4[esi+656]
        C_CALL @vl_reg_asgn, t213/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
