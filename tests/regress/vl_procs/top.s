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
STATIC_LABEL L113
.word 30 0 0
STATIC_DATA L112
.word 0 0 0
STATIC_LABEL L114
STATIC_DATA fill:48
STATIC_LABEL L116
.word 30 0 0
STATIC_DATA L115
.word 0 0 0
STATIC_LABEL L117
STATIC_DATA fill:48
STATIC_LABEL L119
.word 30 0 0
STATIC_DATA L118
.word 0 0 0
STATIC_LABEL L120
STATIC_DATA fill:48
STATIC_LABEL L122
.word 30 0 0
STATIC_DATA L121
.word 0 0 0
STATIC_LABEL L123
STATIC_DATA fill:48
STATIC_LABEL L127
.word 0 0
STATIC_LABEL L128
STATIC_DATA fill:48
STATIC_LABEL L129
.word 0 0
STATIC_LABEL L130
.word 0 0
STATIC_LABEL L131
.word 0 0
STATIC_LABEL L132
STATIC_DATA fill:48
STATIC_LABEL L135
.word 1 0
STATIC_LABEL L138
.word 2 0
STATIC_LABEL L141
.word 3 0
STATIC_LABEL L143
.word 1 0
STATIC_LABEL L144
.word 0 0
STATIC_LABEL L146
.word 33030648 0 0
STATIC_DATA L145
.word 0 0 0
STATIC_LABEL L149
.word 1 0
STATIC_LABEL L151
.word 1 0
STATIC_LABEL L154
.word 15 0
STATIC_LABEL L155
.word 0 0
STATIC_LABEL L157
.word 33030648 0 0
STATIC_DATA L156
.word 0 0 0
STATIC_LABEL L160
.word 1 0
STATIC_LABEL L161
.word 15 0
STATIC_LABEL L162
.word 4 0
STATIC_LABEL L164
.word 36700668 0 0
STATIC_DATA L163
.word 0 0 0
STATIC_LABEL L167
.word 8 0
STATIC_LABEL L170
.word 15 0
STATIC_LABEL L171
.word 9 0
STATIC_LABEL L181
.word 5 0
STATIC_LABEL L182
.word 0 0
STATIC_LABEL L188
.word 6 0
STATIC_LABEL L190
.word 0 0
STATIC_LABEL L193
.word 1 0
STATIC_LABEL L202
.word 15 0
STATIC_LABEL L205
.word 7 0
STATIC_LABEL L208
.word 2 0
STATIC_LABEL L210
.word 0 0
STATIC_LABEL L100
.asciz "a"
STATIC_LABEL L103
.asciz "b"
STATIC_LABEL L106
.asciz "c"
STATIC_LABEL L109
.asciz "done"
STATIC_LABEL L112
.asciz "t"
STATIC_LABEL L115
.asciz "k"
STATIC_LABEL L118
.asciz "f"
STATIC_LABEL L121
.asciz "src"
STATIC_LABEL L145
.asciz "count"
STATIC_LABEL L156
.asciz "slow"
STATIC_LABEL L163
.asciz "blk"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #788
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
        C_PARAM #3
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
        C_PARAM L114
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+432]
        C_PARAM L113
        C_PARAM L114
        C_PARAM &[esi+468]
        C_CALL_PROC @vl_init_var
        C_PARAM L117
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+476]
        C_PARAM L116
        C_PARAM L117
        C_PARAM &[esi+512]
        C_CALL_PROC @vl_init_var
        C_PARAM L120
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+520]
        C_PARAM L119
        C_PARAM L120
        C_PARAM &[esi+556]
        C_CALL_PROC @vl_init_var
        C_PARAM L123
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+564]
        C_PARAM L122
        C_PARAM L123
        C_PARAM &[esi+600]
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+608]
        C_PARAM L146
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+648]
        C_PARAM L157
        C_PARAM #0
        C_CALL_PROC @vl_task_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM #0
        C_PARAM &[esi+688]
        C_PARAM L164
        C_CALL_PROC @vl_block_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM #0
        C_PARAM L124
        C_CALL @vl_create_initial, t201/l
        C_PARAM L128
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L132
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L172
        C_CALL @vl_create_initial, t226/l
        C_PARAM #0
        C_PARAM L178
        C_CALL @vl_create_initial, t228/l
        C_PARAM L148
        C_CALL_PROC @vl_set_rtnEntry
L9:
        RETURN

; The threads, one routine.
L124:
        SIM_ENTRY
L126:
        LINE #27
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L127
        C_PARAM L128
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t202/l
        LINE #28
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM L129
        C_PARAM L128
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t203/l
        LINE #29
        C_PARAM &[esi+380]
        C_PARAM L108
        C_PARAM L130
        C_PARAM L128
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t204/l
        LINE #30
        C_PARAM &[esi+424]
        C_PARAM L111
        C_PARAM L131
        C_PARAM L132
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t205/l
        LINE #31
        C_PARAM #0
        C_PARAM L133
        C_CALL @vl_init_thread, t206/l
        C_PARAM #0
        C_PARAM L136
        C_CALL @vl_init_thread, t208/l
        C_PARAM #0
        C_PARAM L139
        C_CALL @vl_init_thread, t210/l
        WAIT L142
