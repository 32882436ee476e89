; Module slow, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v slow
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
STATIC_LABEL L204
.word 18481434 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 283 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 30 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L215
.word 1 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L223
.word 2 0
STATIC_LABEL L225
.word 4 0
STATIC_LABEL L200
.asciz "w"
STATIC_LABEL L203
.asciz "y"
STATIC_LABEL L206
.asciz "z"
STATIC_LABEL L209
.asciz "v"
STATIC_LABEL L218
.asciz "$keep"
STATIC_LABEL L219
.asciz "child"

L3:
        SIM_ENTRY
        C_PARAM #452
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #7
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
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+352]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+388]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+404]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+440]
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
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L218
        C_PARAM #5
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_PARAM #29
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+448], t203/l
        C_PARAM m4[esi+448]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+448]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+448]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+352]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+448]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+448]
        C_PARAM #5
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+404]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L212:
        SIM_ENTRY
L214:
        LINE #28
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #29
        C_PARAM m4[esi+448]
        C_CALL @vl_systf_calltf, t204/l
        LINE #30
        C_PARAM #20
        C_PARAM #0
        C_PARAM L222
        C_CALL_PROC @vl_delay_thread
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L223
        C_PARAM L216
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        LINE #31
        C_PARAM #40
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L225
        C_PARAM L216
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t206/l
        C_CALL_PROC @vl_end_thread
        WAIT
L217:
        SIM_ENTRY
L220:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+352]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+404]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L221
L221:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+448]
        C_CALL_PROC @vl_systf_pvc
        JUMP L220
        RETURN
