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
STATIC_LABEL L224
.word 1 0
STATIC_LABEL L200
.asciz "clk"
STATIC_LABEL L203
.asciz "cnt"
STATIC_LABEL L206
.asciz "q"
STATIC_LABEL L210
.asciz "init"
STATIC_LABEL L217
.asciz "clock"
STATIC_LABEL L221
.asciz "counter"
STATIC_LABEL L228
.asciz "mirror"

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
        C_PARAM L217
        C_PARAM L216
        C_PARAM #0
        C_CALL @vl_create_always, t204/l
        C_PARAM L221
        C_PARAM L220
        C_PARAM #0
        C_CALL @vl_create_always, t206/l
        C_PARAM &[esi+388]
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L228
        C_PARAM L227
        C_PARAM #1
        C_CALL @vl_create_always, t207/l
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+428]
        C_PARAM &[esi+344]
        C_PARAM &[esi+380]
        C_PARAM L208
        C_CALL_PROC @vl_init_static_nba
L9:
        RETURN

; The threads, one routine.
L209:
        SIM_ENTRY
L211:
        LINE #8
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L213
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L215
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
L216:
        SIM_ENTRY
L218:
        LINE #12
        C_PARAM #5
        C_PARAM #0
        C_PARAM L219
        C_CALL_PROC @vl_delay_thread
        WAIT L219
L219:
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
        C_CALL @vl_reg_asgn, t205/l
        JUMP L218
L220:
        SIM_ENTRY
L222:
        LINE #15
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L223
L223:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #16
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM &[esi+336]
        C_PARAM L224
        C_CALL_PROC @vl_reg_add
        BNEQ m1[esi+398], #0, L225
        C_PARAM &[esi+388]
        C_PARAM &[esi+128]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L226
L225:
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM &[esi+128]
        C_PARAM L215
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L226:
        JUMP L222
L227:
        SIM_ENTRY
L229:
        LINE #19
        BNEQ m1[esi+438], #0, L230
        C_PARAM &[esi+428]
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L231
L230:
        C_PARAM #10
        C_PARAM &[esi+344]
        C_PARAM &[esi+380]
        C_PARAM L208
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L231:
        WAIT L227
        RETURN