L142:
        SIM_REENTRY
        LINE #36
        C_PARAM &[esi+424]
        C_PARAM L111
        C_PARAM L143
        C_PARAM L132
        C_PARAM m4[esi+408]
        C_CALL @vl_reg_asgn, t212/l
        LINE #37
        C_PARAM &[esi+468]
        C_PARAM L114
        C_PARAM L144
        C_PARAM L128
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t213/l
        LINE #38
        C_PARAM &[esi+644]
        C_PARAM L147
        C_CALL_PROC @vl_push_return
        LINE #14
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM &[esi+468]
        C_PARAM L149
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+468]
        C_PARAM L114
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t214/l
        LINE #15
        C_PARAM #2
        C_PARAM #0
        C_PARAM L150
        C_CALL_PROC @vl_delay_thread
        WAIT L150
L150:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM &[esi+468]
        C_PARAM L151
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+468]
        C_PARAM L114
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t215/l
        LINE #16
        C_PARAM &[esi+644]
        C_PARAM L152
        C_CALL @vl_disable_threads, t216
        BNEQ t216/l, #0, L153
        WAIT
L153:
        VL_RETURN
L152:
        LINE #17
        C_PARAM &[esi+468]
        C_PARAM L114
        C_PARAM L154
        C_PARAM L128
        C_PARAM m4[esi+452]
        C_CALL @vl_reg_asgn, t217/l
        VL_RETURN
L147:
        LINE #39
        C_PARAM &[esi+512]
        C_PARAM L117
        C_PARAM L155
        C_PARAM L128
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t218/l
        LINE #40
        C_PARAM &[esi+684]
        C_PARAM L158
        C_CALL_PROC @vl_push_return
        LINE #22
        C_PARAM #10
        C_PARAM #0
        C_PARAM L159
        C_CALL_PROC @vl_delay_thread
        WAIT L159
L159:
        SIM_REENTRY
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM &[esi+512]
        C_PARAM L160
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+512]
        C_PARAM L117
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t219/l
        LINE #23
        C_PARAM &[esi+512]
        C_PARAM L117
        C_PARAM L161
        C_PARAM L128
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t220/l
        VL_RETURN
L158:
        LINE #41
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM &[esi+512]
        C_PARAM L162
        C_CALL_PROC @vl_reg_add
        C_PARAM &[esi+512]
        C_PARAM L117
        C_PARAM &[esi+128]
        C_PARAM L128
        C_PARAM m4[esi+496]
        C_CALL @vl_reg_asgn, t221/l
        LINE #42
        C_PARAM &[esi+724]
        C_PARAM L165
        C_CALL_PROC @vl_push_return
        LINE #43
        C_PARAM #3
        C_PARAM #0
        C_PARAM L166
        C_CALL_PROC @vl_delay_thread
        WAIT L166
L166:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L167
        C_PARAM L128
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t222/l
        LINE #44
        C_PARAM &[esi+724]
        C_PARAM L168
        C_CALL @vl_disable_threads, t223
        BNEQ t223/l, #0, L169
        WAIT
L169:
        VL_RETURN
L168:
        LINE #45
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L170
        C_PARAM L128
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t224/l
        VL_RETURN
L165:
        LINE #47
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM L171
        C_PARAM L128
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t225/l
        C_CALL_PROC @vl_end_thread
        WAIT
L172:
        SIM_ENTRY
L174:
        LINE #50
        C_PARAM #10
        C_PARAM #0
        C_PARAM L175
        C_CALL_PROC @vl_delay_thread
        WAIT L175
L175:
        SIM_REENTRY
        C_PARAM &[esi+684]
        C_PARAM L176
        C_CALL @vl_disable_threads, t227
        BNEQ t227/l, #0, L177
        WAIT
L177:
        VL_RETURN
L176:
        C_CALL_PROC @vl_end_thread
        WAIT
L178:
        SIM_ENTRY
L180:
        LINE #53
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM L181
        C_PARAM L128
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t229/l
        LINE #54
        C_PARAM &[esi+556]
        C_PARAM L120
        C_PARAM L182
        C_PARAM L128
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t230/l
        LINE #55
        C_PARAM #20
        C_PARAM #0
        C_PARAM L183
        C_CALL_PROC @vl_delay_thread
        WAIT L183
L183:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+728]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+728]
        C_PARAM L184
        C_PARAM L186
        C_CALL_PROC @vl_run_force
        LINE #56
        C_PARAM #1
        C_PARAM #0
        C_PARAM L187
        C_CALL_PROC @vl_delay_thread
        WAIT L187
