; Written by make_port_map.py: do not edit by hand.
; Architecture tb of fail_index (fail_index.vhd): v(n) with n out of the index range
.unit A fail_index tb
.pattr V 3010
.pattr F fail_index.vhd
.attr V 3011
.attr F fail_index.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1002        ; object descriptor of n
.word 1100
.word 0
.word 5
STATIC_DATA L1001
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; initial value of n
.word 0
STATIC_LABEL L1004        ; value record of n
.word 0
STATIC_DATA L1003
STATIC_LABEL L1009        ; report texts
STATIC_DATA L1007
STATIC_DATA L1008
STATIC_LABEL L1010        ; the value of v
.word 0
.word 16843009

STATIC_LABEL L1001
.asciz "n"
STATIC_LABEL L1005
.asciz "stimulus"
STATIC_LABEL L1006
.asciz "reader"
STATIC_LABEL L1007
.asciz "v(i)='0'"
STATIC_LABEL L1008
.asciz "v(i)='1'"

L3:
        SIM_ENTRY
        C_PARAM #20
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #5
        C_PARAM L1002
        C_PARAM L1004
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+4], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+8], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+12], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+16], t5/l
        LINE #8
        C_PARAM L20
        C_PARAM #16
        C_PARAM L1005
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #14
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1006
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; stimulus
L20:
        SIM_ENTRY
        LINE #10
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 2ns
        C_PARAM #0
        C_PARAM 2ns
        C_CALL_PROC @tarok_drive_int32
        C_PARAM m4[edi+0]
        C_PARAM #8
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_int32
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; reader
L100:
        SIM_ENTRY
L102:
        LINE #16
        C_PARAM m4[esi+0]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LINE #17
        LOADVAL4 t1, m4[esi+4]
        BOUNDS_CHECK t1, #0, #7
        SUB t3, #7, t1/l
        LOADINDX_1 t2, L1010, t3/l
        INT_SHIFT_LEFT t40, t2/l, #2
        LOADINDX_4 t41, L1009, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN
