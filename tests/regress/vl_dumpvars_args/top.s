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
STATIC_LABEL L1500
.word 2 1
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1072693248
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
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 3 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L216
.word 1 0
STATIC_LABEL L217
STATIC_DATA fill:48
STATIC_LABEL L219
.word 8 0
STATIC_LABEL L220
.word 2 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "q"
STATIC_LABEL L209
.asciz "$dumpfile"
STATIC_LABEL L210
.asciz "args.vcd"
STATIC_LABEL L211
.asciz "$dumpvars"

L3:
        SIM_ENTRY
        C_PARAM #376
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
        C_PARAM &[esi+280]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+316]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+360]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #1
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
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t1
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM t1/l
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
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L209
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+368], t202/l
        C_PARAM m4[esi+368]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L210
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L211
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+372], t204/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM m4[esi+372]
        C_PARAM #1
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+372]
        C_PARAM #1
        C_PARAM L212
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_update_param
        C_PARAM m4[esi+372]
        C_PARAM #2
        C_PARAM L202
        C_PARAM #11
        C_PARAM &[esi+280]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM m4[esi+372]
        C_PARAM #3
        C_PARAM L1200
        C_PARAM #10
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L215
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L217
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #9
        C_PARAM m4[esi+368]
        C_CALL @vl_systf_calltf, t203/l
        LINE #10
        C_PARAM m4[esi+372]
        C_CALL @vl_systf_calltf, t205/l
        LINE #11
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t206/l
        LINE #12
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L216
        C_PARAM L217
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t207/l
        LINE #13
        C_PARAM #2
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L219
        C_PARAM L215
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t208/l
        LINE #14
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L220
        C_PARAM L217
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t209/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
