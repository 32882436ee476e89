; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L1400
STATIC_DATA fill:48
STATIC_LABEL L1401
STATIC_DATA fill:48
STATIC_LABEL L101
.word 30 0 0
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L102
STATIC_DATA fill:48
STATIC_LABEL L104
.word 30 0 0
STATIC_DATA L103
.word 0 0 0
STATIC_LABEL L105
STATIC_DATA fill:48
STATIC_LABEL L107
.word 30 0 0
STATIC_DATA L106
.word 0 0 0
STATIC_LABEL L108
STATIC_DATA fill:48
STATIC_LABEL L112
.word 0 0
STATIC_LABEL L113
STATIC_DATA fill:48
STATIC_LABEL L114
.word 0 0
STATIC_LABEL L115
STATIC_DATA fill:48
STATIC_LABEL L124
.word 1 0
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L103
.asciz "cnt"
STATIC_LABEL L106
.asciz "q"
STATIC_LABEL L110
.asciz "init"
STATIC_LABEL L117
.asciz "clock"
STATIC_LABEL L121
.asciz "counter"
STATIC_LABEL L128
.asciz "mirror"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #468
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L102
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+256]
        C_PARAM L101
        C_PARAM L102
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_init_var
        C_PARAM L105
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+300]
        C_PARAM L104
        C_PARAM L105
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_init_var
        C_PARAM L108
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L107
        C_PARAM L108
        C_PARAM &[esi+380]
        C_CALL_PROC @vl_init_var
        C_PARAM L1400
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1401
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L110
        C_PARAM L109
        C_CALL @vl_create_initial, t201/l
        C_PARAM L113
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L115
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L117
        C_PARAM L116
        C_PARAM #0
        C_CALL @vl_create_always, t204/l
        C_PARAM L121
        C_PARAM L120
        C_PARAM #0
        C_CALL @vl_create_always, t206/l
        C_PARAM &[esi+388]
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L105
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L128
        C_PARAM L127
        C_PARAM #1
        C_CALL @vl_create_always, t207/l
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+428]
        C_PARAM &[esi+344]
        C_PARAM &[esi+380]
        C_PARAM L108
        C_CALL_PROC @vl_init_static_nba
L9:
        RETURN

; The threads, one routine.
L109:
        SIM_ENTRY
L111:
        LINE #8
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L112
        C_PARAM L113
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM L114
        C_PARAM L115
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
L116:
        SIM_ENTRY
L118:
        LINE #12
        C_PARAM #5
        C_PARAM #0
        C_PARAM L119
        C_CALL_PROC @vl_delay_thread
        WAIT L119
L119:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L113
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM &[esi+128]
        C_PARAM L113
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        JUMP L118
L120:
        SIM_ENTRY
L122:
        LINE #15
        C_PARAM &[esi+256]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L123
L123:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #16
        C_PARAM &[esi+128]
        C_PARAM L115
        C_PARAM &[esi+336]
        C_PARAM L124
        C_CALL_PROC @vl_reg_add
        BNEQ m1[esi+398], #0, L125
        C_PARAM &[esi+388]
        C_PARAM &[esi+128]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L126
L125:
        C_PARAM #10
        C_PARAM &[esi+300]
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM &[esi+128]
        C_PARAM L115
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L126:
        JUMP L122
L127:
        SIM_ENTRY
L129:
        LINE #19
        BNEQ m1[esi+438], #0, L130
        C_PARAM &[esi+428]
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L131
L130:
        C_PARAM #10
        C_PARAM &[esi+344]
        C_PARAM &[esi+380]
        C_PARAM L108
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L131:
        WAIT L127
        RETURN
