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
STATIC_LABEL L125
.word 30 0 0
STATIC_DATA L124
.word 0 0 0
STATIC_LABEL L126
STATIC_DATA fill:48
STATIC_LABEL L128
.word 30 0 0
STATIC_DATA L127
.word 0 0 0
STATIC_LABEL L129
STATIC_DATA fill:48
STATIC_LABEL L133
.word 0 0
STATIC_LABEL L134
STATIC_DATA fill:48
STATIC_LABEL L135
.word 0 0
STATIC_LABEL L136
.word 0 0
STATIC_LABEL L137
.word 0 0
STATIC_LABEL L138
.word 0 0
STATIC_LABEL L139
.word 0 0
STATIC_LABEL L140
.word 0 0
STATIC_LABEL L141
.word 0 0
STATIC_LABEL L142
STATIC_DATA fill:48
STATIC_LABEL L144
.word 1 1
STATIC_LABEL L146
.word 0 1
STATIC_LABEL L148
.word 1 1
STATIC_LABEL L150
.word 1 0
STATIC_LABEL L152
.word 0 0
STATIC_LABEL L154
.word 2 0
STATIC_LABEL L156
.word 3 0
STATIC_LABEL L158
.word 6 0
STATIC_LABEL L160
.word 14 8
STATIC_LABEL L162
.word 15 1
STATIC_LABEL L164
.word 1 0
STATIC_LABEL L201
.word 1 0
STATIC_LABEL L204
.word 2 0
STATIC_LABEL L208
.word 3 0
STATIC_LABEL L211
.word 1 0
STATIC_LABEL L214
.word 2 0
STATIC_LABEL L218
.word 4 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L100
.asciz "r"
STATIC_LABEL L103
.asciz "v"
STATIC_LABEL L106
.asciz "np"
STATIC_LABEL L109
.asciz "nn"
STATIC_LABEL L112
.asciz "nv"
STATIC_LABEL L115
.asciz "ng1"
STATIC_LABEL L118
.asciz "ng2"
STATIC_LABEL L121
.asciz "ng3"
STATIC_LABEL L124
.asciz "d1"
STATIC_LABEL L127
.asciz "d2"
STATIC_LABEL L184
.asciz "g1"
STATIC_LABEL L189
.asciz "g2"
STATIC_LABEL L194
.asciz "g3"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #1200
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
        C_PARAM &[esi+280]
        C_PARAM L101
        C_PARAM L102
        C_PARAM &[esi+316]
        C_CALL_PROC @vl_init_var
        C_PARAM L105
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L104
        C_PARAM L105
        C_PARAM &[esi+360]
        C_CALL_PROC @vl_init_var
        C_PARAM L108
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+368]
        C_PARAM L107
        C_PARAM L108
        C_PARAM &[esi+404]
        C_CALL_PROC @vl_init_var
        C_PARAM L111
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+412]
        C_PARAM L110
        C_PARAM L111
        C_PARAM &[esi+448]
        C_CALL_PROC @vl_init_var
        C_PARAM L114
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+456]
        C_PARAM L113
        C_PARAM L114
        C_PARAM &[esi+492]
        C_CALL_PROC @vl_init_var
        C_PARAM L117
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+500]
        C_PARAM L116
        C_PARAM L117
        C_PARAM &[esi+536]
        C_CALL_PROC @vl_init_var
        C_PARAM L120
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+544]
        C_PARAM L119
        C_PARAM L120
        C_PARAM &[esi+580]
        C_CALL_PROC @vl_init_var
        C_PARAM L123
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+588]
        C_PARAM L122
        C_PARAM L123
        C_PARAM &[esi+624]
        C_CALL_PROC @vl_init_var
        C_PARAM L126
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+632]
        C_PARAM L125
        C_PARAM L126
        C_PARAM &[esi+668]
        C_CALL_PROC @vl_init_var
        C_PARAM L129
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+676]
        C_PARAM L128
        C_PARAM L129
        C_PARAM &[esi+712]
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+280]
        C_PARAM L100
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L130
        C_CALL @vl_create_initial, t201/l
        C_PARAM L134
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L142
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L165
        C_PARAM #0
        C_CALL @vl_create_always, t221/l
        C_PARAM &[esi+720]
        C_PARAM &[esi+368]
        C_PARAM &[esi+404]
        C_PARAM L108
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L171
        C_PARAM #0
        C_CALL @vl_create_always, t222/l
        C_PARAM &[esi+760]
        C_PARAM &[esi+412]
        C_PARAM &[esi+448]
        C_PARAM L111
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L177
        C_PARAM #0
        C_CALL @vl_create_always, t223/l
        C_PARAM &[esi+800]
        C_PARAM &[esi+456]
        C_PARAM &[esi+492]
        C_PARAM L114
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L184
        C_PARAM L183
        C_PARAM #1
        C_CALL @vl_create_always, t224/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+840]
        C_PARAM &[esi+500]
        C_PARAM &[esi+536]
        C_PARAM L117
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L189
        C_PARAM L188
        C_PARAM #1
        C_CALL @vl_create_always, t225/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+880]
        C_PARAM &[esi+544]
        C_PARAM &[esi+580]
        C_PARAM L120
        C_CALL_PROC @vl_init_static_nba
        C_PARAM L194
        C_PARAM L193
        C_PARAM #1
        C_CALL @vl_create_always, t226/l
        C_PARAM &[esi+0]
        C_PARAM #13
        C_CALL_PROC @vl_queue_scalar_net
        C_CALL_PROC @vl_pop_sensitized_thread
        C_PARAM &[esi+920]
        C_PARAM &[esi+588]
        C_PARAM &[esi+624]
        C_PARAM L123
        C_CALL_PROC @vl_init_static_nba
        C_PARAM #0
        C_PARAM L198
        C_CALL @vl_create_initial, t227/l
        C_PARAM &[esi+960]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1000]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1040]
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1080]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1120]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_CALL_PROC @vl_init_static_nba
        C_PARAM &[esi+1160]
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_CALL_PROC @vl_init_static_nba
L9:
        RETURN

