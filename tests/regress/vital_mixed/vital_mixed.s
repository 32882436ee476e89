; Written by make_vital_mixed.py: do not edit by hand.
; Architecture tb of vital_mixed: table selections accelerated in
; table, cache and byte-code form.
.unit A vital_mixed tb
.pattr V 4500
.pattr F vital_mixed.vhd
.attr V 4501
.attr F vital_mixed.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1001        ; character element
.word 65539
.word 1
.word 0
.word 0
.word 255
.word 0
.word 255
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1002        ; time element
.word 65545
.word 8
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; VitalDelayType01 descriptor
.word 65537
.word 16
.word 0
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1002
STATIC_LABEL L1004        ; delays (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1005        ; selection table of the multiplexer (a, b, s)
.word 1
.word 3
.word 10
.word 12
.word 46
.word 29
.word 3
.word 43
.word 23
.word 48
.word 12
.word 3
.word 21
STATIC_LABEL L1006        ; selection table of the latch (a, s, q)
.word 1
.word 3
.word 10
.word 12
.word 46
.word 29
.word 48
.word 12
.word 3
.word 3
.word 43
.word 23
.word 21
STATIC_LABEL L1007        ; descriptor slot slot_b
.word 0
STATIC_LABEL L1008        ; descriptor slot slot_k
.word 0
STATIC_LABEL L1009        ; descriptor slot slot_l
.word 0
STATIC_LABEL L1010        ; descriptor slot slot_x
.word 0
STATIC_LABEL L1012        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1011
.word 0
.word 0
.word 0
STATIC_LABEL L1013        ; initial value of a
.word 2
STATIC_LABEL L1014        ; value record of a
.word 0
STATIC_DATA L1013
STATIC_LABEL L1016        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of b
.word 2
STATIC_LABEL L1018        ; value record of b
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of s
.word 1100
.word 0
.word 12
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of s
.word 2
STATIC_LABEL L1022        ; value record of s
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of xa
.word 1100
.word 0
.word 20
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of xa
.word 0
STATIC_LABEL L1026        ; value record of xa
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of xc
.word 1100
.word 0
.word 21
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of xc
.word 0
STATIC_LABEL L1030        ; value record of xc
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of xb
.word 1100
.word 0
.word 22
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of xb
.word 0
STATIC_LABEL L1034        ; value record of xb
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of la
.word 1100
.word 0
.word 23
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of la
.word 0
STATIC_LABEL L1038        ; value record of la
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of lb
.word 1100
.word 0
.word 24
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of lb
.word 0
STATIC_LABEL L1042        ; value record of lb
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; STRING descriptor of "xa"
.word 65537
.word 2
.word 1
.word 0
.word 2
.word 0
.word 2
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1045        ; STRING descriptor of "xc"
.word 65537
.word 2
.word 1
.word 0
.word 2
.word 0
.word 2
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1046        ; STRING descriptor of "xb"
.word 65537
.word 2
.word 1
.word 0
.word 2
.word 0
.word 2
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1047        ; STRING descriptor of "la"
.word 65537
.word 2
.word 1
.word 0
.word 2
.word 0
.word 2
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1048        ; STRING descriptor of "lb"
.word 65537
.word 2
.word 1
.word 0
.word 2
.word 0
.word 2
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1063        ; report texts of xa
STATIC_DATA L1054
STATIC_DATA L1055
STATIC_DATA L1056
STATIC_DATA L1057
STATIC_DATA L1058
STATIC_DATA L1059
STATIC_DATA L1060
STATIC_DATA L1061
STATIC_DATA L1062
STATIC_LABEL L1073        ; report texts of xc
STATIC_DATA L1064
STATIC_DATA L1065
STATIC_DATA L1066
STATIC_DATA L1067
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_LABEL L1083        ; report texts of xb
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_LABEL L1093        ; report texts of la
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_LABEL L1103        ; report texts of lb
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102

STATIC_LABEL L1011
.asciz "a"
STATIC_LABEL L1015
.asciz "b"
STATIC_LABEL L1019
.asciz "s"
STATIC_LABEL L1023
.asciz "xa"
STATIC_LABEL L1027
.asciz "xc"
STATIC_LABEL L1031
.asciz "xb"
STATIC_LABEL L1035
.asciz "la"
STATIC_LABEL L1039
.asciz "lb"
STATIC_LABEL L1043
.asciz "stimulus"
STATIC_LABEL L1049
.asciz "reporter_xa"
STATIC_LABEL L1050
.asciz "reporter_xc"
STATIC_LABEL L1051
.asciz "reporter_xb"
STATIC_LABEL L1052
.asciz "reporter_la"
STATIC_LABEL L1053
.asciz "reporter_lb"
STATIC_LABEL L1054
.asciz "xa=U"
STATIC_LABEL L1055
.asciz "xa=X"
STATIC_LABEL L1056
.asciz "xa=0"
STATIC_LABEL L1057
.asciz "xa=1"
STATIC_LABEL L1058
.asciz "xa=Z"
STATIC_LABEL L1059
.asciz "xa=W"
STATIC_LABEL L1060
.asciz "xa=L"
STATIC_LABEL L1061
.asciz "xa=H"
STATIC_LABEL L1062
.asciz "xa=-"
STATIC_LABEL L1064
.asciz "xc=U"
STATIC_LABEL L1065
.asciz "xc=X"
STATIC_LABEL L1066
.asciz "xc=0"
STATIC_LABEL L1067
.asciz "xc=1"
STATIC_LABEL L1068
.asciz "xc=Z"
STATIC_LABEL L1069
.asciz "xc=W"
STATIC_LABEL L1070
.asciz "xc=L"
STATIC_LABEL L1071
.asciz "xc=H"
STATIC_LABEL L1072
.asciz "xc=-"
STATIC_LABEL L1074
.asciz "xb=U"
STATIC_LABEL L1075
.asciz "xb=X"
STATIC_LABEL L1076
.asciz "xb=0"
STATIC_LABEL L1077
.asciz "xb=1"
STATIC_LABEL L1078
.asciz "xb=Z"
STATIC_LABEL L1079
.asciz "xb=W"
STATIC_LABEL L1080
.asciz "xb=L"
STATIC_LABEL L1081
.asciz "xb=H"
STATIC_LABEL L1082
.asciz "xb=-"
STATIC_LABEL L1084
.asciz "la=U"
STATIC_LABEL L1085
.asciz "la=X"
STATIC_LABEL L1086
.asciz "la=0"
STATIC_LABEL L1087
.asciz "la=1"
STATIC_LABEL L1088
.asciz "la=Z"
STATIC_LABEL L1089
.asciz "la=W"
STATIC_LABEL L1090
.asciz "la=L"
STATIC_LABEL L1091
.asciz "la=H"
STATIC_LABEL L1092
.asciz "la=-"
STATIC_LABEL L1094
.asciz "lb=U"
STATIC_LABEL L1095
.asciz "lb=X"
STATIC_LABEL L1096
.asciz "lb=0"
STATIC_LABEL L1097
.asciz "lb=1"
STATIC_LABEL L1098
.asciz "lb=Z"
STATIC_LABEL L1099
.asciz "lb=W"
STATIC_LABEL L1100
.asciz "lb=L"
STATIC_LABEL L1101
.asciz "lb=H"
STATIC_LABEL L1102
.asciz "lb=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #160
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1012
        C_PARAM L1014
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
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
        LINE #11
        C_PARAM L1016
        C_PARAM L1018
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+20], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+24], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+28], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+32], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+36], t5/l
        LINE #12
        C_PARAM L1020
        C_PARAM L1022
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+40], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+44], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+48], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+52], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+56], t5/l
        LINE #20
        C_PARAM L1024
        C_PARAM L1026
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+60], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+64], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+68], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+72], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+76], t5/l
        LINE #21
        C_PARAM L1028
        C_PARAM L1030
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+80], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+84], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+88], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+92], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+96], t5/l
        LINE #22
        C_PARAM L1032
        C_PARAM L1034
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+100], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+104], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+108], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+112], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+116], t5/l
        LINE #23
        C_PARAM L1036
        C_PARAM L1038
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+120], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+124], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+128], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+132], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+136], t5/l
        LINE #24
        C_PARAM L1040
        C_PARAM L1042
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+140], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+144], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+148], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+152], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+156], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #28
        C_PARAM L1043
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+4]
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+8]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1010
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #3
        C_PARAM L1005
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalMixedAssignment
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_PARAM L1044
        C_PARAM L1023
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1010
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #3
        C_PARAM L1005
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalMixedAssignment
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_PARAM L1045
        C_PARAM L1027
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1007
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #3
        C_PARAM L1005
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalMixedAssignment
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM L1046
        C_PARAM L1031
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1009
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #3
        C_PARAM L1006
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @initVitalMixedAssignment
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0
        C_CALL_PROC @initVitalStateNode
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+120]
        C_PARAM #0
        C_PARAM L1047
        C_PARAM L1035
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1008
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #3
        C_PARAM L1006
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @initVitalMixedAssignment
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #0
        C_CALL_PROC @initVitalStateNode
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0
        C_PARAM L1048
        C_PARAM L1039
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1049
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1050
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1051
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1052
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1053
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; stimulus: the inputs' transport waveforms
L20:
        SIM_ENTRY
        LINE #10
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #0
        C_PARAM 60ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 70ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 110ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 120ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 121ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #7
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 118ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #4
        C_PARAM 65ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 75ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 85ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 95ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 105ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 106ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 115ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #8
        C_PARAM 125ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; wait on xa; report "xa=" & image(xa)
L100:
        SIM_ENTRY
L102:
        LINE #60
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+64]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1063, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on xc; report "xc=" & image(xc)
L104:
        SIM_ENTRY
L106:
        LINE #61
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L105
L105:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1073, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L106
        RETURN

; wait on xb; report "xb=" & image(xb)
L108:
        SIM_ENTRY
L110:
        LINE #62
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L109
L109:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1083, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L110
        RETURN

; wait on la; report "la=" & image(la)
L112:
        SIM_ENTRY
L114:
        LINE #63
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L113
L113:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1093, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN

; wait on lb; report "lb=" & image(lb)
L116:
        SIM_ENTRY
L118:
        LINE #64
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L117
L117:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1103, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN
