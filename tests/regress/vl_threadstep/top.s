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
STATIC_LABEL L212
.word 0 0
STATIC_LABEL L213
STATIC_DATA fill:48
STATIC_LABEL L214
.word 0 0
STATIC_LABEL L215
STATIC_DATA fill:48
STATIC_LABEL L216
.word 0 0
STATIC_LABEL L225
.word 1 0
STATIC_LABEL L229
.word 33030648 0 0
STATIC_DATA L228
.word 0 0 0
STATIC_LABEL L232
.word 1 0
STATIC_LABEL L233
.word 2 0
STATIC_LABEL L200
.asciz "clk"
STATIC_LABEL L203
.asciz "cnt"
STATIC_LABEL L206
.asciz "acc"
STATIC_LABEL L210
.asciz "init"
STATIC_LABEL L218
.asciz "clock"
STATIC_LABEL L222
.asciz "counter"
STATIC_LABEL L228
.asciz "bump"

L3:
        SIM_ENTRY
        C_PARAM #468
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
        C_PARAM #3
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
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+380]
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
        C_PARAM #0
        C_PARAM &[esi+428]
        C_PARAM L229
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM L210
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
        C_PARAM L218
        C_PARAM L217
        C_PARAM #0
        C_CALL @vl_create_always, t205/l
        C_PARAM L222
        C_PARAM L221
        C_PARAM #0
        C_CALL @vl_create_always, t207/l
        C_PARAM &[esi+388]
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L231
        C_CALL_PROC @vl_set_rtnEntry
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #14
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #15
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #16
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM L216
        C_PARAM L215
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t204/l
        C_CALL_PROC @vl_end_thread
        WAIT
L217:
        SIM_ENTRY
L219:
        LINE #19
        C_PARAM #5
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L213
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM &[esi+128]
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t206/l
        JUMP L219
L221:
        SIM_ENTRY
L223:
        LINE #22
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L224
L224:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #23
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM &[esi+336]
        C_PARAM L225
        C_CALL_PROC @vl_reg_add
        BNEQ m1[esi+398], #0, L226
        C_PARAM &[esi+388]
        C_PARAM &[esi+128]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L227
L226:
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L227:
        LINE #24
        C_PARAM &[esi+464]
        C_PARAM L230
        C_CALL_PROC @vl_push_return
        LINE #9
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM &[esi+380]
        C_PARAM L232
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t208/l
        LINE #10
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM &[esi+380]
        C_PARAM L233
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t209/l
        VL_RETURN
L230:
        JUMP L223
L231:
        SIM_ENTRY
        VL_RETURN
        RETURN