; The threads, one routine.
L130:
        SIM_ENTRY
L132:
        LINE #17
        C_PARAM &[esi+404]
        C_PARAM L108
        C_PARAM L133
        C_PARAM L134
        C_PARAM m4[esi+388]
        C_CALL @vl_reg_asgn, t202/l
        LINE #18
        C_PARAM &[esi+448]
        C_PARAM L111
        C_PARAM L135
        C_PARAM L134
        C_PARAM m4[esi+432]
        C_CALL @vl_reg_asgn, t203/l
        LINE #19
        C_PARAM &[esi+492]
        C_PARAM L114
        C_PARAM L136
        C_PARAM L134
        C_PARAM m4[esi+476]
        C_CALL @vl_reg_asgn, t204/l
        LINE #20
        C_PARAM &[esi+536]
        C_PARAM L117
        C_PARAM L137
        C_PARAM L134
        C_PARAM m4[esi+520]
        C_CALL @vl_reg_asgn, t205/l
        LINE #21
        C_PARAM &[esi+580]
        C_PARAM L120
        C_PARAM L138
        C_PARAM L134
        C_PARAM m4[esi+564]
        C_CALL @vl_reg_asgn, t206/l
        LINE #22
        C_PARAM &[esi+624]
        C_PARAM L123
        C_PARAM L139
        C_PARAM L134
        C_PARAM m4[esi+608]
        C_CALL @vl_reg_asgn, t207/l
        LINE #23
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L140
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t208/l
        LINE #24
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L141
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t209/l
        LINE #25
        C_PARAM #1
        C_PARAM #0
        C_PARAM L143
        C_CALL_PROC @vl_delay_thread
        WAIT L143
L143:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L144
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t210/l
        LINE #26
        C_PARAM #1
        C_PARAM #0
        C_PARAM L145
        C_CALL_PROC @vl_delay_thread
        WAIT L145
L145:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L146
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t211/l
        LINE #27
        C_PARAM #1
        C_PARAM #0
        C_PARAM L147
        C_CALL_PROC @vl_delay_thread
        WAIT L147
L147:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L148
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t212/l
        LINE #28
        C_PARAM #1
        C_PARAM #0
        C_PARAM L149
        C_CALL_PROC @vl_delay_thread
        WAIT L149
L149:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L150
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t213/l
        LINE #29
        C_PARAM #1
        C_PARAM #0
        C_PARAM L151
        C_CALL_PROC @vl_delay_thread
        WAIT L151
L151:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L102
        C_PARAM L152
        C_PARAM L134
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t214/l
        LINE #30
        C_PARAM #1
        C_PARAM #0
        C_PARAM L153
        C_CALL_PROC @vl_delay_thread
        WAIT L153
L153:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L154
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t215/l
        LINE #31
        C_PARAM #1
        C_PARAM #0
        C_PARAM L155
        C_CALL_PROC @vl_delay_thread
        WAIT L155
L155:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L156
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t216/l
        LINE #32
        C_PARAM #1
        C_PARAM #0
        C_PARAM L157
        C_CALL_PROC @vl_delay_thread
        WAIT L157
L157:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L158
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t217/l
        LINE #33
        C_PARAM #1
        C_PARAM #0
        C_PARAM L159
        C_CALL_PROC @vl_delay_thread
        WAIT L159
L159:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L160
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t218/l
        LINE #34
        C_PARAM #1
        C_PARAM #0
        C_PARAM L161
        C_CALL_PROC @vl_delay_thread
        WAIT L161
L161:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L162
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t219/l
        LINE #35
        C_PARAM #1
        C_PARAM #0
        C_PARAM L163
        C_CALL_PROC @vl_delay_thread
        WAIT L163
