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
STATIC_LABEL L1103
.word 17039385 4
STATIC_DATA L1003
.word 0
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L1104
.word 17039385 5
STATIC_DATA L1004
.word 0
STATIC_LABEL L1204
STATIC_DATA fill:48
STATIC_LABEL L1304
STATIC_DATA fill:48
STATIC_LABEL L1105
.word 17039385 6
STATIC_DATA L1005
.word 0
STATIC_LABEL L1205
STATIC_DATA fill:48
STATIC_LABEL L1305
STATIC_DATA fill:48
STATIC_LABEL L1106
.word 17104921 7
STATIC_DATA L1006
.word 0
STATIC_LABEL L1206
STATIC_DATA fill:48
STATIC_LABEL L1306
STATIC_DATA fill:48
STATIC_LABEL L1107
.word 17170457 8
STATIC_DATA L1007
.word 0
STATIC_LABEL L1207
STATIC_DATA fill:48
STATIC_LABEL L1307
STATIC_DATA fill:48
STATIC_LABEL L1108
.word 17039385 9
STATIC_DATA L1008
.word 0
STATIC_LABEL L1208
STATIC_DATA fill:48
STATIC_LABEL L1308
STATIC_DATA fill:48
STATIC_LABEL L1109
.word 17039385 10
STATIC_DATA L1009
.word 0
STATIC_LABEL L1209
STATIC_DATA fill:48
STATIC_LABEL L1309
STATIC_DATA fill:48
STATIC_LABEL L1400
STATIC_DATA fill:48
STATIC_LABEL L1401
STATIC_DATA fill:48
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1700
.word 9437394 1
STATIC_DATA L1800
.word 2 3
STATIC_LABEL L1701
.word 9437394 2
STATIC_DATA L1801
.word 2 3
STATIC_LABEL L1702
.word 10617042 3
STATIC_DATA L1802
.word 2 3
STATIC_LABEL L1703
.word 10223826 4
STATIC_DATA L1803
.word 1 2
STATIC_LABEL L1704
.word 10223826 5
STATIC_DATA L1804
.word 1 2
STATIC_LABEL L1705
.word 10223826 6
STATIC_DATA L1805
.word 1 2
STATIC_LABEL L1706
.word 10223826 7
STATIC_DATA L1806
.word 1 2
STATIC_LABEL L1707
.word 12452050 8
STATIC_DATA L1807
.word 1 3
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
.word 1 0
STATIC_LABEL L115
.word 0 0
STATIC_LABEL L117
.word 1 0
STATIC_LABEL L119
.word 0 0
STATIC_LABEL L121
.word 1 0
STATIC_LABEL L123
.word 1 0
STATIC_LABEL L125
.word 0 0
STATIC_LABEL L127
.word 0 1
STATIC_LABEL L129
.word 1 1
STATIC_LABEL L131
.word 0 0
STATIC_LABEL L133
.word 1 0
STATIC_LABEL L135
.word 0 0
STATIC_LABEL L137
.word 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L1001
.asciz "b"
STATIC_LABEL L1002
.asciz "en"
STATIC_LABEL L1003
.asciz "y"
STATIC_LABEL L1004
.asciz "y2"
STATIC_LABEL L1005
.asciz "t"
STATIC_LABEL L1006
.asciz "wa"
STATIC_LABEL L1007
.asciz "wo"
STATIC_LABEL L1008
.asciz "s1"
STATIC_LABEL L1009
.asciz "s2"
STATIC_LABEL L1800
.asciz "g0"
STATIC_LABEL L1801
.asciz "g1"
STATIC_LABEL L1802
.asciz "g2"
STATIC_LABEL L1803
.asciz "g3"
STATIC_LABEL L1804
.asciz "g4"
STATIC_LABEL L1805
.asciz "g5"
STATIC_LABEL L1806
.asciz "g6"
STATIC_LABEL L1807
.asciz "g7"
STATIC_LABEL L100
.asciz "ra"
STATIC_LABEL L103
.asciz "rb"
STATIC_LABEL L106
.asciz "ren"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #628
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
        C_PARAM &[esi+496]
        C_PARAM L101
        C_PARAM L102
        C_PARAM &[esi+532]
        C_CALL_PROC @vl_init_var
        C_PARAM L105
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+540]
        C_PARAM L104
        C_PARAM L105
        C_PARAM &[esi+576]
        C_CALL_PROC @vl_init_var
        C_PARAM L108
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+584]
        C_PARAM L107
        C_PARAM L108
        C_PARAM &[esi+620]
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
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1205
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1305
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1206
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1306
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1207
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1307
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1208
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1308
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1209
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1309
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
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+120]
        C_PARAM L1105
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+144]
        C_PARAM L1106
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+168]
        C_PARAM L1107
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+192]
        C_PARAM L1108
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+216]
        C_PARAM L1109
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+496]
        C_PARAM L100
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+540]
        C_PARAM L103
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+584]
        C_PARAM L106
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t4
        C_PARAM #0
        C_PARAM L1700
        C_PARAM t4/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #2
        C_PARAM L1601
        C_PARAM L1401
        C_PARAM L1602
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t5
        C_PARAM #0
        C_PARAM L1701
        C_PARAM t5/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L1702
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+64]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L1703
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L1704
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L1705
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L1706
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1008
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L1707
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #1
        C_PARAM m4[esi+208]
        C_PARAM m4[esi+232]
        C_PARAM m4[esi+64]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM L109
        C_CALL @vl_create_initial, t201/l
        C_PARAM L113
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L109:
        SIM_ENTRY
