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
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L223
.word 1 0
STATIC_LABEL L224
STATIC_DATA fill:48
STATIC_LABEL L231
.word 1 0
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L209
.asciz "$monitor"
STATIC_LABEL L210
.asciz "%0d monitor r=%b"
STATIC_LABEL L211
.asciz "$time"
STATIC_LABEL L217
.asciz "$strobe"
STATIC_LABEL L218
.asciz "%0d strobe r=%b"
STATIC_LABEL L219
.asciz "$time"
STATIC_LABEL L222
.asciz "$fstrobe"
STATIC_LABEL L225
.asciz "%0d fstrobe r=%b"
STATIC_LABEL L226
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #324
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
        C_PARAM L209
        C_PARAM #3
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+300], t203/l
        C_PARAM m4[esi+300]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+304], t204/l
        C_PARAM m4[esi+304]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t205/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+300]
        C_PARAM #2
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM L212
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+300]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L217
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+308], t208/l
        C_PARAM m4[esi+308]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L218
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+312], t209/l
        C_PARAM m4[esi+312]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t210/l
        C_PARAM m4[esi+308]
        C_PARAM #2
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM L220
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+308]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L222
        C_PARAM #4
        C_PARAM L221
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+316], t213/l
        C_PARAM L224
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+316]
        C_PARAM #1
        C_PARAM L224
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #1
        C_PARAM L223
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+316]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L226
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+320], t214/l
        C_PARAM m4[esi+320]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t215/l
        C_PARAM m4[esi+316]
        C_PARAM #3
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM L227
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #4
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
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
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t207/l
        LINE #8
        C_PARAM #10
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t212/l
        LINE #9
        C_PARAM m4[esi+316]
        C_CALL @vl_systf_calltf, t217/l
        LINE #10
        C_PARAM #5
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L231
        C_PARAM L207
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t218/l
        C_CALL_PROC @vl_end_thread
        WAIT
L212:
        SIM_ENTRY
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t206
        C_PARAM m4[esi+300]
        C_PARAM #2
        C_PARAM t206/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L208:
        SIM_ENTRY
L214:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L215
L215:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+300]
        C_CALL_PROC @vl_systf_pvc
        JUMP L214
L220:
        SIM_ENTRY
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t211
        C_PARAM m4[esi+308]
        C_PARAM #2
        C_PARAM t211/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L227:
        SIM_ENTRY
        C_PARAM m4[esi+320]
        C_CALL @vl_systf_calltf, t216
        C_PARAM m4[esi+316]
        C_PARAM #3
        C_PARAM t216/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L221:
        SIM_ENTRY
L228:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L229
L229:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+316]
        C_CALL_PROC @vl_systf_pvc
        JUMP L228
        RETURN