L163:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L105
        C_PARAM L164
        C_PARAM L142
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t220/l
        C_CALL_PROC @vl_end_thread
        WAIT
L165:
        SIM_ENTRY
L167:
        LINE #38
        C_PARAM &[esi+280]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L168
L168:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #39
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+404]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+730], #0, L169
        C_PARAM &[esi+720]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L170
L169:
        C_PARAM #10
        C_PARAM &[esi+368]
        C_PARAM &[esi+404]
        C_PARAM L108
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L170:
        JUMP L167
L171:
        SIM_ENTRY
L173:
        LINE #42
        C_PARAM &[esi+280]
        C_PARAM #50
        C_CALL_PROC @vl_queue_var
        WAIT L174
L174:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #43
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+448]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+770], #0, L175
        C_PARAM &[esi+760]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L176
L175:
        C_PARAM #10
        C_PARAM &[esi+412]
        C_PARAM &[esi+448]
        C_PARAM L111
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L176:
        JUMP L173
L177:
        SIM_ENTRY
L179:
        LINE #46
        C_PARAM &[esi+324]
        C_PARAM #13
        C_CALL_PROC @vl_queue_var
        WAIT L180
L180:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        LINE #47
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+492]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+810], #0, L181
        C_PARAM &[esi+800]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L182
L181:
        C_PARAM #10
        C_PARAM &[esi+456]
        C_PARAM &[esi+492]
        C_PARAM L114
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L182:
        JUMP L179
L183:
        SIM_ENTRY
L185:
        LINE #50
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+536]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+850], #0, L186
        C_PARAM &[esi+840]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L187
L186:
        C_PARAM #10
        C_PARAM &[esi+500]
        C_PARAM &[esi+536]
        C_PARAM L117
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L187:
        WAIT L183
L188:
        SIM_ENTRY
L190:
        LINE #53
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+580]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+890], #0, L191
        C_PARAM &[esi+880]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L192
L191:
        C_PARAM #10
        C_PARAM &[esi+544]
        C_PARAM &[esi+580]
        C_PARAM L120
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L192:
        WAIT L188
L193:
        SIM_ENTRY
L195:
        LINE #56
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM &[esi+624]
        C_CALL_PROC @vl_reg_invert
        BNEQ m1[esi+930], #0, L196
        C_PARAM &[esi+920]
        C_PARAM &[esi+152]
        C_CALL_PROC @vl_queue_static_nba
        JUMP L197
L196:
        C_PARAM #10
        C_PARAM &[esi+588]
        C_PARAM &[esi+624]
        C_PARAM L123
        C_PARAM &[esi+152]
        C_PARAM L134
        C_PARAM #0
        C_CALL_PROC @vl_queue_nba
L197:
        WAIT L193
L198:
        SIM_ENTRY
L200:
        LINE #59
        BNEQ m1[esi+970], #0, L202
        C_PARAM &[esi+960]
        C_PARAM L201
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L203
L202:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_PARAM L201
        C_PARAM L142
        C_PARAM #0
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L203:
        LINE #60
        BNEQ m1[esi+1010], #0, L205
        C_PARAM &[esi+1000]
        C_PARAM L204
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L206
L205:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_PARAM L204
        C_PARAM L142
        C_PARAM #0
        C_PARAM #20
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L206:
        LINE #61
        C_PARAM #5
        C_PARAM #0
        C_PARAM L207
        C_CALL_PROC @vl_delay_thread
        WAIT L207
L207:
        SIM_REENTRY
        BNEQ m1[esi+1050], #0, L209
        C_PARAM &[esi+1040]
        C_PARAM L208
        C_PARAM #15
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L210
L209:
        C_PARAM #10
        C_PARAM &[esi+632]
        C_PARAM &[esi+668]
        C_PARAM L126
        C_PARAM L208
        C_PARAM L142
        C_PARAM #0
        C_PARAM #15
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L210:
        LINE #62
        BNEQ m1[esi+1090], #0, L212
        C_PARAM &[esi+1080]
        C_PARAM L211
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L213
L212:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_PARAM L211
        C_PARAM L142
        C_PARAM #0
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L213:
        LINE #63
        BNEQ m1[esi+1130], #0, L215
        C_PARAM &[esi+1120]
        C_PARAM L214
        C_PARAM #4096
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L216
L215:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_PARAM L214
        C_PARAM L142
        C_PARAM #0
        C_PARAM #4096
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L216:
        LINE #64
        C_PARAM #1
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        BNEQ m1[esi+1170], #0, L219
        C_PARAM &[esi+1160]
        C_PARAM L218
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_static_nba
        JUMP L220
L219:
        C_PARAM #10
        C_PARAM &[esi+676]
        C_PARAM &[esi+712]
        C_PARAM L129
        C_PARAM L218
        C_PARAM L142
        C_PARAM #0
        C_PARAM #4095
        C_PARAM #0
        C_CALL_PROC @vl_delay_nba
L220:
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
