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
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L219
STATIC_DATA fill:48
STATIC_LABEL L229
.word 4294967284 0
STATIC_LABEL L230
.word 1 0
STATIC_LABEL L232
.word 15 0
STATIC_LABEL L200
.asciz "clk"
STATIC_LABEL L204
.asciz "init"
STATIC_LABEL L209
.asciz "clock"
STATIC_LABEL L212
.asciz "$display"
STATIC_LABEL L213
.asciz "%0d stime=%0d real=%f t=%t"
STATIC_LABEL L214
.asciz "$time"
STATIC_LABEL L217
.asciz "$stime"
STATIC_LABEL L220
.asciz "$realtime"
STATIC_LABEL L222
.asciz "$realtime"
STATIC_LABEL L228
.asciz "$timeformat"
STATIC_LABEL L231
.asciz " ps"
STATIC_LABEL L233
.asciz "$display"
STATIC_LABEL L234
.asciz "%0d now %t"
STATIC_LABEL L235
.asciz "$time"
STATIC_LABEL L237
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #336
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #4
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
        C_PARAM L204
        C_PARAM L203
        C_CALL @vl_create_initial, t201/l
        C_PARAM L207
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L209
        C_PARAM L208
        C_PARAM #0
        C_CALL @vl_create_always, t203/l
        C_PARAM L212
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+300], t205/l
        C_PARAM m4[esi+300]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+304], t206/l
        C_PARAM m4[esi+304]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t207/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+300]
        C_PARAM #2
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM L215
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+308], t209/l
        C_PARAM m4[esi+308]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t210/l
        C_PARAM L219
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+300]
        C_PARAM #3
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM L218
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L220
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+312], t212/l
        C_PARAM m4[esi+312]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t213/l
        C_PARAM m4[esi+300]
        C_PARAM #4
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM L221
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+316], t215/l
        C_PARAM m4[esi+316]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t216/l
        C_PARAM m4[esi+300]
        C_PARAM #5
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM L223
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM #0
        C_PARAM L224
        C_CALL @vl_create_initial, t219/l
        C_PARAM L228
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+320], t220/l
        C_PARAM m4[esi+320]
        C_PARAM #1
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+320]
        C_PARAM #1
        C_PARAM L229
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+320]
        C_PARAM #2
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+320]
        C_PARAM #2
        C_PARAM L230
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+320]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+320]
        C_PARAM #4
        C_PARAM L219
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+320]
        C_PARAM #4
        C_PARAM L232
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L233
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t222
        STORE4 m4[esi+324], t222/l
        C_PARAM m4[esi+324]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L234
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L235
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+328], t223/l
        C_PARAM m4[esi+328]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t224/l
        C_PARAM m4[esi+324]
        C_PARAM #2
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM L236
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+332], t226/l
        C_PARAM m4[esi+332]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t227/l
        C_PARAM m4[esi+324]
        C_PARAM #3
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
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
        C_CALL_PROC @vl_end_thread
        WAIT
L208:
        SIM_ENTRY
L210:
        LINE #9
        C_PARAM #300
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_delay_thread
        WAIT L211
L211:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L207
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM &[esi+128]
        C_PARAM L207
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t204/l
        LINE #10
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t218/l
        JUMP L210
L224:
        SIM_ENTRY
L226:
        LINE #13
        C_PARAM #1000
        C_PARAM #0
        C_PARAM L227
        C_CALL_PROC @vl_delay_thread
        WAIT L227
L227:
        SIM_REENTRY
        C_PARAM m4[esi+320]
        C_CALL @vl_systf_calltf, t221/l
        LINE #14
        C_PARAM m4[esi+324]
        C_CALL @vl_systf_calltf, t229/l
        C_CALL_PROC @vl_end_thread
        WAIT
L215:
        SIM_ENTRY
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t208
        C_PARAM m4[esi+300]
        C_PARAM #2
        C_PARAM t208/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L218:
        SIM_ENTRY
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t211
        C_PARAM m4[esi+300]
        C_PARAM #3
        C_PARAM t211/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L221:
        SIM_ENTRY
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t214
        C_PARAM m4[esi+300]
        C_PARAM #4
        C_PARAM t214/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L223:
        SIM_ENTRY
        C_PARAM m4[esi+316]
        C_CALL @vl_systf_calltf, t217
        C_PARAM m4[esi+300]
        C_PARAM #5
        C_PARAM t217/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L236:
        SIM_ENTRY
        C_PARAM m4[esi+328]
        C_CALL @vl_systf_calltf, t225
        C_PARAM m4[esi+324]
        C_PARAM #2
        C_PARAM t225/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L238:
        SIM_ENTRY
        C_PARAM m4[esi+332]
        C_CALL @vl_systf_calltf, t228
        C_PARAM m4[esi+324]
        C_PARAM #3
        C_PARAM t228/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
