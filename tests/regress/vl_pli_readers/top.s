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
STATIC_LABEL L1101
.word 17039385 2
STATIC_DATA L1001
.word 0
STATIC_LABEL L1201
STATIC_DATA fill:48
STATIC_LABEL L1301
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 9 2
STATIC_LABEL L1501
.word 1 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 281 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 283 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 18481434 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L215
.word 170 9
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L217
.word 4294967291 0
STATIC_LABEL L218
STATIC_DATA fill:48
STATIC_LABEL L219
.word 70 0 0 0
STATIC_LABEL L220
STATIC_DATA fill:48
STATIC_LABEL L225
.word 5 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L1001
.asciz "s"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "i"
STATIC_LABEL L206
.asciz "t"
STATIC_LABEL L209
.asciz "x"
STATIC_LABEL L223
.asciz "$readers"
STATIC_LABEL L224
.asciz "txt"

L3:
        SIM_ENTRY
        C_PARAM #500
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+384]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+444]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+480]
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
        C_PARAM L1201
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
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
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t2
        LOADINDX_4 t3, t2/l, #20
        LOADINDX_4 t4, t3/l, #12
        C_PARAM t4/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t6
        LOADINDX_4 t7, t6/l, #20
        LOADINDX_4 t8, t7/l, #12
        C_PARAM t8/l
        C_PARAM L1301
        C_PARAM L1501
        C_PARAM L1301
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #7
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L218
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L220
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L223
        C_PARAM #9
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+496], t205/l
        C_PARAM m4[esi+496]
        C_PARAM #1
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+304]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #2
        C_PARAM L205
        C_PARAM #11
        C_PARAM &[esi+348]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #3
        C_PARAM L208
        C_PARAM #11
        C_PARAM &[esi+392]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #4
        C_PARAM L211
        C_PARAM #11
        C_PARAM &[esi+444]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #5
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #6
        C_PARAM L1201
        C_PARAM #10
        C_PARAM &[esi+24]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM L224
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #8
        C_PARAM L218
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+496]
        C_PARAM #8
        C_PARAM L225
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+496]
        C_PARAM #9
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
L9:
        RETURN

; The threads, one routine.
L212:
        SIM_ENTRY
L214:
        LINE #13
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        LINE #14
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L218
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t203/l
        LINE #15
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L219
        C_PARAM L220
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t204/l
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM m4[esi+496]
        C_CALL @vl_systf_calltf, t206/l
        C_CALL_PROC @vl_end_thread
        WAIT
L222:
        SIM_ENTRY
L226:
        C_PARAM &[esi+304]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+348]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+392]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+444]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        C_PARAM &[esi+0]
        C_PARAM #255
        C_CALL_PROC @vl_queue_net
        C_PARAM &[esi+24]
        C_PARAM #255
        C_CALL_PROC @vl_queue_scalar_net
        WAIT L227
L227:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        C_PARAM m4[esi+496]
        C_CALL_PROC @vl_systf_pvc
        JUMP L226
        RETURN
