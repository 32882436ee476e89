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
STATIC_LABEL L207
.word 30 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "e"
STATIC_LABEL L206
.asciz "x"
STATIC_LABEL L216
.asciz "$links"
STATIC_LABEL L223
.asciz "$unlink"

L3:
        SIM_ENTRY
        C_PARAM #404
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
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+308]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+344]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+352]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+388]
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
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L216
        C_PARAM #2
        C_PARAM L215
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+396], t203/l
        C_PARAM m4[esi+396]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+396]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+308]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L223
        C_PARAM #2
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+400], t205/l
        C_PARAM m4[esi+400]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+400]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+308]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #8
        C_PARAM &[esi+388]
        C_PARAM L208
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+372]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L214
        C_CALL_PROC @vl_delay_thread
        WAIT L214
L214:
        SIM_REENTRY
        C_PARAM m4[esi+396]
        C_CALL @vl_systf_calltf, t204/l
        LINE #10
        C_PARAM #1
        C_PARAM #0
        C_PARAM L219
        C_CALL_PROC @vl_delay_thread
        WAIT L219
L219:
        SIM_REENTRY
        C_PARAM &[esi+308]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        LINE #11
        C_PARAM #2
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+308]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        LINE #12
        C_PARAM #1
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM m4[esi+400]
        C_CALL @vl_systf_calltf, t206/l
        LINE #13
        C_PARAM &[esi+308]
        C_PARAM #1
        C_CALL_PROC @vl_dequeue_var_events
        C_CALL_PROC @vl_end_thread
        WAIT
L215:
        SIM_ENTRY
L217:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+308]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L218
L218:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+396]
        C_CALL_PROC @vl_systf_pvc
        JUMP L217
L222:
        SIM_ENTRY
L224:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+308]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L225
L225:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+400]
        C_CALL_PROC @vl_systf_pvc
        JUMP L224
        RETURN
