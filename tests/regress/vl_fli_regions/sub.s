; Module sub, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v sub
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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L205
.word 35 402 1
STATIC_DATA L1000
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L204
.asciz "$where"

L3:
        SIM_ENTRY
        C_PARAM #284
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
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
        C_PARAM #1
        C_CALL_PROC @vl_create_ports
        C_PARAM #0
        C_PARAM L205
        C_PARAM &[esi+0]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #22
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+280], t202/l
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #-1
        C_PARAM #1
        C_CALL_PROC @vl_connect_module
L11:
        RETURN

; The threads, one routine.
L200:
        SIM_ENTRY
L202:
        LINE #22
        C_PARAM #1
        C_PARAM #0
        C_PARAM L203
        C_CALL_PROC @vl_delay_thread
        WAIT L203
L203:
        SIM_REENTRY
        C_PARAM m4[esi+280]
        C_CALL @vl_systf_calltf, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
