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
STATIC_LABEL L209
.word 3 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L211
.word 0 0
STATIC_LABEL L212
STATIC_DATA fill:48
STATIC_LABEL L214
.word 1 0
STATIC_LABEL L215
.word 5 0
STATIC_LABEL L217
.word 0 0
STATIC_LABEL L219
.word 1 0
STATIC_LABEL L200
.asciz "d"
STATIC_LABEL L203
.asciz "q"

L3:
        SIM_ENTRY
        C_PARAM #368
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
        C_PARAM #3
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
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L212
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #7
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #8
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L211
        C_PARAM L212
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #9
        C_PARAM &[esi+344]
        C_PARAM &[esi+292]
        C_PARAM L202
        C_CALL_PROC @vl_scale_delay
        C_PARAM m4[esi+344]
        C_PARAM m4[esi+348]
        C_PARAM L213
        C_CALL_PROC @vl_delay_thread
        WAIT L213
L213:
        SIM_REENTRY
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L214
        C_PARAM L212
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t204/l
        LINE #10
        C_PARAM &[esi+292]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L210
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        LINE #11
        C_PARAM &[esi+352]
        C_PARAM &[esi+292]
        C_PARAM L202
        C_CALL_PROC @vl_scale_delay
        C_PARAM m4[esi+352]
        C_PARAM m4[esi+356]
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L212
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t206/l
        LINE #12
        C_PARAM &[esi+360]
        C_PARAM &[esi+292]
        C_PARAM L202
        C_CALL_PROC @vl_scale_delay
        C_PARAM m4[esi+360]
        C_PARAM m4[esi+364]
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+336]
        C_PARAM L205
        C_PARAM L219
        C_PARAM L212
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t207/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
