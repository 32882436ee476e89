; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L204
.asciz "$display"
STATIC_LABEL L205
.asciz "from the design"
STATIC_LABEL L207
.asciz "$twice"

L3:
        SIM_ENTRY
        C_PARAM #264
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
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L204
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+256], t202/l
        C_PARAM m4[esi+256]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L205
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L207
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+260], t204/l
L9:
        RETURN

; The threads, one routine.
L200:
        SIM_ENTRY
L202:
        LINE #5
        C_PARAM #1
        C_PARAM #0
        C_PARAM L203
        C_CALL_PROC @vl_delay_thread
        WAIT L203
L203:
        SIM_REENTRY
        C_PARAM m4[esi+256]
        C_CALL @vl_systf_calltf, t203/l
        LINE #6
        C_PARAM #1
        C_PARAM #0
        C_PARAM L206
        C_CALL_PROC @vl_delay_thread
        WAIT L206
L206:
        SIM_REENTRY
        C_PARAM m4[esi+260]
        C_CALL @vl_systf_calltf, t205/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
