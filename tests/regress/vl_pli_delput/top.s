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
STATIC_LABEL L219
STATIC_DATA fill:48
STATIC_LABEL L200
.asciz "q"
STATIC_LABEL L210
.asciz "$later"
STATIC_LABEL L211
.asciz "text"
STATIC_LABEL L215
.asciz "$display"
STATIC_LABEL L216
.asciz "%0d q=%b"
STATIC_LABEL L217
.asciz "$time"
STATIC_LABEL L221
.asciz "$display"
STATIC_LABEL L222
.asciz "%0d q=%b"
STATIC_LABEL L223
.asciz "$time"
STATIC_LABEL L226
.asciz "$display"
STATIC_LABEL L227
.asciz "%0d q=%b"
STATIC_LABEL L228
.asciz "$time"
STATIC_LABEL L231
.asciz "$display"
STATIC_LABEL L232
.asciz "%0d q=%b"
STATIC_LABEL L233
.asciz "$time"
STATIC_LABEL L236
.asciz "$display"
STATIC_LABEL L237
.asciz "%0d q=%b"
STATIC_LABEL L238
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #344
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
        C_PARAM #2
        C_PARAM L209
        C_PARAM #0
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
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L215
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+304], t205/l
        C_PARAM m4[esi+304]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L216
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+308], t206/l
        C_PARAM m4[esi+308]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t207/l
        C_PARAM L219
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+304]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L218
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L221
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+312], t210/l
        C_PARAM m4[esi+312]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L223
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+316], t211/l
        C_PARAM m4[esi+316]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t212/l
        C_PARAM m4[esi+312]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L224
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L226
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+320], t215/l
        C_PARAM m4[esi+320]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+324], t216/l
        C_PARAM m4[esi+324]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t217/l
        C_PARAM m4[esi+320]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L229
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+320]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L231
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+328], t220/l
        C_PARAM m4[esi+328]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L232
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L233
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t221
        STORE4 m4[esi+332], t221/l
        C_PARAM m4[esi+332]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t222/l
        C_PARAM m4[esi+328]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L234
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+328]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L236
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t225
        STORE4 m4[esi+336], t225/l
        C_PARAM m4[esi+336]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L238
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+340], t226/l
        C_PARAM m4[esi+340]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t227/l
        C_PARAM m4[esi+336]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L239
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+336]
        C_PARAM #3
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
        C_PARAM #2
        C_PARAM #0
        C_PARAM L208
        C_CALL_PROC @vl_delay_thread
        WAIT L208
L208:
        SIM_REENTRY
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t204/l
        LINE #8
        C_PARAM #2
        C_PARAM #0
        C_PARAM L214
        C_CALL_PROC @vl_delay_thread
        WAIT L214
L214:
        SIM_REENTRY
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t209/l
        LINE #9
        C_PARAM #2
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t214/l
        LINE #10
        C_PARAM #2
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM m4[esi+320]
        C_CALL @vl_systf_calltf, t219/l
        LINE #11
        C_PARAM #2
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM m4[esi+328]
        C_CALL @vl_systf_calltf, t224/l
        LINE #12
        C_PARAM #2
        C_PARAM #0
        C_PARAM L235
        C_CALL_PROC @vl_delay_thread
        WAIT L235
L235:
        SIM_REENTRY
        C_PARAM m4[esi+336]
        C_CALL @vl_systf_calltf, t229/l
        C_CALL_PROC @vl_end_thread
        WAIT
L209:
        SIM_ENTRY
L212:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L213
L213:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+300]
        C_CALL_PROC @vl_systf_pvc
        JUMP L212
L218:
        SIM_ENTRY
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t208
        C_PARAM m4[esi+304]
        C_PARAM #2
        C_PARAM t208/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L224:
        SIM_ENTRY
        C_PARAM m4[esi+316]
        C_CALL @vl_systf_calltf, t213
        C_PARAM m4[esi+312]
        C_PARAM #2
        C_PARAM t213/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L229:
        SIM_ENTRY
        C_PARAM m4[esi+324]
        C_CALL @vl_systf_calltf, t218
        C_PARAM m4[esi+320]
        C_PARAM #2
        C_PARAM t218/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L234:
        SIM_ENTRY
        C_PARAM m4[esi+332]
        C_CALL @vl_systf_calltf, t223
        C_PARAM m4[esi+328]
        C_PARAM #2
        C_PARAM t223/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L239:
        SIM_ENTRY
        C_PARAM m4[esi+340]
        C_CALL @vl_systf_calltf, t228
        C_PARAM m4[esi+336]
        C_PARAM #2
        C_PARAM t228/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