L111:
        LINE #30
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L112
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t202/l
        LINE #31
        C_PARAM &[esi+576]
        C_PARAM L105
        C_PARAM L114
        C_PARAM L113
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t203/l
        LINE #32
        C_PARAM &[esi+620]
        C_PARAM L108
        C_PARAM L115
        C_PARAM L113
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t204/l
        LINE #33
        C_PARAM #10
        C_PARAM #0
        C_PARAM L116
        C_CALL_PROC @vl_delay_thread
        WAIT L116
L116:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L117
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t205/l
        LINE #34
        C_PARAM #1
        C_PARAM #0
        C_PARAM L118
        C_CALL_PROC @vl_delay_thread
        WAIT L118
L118:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L119
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t206/l
        LINE #35
        C_PARAM #10
        C_PARAM #0
        C_PARAM L120
        C_CALL_PROC @vl_delay_thread
        WAIT L120
L120:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L121
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t207/l
        LINE #36
        C_PARAM #5
        C_PARAM #0
        C_PARAM L122
        C_CALL_PROC @vl_delay_thread
        WAIT L122
L122:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L108
        C_PARAM L123
        C_PARAM L113
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t208/l
        LINE #37
        C_PARAM #2
        C_PARAM #0
        C_PARAM L124
        C_CALL_PROC @vl_delay_thread
        WAIT L124
L124:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L125
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t209/l
        LINE #38
        C_PARAM #3
        C_PARAM #0
        C_PARAM L126
        C_CALL_PROC @vl_delay_thread
        WAIT L126
L126:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L108
        C_PARAM L127
        C_PARAM L113
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t210/l
        LINE #39
        C_PARAM #3
        C_PARAM #0
        C_PARAM L128
        C_CALL_PROC @vl_delay_thread
        WAIT L128
L128:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L108
        C_PARAM L129
        C_PARAM L113
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t211/l
        LINE #40
        C_PARAM #2
        C_PARAM #0
        C_PARAM L130
        C_CALL_PROC @vl_delay_thread
        WAIT L130
L130:
        SIM_REENTRY
        C_PARAM &[esi+620]
        C_PARAM L108
        C_PARAM L131
        C_PARAM L113
        C_PARAM m4[esi+604]
        C_CALL @vl_reg_asgn, t212/l
        LINE #41
        C_PARAM #4
        C_PARAM #0
        C_PARAM L132
        C_CALL_PROC @vl_delay_thread
        WAIT L132
L132:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L133
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t213/l
        LINE #42
        C_PARAM #2
        C_PARAM #0
        C_PARAM L134
        C_CALL_PROC @vl_delay_thread
        WAIT L134
L134:
        SIM_REENTRY
        C_PARAM &[esi+532]
        C_PARAM L102
        C_PARAM L135
        C_PARAM L113
        C_PARAM m4[esi+516]
        C_CALL @vl_reg_asgn, t214/l
        LINE #43
        C_PARAM #4
        C_PARAM #0
        C_PARAM L136
        C_CALL_PROC @vl_delay_thread
        WAIT L136
L136:
        SIM_REENTRY
        C_PARAM &[esi+576]
        C_PARAM L105
        C_PARAM L137
        C_PARAM L113
        C_PARAM m4[esi+560]
        C_CALL @vl_reg_asgn, t215/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
