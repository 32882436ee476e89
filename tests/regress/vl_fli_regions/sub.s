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
STATIC_LABEL L210
.word 35 402 1
STATIC_DATA L1000
STATIC_LABEL L206
.word 33030648 0 0
STATIC_DATA L205
.word 0 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L204
.asciz "$where"
STATIC_LABEL L205
.asciz "t"
STATIC_LABEL L209
.asciz "$where"

L3:
        SIM_ENTRY
        C_PARAM #328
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
        C_PARAM L210
        C_PARAM &[esi+0]
        C_PARAM #0
        C_CALL_PROC @vl_init_port
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+284]
        C_PARAM L206
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #30
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+280], t202/l
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #26
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+324], t204/l
        C_PARAM L208
        C_CALL_PROC @vl_set_rtnEntry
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
        LINE #30
        C_PARAM #1
        C_PARAM #0
        C_PARAM L203
        C_CALL_PROC @vl_delay_thread
        WAIT L203
L203:
        SIM_REENTRY
        C_PARAM m4[esi+280]
        C_CALL @vl_systf_calltf, t203/l
        LINE #31
        C_PARAM &[esi+320]
        C_PARAM L207
        C_CALL_PROC @vl_push_return
        LINE #26
        C_PARAM m4[esi+324]
        C_CALL @vl_systf_calltf, t205/l
        VL_RETURN
L207:
        C_CALL_PROC @vl_end_thread
        WAIT
L208:
        SIM_ENTRY
        VL_RETURN
        RETURN
