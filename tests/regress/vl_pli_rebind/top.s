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
.word 0 0
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L209
.asciz "$stay"
STATIC_LABEL L210
.asciz "$gone"
STATIC_LABEL L212
.asciz "$stay"
STATIC_LABEL L213
.asciz "$gone"

L3:
        SIM_ENTRY
        C_PARAM #316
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
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+300], t203/l
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+304], t205/l
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t207
        STORE4 m4[esi+308], t207/l
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+312], t209/l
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
        C_PARAM #4
        C_PARAM #0
        C_PARAM L208
        C_CALL_PROC @vl_delay_thread
        WAIT L208
L208:
        SIM_REENTRY
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t204/l
        LINE #8
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t206/l
        LINE #9
        C_PARAM #4
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_delay_thread
        WAIT L211
L211:
        SIM_REENTRY
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t208/l
        LINE #10
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t210/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
