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
STATIC_LABEL L204
.word 30 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 18481434 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 38 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L212
STATIC_DATA fill:48
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L218
STATIC_DATA fill:48
STATIC_LABEL L219
STATIC_DATA fill:48
STATIC_LABEL L221
.word 0 0
STATIC_LABEL L223
.word 1 0
STATIC_LABEL L200
.asciz "ok"
STATIC_LABEL L203
.asciz "narrow"
STATIC_LABEL L206
.asciz "r"
STATIC_LABEL L209
.asciz "pat"
STATIC_LABEL L216
.asciz "$getpattern"
STATIC_LABEL L220
.asciz "$getpattern"
STATIC_LABEL L222
.asciz "$getpattern"

L3:
        SIM_ENTRY
        C_PARAM #448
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
        C_PARAM L205
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+380]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L212
        C_PARAM #0
        C_PARAM #1
        C_PARAM L211
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+396]
        C_PARAM L210
        C_PARAM L212
        C_PARAM &[esi+432]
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
        C_PARAM L213
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+436], t202/l
        C_PARAM L218
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+436]
        C_PARAM #1
        C_PARAM L218
        C_PARAM #12
        C_PARAM &[esi+396]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L219
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+436]
        C_PARAM #1
        C_PARAM #0
        C_PARAM L217
        C_PARAM L219
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+436]
        C_PARAM L202
        C_CALL @vl_systf_sizetf, t204/l
        C_PARAM L220
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+440], t206/l
        C_PARAM m4[esi+440]
        C_PARAM #1
        C_PARAM L218
        C_PARAM #12
        C_PARAM &[esi+396]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+440]
        C_PARAM #1
        C_PARAM #0
        C_PARAM L221
        C_PARAM L219
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+440]
        C_PARAM L205
        C_CALL @vl_systf_sizetf, t208/l
        C_PARAM L222
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+444], t210/l
        C_PARAM m4[esi+444]
        C_PARAM #1
        C_PARAM L218
        C_PARAM #12
        C_PARAM &[esi+396]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+444]
        C_PARAM #1
        C_PARAM #0
        C_PARAM L223
        C_PARAM L219
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+444]
        C_PARAM L999
        C_CALL @vl_systf_sizetf, t212/l
L9:
        RETURN

; The threads, one routine.
L213:
        SIM_ENTRY
L215:
        LINE #9
        C_PARAM m4[esi+436]
        C_CALL @vl_systf_calltf, t203
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM t203/l
        C_PARAM L218
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        LINE #10
        C_PARAM m4[esi+440]
        C_CALL @vl_systf_calltf, t207
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM t207/l
        C_PARAM L218
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t209/l
        LINE #11
        C_PARAM m4[esi+444]
        C_CALL @vl_systf_calltf, t211
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM t211/l
        C_PARAM L218
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t213/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
