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
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L203
.asciz "$sdf_annotate"
STATIC_LABEL L204
.asciz "$sdf_annotate"
STATIC_LABEL L205
.asciz "$sdf_annotate"
STATIC_LABEL L206
.asciz "f.sdf"
STATIC_LABEL L207
.asciz "u"
STATIC_LABEL L208
.asciz "c"
STATIC_LABEL L209
.asciz "l"
STATIC_LABEL L210
.asciz "maximum"
STATIC_LABEL L211
.asciz "1:1:1"
STATIC_LABEL L212
.asciz "FROM_MTM"
STATIC_LABEL L213
.asciz "x"
STATIC_LABEL L215
.asciz "$sdf_annotate"
STATIC_LABEL L219
.asciz "$sdf_annotate"
STATIC_LABEL L220
.asciz "f.sdf"
STATIC_LABEL L224
.asciz "$sdf_annotate"
STATIC_LABEL L225
.asciz "f.sdf"
STATIC_LABEL L229
.asciz "$sdf_annotate"
STATIC_LABEL L230
.asciz "f.sdf"
STATIC_LABEL L234
.asciz "$sdf_annotate"
STATIC_LABEL L235
.asciz "f.sdf"
STATIC_LABEL L239
.asciz "$sdf_annotate"
STATIC_LABEL L240
.asciz "f.sdf"
STATIC_LABEL L244
.asciz "$sdf_annotate"
STATIC_LABEL L245
.asciz "f.sdf"

L3:
        SIM_ENTRY
        C_PARAM #320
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
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L203
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+280], t202/l
        C_PARAM L204
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+284], t204/l
        C_PARAM m4[esi+284]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L205
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_CALL @vl_systf_create_instance, t206
        STORE4 m4[esi+288], t206/l
        C_PARAM m4[esi+288]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L206
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #1
        C_PARAM L207
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM L209
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #1
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #1
        C_PARAM L211
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+288]
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM L213
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L215
        C_PARAM #1
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t208
        STORE4 m4[esi+292], t208/l
        C_PARAM m4[esi+292]
        C_PARAM #1
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L219
        C_PARAM #2
        C_PARAM L218
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t210
        STORE4 m4[esi+296], t210/l
        C_PARAM m4[esi+296]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L220
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+296]
        C_PARAM #2
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L224
        C_PARAM #3
        C_PARAM L223
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t212
        STORE4 m4[esi+300], t212/l
        C_PARAM m4[esi+300]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+300]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+300]
        C_PARAM #3
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L229
        C_PARAM #4
        C_PARAM L228
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t214
        STORE4 m4[esi+304], t214/l
        C_PARAM m4[esi+304]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L230
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+304]
        C_PARAM #4
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L234
        C_PARAM #5
        C_PARAM L233
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+308], t216/l
        C_PARAM m4[esi+308]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L235
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+308]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+308]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+308]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+308]
        C_PARAM #5
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L239
        C_PARAM #6
        C_PARAM L238
        C_PARAM #0
        C_PARAM #0
        C_PARAM #14
        C_CALL @vl_systf_create_instance, t218
        STORE4 m4[esi+312], t218/l
        C_PARAM m4[esi+312]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+312]
        C_PARAM #6
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L244
        C_PARAM #7
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t220
        STORE4 m4[esi+316], t220/l
        C_PARAM m4[esi+316]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L245
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+316]
        C_PARAM #7
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L200:
        SIM_ENTRY
L202:
        LINE #6
        C_PARAM m4[esi+280]
        C_CALL @vl_systf_calltf, t203/l
        LINE #7
        C_PARAM m4[esi+284]
        C_CALL @vl_systf_calltf, t205/l
        LINE #8
        C_PARAM m4[esi+288]
        C_CALL @vl_systf_calltf, t207/l
        LINE #9
        C_PARAM m4[esi+292]
        C_CALL @vl_systf_calltf, t209/l
        LINE #10
        C_PARAM m4[esi+296]
        C_CALL @vl_systf_calltf, t211/l
        LINE #11
        C_PARAM m4[esi+300]
        C_CALL @vl_systf_calltf, t213/l
        LINE #12
        C_PARAM m4[esi+304]
        C_CALL @vl_systf_calltf, t215/l
        LINE #13
        C_PARAM m4[esi+308]
        C_CALL @vl_systf_calltf, t217/l
        LINE #14
        C_PARAM m4[esi+312]
        C_CALL @vl_systf_calltf, t219/l
        LINE #15
        C_PARAM m4[esi+316]
        C_CALL @vl_systf_calltf, t221/l
        C_CALL_PROC @vl_end_thread
        WAIT
L214:
        SIM_ENTRY
L216:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L217
L217:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+292]
        C_CALL_PROC @vl_systf_pvc
        JUMP L216
L218:
        SIM_ENTRY
L221:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L222
L222:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+296]
        C_CALL_PROC @vl_systf_pvc
        JUMP L221
L223:
        SIM_ENTRY
L226:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L227
L227:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+300]
        C_CALL_PROC @vl_systf_pvc
        JUMP L226
L228:
        SIM_ENTRY
L231:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L232
L232:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+304]
        C_CALL_PROC @vl_systf_pvc
        JUMP L231
L233:
        SIM_ENTRY
L236:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L237
L237:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+308]
        C_CALL_PROC @vl_systf_pvc
        JUMP L236
L238:
        SIM_ENTRY
L241:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L242
L242:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+312]
        C_CALL_PROC @vl_systf_pvc
        JUMP L241
L243:
        SIM_ENTRY
L246:
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L247
L247:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+316]
        C_CALL_PROC @vl_systf_pvc
        JUMP L246
        RETURN
