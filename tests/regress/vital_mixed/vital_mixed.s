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
STATIC_LABEL L1007        ; descriptor of three inputs
.word 65537
.word 3
.word 0
.word 0
.word 2
.word 0
.word 2
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1008        ; VitalPathType01 element
.word 65538
.word 32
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
STATIC_LABEL L1009        ; descriptor of one path
.word 65537
.word 32
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1008
STATIC_LABEL L1010        ; truth table row descriptor of xp
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1011        ; truth table descriptor of xp
.word 65537
.word 24
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1010
STATIC_LABEL L1012        ; truth table of xp
.word 303174418
.word 286397201
.word 303108627
.word 286331155
.word 303043090
.word 286265617
STATIC_LABEL L1013        ; truth table row descriptor of lp
.word 65537
.word 4
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1014        ; truth table descriptor of lp
.word 65537
.word 24
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1013
STATIC_LABEL L1015        ; truth table of lp
.word 303239698
.word 286462481
.word 303173907
.word 286331155
.word 303173650
.word 286330897
STATIC_LABEL L1016        ; descriptor slot slot_b
.word 0
STATIC_LABEL L1017        ; descriptor slot slot_k
.word 0
STATIC_LABEL L1018        ; descriptor slot slot_l
.word 0
STATIC_LABEL L1019        ; descriptor slot slot_x
.word 0
STATIC_LABEL L1021        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1020
.word 0
.word 0
.word 0
STATIC_LABEL L1022        ; initial value of a
.word 2
STATIC_LABEL L1023        ; value record of a
.word 0
STATIC_DATA L1022
STATIC_LABEL L1025        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1024
.word 0
.word 0
.word 0
STATIC_LABEL L1026        ; initial value of b
.word 2
STATIC_LABEL L1027        ; value record of b
.word 0
STATIC_DATA L1026
STATIC_LABEL L1029        ; object descriptor of s
.word 1100
.word 0
.word 12
STATIC_DATA L1028
.word 0
.word 0
.word 0
STATIC_LABEL L1030        ; initial value of s
.word 2
STATIC_LABEL L1031        ; value record of s
.word 0
STATIC_DATA L1030
STATIC_LABEL L1033        ; object descriptor of xa
.word 1100
.word 0
.word 20
STATIC_DATA L1032
.word 0
.word 0
.word 0
STATIC_LABEL L1034        ; initial value of xa
.word 0
STATIC_LABEL L1035        ; value record of xa
.word 0
STATIC_DATA L1034
STATIC_LABEL L1037        ; object descriptor of xc
.word 1100
.word 0
.word 21
STATIC_DATA L1036
.word 0
.word 0
.word 0
STATIC_LABEL L1038        ; initial value of xc
.word 0
STATIC_LABEL L1039        ; value record of xc
.word 0
STATIC_DATA L1038
STATIC_LABEL L1041        ; object descriptor of xb
.word 1100
.word 0
.word 22
STATIC_DATA L1040
.word 0
.word 0
.word 0
STATIC_LABEL L1042        ; initial value of xb
.word 0
STATIC_LABEL L1043        ; value record of xb
.word 0
STATIC_DATA L1042
STATIC_LABEL L1045        ; object descriptor of la
.word 1100
.word 0
.word 23
STATIC_DATA L1044
.word 0
.word 0
.word 0
STATIC_LABEL L1046        ; initial value of la
.word 0
STATIC_LABEL L1047        ; value record of la
.word 0
STATIC_DATA L1046
STATIC_LABEL L1049        ; object descriptor of lb
.word 1100
.word 0
.word 24
STATIC_DATA L1048
.word 0
.word 0
.word 0
STATIC_LABEL L1050        ; initial value of lb
.word 0
STATIC_LABEL L1051        ; value record of lb
.word 0
STATIC_DATA L1050
STATIC_LABEL L1053        ; object descriptor of xp
.word 1100
.word 0
.word 25
STATIC_DATA L1052
.word 0
.word 0
.word 0
STATIC_LABEL L1054        ; initial value of xp
.word 0
STATIC_LABEL L1055        ; value record of xp
.word 0
STATIC_DATA L1054
STATIC_LABEL L1057        ; object descriptor of lp
.word 1100
.word 0
.word 26
STATIC_DATA L1056
.word 0
.word 0
.word 0
STATIC_LABEL L1058        ; initial value of lp
.word 0
STATIC_LABEL L1059        ; value record of lp
.word 0
STATIC_DATA L1058
STATIC_LABEL L1061        ; STRING descriptor of "xa"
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
STATIC_LABEL L1062        ; STRING descriptor of "xc"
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
STATIC_LABEL L1063        ; STRING descriptor of "xb"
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
STATIC_LABEL L1064        ; STRING descriptor of "la"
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
STATIC_LABEL L1065        ; STRING descriptor of "lb"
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
STATIC_LABEL L1075        ; STRING descriptor of "xp"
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
STATIC_LABEL L1076        ; STRING descriptor of "lp"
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
STATIC_LABEL L1086        ; report texts of xa
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_LABEL L1096        ; report texts of xc
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_LABEL L1106        ; report texts of xb
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_LABEL L1116        ; report texts of la
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_LABEL L1126        ; report texts of lb
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_LABEL L1136        ; report texts of xp
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_LABEL L1146        ; report texts of lp
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145

