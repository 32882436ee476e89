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
.word 30 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 30 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L215
.word 0 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "s"
STATIC_LABEL L206
.asciz "t1"
STATIC_LABEL L209
.asciz "t2"
STATIC_LABEL L213
.asciz "init"
STATIC_LABEL L219
.asciz "writer"
STATIC_LABEL L223
.asciz "reader"
STATIC_LABEL L227
.asciz "follower"
STATIC_LABEL L231
.asciz "swriter"

L3:
        SIM_ENTRY
        C_PARAM #432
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
        C_PARAM L205
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+388]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+424]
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
        C_PARAM L213
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L219
        C_PARAM L218
        C_PARAM #0
        C_CALL @vl_create_always, t204/l
        C_PARAM L223
        C_PARAM L222
        C_PARAM #0
        C_CALL @vl_create_always, t206/l
        C_PARAM L227
        C_PARAM L226
        C_PARAM #0
        C_CALL @vl_create_always, t208/l
        C_PARAM L231
        C_PARAM L230
        C_PARAM #0
        C_CALL @vl_create_always, t210/l
L9:
        RETURN

; The threads, one routine.
L212:
        SIM_ENTRY
L214:
        LINE #9
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L216
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
L218:
        SIM_ENTRY
L220:
        LINE #13
        C_PARAM #10
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+128]
        C_PARAM L216
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM &[esi+128]
        C_PARAM L216
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        JUMP L220
L222:
        SIM_ENTRY
L224:
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+344]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t207/l
        JUMP L224
L226:
        SIM_ENTRY
L228:
        LINE #19
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L229
L229:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #20
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+388]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+424]
        C_PARAM L211
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t209/l
        JUMP L228
L230:
        SIM_ENTRY
L232:
        LINE #23
        C_PARAM #10
        C_PARAM #0
        C_PARAM L233
        C_CALL_PROC @vl_delay_thread
        WAIT L233
L233:
        SIM_REENTRY
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+128]
        C_PARAM L216
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM &[esi+128]
        C_PARAM L216
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t211/l
        JUMP L232
        RETURN
