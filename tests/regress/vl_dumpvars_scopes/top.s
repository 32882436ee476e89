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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L223
.word 14811156 0 3
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L1500
.word 1 0
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1072693248
STATIC_LABEL L201
.word 18481434 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 18350360 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L212
.word 1 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
STATIC_DOUBLE #0, #1074003968
STATIC_LABEL L217
STATIC_DOUBLE #0, #3217031168
STATIC_LABEL L219
STATIC_DOUBLE #2025163840, #1142271773
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "y"
STATIC_LABEL L221
.asciz "m1"
STATIC_LABEL L222
.asciz "mid"
STATIC_LABEL L200
.asciz "rt"
STATIC_LABEL L203
.asciz "ev"
STATIC_LABEL L209
.asciz "$dumpfile"
STATIC_LABEL L210
.asciz "scopes.vcd"
STATIC_LABEL L211
.asciz "$dumpvars"

L3:
        SIM_ENTRY
        C_PARAM #412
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
        C_PARAM L223
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+48], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+308]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+344]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+360]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+396]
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
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t1
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM t1/l
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t2
        LOADINDX_4 t3, t2/l, #20
        LOADINDX_4 t4, t3/l, #12
        C_PARAM t4/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L209
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+404], t202/l
        C_PARAM m4[esi+404]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L211
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+408], t204/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+408]
        C_PARAM #1
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #1
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+408]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #10
        C_PARAM m4[esi+48]
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+308]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+408]
        C_PARAM #4
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+360]
        C_PARAM #0
        C_PARAM #1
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
        C_PARAM m4[esi+48]
        C_PARAM L222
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
        LINE #11
        C_PARAM m4[esi+404]
        C_CALL @vl_systf_calltf, t203/l
        LINE #12
        C_PARAM m4[esi+408]
        C_CALL @vl_systf_calltf, t205/l
        LINE #13
        C_PARAM &[esi+344]
        C_PARAM L202
        C_PARAM L214
        C_PARAM L202
        C_PARAM m4[esi+328]
        C_CALL @vl_reg_asgn, t206/l
        LINE #14
        C_PARAM #1
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        LINE #15
        C_PARAM #1
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+344]
        C_PARAM L202
        C_PARAM L217
        C_PARAM L202
        C_PARAM m4[esi+328]
        C_CALL @vl_reg_asgn, t207/l
        LINE #16
        C_PARAM &[esi+360]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        LINE #17
        C_PARAM #2
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+344]
        C_PARAM L202
        C_PARAM L219
        C_PARAM L202
        C_PARAM m4[esi+328]
        C_CALL @vl_reg_asgn, t208/l
        LINE #18
        C_PARAM #1
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
