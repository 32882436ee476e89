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
STATIC_LABEL L200
.asciz "clk"
STATIC_LABEL L204
.asciz "init"
STATIC_LABEL L209
.asciz "clock"
STATIC_LABEL L212
.asciz "$display"
STATIC_LABEL L213
.asciz "%0d clk=%b"
STATIC_LABEL L214
.asciz "$time"
STATIC_LABEL L218
.asciz "ctl"
STATIC_LABEL L221
.asciz "$stop"
STATIC_LABEL L223
.asciz "$finish"

L3:
        SIM_ENTRY
        C_PARAM #316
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
        C_PARAM #3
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
        C_PARAM m4[esi+300]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L218
        C_PARAM L217
        C_CALL @vl_create_initial, t210/l
        C_PARAM L221
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+308], t211/l
        C_PARAM L223
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+312], t213/l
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
        C_PARAM #10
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
        C_CALL @vl_systf_calltf, t209/l
        JUMP L210
L217:
        SIM_ENTRY
L219:
        LINE #13
        C_PARAM #25
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t212/l
        LINE #14
        C_PARAM #20
        C_PARAM #0
        C_PARAM L222
        C_CALL_PROC @vl_delay_thread
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t214/l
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
        RETURN
