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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L228
.word 14811156 0 6
STATIC_DATA L226
.word 0 0 0
STATIC_LABEL L231
.word 14811156 0 7
STATIC_DATA L229
.word 0 0 0
STATIC_LABEL L234
.word 14811156 0 8
STATIC_DATA L232
.word 0 0 0
STATIC_LABEL L237
.word 14811156 0 9
STATIC_DATA L235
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
STATIC_LABEL L209
.word 0 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L211
.word 0 0
STATIC_LABEL L213
.word 1 0
STATIC_LABEL L214
.word 1 0
STATIC_LABEL L216
.word 0 0
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L219
.word 1 0
STATIC_LABEL L221
.word 1 0
STATIC_LABEL L223
.word 0 0
STATIC_LABEL L225
.word 0 0
STATIC_LABEL L1000
.asciz "a1"
STATIC_LABEL L1001
.asciz "a2"
STATIC_LABEL L1002
.asciz "w"
STATIC_LABEL L1003
.asciz "o"
STATIC_LABEL L1004
.asciz "o2"
STATIC_LABEL L226
.asciz "s1"
STATIC_LABEL L227
.asciz "src"
STATIC_LABEL L229
.asciz "s2"
STATIC_LABEL L230
.asciz "src"
STATIC_LABEL L232
.asciz "l"
STATIC_LABEL L233
.asciz "load"
STATIC_LABEL L235
.asciz "m"
STATIC_LABEL L236
.asciz "load"
STATIC_LABEL L200
.asciz "r1"
STATIC_LABEL L203
.asciz "r2"

L3:
        SIM_ENTRY
        C_PARAM #480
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
        C_PARAM L228
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+120], t80/l
        C_PARAM #0
        C_PARAM L231
        C_PARAM L230
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+124], t81/l
        C_PARAM #0
        C_PARAM L234
        C_PARAM L233
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+128], t82/l
        C_PARAM #0
        C_PARAM L237
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t83
        STORE4 m4[esi+132], t83/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+436]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+472]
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+436]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #0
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
        C_PARAM &[esi+48]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+120]
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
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
        C_PARAM m4[esi+124]
        C_PARAM L230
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
        C_PARAM &[esi+72]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+128]
        C_PARAM L233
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
        C_PARAM &[esi+96]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+132]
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
L206:
        SIM_ENTRY
L208:
        LINE #18
        C_PARAM &[esi+428]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t202/l
        LINE #19
        C_PARAM &[esi+472]
        C_PARAM L205
        C_PARAM L211
        C_PARAM L210
        C_PARAM m4[esi+456]
        C_CALL @vl_reg_asgn, t203/l
        LINE #20
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L212
        C_CALL_PROC @vl_delay_thread
        WAIT L212
L212:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L202
        C_PARAM L213
        C_PARAM L210
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t204/l
        LINE #21
        C_PARAM &[esi+472]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L210
        C_PARAM m4[esi+456]
        C_CALL @vl_reg_asgn, t205/l
        LINE #22
        C_PARAM #2000
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L202
        C_PARAM L216
        C_PARAM L210
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t206/l
        LINE #23
        C_PARAM &[esi+472]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L210
        C_PARAM m4[esi+456]
        C_CALL @vl_reg_asgn, t207/l
        LINE #24
        C_PARAM #2000
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L202
        C_PARAM L219
        C_PARAM L210
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t208/l
        LINE #25
        C_PARAM #1500
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+472]
        C_PARAM L205
        C_PARAM L221
        C_PARAM L210
        C_PARAM m4[esi+456]
        C_CALL @vl_reg_asgn, t209/l
        LINE #26
        C_PARAM #1500
        C_PARAM #0
        C_PARAM L222
        C_CALL_PROC @vl_delay_thread
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM &[esi+472]
        C_PARAM L205
        C_PARAM L223
        C_PARAM L210
        C_PARAM m4[esi+456]
        C_CALL @vl_reg_asgn, t210/l
        LINE #27
        C_PARAM #1500
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L202
        C_PARAM L225
        C_PARAM L210
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t211/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
