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
.word 17039385 7
STATIC_DATA L1006
.word 0
STATIC_LABEL L1206
STATIC_DATA fill:48
STATIC_LABEL L1306
STATIC_DATA fill:48
STATIC_LABEL L1107
.word 17039385 8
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
STATIC_LABEL L1400
STATIC_DATA fill:48
STATIC_LABEL L1401
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 1 0
STATIC_LABEL L1501
.word 0 0
STATIC_LABEL L1502
.word 0 1
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1073217536
STATIC_LABEL L1601
STATIC_DOUBLE #1889785610, #1073154621
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1603
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L1604
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1605
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L1606
STATIC_DOUBLE #0, #1072693248
STATIC_LABEL L1607
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1608
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1609
STATIC_DOUBLE #0, #1072693248
STATIC_LABEL L1610
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1611
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1700
.word 10223826 1
STATIC_DATA L1800
.word 1 2
STATIC_LABEL L1701
.word 10223826 2
STATIC_DATA L1801
.word 1 2
STATIC_LABEL L1000
.asciz "one"
STATIC_LABEL L1001
.asciz "zero"
STATIC_LABEL L1002
.asciz "d15"
STATIC_LABEL L1003
.asciz "d144"
STATIC_LABEL L1004
.asciz "r"
STATIC_LABEL L1005
.asciz "f"
STATIC_LABEL L1006
.asciz "hz"
STATIC_LABEL L1007
.asciz "z"
STATIC_LABEL L1008
.asciz "m"
STATIC_LABEL L1800
.asciz "g0"
STATIC_LABEL L1801
.asciz "g1"

L3:
        SIM_ENTRY
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #216
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        C_PARAM #6
        C_PARAM #5
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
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
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t2
        LOADINDX_4 t3, t2/l, #20
        LOADINDX_4 t4, t3/l, #12
        C_PARAM t4/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t6
        LOADINDX_4 t7, t6/l, #20
        LOADINDX_4 t8, t7/l, #12
        C_PARAM t8/l
        C_PARAM L1301
        C_PARAM L1501
        C_PARAM L1301
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t9
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1002
        C_PARAM #6
        C_PARAM #6
        C_PARAM t9/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #1
        C_PARAM L1601
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t10
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1003
        C_PARAM #6
        C_PARAM #6
        C_PARAM t10/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #2
        C_PARAM L1602
        C_PARAM L1401
        C_PARAM L1603
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t11
        C_PARAM #0
        C_PARAM L1700
        C_PARAM t11/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #2
        C_PARAM L1604
        C_PARAM L1401
        C_PARAM L1605
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t12
        C_PARAM #0
        C_PARAM L1701
        C_PARAM t12/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+136]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t14
        LOADINDX_4 t15, t14/l, #20
        LOADINDX_4 t16, t15/l, #12
        C_PARAM t16/l
        C_PARAM L1306
        C_PARAM L1502
        C_PARAM L1306
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #3
        C_PARAM L1606
        C_PARAM L1401
        C_PARAM L1607
        C_PARAM L1401
        C_PARAM L1608
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t17
        C_PARAM #0
        C_PARAM m4[esi+184]
        C_PARAM #0
        C_PARAM &[esi+144]
        C_PARAM L1007
        C_PARAM #6
        C_PARAM #6
        C_PARAM t17/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM L1609
        C_PARAM L1610
        C_PARAM L1611
        C_CALL @vl_get_mintypmax, t280
        C_PARAM #1
        C_PARAM t280/l
        C_PARAM L1401
        C_CALL @vl_create_driver_delay, t18
        C_PARAM #0
        C_PARAM m4[esi+208]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1008
        C_PARAM #6
        C_PARAM #6
        C_PARAM t18/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
L9:
        RETURN
