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
.word 30 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L217
.word 1 0
STATIC_LABEL L219
.word 5 0
STATIC_LABEL L221
.word 0 0
STATIC_LABEL L223
.word 12 0
STATIC_LABEL L225
.word 1 0
STATIC_LABEL L227
.word 3 0
STATIC_LABEL L231
.word 0 0
STATIC_LABEL L232
STATIC_DATA fill:48
STATIC_LABEL L234
.word 6 0
STATIC_LABEL L236
.word 7 0
STATIC_LABEL L238
.word 3 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "c"
STATIC_LABEL L200
.asciz "ra"
STATIC_LABEL L203
.asciz "rc"
STATIC_LABEL L206
.asciz "rp"

L3:
        SIM_ENTRY
        C_PARAM #436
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
        C_PARAM &[esi+304]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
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
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+392]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+428]
        C_CALL_PROC @vl_init_var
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
        C_PARAM L1201
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM L1201
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+304]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM L1201
        C_PARAM &[esi+348]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L209
        C_CALL @vl_create_initial, t201/l
        C_PARAM L213
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L215
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L228
        C_CALL @vl_create_initial, t210/l
        C_PARAM L232
        C_PARAM #10
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #12
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        LINE #13
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t203/l
        LINE #14
        C_PARAM #3
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L217
        C_PARAM L213
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t204/l
        LINE #15
        C_PARAM #2
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L219
        C_PARAM L215
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t205/l
        LINE #16
        C_PARAM #2
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L221
        C_PARAM L213
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t206/l
        LINE #17
        C_PARAM #3
        C_PARAM #0
        C_PARAM L222
        C_CALL_PROC @vl_delay_thread
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L223
        C_PARAM L215
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t207/l
        LINE #18
        C_PARAM #2
        C_PARAM #0
        C_PARAM L224
        C_CALL_PROC @vl_delay_thread
        WAIT L224
L224:
        SIM_REENTRY
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L225
        C_PARAM L213
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t208/l
        LINE #19
        C_PARAM #3
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM L227
        C_PARAM L215
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t209/l
        C_CALL_PROC @vl_end_thread
        WAIT
L228:
        SIM_ENTRY
L230:
        LINE #22
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L231
        C_PARAM L232
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t211/l
        LINE #23
        C_PARAM #4
        C_PARAM #0
        C_PARAM L233
        C_CALL_PROC @vl_delay_thread
        WAIT L233
L233:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L234
        C_PARAM L232
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t212/l
        LINE #24
        C_PARAM #4
        C_PARAM #0
        C_PARAM L235
        C_CALL_PROC @vl_delay_thread
        WAIT L235
L235:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L236
        C_PARAM L232
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t213/l
        LINE #25
        C_PARAM #5
        C_PARAM #0
        C_PARAM L237
        C_CALL_PROC @vl_delay_thread
        WAIT L237
L237:
        SIM_REENTRY
        C_PARAM &[esi+428]
        C_PARAM L208
        C_PARAM L238
        C_PARAM L232
        C_PARAM m4[esi+412]
        C_CALL @vl_reg_asgn, t214/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
