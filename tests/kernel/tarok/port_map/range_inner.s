; Written by make_port_map.py: do not edit by hand.
; Architecture rtl of range_inner (fail_port.vhd): an integer port of
; range 0 to 3 and a process that reports its value.
.unit A range_inner rtl
.pattr V 3012
.pattr F fail_port.vhd
.attr V 3013
.attr F fail_port.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1002        ; object descriptor of n
.word 1100
.word 0
.word 2
STATIC_DATA L1001
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; initial value of n
.word 0
STATIC_LABEL L1004        ; value record of n
.word 0
STATIC_DATA L1003
STATIC_LABEL L1027        ; report texts of n
STATIC_DATA L1006
STATIC_DATA L1007
STATIC_DATA L1008
STATIC_DATA L1009
STATIC_DATA L1010
STATIC_DATA L1011
STATIC_DATA L1012
STATIC_DATA L1013
STATIC_DATA L1014
STATIC_DATA L1015
STATIC_DATA L1016
STATIC_DATA L1017
STATIC_DATA L1018
STATIC_DATA L1019
STATIC_DATA L1020
STATIC_DATA L1021
STATIC_DATA L1022
STATIC_DATA L1023
STATIC_DATA L1024
STATIC_DATA L1025
STATIC_DATA L1026

STATIC_LABEL L1001
.asciz "n"
STATIC_LABEL L1005
.asciz "line__7"
STATIC_LABEL L1006
.asciz "n=0"
STATIC_LABEL L1007
.asciz "n=1"
STATIC_LABEL L1008
.asciz "n=2"
STATIC_LABEL L1009
.asciz "n=3"
STATIC_LABEL L1010
.asciz "n=4"
STATIC_LABEL L1011
.asciz "n=5"
STATIC_LABEL L1012
.asciz "n=6"
STATIC_LABEL L1013
.asciz "n=7"
STATIC_LABEL L1014
.asciz "n=8"
STATIC_LABEL L1015
.asciz "n=9"
STATIC_LABEL L1016
.asciz "n=10"
STATIC_LABEL L1017
.asciz "n=11"
STATIC_LABEL L1018
.asciz "n=12"
STATIC_LABEL L1019
.asciz "n=13"
STATIC_LABEL L1020
.asciz "n=14"
STATIC_LABEL L1021
.asciz "n=15"
STATIC_LABEL L1022
.asciz "n=16"
STATIC_LABEL L1023
.asciz "n=17"
STATIC_LABEL L1024
.asciz "n=18"
STATIC_LABEL L1025
.asciz "n=19"
STATIC_LABEL L1026
.asciz "n=20"

L3:
        SIM_ENTRY
        C_PARAM #20
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #2
        C_PARAM L1002
        C_PARAM L1004
        C_PARAM @unit1#4
        C_PARAM #1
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
        LINE #2
        C_PARAM m4[esi+0]
        C_PARAM L1001
        C_PARAM #0
        C_PARAM #1                       ; ascending
        C_PARAM #3
        C_CALL_PROC @port_range_check
        LINE #7
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1005
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; wait on n; report "n=" & image(n)
L100:
        SIM_ENTRY
L102:
        LINE #7
        C_PARAM m4[esi+0]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL4 t1, m4[esi+4]
        BOUNDS_CHECK t1, #0, #20
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1027, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN
