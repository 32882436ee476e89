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
STATIC_LABEL L1102
.word 17039385 3
STATIC_DATA L1002
.word 0
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L1400
STATIC_DATA fill:48
STATIC_LABEL L1401
STATIC_DATA fill:48
STATIC_LABEL L1700
.word 10354898 1
STATIC_DATA L1800
.word 1 2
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
.word 3 0
STATIC_LABEL L115
STATIC_DATA fill:48
STATIC_LABEL L116
.word 10 0
STATIC_LABEL L121
.word 1 0
STATIC_LABEL L123
.word 1 0
STATIC_LABEL L125
.word 0 0
STATIC_LABEL L132
.word 6 0
STATIC_LABEL L134
.word 15 0
STATIC_LABEL L140
.word 0 1
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "na"
STATIC_LABEL L1002
.asciz "v"
STATIC_LABEL L1800
.asciz "g0"
STATIC_LABEL L100
.asciz "ra"
STATIC_LABEL L103
.asciz "rv"
STATIC_LABEL L106
.asciz "src"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #520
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
        C_PARAM &[esi+328]
        C_PARAM L101
        C_PARAM L102
        C_PARAM &[esi+364]
        C_CALL_PROC @vl_init_var
        C_PARAM L105
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+372]
        C_PARAM L104
        C_PARAM L105
        C_PARAM &[esi+408]
        C_CALL_PROC @vl_init_var
        C_PARAM L108
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+416]
        C_PARAM L107
        C_PARAM L108
        C_PARAM &[esi+452]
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
        C_PARAM L1202
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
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
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM L1202
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+328]
        C_PARAM L100
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM L1202
        C_PARAM &[esi+372]
        C_PARAM L103
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L1700
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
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
L9:
        RETURN

; The threads, one routine.
L109:
        SIM_ENTRY
L111:
        LINE #14
        C_PARAM &[esi+364]
        C_PARAM L102
        C_PARAM L112
        C_PARAM L113
        C_PARAM m4[esi+348]
        C_CALL @vl_reg_asgn, t202/l
        LINE #15
        C_PARAM &[esi+408]
        C_PARAM L105
        C_PARAM L114
        C_PARAM L115
        C_PARAM m4[esi+392]
        C_CALL @vl_reg_asgn, t203/l
        LINE #16
        C_PARAM &[esi+452]
        C_PARAM L108
        C_PARAM L116
        C_PARAM L115
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t204/l
        LINE #17
        C_PARAM #5
        C_PARAM #0
        C_PARAM L117
        C_CALL_PROC @vl_delay_thread
        WAIT L117
L117:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+460]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+460]
        C_PARAM L118
        C_PARAM L120
        C_CALL_PROC @vl_run_force
        LINE #18
        C_PARAM #2
        C_PARAM #0
        C_PARAM L122
        C_CALL_PROC @vl_delay_thread
        WAIT L122
L122:
        SIM_REENTRY
        C_PARAM &[esi+364]
        C_PARAM L102
        C_PARAM L123
        C_PARAM L113
        C_PARAM m4[esi+348]
        C_CALL @vl_reg_asgn, t205/l
        LINE #19
        C_PARAM #1
        C_PARAM #0
        C_PARAM L124
        C_CALL_PROC @vl_delay_thread
        WAIT L124
L124:
        SIM_REENTRY
        C_PARAM &[esi+364]
        C_PARAM L102
        C_PARAM L125
        C_PARAM L113
        C_PARAM m4[esi+348]
        C_CALL @vl_reg_asgn, t206/l
        LINE #20
        C_PARAM #2
        C_PARAM #0
        C_PARAM L126
        C_CALL_PROC @vl_delay_thread
        WAIT L126
L126:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #21
        C_PARAM #2
        C_PARAM #0
        C_PARAM L127
        C_CALL_PROC @vl_delay_thread
        WAIT L127
L127:
        SIM_REENTRY
        C_PARAM &[esi+48]
        C_PARAM &[esi+480]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+480]
        C_PARAM L128
        C_PARAM L130
        C_CALL_PROC @vl_run_force
        LINE #22
        C_PARAM #2
        C_PARAM #0
        C_PARAM L131
        C_CALL_PROC @vl_delay_thread
        WAIT L131
L131:
        SIM_REENTRY
        C_PARAM &[esi+452]
        C_PARAM L108
        C_PARAM L132
        C_PARAM L115
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t207/l
        LINE #23
        C_PARAM #1
        C_PARAM #0
        C_PARAM L133
        C_CALL_PROC @vl_delay_thread
        WAIT L133
L133:
        SIM_REENTRY
        C_PARAM &[esi+408]
        C_PARAM L105
        C_PARAM L134
        C_PARAM L115
        C_PARAM m4[esi+392]
        C_CALL @vl_reg_asgn, t208/l
        LINE #24
        C_PARAM #2
        C_PARAM #0
        C_PARAM L135
        C_CALL_PROC @vl_delay_thread
        WAIT L135
L135:
        SIM_REENTRY
        C_PARAM &[esi+48]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #25
        C_PARAM #2
        C_PARAM #0
        C_PARAM L136
        C_CALL_PROC @vl_delay_thread
        WAIT L136
L136:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+500]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+500]
        C_PARAM L137
        C_PARAM L139
        C_CALL_PROC @vl_run_force
        LINE #26
        C_PARAM #2
        C_PARAM #0
        C_PARAM L141
        C_CALL_PROC @vl_delay_thread
        WAIT L141
L141:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @vl_release
        C_CALL_PROC @vl_end_thread
        WAIT
L118:
        SIM_ENTRY
L119:
        C_PARAM &[esi+0]
        C_PARAM L121
        C_PARAM L113
        C_PARAM &[esi+460]
        C_CALL_PROC @vl_force
        WAIT L120
L120:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L119
L128:
        SIM_ENTRY
L129:
        C_PARAM &[esi+48]
        C_PARAM &[esi+452]
        C_PARAM L108
        C_PARAM &[esi+480]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+416]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L130
L130:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L129
L137:
        SIM_ENTRY
L138:
        C_PARAM &[esi+0]
        C_PARAM L140
        C_PARAM L113
        C_PARAM &[esi+500]
        C_CALL_PROC @vl_force
        WAIT L139
L139:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L138
        RETURN