STATIC_LABEL L1020
.asciz "a"
STATIC_LABEL L1024
.asciz "b"
STATIC_LABEL L1028
.asciz "s"
STATIC_LABEL L1032
.asciz "xa"
STATIC_LABEL L1036
.asciz "xc"
STATIC_LABEL L1040
.asciz "xb"
STATIC_LABEL L1044
.asciz "la"
STATIC_LABEL L1048
.asciz "lb"
STATIC_LABEL L1052
.asciz "xp"
STATIC_LABEL L1056
.asciz "lp"
STATIC_LABEL L1060
.asciz "stimulus"
STATIC_LABEL L1066
.asciz "plain_xp"
STATIC_LABEL L1067
.asciz "plain_lp"
STATIC_LABEL L1068
.asciz "reporter_xa"
STATIC_LABEL L1069
.asciz "reporter_xc"
STATIC_LABEL L1070
.asciz "reporter_xb"
STATIC_LABEL L1071
.asciz "reporter_la"
STATIC_LABEL L1072
.asciz "reporter_lb"
STATIC_LABEL L1073
.asciz "reporter_xp"
STATIC_LABEL L1074
.asciz "reporter_lp"
STATIC_LABEL L1077
.asciz "xa=U"
STATIC_LABEL L1078
.asciz "xa=X"
STATIC_LABEL L1079
.asciz "xa=0"
STATIC_LABEL L1080
.asciz "xa=1"
STATIC_LABEL L1081
.asciz "xa=Z"
STATIC_LABEL L1082
.asciz "xa=W"
STATIC_LABEL L1083
.asciz "xa=L"
STATIC_LABEL L1084
.asciz "xa=H"
STATIC_LABEL L1085
.asciz "xa=-"
STATIC_LABEL L1087
.asciz "xc=U"
STATIC_LABEL L1088
.asciz "xc=X"
STATIC_LABEL L1089
.asciz "xc=0"
STATIC_LABEL L1090
.asciz "xc=1"
STATIC_LABEL L1091
.asciz "xc=Z"
STATIC_LABEL L1092
.asciz "xc=W"
STATIC_LABEL L1093
.asciz "xc=L"
STATIC_LABEL L1094
.asciz "xc=H"
STATIC_LABEL L1095
.asciz "xc=-"
STATIC_LABEL L1097
.asciz "xb=U"
STATIC_LABEL L1098
.asciz "xb=X"
STATIC_LABEL L1099
.asciz "xb=0"
STATIC_LABEL L1100
.asciz "xb=1"
STATIC_LABEL L1101
.asciz "xb=Z"
STATIC_LABEL L1102
.asciz "xb=W"
STATIC_LABEL L1103
.asciz "xb=L"
STATIC_LABEL L1104
.asciz "xb=H"
STATIC_LABEL L1105
.asciz "xb=-"
STATIC_LABEL L1107
.asciz "la=U"
STATIC_LABEL L1108
.asciz "la=X"
STATIC_LABEL L1109
.asciz "la=0"
STATIC_LABEL L1110
.asciz "la=1"
STATIC_LABEL L1111
.asciz "la=Z"
STATIC_LABEL L1112
.asciz "la=W"
STATIC_LABEL L1113
.asciz "la=L"
STATIC_LABEL L1114
.asciz "la=H"
STATIC_LABEL L1115
.asciz "la=-"
STATIC_LABEL L1117
.asciz "lb=U"
STATIC_LABEL L1118
.asciz "lb=X"
STATIC_LABEL L1119
.asciz "lb=0"
STATIC_LABEL L1120
.asciz "lb=1"
STATIC_LABEL L1121
.asciz "lb=Z"
STATIC_LABEL L1122
.asciz "lb=W"
STATIC_LABEL L1123
.asciz "lb=L"
STATIC_LABEL L1124
.asciz "lb=H"
STATIC_LABEL L1125
.asciz "lb=-"
STATIC_LABEL L1127
.asciz "xp=U"
STATIC_LABEL L1128
.asciz "xp=X"
STATIC_LABEL L1129
.asciz "xp=0"
STATIC_LABEL L1130
.asciz "xp=1"
STATIC_LABEL L1131
.asciz "xp=Z"
STATIC_LABEL L1132
.asciz "xp=W"
STATIC_LABEL L1133
.asciz "xp=L"
STATIC_LABEL L1134
.asciz "xp=H"
STATIC_LABEL L1135
.asciz "xp=-"
STATIC_LABEL L1137
.asciz "lp=U"
STATIC_LABEL L1138
.asciz "lp=X"
STATIC_LABEL L1139
.asciz "lp=0"
STATIC_LABEL L1140
.asciz "lp=1"
STATIC_LABEL L1141
.asciz "lp=Z"
STATIC_LABEL L1142
.asciz "lp=W"
STATIC_LABEL L1143
.asciz "lp=L"
STATIC_LABEL L1144
.asciz "lp=H"
STATIC_LABEL L1145
.asciz "lp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #200
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1021
        C_PARAM L1023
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
        C_PARAM L1025
        C_PARAM L1027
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
        C_PARAM L1029
        C_PARAM L1031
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
        C_PARAM L1033
        C_PARAM L1035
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
        C_PARAM L1037
        C_PARAM L1039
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
        C_PARAM L1041
        C_PARAM L1043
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
        C_PARAM L1045
        C_PARAM L1047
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
        C_PARAM L1049
        C_PARAM L1051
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
        LINE #25
        C_PARAM L1053
        C_PARAM L1055
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+160], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+164], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+168], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+172], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+176], t5/l
        LINE #26
        C_PARAM L1057
        C_PARAM L1059
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+180], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+184], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+188], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+192], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+196], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #28
        C_PARAM L1060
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
        C_PARAM L1019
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
        C_PARAM L1061
        C_PARAM L1032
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
        C_PARAM L1019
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
        C_PARAM L1062
        C_PARAM L1036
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
        C_PARAM L1016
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
        C_PARAM L1063
        C_PARAM L1040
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
        C_PARAM L1018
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
        C_PARAM L1064
        C_PARAM L1044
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
        C_PARAM L1017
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
        C_PARAM L1065
        C_PARAM L1048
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
        LINE #25
        C_PARAM L40
        C_PARAM #64
        C_PARAM L1066
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+58], #0
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #26
        C_PARAM L44
        C_PARAM #64
        C_PARAM L1067
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+58], #0
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1068
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1069
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1070
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1071
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1072
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1073
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1074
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

