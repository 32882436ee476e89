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
.word 67108864
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L1103
.word 17563673 4
STATIC_DATA L1003
.word 67108864
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L222
.word 14811156 0 5
STATIC_DATA L220
.word 0 0 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1602
STATIC_DOUBLE #0, #0
STATIC_LABEL L1603
STATIC_DOUBLE #0, #0
STATIC_LABEL L1604
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L223
.word 10617042 1
STATIC_DATA L224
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
STATIC_LABEL L209
.word 1 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L211
.word 1 0
STATIC_LABEL L213
.word 0 0
STATIC_LABEL L215
.word 1 0
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L219
.word 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "e"
STATIC_LABEL L1002
.asciz "nd"
STATIC_LABEL L1003
.asciz "tr"
STATIC_LABEL L220
.asciz "u1"
STATIC_LABEL L221
.asciz "cell"
STATIC_LABEL L224
.asciz "g0"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "en"

L3:
        SIM_ENTRY
        C_PARAM #444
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
        C_PARAM L222
        C_PARAM L221
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+96], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+356]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+392]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+400]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+436]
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
        C_PARAM #2
        C_PARAM L1600
        C_PARAM L999
        C_PARAM L1601
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t1
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM t1/l
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #3
        C_PARAM L1602
        C_PARAM L999
        C_PARAM L1603
        C_PARAM L999
        C_PARAM L1604
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t2
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM #0
        C_PARAM t2/l
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+356]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+400]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1002
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L223
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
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
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+96]
        C_PARAM L221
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
        LINE #16
        C_PARAM &[esi+392]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t202/l
        LINE #17
        C_PARAM &[esi+436]
        C_PARAM L205
        C_PARAM L211
        C_PARAM L210
        C_PARAM m4[esi+420]
        C_CALL @vl_reg_asgn, t203/l
        LINE #18
        C_PARAM #10
        C_PARAM #0
        C_PARAM L212
        C_CALL_PROC @vl_delay_thread
        WAIT L212
L212:
        SIM_REENTRY
        C_PARAM &[esi+392]
        C_PARAM L202
        C_PARAM L213
        C_PARAM L210
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t204/l
        LINE #19
        C_PARAM #10
        C_PARAM #0
        C_PARAM L214
        C_CALL_PROC @vl_delay_thread
        WAIT L214
L214:
        SIM_REENTRY
        C_PARAM &[esi+392]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L210
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t205/l
        LINE #20
        C_PARAM #1
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+392]
        C_PARAM L202
        C_PARAM L217
        C_PARAM L210
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t206/l
        LINE #21
        C_PARAM #9
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+436]
        C_PARAM L205
        C_PARAM L219
        C_PARAM L210
        C_PARAM m4[esi+420]
        C_CALL @vl_reg_asgn, t207/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
