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
.word 281 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 38 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L206
STATIC_DATA fill:48
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L221
.word 0 0
STATIC_LABEL L222
STATIC_DATA fill:48
STATIC_LABEL L223
.word 1 0
STATIC_LABEL L224
.word 2 0
STATIC_LABEL L225
.word 3 0
STATIC_LABEL L231
.word 3 0
STATIC_LABEL L235
.word 1 0
STATIC_LABEL L239
.word 2 0
STATIC_LABEL L200
.asciz "fd"
STATIC_LABEL L203
.asciz "m"
STATIC_LABEL L210
.asciz "$readmemh"
STATIC_LABEL L211
.asciz "mem.dat"
STATIC_LABEL L212
.asciz "$fopen"
STATIC_LABEL L213
.asciz "out.txt"
STATIC_LABEL L216
.asciz "$display"
STATIC_LABEL L217
.asciz "%0d fd=%0d m0=%h m1=%h m2=%h m3=%h"
STATIC_LABEL L218
.asciz "$time"
STATIC_LABEL L227
.asciz "$fdisplay"
STATIC_LABEL L228
.asciz "%0d to the file m3=%h"
STATIC_LABEL L229
.asciz "$time"
STATIC_LABEL L234
.asciz "$fdisplay"
STATIC_LABEL L236
.asciz "%0d to channel 1 m2=%h"
STATIC_LABEL L237
.asciz "$time"
STATIC_LABEL L241
.asciz "$fclose"
STATIC_LABEL L245
.asciz "$strobe"
STATIC_LABEL L246
.asciz "%0d done"
STATIC_LABEL L247
.asciz "$time"

L3:
        SIM_ENTRY
        C_PARAM #388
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
        C_PARAM #31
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
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L206
        C_PARAM #0
        C_PARAM #3
        C_PARAM L205
        C_CALL_PROC @vl_init_array_desc
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L204
        C_PARAM L206
        C_PARAM &[esi+336]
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
        C_PARAM L207
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+344], t202/l
        C_PARAM m4[esi+344]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+344]
        C_PARAM #2
        C_PARAM L206
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L212
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+348], t204/l
        C_PARAM m4[esi+348]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+348]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t206/l
        C_PARAM L214
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L216
        C_PARAM #7
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+352], t208/l
        C_PARAM m4[esi+352]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L217
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L218
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t209
        STORE4 m4[esi+356], t209/l
        C_PARAM m4[esi+356]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t210/l
        C_PARAM L220
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+352]
        C_PARAM #2
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM L219
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+352]
        C_PARAM #3
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L222
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+352]
        C_PARAM #4
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+352]
        C_PARAM #4
        C_PARAM #0
        C_PARAM L221
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+352]
        C_PARAM #5
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+352]
        C_PARAM #5
        C_PARAM #0
        C_PARAM L223
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+352]
        C_PARAM #6
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+352]
        C_PARAM #6
        C_PARAM #0
        C_PARAM L224
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+352]
        C_PARAM #7
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+352]
        C_PARAM #7
        C_PARAM #0
        C_PARAM L225
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L227
        C_PARAM #4
        C_PARAM L226
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t213
        STORE4 m4[esi+360], t213/l
        C_PARAM m4[esi+360]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+360]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L229
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+364], t214/l
        C_PARAM m4[esi+364]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t215/l
        C_PARAM m4[esi+360]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM L230
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+360]
        C_PARAM #4
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+360]
        C_PARAM #4
        C_PARAM #0
        C_PARAM L231
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L234
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+368], t218/l
        C_PARAM m4[esi+368]
        C_PARAM #1
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+368]
        C_PARAM #1
        C_PARAM L235
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+368]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L237
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+372], t219/l
        C_PARAM m4[esi+372]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t220/l
        C_PARAM m4[esi+368]
        C_PARAM #3
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM L238
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+368]
        C_PARAM #4
        C_PARAM L222
        C_PARAM #12
        C_PARAM &[esi+300]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+368]
        C_PARAM #4
        C_PARAM #0
        C_PARAM L239
        C_PARAM L214
        C_CALL_PROC @vl_systf_update_param
        C_PARAM L241
        C_PARAM #1
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t223
        STORE4 m4[esi+376], t223/l
        C_PARAM m4[esi+376]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+256]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L245
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t225
        STORE4 m4[esi+380], t225/l
        C_PARAM m4[esi+380]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L246
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L247
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t226
        STORE4 m4[esi+384], t226/l
        C_PARAM m4[esi+384]
        C_PARAM #0
        C_CALL @vl_systf_sizetf, t227/l
        C_PARAM m4[esi+380]
        C_PARAM #2
        C_PARAM L220
        C_PARAM #10
        C_PARAM #0
        C_PARAM L248
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L207:
        SIM_ENTRY
L209:
        LINE #7
        C_PARAM m4[esi+344]
        C_CALL @vl_systf_calltf, t203/l
        LINE #8
        C_PARAM m4[esi+348]
        C_CALL @vl_systf_calltf, t205
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM t205/l
        C_PARAM L214
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t207/l
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM m4[esi+352]
        C_CALL @vl_systf_calltf, t212/l
        LINE #10
        C_PARAM m4[esi+360]
        C_CALL @vl_systf_calltf, t217/l
        LINE #11
        C_PARAM m4[esi+368]
        C_CALL @vl_systf_calltf, t222/l
        LINE #12
        C_PARAM m4[esi+376]
        C_CALL @vl_systf_calltf, t224/l
        LINE #13
        C_PARAM #1
        C_PARAM #0
        C_PARAM L244
        C_CALL_PROC @vl_delay_thread
        WAIT L244
L244:
        SIM_REENTRY
        C_PARAM m4[esi+380]
        C_CALL @vl_systf_calltf, t229/l
        C_CALL_PROC @vl_end_thread
        WAIT
L219:
        SIM_ENTRY
        C_PARAM m4[esi+356]
        C_CALL @vl_systf_calltf, t211
        C_PARAM m4[esi+352]
        C_PARAM #2
        C_PARAM t211/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L230:
        SIM_ENTRY
        C_PARAM m4[esi+364]
        C_CALL @vl_systf_calltf, t216
        C_PARAM m4[esi+360]
        C_PARAM #3
        C_PARAM t216/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L226:
        SIM_ENTRY
L232:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L233
L233:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+360]
        C_CALL_PROC @vl_systf_pvc
        JUMP L232
L238:
        SIM_ENTRY
        C_PARAM m4[esi+372]
        C_CALL @vl_systf_calltf, t221
        C_PARAM m4[esi+368]
        C_PARAM #3
        C_PARAM t221/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
L240:
        SIM_ENTRY
L242:
        C_PARAM &[esi+256]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L243
L243:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+376]
        C_CALL_PROC @vl_systf_pvc
        JUMP L242
L248:
        SIM_ENTRY
        C_PARAM m4[esi+384]
        C_CALL @vl_systf_calltf, t228
        C_PARAM m4[esi+380]
        C_PARAM #2
        C_PARAM t228/l
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        WAIT
        RETURN
