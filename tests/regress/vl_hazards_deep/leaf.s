; Module leaf, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v leaf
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
STATIC_LABEL L209
.word 0 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L1000
.asciz "wr"
STATIC_LABEL L1001
.asciz "wt"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "t1"
STATIC_LABEL L207
.asciz "init"
STATIC_LABEL L212
.asciz "writer"
STATIC_LABEL L216
.asciz "reader"

L3:
        SIM_ENTRY
        C_PARAM #392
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+384]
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
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM &[esi+348]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM L207
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L212
        C_PARAM L211
        C_PARAM #0
        C_CALL @vl_create_always, t203/l
        C_PARAM L216
        C_PARAM L215
        C_PARAM #0
        C_CALL @vl_create_always, t205/l
L9:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #55
        C_PARAM &[esi+304]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t202/l
        C_CALL_PROC @vl_end_thread
        WAIT
L211:
        SIM_ENTRY
L213:
        LINE #58
        C_PARAM #10
        C_PARAM #0
        C_PARAM L214
        C_CALL_PROC @vl_delay_thread
        WAIT L214
L214:
        SIM_REENTRY
        C_PARAM &[esi+304]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+176]
        C_PARAM L210
        C_PARAM &[esi+340]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+304]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM &[esi+176]
        C_PARAM L210
        C_PARAM m4[esi+324]
        C_CALL @vl_reg_asgn, t204/l
        JUMP L213
L215:
        SIM_ENTRY
L217:
        LINE #61
        C_PARAM #10
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+304]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+348]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+384]
        C_PARAM L205
        C_PARAM &[esi+340]
        C_PARAM L202
        C_PARAM m4[esi+368]
        C_CALL @vl_reg_asgn, t206/l
        JUMP L217
        RETURN
