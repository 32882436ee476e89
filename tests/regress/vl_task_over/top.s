; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L242
.word 14811156 0 1
STATIC_DATA L240
.word 0 0 0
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
.word 3 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L217
.word 1 0
STATIC_LABEL L225
STATIC_DATA fill:48
STATIC_LABEL L226
.word 6 0
STATIC_LABEL L240
.asciz "u1"
STATIC_LABEL L241
.asciz "worker"
STATIC_LABEL L200
.asciz "x"
STATIC_LABEL L203
.asciz "y"
STATIC_LABEL L207
.asciz "main"
STATIC_LABEL L212
.asciz "u1"
STATIC_LABEL L213
.asciz "add"
STATIC_LABEL L214
.asciz "a"
STATIC_LABEL L215
.asciz "b"
STATIC_LABEL L216
.asciz "s"
STATIC_LABEL L221
.asciz "$display"
STATIC_LABEL L222
.asciz "%0d y=%b"
STATIC_LABEL L223
.asciz "$time"
STATIC_LABEL L228
.asciz "u1"
STATIC_LABEL L229
.asciz "add"
STATIC_LABEL L230
.asciz "a"
STATIC_LABEL L231
.asciz "b"
STATIC_LABEL L232
.asciz "s"
STATIC_LABEL L236
.asciz "$display"
STATIC_LABEL L237
.asciz "%0d y=%b"
STATIC_LABEL L238
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #396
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
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L242
        C_PARAM L241
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+0], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+260]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+296]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+340]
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
        C_PARAM L207
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L221
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+364], t210/l
        C_PARAM m4[esi+364]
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
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t211
        STORE4 m4[esi+368], t211/l
        C_PARAM m4[esi+368]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t212/l
        C_PARAM L225
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+364]
        C_PARAM #2
        C_PARAM L225
        C_PARAM #10
        C_PARAM #0
        C_PARAM L224
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+364]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L236
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+388], t223/l
        C_PARAM m4[esi+388]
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
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t224
        STORE4 m4[esi+392], t224/l
        C_PARAM m4[esi+392]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t225/l
        C_PARAM m4[esi+388]
        C_PARAM #2
        C_PARAM L225
        C_PARAM #10
        C_PARAM #0
        C_PARAM L239
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+388]
        C_PARAM #3
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM L241
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #256
        C_PARAM L212
        C_PARAM L213
        C_PARAM #0
        C_CALL @vl_obj_lookup, t203
        STORE4 m4[esi+348], t203
        C_PARAM t203/l
        C_PARAM #9
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L212
        C_PARAM L213
        C_PARAM L214
        C_PARAM #0
        C_CALL @vl_obj_lookup, t204
        STORE4 m4[esi+352], t204/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L212
        C_PARAM L213
        C_PARAM L215
        C_PARAM #0
        C_CALL @vl_obj_lookup, t205
        STORE4 m4[esi+356], t205/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_PARAM #1
        C_PARAM L212
        C_PARAM L213
        C_PARAM L216
        C_PARAM #0
        C_CALL @vl_obj_lookup, t206
        STORE4 m4[esi+360], t206/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #256
        C_PARAM L228
        C_PARAM L229
        C_PARAM #0
        C_CALL @vl_obj_lookup, t216
        STORE4 m4[esi+372], t216
        C_PARAM t216/l
        C_PARAM #12
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @vl_check_ext_call
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L228
        C_PARAM L229
        C_PARAM L230
        C_PARAM #0
        C_CALL @vl_obj_lookup, t217
        STORE4 m4[esi+376], t217/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L228
        C_PARAM L229
        C_PARAM L231
        C_PARAM #0
        C_CALL @vl_obj_lookup, t218
        STORE4 m4[esi+380], t218/l
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_PARAM #1
        C_PARAM L228
        C_PARAM L229
        C_PARAM L232
        C_PARAM #0
        C_CALL @vl_obj_lookup, t219
        STORE4 m4[esi+384], t219/l
L11:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #8
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_delay_thread
        WAIT L211
L211:
        SIM_REENTRY
        C_PARAM m4[esi+352]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t207/l
        C_PARAM m4[esi+356]
        C_PARAM L217
        C_PARAM L210
        C_CALL @vl_obj_asgn, t208/l
        C_PARAM m4[esi+348]
        C_PARAM L218
        C_CALL_PROC @vl_call_external
        WAIT L219
L219:
        SIM_REENTRY
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+360]
        C_CALL_PROC @vl_obj_ref
        C_PARAM &[esi+340]
        C_PARAM L205
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t209/l
        LINE #10
        C_PARAM #1
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM m4[esi+364]
        C_CALL @vl_systf_calltf, t214/l
        LINE #11
        C_PARAM &[esi+296]
        C_PARAM L202
        C_PARAM L226
        C_PARAM L210
        C_PARAM m4[esi+280]
        C_CALL @vl_reg_asgn, t215/l
        LINE #12
        C_PARAM #1
        C_PARAM #0
        C_PARAM L227
        C_CALL_PROC @vl_delay_thread
        WAIT L227
L227:
        SIM_REENTRY
        C_PARAM m4[esi+376]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t220/l
        C_PARAM m4[esi+380]
        C_PARAM &[esi+296]
        C_PARAM L202
        C_CALL @vl_obj_asgn, t221/l
        C_PARAM m4[esi+372]
        C_PARAM L233
        C_CALL_PROC @vl_call_external
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+384]
        C_CALL_PROC @vl_obj_ref
        C_PARAM &[esi+340]
        C_PARAM L205
        C_PARAM &[esi+132]
        C_PARAM L205
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t222/l
        LINE #13
        C_PARAM #1
        C_PARAM #0
        C_PARAM L235
        C_CALL_PROC @vl_delay_thread
        WAIT L235
L235:
        SIM_REENTRY
        C_PARAM m4[esi+388]
        C_CALL @vl_systf_calltf, t227/l
        C_CALL_PROC @vl_end_thread
        WAIT
L218:
        C_CALL_PROC @vl_end_thread
        WAIT
L224:
        SIM_ENTRY
        C_PARAM m4[esi+368]
        C_CALL @vl_systf_calltf, t213
        C_PARAM m4[esi+364]
        C_PARAM #2
        C_PARAM t213/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L233:
        C_CALL_PROC @vl_end_thread
        WAIT
L239:
        SIM_ENTRY
        C_PARAM m4[esi+392]
        C_CALL @vl_systf_calltf, t226
        C_PARAM m4[esi+388]
        C_PARAM #2
        C_PARAM t226/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