; plain_xp: VitalTruthTable over (a, b, s), the 'U' rule, VitalPathDelay01
L40:
        SIM_ENTRY
L42:
        LINE #25
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2
        LOADVAL1 t3, m4[esi+44]
        STORE1 m1[edi+58], t3
        C_PARAM L1011
        C_PARAM L1012
        C_PARAM L1007
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t4
        EQ t5, t1/l, #0
        EQ t6, t2/l, #0
        EQ t7, t3/l, #0
        OR t8, t5/l, t6/l
        OR t9, t8/l, t7/l
        EQ t10, t4, #1
        AND t11, t10/l, t9/l
        SUB t12, t4/l, t11/l
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1075
        C_PARAM L1052
        C_PARAM t12/l
        C_PARAM L1009
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; plain_lp: VitalTruthTable over (a, s, q), the 'U' rule, VitalPathDelay01
L44:
        SIM_ENTRY
L46:
        LINE #26
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2
        ADD t3, m1[edi+58], #0
        STORE1 m1[edi+58], t3
        C_PARAM L1014
        C_PARAM L1015
        C_PARAM L1007
        C_PARAM &[edi+56]
        C_PARAM #0
        C_CALL @VitalTruthTable_scalar, t4
        EQ t5, t1/l, #0
        EQ t6, t2/l, #0
        EQ t7, t3/l, #0
        OR t8, t5/l, t6/l
        OR t9, t8/l, t7/l
        EQ t10, t4, #1
        AND t11, t10/l, t9/l
        SUB t12, t4/l, t11/l
        STORE1 m1[edi+58], t12
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1076
        C_PARAM L1056
        C_PARAM t12/l
        C_PARAM L1009
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L45
L45:
        SIM_REENTRY
        JUMP L46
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
        LOADINDX_4 t41, L1086, t40/l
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
        LOADINDX_4 t41, L1096, t40/l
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
        LOADINDX_4 t41, L1106, t40/l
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
        LOADINDX_4 t41, L1116, t40/l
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
        LOADINDX_4 t41, L1126, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN

; wait on xp; report "xp=" & image(xp)
L120:
        SIM_ENTRY
L122:
        LINE #65
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L121
L121:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1136, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on lp; report "lp=" & image(lp)
L124:
        SIM_ENTRY
L126:
        LINE #66
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L125
L125:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1146, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L126
        RETURN
