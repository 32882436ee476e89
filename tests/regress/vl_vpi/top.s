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
.word 30 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L209
.word 5 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L222
STATIC_DATA fill:48
STATIC_LABEL L229
.word 12 5
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L200
.asciz "cnt"
STATIC_LABEL L203
.asciz "r"
STATIC_LABEL L213
.asciz "$hello"
STATIC_LABEL L214
.asciz "world"
STATIC_LABEL L219
.asciz "$add"
STATIC_LABEL L225
.asciz "$show"
STATIC_LABEL L232
.asciz "$show"

L3:
        SIM_ENTRY
        C_PARAM #384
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
        C_PARAM &[esi+280]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+316]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+360]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM L1200
        C_PARAM &[esi+280]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L213
        C_PARAM #2
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+368], t203/l
        C_PARAM m4[esi+368]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+368]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+280]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L219
        C_PARAM #1
        C_PARAM L218
        C_PARAM #1
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+372], t205/l
        C_PARAM m4[esi+372]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+280]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+372]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t207/l
        C_PARAM L222
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L225
        C_PARAM #3
        C_PARAM L224
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+376], t209/l
        C_PARAM m4[esi+376]
        C_PARAM #1
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+324]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+376]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+280]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+376]
        C_PARAM #3
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L232
        C_PARAM #2
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+380], t212/l
        C_PARAM m4[esi+380]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+280]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+380]
        C_PARAM #2
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #9
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM #1
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_delay_thread
        WAIT L211
L211:
        SIM_REENTRY
        C_PARAM m4[esi+368]
        C_CALL @vl_systf_calltf, t204/l
        LINE #11
        C_PARAM #1
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        C_PARAM m4[esi+372]
        C_CALL @vl_systf_calltf, t206
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM t206/l
        C_PARAM L222
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t208/l
        LINE #12
        C_PARAM #1
        C_PARAM #0
        C_PARAM L223
        C_CALL_PROC @vl_delay_thread
        WAIT L223
L223:
        SIM_REENTRY
        C_PARAM m4[esi+376]
        C_CALL @vl_systf_calltf, t210/l
        LINE #13
        C_PARAM #2
        C_PARAM #0
        C_PARAM L228
        C_CALL_PROC @vl_delay_thread
        WAIT L228
L228:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L229
        C_PARAM L210
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t211/l
        LINE #14
        C_PARAM #1
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM m4[esi+380]
        C_CALL @vl_systf_calltf, t213/l
        C_CALL_PROC @vl_end_thread
        WAIT
L212:
        SIM_ENTRY
L215:
        C_PARAM &[esi+280]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L216
L216:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+368]
        C_CALL_PROC @vl_systf_pvc
        JUMP L215
L218:
        SIM_ENTRY
L220:
        C_PARAM &[esi+280]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L221
L221:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+372]
        C_CALL_PROC @vl_systf_pvc
        JUMP L220
L224:
        SIM_ENTRY
L226:
        C_PARAM &[esi+324]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+280]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        WAIT L227
L227:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+376]
        C_CALL_PROC @vl_systf_pvc
        JUMP L226
L231:
        SIM_ENTRY
L233:
        C_PARAM &[esi+280]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        WAIT L234
L234:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+380]
        C_CALL_PROC @vl_systf_pvc
        JUMP L233
        RETURN
