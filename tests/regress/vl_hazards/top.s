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
STATIC_LABEL L110
.word 30 0 0
STATIC_DATA L109
.word 0 0 0
STATIC_LABEL L111
STATIC_DATA fill:48
STATIC_LABEL L115
.word 0 0
STATIC_LABEL L116
STATIC_DATA fill:48
STATIC_LABEL L117
.word 0 0
STATIC_LABEL L100
.asciz "r"
STATIC_LABEL L103
.asciz "s"
STATIC_LABEL L106
.asciz "t1"
STATIC_LABEL L109
.asciz "t2"
STATIC_LABEL L113
.asciz "init"
STATIC_LABEL L119
.asciz "writer"
STATIC_LABEL L123
.asciz "reader"
STATIC_LABEL L127
.asciz "follower"
STATIC_LABEL L131
.asciz "swriter"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #432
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
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L107
        C_PARAM L108
        C_PARAM &[esi+380]
        C_CALL_PROC @vl_init_var
        C_PARAM L111
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+388]
        C_PARAM L110
        C_PARAM L111
        C_PARAM &[esi+424]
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
        C_PARAM L113
        C_PARAM L112
        C_CALL @vl_create_initial, t201/l
        C_PARAM L116
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L119
        C_PARAM L118
        C_PARAM #0
        C_CALL @vl_create_always, t204/l
        C_PARAM L123
        C_PARAM L122
        C_PARAM #0
        C_CALL @vl_create_always, t206/l
        C_PARAM L127
        C_PARAM L126
        C_PARAM #0
        C_CALL @vl_create_always, t208/l
        C_PARAM L131
        C_PARAM L130
        C_PARAM #0
        C_CALL @vl_create_always, t210/l
L9:
        RETURN

; The threads, one routine.
L112:
        SIM_ENTRY
L114:
        LINE #9
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L115
        C_PARAM L116
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM L117
        C_PARAM L116
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        C_CALL_PROC @vl_end_thread
        WAIT
L118:
        SIM_ENTRY
L120:
        LINE #13
        C_PARAM #10
        C_PARAM #0
        C_PARAM L121
        C_CALL_PROC @vl_delay_thread
        WAIT L121
L121:
        SIM_REENTRY
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+128]
        C_PARAM L116
        C_PARAM &[esi+292]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM &[esi+128]
        C_PARAM L116
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t205/l
        JUMP L120
L122:
        SIM_ENTRY
L124:
        LINE #16
        C_PARAM #10
        C_PARAM #0
        C_PARAM L125
        C_CALL_PROC @vl_delay_thread
        WAIT L125
L125:
        SIM_REENTRY
        C_PARAM &[esi+256]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+344]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+380]
        C_PARAM L108
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t207/l
        JUMP L124
L126:
        SIM_ENTRY
L128:
        LINE #19
        C_PARAM &[esi+300]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L129
L129:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #20
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+388]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+424]
        C_PARAM L111
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t209/l
        JUMP L128
L130:
        SIM_ENTRY
L132:
        LINE #23
        C_PARAM #10
        C_PARAM #0
        C_PARAM L133
        C_CALL_PROC @vl_delay_thread
        WAIT L133
L133:
        SIM_REENTRY
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_reader
        C_PARAM &[esi+128]
        C_PARAM L116
        C_PARAM &[esi+336]
        C_CALL_PROC @vl_reg_invert
        C_PARAM &[esi+300]
        C_CALL_PROC @hzrd_add_writer
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM &[esi+128]
        C_PARAM L116
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t211/l
        JUMP L132
        RETURN
