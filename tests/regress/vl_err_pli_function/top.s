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
STATIC_LABEL L206
.word 5 0
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L200
.asciz "cnt"
STATIC_LABEL L210
.asciz "$tally"

L3:
        SIM_ENTRY
        C_PARAM #304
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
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
        C_PARAM #0
        C_PARAM L203
        C_CALL @vl_create_initial, t201/l
        C_PARAM L207
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L210
        C_PARAM #1
        C_PARAM L209
        C_PARAM #1
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+300], t203/l
        C_PARAM m4[esi+300]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+300]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t205/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L203:
        SIM_ENTRY
L205:
        LINE #6
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L206
        C_PARAM L207
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #7
        C_PARAM #1
        C_PARAM #0
        C_PARAM L208
        C_CALL_PROC @vl_delay_thread
        WAIT L208
L208:
        SIM_REENTRY
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t204
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM t204/l
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t206/l
        C_CALL_PROC @vl_end_thread
        WAIT
L209:
        SIM_ENTRY
L211:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L212
L212:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+300]
        C_CALL_PROC @vl_systf_pvc
        JUMP L211
        RETURN
