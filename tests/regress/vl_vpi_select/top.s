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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 204 80
STATIC_LABEL L1501
.word 5 9
STATIC_LABEL L206
STATIC_DATA fill:48
STATIC_LABEL L207
.word 6 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L209
STATIC_DATA fill:48
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L1001
.asciz "u"
STATIC_LABEL L205
.asciz "$sel"

L3:
        SIM_ENTRY
        C_PARAM #308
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
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1201
        C_PARAM #11
        C_PARAM #0
        C_PARAM #3
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #0
        C_PARAM #3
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
        C_PARAM L1200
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
        C_PARAM m4[esi+16]
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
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
        C_PARAM m4[esi+40]
        C_PARAM L1201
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
        C_PARAM L1301
        C_PARAM L1501
        C_PARAM L1301
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L205
        C_PARAM #5
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+304], t202/l
        C_PARAM L206
        C_PARAM #10
        C_PARAM #5
        C_PARAM #2
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #1
        C_PARAM L206
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM L206
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #2
        C_PARAM L208
        C_PARAM #12
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L209
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #2
        C_PARAM #0
        C_PARAM L207
        C_PARAM L209
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L210
        C_PARAM #10
        C_PARAM #7
        C_PARAM #7
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #3
        C_PARAM L210
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM L210
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+304]
        C_PARAM #4
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L211
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #5
        C_PARAM L211
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_systf_update_param
L9:
        RETURN

; The threads, one routine.
L200:
        SIM_ENTRY
L202:
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L203
        C_CALL_PROC @vl_delay_thread
        WAIT L203
L203:
        SIM_REENTRY
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
L204:
        SIM_ENTRY
L212:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        WAIT L213
L213:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+304]
        C_CALL_PROC @vl_systf_pvc
        JUMP L212
        RETURN
