; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L1100
.word 17039385 1
STATIC_DATA L1000
.word 65536
STATIC_LABEL L1200
STATIC_DATA fill:48
STATIC_LABEL L1300
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L245
.word 13107420 1
STATIC_DATA L244
STATIC_LABEL L1500
.word 2 4
STATIC_LABEL L246
.word 5 0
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
.word 281 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 283 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L218
.word 1 0
STATIC_LABEL L219
STATIC_DATA fill:48
STATIC_LABEL L220
.word 1 0
STATIC_LABEL L221
STATIC_DATA fill:48
STATIC_LABEL L222
.word 4294967293 0
STATIC_LABEL L223
STATIC_DATA fill:48
STATIC_LABEL L224
.word 7 0 0 0
STATIC_LABEL L225
STATIC_DATA fill:48
STATIC_LABEL L227
.word 12 5
STATIC_LABEL L228
.word 12 0
STATIC_LABEL L230
.word 0 0
STATIC_LABEL L231
.word 1 1
STATIC_LABEL L233
.word 0 0
STATIC_LABEL L234
.word 0 0 0 0
STATIC_LABEL L238
.word 6 0
STATIC_LABEL L242
.word 10 0
STATIC_LABEL L1000
.asciz "k"
STATIC_LABEL L244
.asciz "P"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "b"
STATIC_LABEL L206
.asciz "i"
STATIC_LABEL L209
.asciz "t"
STATIC_LABEL L215
.asciz "$dumpfile"
STATIC_LABEL L216
.asciz "regs.vcd"
STATIC_LABEL L217
.asciz "$dumpvars"
STATIC_LABEL L236
.asciz "$dumpoff"
STATIC_LABEL L240
.asciz "$dumpon"
STATIC_LABEL L243
.asciz "$finish"

L3:
        SIM_ENTRY
        C_PARAM #516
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
        C_PARAM &[esi+24]
        C_PARAM L245
        C_PARAM L998
        C_PARAM L246
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+312]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+348]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+356]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+392]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+400]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+436]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+444]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+480]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #16
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM &[esi+16]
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
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L215
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #12
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+496], t202/l
        C_PARAM m4[esi+496]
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+500], t204/l
        C_PARAM L219
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L221
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L223
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L225
        C_PARAM #10
        C_PARAM #63
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L236
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #24
        C_CALL @vl_systf_create_instance, t216
        STORE4 m4[esi+504], t216/l
        C_PARAM L240
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #26
        C_CALL @vl_systf_create_instance, t219
        STORE4 m4[esi+508], t219/l
        C_PARAM L243
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #28
        C_CALL @vl_systf_create_instance, t222
        STORE4 m4[esi+512], t222/l
L9:
        RETURN

; The threads, one routine.
L212:
        SIM_ENTRY
L214:
        LINE #12
        C_PARAM m4[esi+496]
        C_CALL @vl_systf_calltf, t203/l
        LINE #13
        C_PARAM m4[esi+500]
        C_CALL @vl_systf_calltf, t205/l
        LINE #14
        C_PARAM &[esi+348]
        C_PARAM L202
        C_PARAM L218
        C_PARAM L219
        C_PARAM m4[esi+332]
        C_CALL @vl_reg_asgn, t206/l
        LINE #15
        C_PARAM &[esi+392]
        C_PARAM L205
        C_PARAM L220
        C_PARAM L221
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t207/l
        LINE #16
        C_PARAM &[esi+436]
        C_PARAM L208
        C_PARAM L222
        C_PARAM L223
        C_PARAM m4[esi+420]
        C_CALL @vl_reg_asgn, t208/l
        LINE #17
        C_PARAM &[esi+480]
        C_PARAM L211
        C_PARAM L224
        C_PARAM L225
        C_PARAM m4[esi+464]
        C_CALL @vl_reg_asgn, t209/l
        LINE #18
        C_PARAM #2
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM &[esi+348]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L219
        C_PARAM m4[esi+332]
        C_CALL @vl_reg_asgn, t210/l
        LINE #19
        C_PARAM &[esi+436]
        C_PARAM L208
        C_PARAM L228
        C_PARAM L223
        C_PARAM m4[esi+420]
        C_CALL @vl_reg_asgn, t211/l
        LINE #20
        C_PARAM #1
        C_PARAM #0
        C_PARAM L229
        C_CALL_PROC @vl_delay_thread
        WAIT L229
L229:
        SIM_REENTRY
        C_PARAM &[esi+392]
        C_PARAM L205
        C_PARAM L230
        C_PARAM L221
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t212/l
        LINE #21
        C_PARAM &[esi+392]
        C_PARAM L205
        C_PARAM L231
        C_PARAM L221
        C_PARAM m4[esi+376]
        C_CALL @vl_reg_asgn, t213/l
        LINE #22
        C_PARAM #2
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM &[esi+348]
        C_PARAM L202
        C_PARAM L233
        C_PARAM L219
        C_PARAM m4[esi+332]
        C_CALL @vl_reg_asgn, t214/l
        LINE #23
        C_PARAM &[esi+480]
        C_PARAM L211
        C_PARAM L234
        C_PARAM L225
        C_PARAM m4[esi+464]
        C_CALL @vl_reg_asgn, t215/l
        LINE #24
        C_PARAM #1
        C_PARAM #0
        C_PARAM L235
        C_CALL_PROC @vl_delay_thread
        WAIT L235
L235:
        SIM_REENTRY
        C_PARAM m4[esi+504]
        C_CALL @vl_systf_calltf, t217/l
        LINE #25
        C_PARAM #1
        C_PARAM #0
        C_PARAM L237
        C_CALL_PROC @vl_delay_thread
        WAIT L237
L237:
        SIM_REENTRY
        C_PARAM &[esi+348]
        C_PARAM L202
        C_PARAM L238
        C_PARAM L219
        C_PARAM m4[esi+332]
        C_CALL @vl_reg_asgn, t218/l
        LINE #26
        C_PARAM #1
        C_PARAM #0
        C_PARAM L239
        C_CALL_PROC @vl_delay_thread
        WAIT L239
L239:
        SIM_REENTRY
        C_PARAM m4[esi+508]
        C_CALL @vl_systf_calltf, t220/l
        LINE #27
        C_PARAM #1
        C_PARAM #0
        C_PARAM L241
        C_CALL_PROC @vl_delay_thread
        WAIT L241
L241:
        SIM_REENTRY
        C_PARAM &[esi+348]
        C_PARAM L202
        C_PARAM L242
        C_PARAM L219
        C_PARAM m4[esi+332]
        C_CALL @vl_reg_asgn, t221/l
        LINE #28
        C_PARAM m4[esi+512]
        C_CALL @vl_systf_calltf, t223/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