L187:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM L188
        C_PARAM L128
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t231/l
        LINE #57
        C_PARAM #1
        C_PARAM #0
        C_PARAM L189
        C_CALL_PROC @vl_delay_thread
        WAIT L189
L189:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L120
        C_PARAM L190
        C_PARAM L128
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t232/l
        LINE #58
        C_PARAM #1
        C_PARAM #0
        C_PARAM L191
        C_CALL_PROC @vl_delay_thread
        WAIT L191
L191:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #59
        C_PARAM #1
        C_PARAM #0
        C_PARAM L192
        C_CALL_PROC @vl_delay_thread
        WAIT L192
L192:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L120
        C_PARAM L193
        C_PARAM L128
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t233/l
        LINE #60
        C_PARAM #1
        C_PARAM #0
        C_PARAM L194
        C_CALL_PROC @vl_delay_thread
        WAIT L194
L194:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+748]
        C_PARAM #0
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+748]
        C_PARAM L195
        C_PARAM L197
        C_CALL_PROC @vl_run_force
        LINE #61
        C_PARAM #1
        C_PARAM #0
        C_PARAM L198
        C_CALL_PROC @vl_delay_thread
        WAIT L198
L198:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM &[esi+768]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+768]
        C_PARAM L199
        C_PARAM L201
        C_CALL_PROC @vl_run_force
        LINE #62
        C_PARAM #1
        C_PARAM #0
        C_PARAM L203
        C_CALL_PROC @vl_delay_thread
        WAIT L203
L203:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #63
        C_PARAM #1
        C_PARAM #0
        C_PARAM L204
        C_CALL_PROC @vl_delay_thread
        WAIT L204
L204:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM L205
        C_PARAM L128
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t234/l
        LINE #64
        C_PARAM #1
        C_PARAM #0
        C_PARAM L206
        C_CALL_PROC @vl_delay_thread
        WAIT L206
L206:
        SIM_REENTRY
        C_PARAM &[esi+520]
        C_PARAM #0
        C_CALL_PROC @vl_release
        LINE #65
        C_PARAM #1
        C_PARAM #0
        C_PARAM L207
        C_CALL_PROC @vl_delay_thread
        WAIT L207
L207:
        SIM_REENTRY
        C_PARAM &[esi+556]
        C_PARAM L120
        C_PARAM L208
        C_PARAM L128
        C_PARAM m4[esi+540]
        C_CALL @vl_reg_asgn, t235/l
        LINE #66
        C_PARAM #1
        C_PARAM #0
        C_PARAM L209
        C_CALL_PROC @vl_delay_thread
        WAIT L209
L209:
        SIM_REENTRY
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM L210
        C_PARAM L128
        C_PARAM m4[esi+584]
        C_CALL @vl_reg_asgn, t236/l
        C_CALL_PROC @vl_end_thread
        WAIT
L133:
        SIM_ENTRY
        LINE #32
        C_PARAM #3
        C_PARAM #0
        C_PARAM L134
        C_CALL_PROC @vl_delay_thread
        WAIT L134
L134:
        SIM_REENTRY
        C_PARAM &[esi+292]
        C_PARAM L102
        C_PARAM L135
        C_PARAM L128
        C_PARAM m4[esi+276]
        C_CALL @vl_reg_asgn, t207/l
        C_CALL_PROC @vl_end_thread
        WAIT
L136:
        SIM_ENTRY
        LINE #33
        C_PARAM #5
        C_PARAM #0
        C_PARAM L137
        C_CALL_PROC @vl_delay_thread
        WAIT L137
L137:
        SIM_REENTRY
        C_PARAM &[esi+336]
        C_PARAM L105
        C_PARAM L138
        C_PARAM L128
        C_PARAM m4[esi+320]
        C_CALL @vl_reg_asgn, t209/l
        C_CALL_PROC @vl_end_thread
        WAIT
L139:
        SIM_ENTRY
        LINE #34
        C_PARAM #1
        C_PARAM #0
        C_PARAM L140
        C_CALL_PROC @vl_delay_thread
        WAIT L140
L140:
        SIM_REENTRY
        C_PARAM &[esi+380]
        C_PARAM L108
        C_PARAM L141
        C_PARAM L128
        C_PARAM m4[esi+364]
        C_CALL @vl_reg_asgn, t211/l
        C_CALL_PROC @vl_end_thread
        WAIT
L184:
        SIM_ENTRY
L185:
        C_PARAM &[esi+520]
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM &[esi+728]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+564]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L186
L186:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L185
L195:
        SIM_ENTRY
L196:
        C_PARAM &[esi+520]
        C_PARAM &[esi+600]
        C_PARAM L123
        C_PARAM &[esi+748]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+564]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L197
L197:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L196
L199:
        SIM_ENTRY
L200:
        C_PARAM &[esi+520]
        C_PARAM L202
        C_PARAM L128
        C_PARAM &[esi+768]
        C_CALL_PROC @vl_force
        WAIT L201
L201:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L200
L148:
        SIM_ENTRY
        VL_RETURN
        RETURN
