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
.word 1 0
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L215
.word 4294967295 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L224
STATIC_DATA fill:48
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L208
.asciz "$dumpfile"
STATIC_LABEL L209
.asciz "first.vcd"
STATIC_LABEL L210
.asciz "$dumpfile"
STATIC_LABEL L211
.asciz "tasks.vcd"
STATIC_LABEL L212
.asciz "$dumpon"
STATIC_LABEL L213
.asciz "$dumpall"
STATIC_LABEL L214
.asciz "$dumplimit"
STATIC_LABEL L217
.asciz "$dumpoff"
STATIC_LABEL L218
.asciz "$dumpflush"
STATIC_LABEL L220
.asciz "$display"
STATIC_LABEL L221
.asciz "%0d before dumpvars"
STATIC_LABEL L222
.asciz "$time"
STATIC_LABEL L225
.asciz "$dumpvars"
STATIC_LABEL L226
.asciz "$dumpfile"
STATIC_LABEL L227
.asciz "late.vcd"
STATIC_LABEL L229
.asciz "$display"
STATIC_LABEL L230
.asciz "%0d after dumpvars"
STATIC_LABEL L231
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #352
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
        C_PARAM L208
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+300], t203/l
        C_PARAM m4[esi+300]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L210
        C_PARAM #1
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
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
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
        C_PARAM L214
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+316], t211/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+316]
        C_PARAM #1
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #1
        C_PARAM L215
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+320], t213/l
        C_PARAM L218
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t215
        STORE4 m4[esi+324], t215/l
        C_PARAM L220
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t217
        STORE4 m4[esi+328], t217/l
        C_PARAM m4[esi+328]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L221
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+332], t218/l
        C_PARAM m4[esi+332]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t219/l
        C_PARAM L224
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+328]
        C_PARAM #2
        C_PARAM L224
        C_PARAM #10
        C_PARAM #0
        C_PARAM L223
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t222
        STORE4 m4[esi+336], t222/l
        C_PARAM L226
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+340], t224/l
        C_PARAM m4[esi+340]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L227
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L229
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+344], t226/l
        C_PARAM m4[esi+344]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L230
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L231
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #17
        C_CALL @vl_systf_create_instance, t227
        STORE4 m4[esi+348], t227/l
        C_PARAM m4[esi+348]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t228/l
        C_PARAM m4[esi+344]
        C_PARAM #2
        C_PARAM L224
        C_PARAM #10
        C_PARAM #0
        C_PARAM L232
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
        LINE #7
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t204/l
        LINE #8
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t206/l
        LINE #9
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t208/l
        LINE #10
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t210/l
        LINE #11
        C_PARAM m4[esi+316]
        C_CALL @vl_systf_calltf, t212/l
        LINE #12
        C_PARAM m4[esi+320]
        C_CALL @vl_systf_calltf, t214/l
        LINE #13
        C_PARAM m4[esi+324]
        C_CALL @vl_systf_calltf, t216/l
        LINE #14
        C_PARAM #1
        C_PARAM #0
        C_PARAM L219
        C_CALL_PROC @vl_delay_thread
        WAIT L219
L219:
        SIM_REENTRY
        C_PARAM m4[esi+328]
        C_CALL @vl_systf_calltf, t221/l
        LINE #15
        C_PARAM m4[esi+336]
        C_CALL @vl_systf_calltf, t223/l
        LINE #16
        C_PARAM m4[esi+340]
        C_CALL @vl_systf_calltf, t225/l
        LINE #17
        C_PARAM #1
        C_PARAM #0
        C_PARAM L228
        C_CALL_PROC @vl_delay_thread
        WAIT L228
L228:
        SIM_REENTRY
        C_PARAM m4[esi+344]
        C_CALL @vl_systf_calltf, t230/l
        C_CALL_PROC @vl_end_thread
        WAIT
L223:
        SIM_ENTRY
        C_PARAM m4[esi+332]
        C_CALL @vl_systf_calltf, t220
        C_PARAM m4[esi+328]
        C_PARAM #2
        C_PARAM t220/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L232:
        SIM_ENTRY
        C_PARAM m4[esi+348]
        C_CALL @vl_systf_calltf, t229
        C_PARAM m4[esi+344]
        C_PARAM #2
        C_PARAM t229/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
