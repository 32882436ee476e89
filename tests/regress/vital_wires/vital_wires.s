; Written by make_vital_wires.py: do not edit by hand.
; Architecture tb of vital_wires: accelerated wire and signal
; delays beside the plain routines' (ieee_twin.vhd is the twin).
.unit A vital_wires tb
.pattr V 4300
.pattr F vital_wires.vhd
.attr V 4301
.attr F vital_wires.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1001        ; time element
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
STATIC_LABEL L1002        ; delay array (0 to 1) descriptor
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
STATIC_DATA L1001
STATIC_LABEL L1003        ; delay array (0 to 5) descriptor
.word 65537
.word 48
.word 0
.word 0
.word 5
.word 0
.word 5
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1005        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1004
.word 0
.word 0
.word 0
STATIC_LABEL L1006        ; initial value of a
.word 2
STATIC_LABEL L1007        ; value record of a
.word 0
STATIC_DATA L1006
STATIC_LABEL L1009        ; object descriptor of wp1
.word 1100
.word 0
.word 30
STATIC_DATA L1008
.word 0
.word 0
.word 0
STATIC_LABEL L1010        ; initial value of wp1
.word 2
STATIC_LABEL L1011        ; value record of wp1
.word 0
STATIC_DATA L1010
STATIC_LABEL L1013        ; object descriptor of wp0
.word 1100
.word 0
.word 31
STATIC_DATA L1012
.word 0
.word 0
.word 0
STATIC_LABEL L1014        ; initial value of wp0
.word 2
STATIC_LABEL L1015        ; value record of wp0
.word 0
STATIC_DATA L1014
STATIC_LABEL L1017        ; object descriptor of wp2
.word 1100
.word 0
.word 32
STATIC_DATA L1016
.word 0
.word 0
.word 0
STATIC_LABEL L1018        ; initial value of wp2
.word 2
STATIC_LABEL L1019        ; value record of wp2
.word 0
STATIC_DATA L1018
STATIC_LABEL L1021        ; object descriptor of wp6
.word 1100
.word 0
.word 33
STATIC_DATA L1020
.word 0
.word 0
.word 0
STATIC_LABEL L1022        ; initial value of wp6
.word 2
STATIC_LABEL L1023        ; value record of wp6
.word 0
STATIC_DATA L1022
STATIC_LABEL L1025        ; object descriptor of wsp
.word 1100
.word 0
.word 34
STATIC_DATA L1024
.word 0
.word 0
.word 0
STATIC_LABEL L1026        ; initial value of wsp
.word 2
STATIC_LABEL L1027        ; value record of wsp
.word 0
STATIC_DATA L1026
STATIC_LABEL L1030        ; descriptor of the block wire_delay
.word 66847740
.word 0
.word 19
STATIC_DATA L1029
.word 0
.word 0
.word 0
STATIC_LABEL L1032        ; object descriptor of wa1
.word 1100
.word 0
.word 20
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of wa1
.word 0
STATIC_LABEL L1034        ; value record of wa1
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of wa0
.word 1100
.word 0
.word 21
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of wa0
.word 0
STATIC_LABEL L1038        ; value record of wa0
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of wa2
.word 1100
.word 0
.word 22
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of wa2
.word 0
STATIC_LABEL L1042        ; value record of wa2
.word 0
STATIC_DATA L1041
STATIC_LABEL L1043        ; delays of wa2 [4, 2]
.word 4
.word 0
.word 2
.word 0
STATIC_LABEL L1045        ; object descriptor of wa6
.word 1100
.word 0
.word 23
STATIC_DATA L1044
.word 0
.word 0
.word 0
STATIC_LABEL L1046        ; initial value of wa6
.word 0
STATIC_LABEL L1047        ; value record of wa6
.word 0
STATIC_DATA L1046
STATIC_LABEL L1048        ; delays of wa6 [1, 2, 3, 4, 5, 6]
.word 1
.word 0
.word 2
.word 0
.word 3
.word 0
.word 4
.word 0
.word 5
.word 0
.word 6
.word 0
STATIC_LABEL L1050        ; object descriptor of wsa
.word 1100
.word 0
.word 24
STATIC_DATA L1049
.word 0
.word 0
.word 0
STATIC_LABEL L1051        ; initial value of wsa
.word 0
STATIC_LABEL L1052        ; value record of wsa
.word 0
STATIC_DATA L1051
STATIC_LABEL L1053        ; delays of wp2 [4, 2]
.word 4
.word 0
.word 2
.word 0
STATIC_LABEL L1054        ; delays of wp6 [1, 2, 3, 4, 5, 6]
.word 1
.word 0
.word 2
.word 0
.word 3
.word 0
.word 4
.word 0
.word 5
.word 0
.word 6
.word 0
STATIC_LABEL L1074        ; report texts of wa1
STATIC_DATA L1065
STATIC_DATA L1066
STATIC_DATA L1067
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_LABEL L1084        ; report texts of wa0
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_LABEL L1094        ; report texts of wa2
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_LABEL L1104        ; report texts of wa6
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_LABEL L1114        ; report texts of wsa
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_LABEL L1124        ; report texts of wp1
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_LABEL L1134        ; report texts of wp0
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_LABEL L1144        ; report texts of wp2
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_LABEL L1154        ; report texts of wp6
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_LABEL L1164        ; report texts of wsp
STATIC_DATA L1155
STATIC_DATA L1156
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163

STATIC_LABEL L1004
.asciz "a"
STATIC_LABEL L1008
.asciz "wp1"
STATIC_LABEL L1012
.asciz "wp0"
STATIC_LABEL L1016
.asciz "wp2"
STATIC_LABEL L1020
.asciz "wp6"
STATIC_LABEL L1024
.asciz "wsp"
STATIC_LABEL L1028
.asciz "stimulus"
STATIC_LABEL L1029
.asciz "wire_delay"
STATIC_LABEL L1031
.asciz "wa1"
STATIC_LABEL L1035
.asciz "wa0"
STATIC_LABEL L1039
.asciz "wa2"
STATIC_LABEL L1044
.asciz "wa6"
STATIC_LABEL L1049
.asciz "wsa"
STATIC_LABEL L1055
.asciz "reporter_wa1"
STATIC_LABEL L1056
.asciz "reporter_wa0"
STATIC_LABEL L1057
.asciz "reporter_wa2"
STATIC_LABEL L1058
.asciz "reporter_wa6"
STATIC_LABEL L1059
.asciz "reporter_wsa"
STATIC_LABEL L1060
.asciz "reporter_wp1"
STATIC_LABEL L1061
.asciz "reporter_wp0"
STATIC_LABEL L1062
.asciz "reporter_wp2"
STATIC_LABEL L1063
.asciz "reporter_wp6"
STATIC_LABEL L1064
.asciz "reporter_wsp"
STATIC_LABEL L1065
.asciz "wa1=U"
STATIC_LABEL L1066
.asciz "wa1=X"
STATIC_LABEL L1067
.asciz "wa1=0"
STATIC_LABEL L1068
.asciz "wa1=1"
STATIC_LABEL L1069
.asciz "wa1=Z"
STATIC_LABEL L1070
.asciz "wa1=W"
STATIC_LABEL L1071
.asciz "wa1=L"
STATIC_LABEL L1072
.asciz "wa1=H"
STATIC_LABEL L1073
.asciz "wa1=-"
STATIC_LABEL L1075
.asciz "wa0=U"
STATIC_LABEL L1076
.asciz "wa0=X"
STATIC_LABEL L1077
.asciz "wa0=0"
STATIC_LABEL L1078
.asciz "wa0=1"
STATIC_LABEL L1079
.asciz "wa0=Z"
STATIC_LABEL L1080
.asciz "wa0=W"
STATIC_LABEL L1081
.asciz "wa0=L"
STATIC_LABEL L1082
.asciz "wa0=H"
STATIC_LABEL L1083
.asciz "wa0=-"
STATIC_LABEL L1085
.asciz "wa2=U"
STATIC_LABEL L1086
.asciz "wa2=X"
STATIC_LABEL L1087
.asciz "wa2=0"
STATIC_LABEL L1088
.asciz "wa2=1"
STATIC_LABEL L1089
.asciz "wa2=Z"
STATIC_LABEL L1090
.asciz "wa2=W"
STATIC_LABEL L1091
.asciz "wa2=L"
STATIC_LABEL L1092
.asciz "wa2=H"
STATIC_LABEL L1093
.asciz "wa2=-"
STATIC_LABEL L1095
.asciz "wa6=U"
STATIC_LABEL L1096
.asciz "wa6=X"
STATIC_LABEL L1097
.asciz "wa6=0"
STATIC_LABEL L1098
.asciz "wa6=1"
STATIC_LABEL L1099
.asciz "wa6=Z"
STATIC_LABEL L1100
.asciz "wa6=W"
STATIC_LABEL L1101
.asciz "wa6=L"
STATIC_LABEL L1102
.asciz "wa6=H"
STATIC_LABEL L1103
.asciz "wa6=-"
STATIC_LABEL L1105
.asciz "wsa=U"
STATIC_LABEL L1106
.asciz "wsa=X"
STATIC_LABEL L1107
.asciz "wsa=0"
STATIC_LABEL L1108
.asciz "wsa=1"
STATIC_LABEL L1109
.asciz "wsa=Z"
STATIC_LABEL L1110
.asciz "wsa=W"
STATIC_LABEL L1111
.asciz "wsa=L"
STATIC_LABEL L1112
.asciz "wsa=H"
STATIC_LABEL L1113
.asciz "wsa=-"
STATIC_LABEL L1115
.asciz "wp1=U"
STATIC_LABEL L1116
.asciz "wp1=X"
STATIC_LABEL L1117
.asciz "wp1=0"
STATIC_LABEL L1118
.asciz "wp1=1"
STATIC_LABEL L1119
.asciz "wp1=Z"
STATIC_LABEL L1120
.asciz "wp1=W"
STATIC_LABEL L1121
.asciz "wp1=L"
STATIC_LABEL L1122
.asciz "wp1=H"
STATIC_LABEL L1123
.asciz "wp1=-"
STATIC_LABEL L1125
.asciz "wp0=U"
STATIC_LABEL L1126
.asciz "wp0=X"
STATIC_LABEL L1127
.asciz "wp0=0"
STATIC_LABEL L1128
.asciz "wp0=1"
STATIC_LABEL L1129
.asciz "wp0=Z"
STATIC_LABEL L1130
.asciz "wp0=W"
STATIC_LABEL L1131
.asciz "wp0=L"
STATIC_LABEL L1132
.asciz "wp0=H"
STATIC_LABEL L1133
.asciz "wp0=-"
STATIC_LABEL L1135
.asciz "wp2=U"
STATIC_LABEL L1136
.asciz "wp2=X"
STATIC_LABEL L1137
.asciz "wp2=0"
STATIC_LABEL L1138
.asciz "wp2=1"
STATIC_LABEL L1139
.asciz "wp2=Z"
STATIC_LABEL L1140
.asciz "wp2=W"
STATIC_LABEL L1141
.asciz "wp2=L"
STATIC_LABEL L1142
.asciz "wp2=H"
STATIC_LABEL L1143
.asciz "wp2=-"
STATIC_LABEL L1145
.asciz "wp6=U"
STATIC_LABEL L1146
.asciz "wp6=X"
STATIC_LABEL L1147
.asciz "wp6=0"
STATIC_LABEL L1148
.asciz "wp6=1"
STATIC_LABEL L1149
.asciz "wp6=Z"
STATIC_LABEL L1150
.asciz "wp6=W"
STATIC_LABEL L1151
.asciz "wp6=L"
STATIC_LABEL L1152
.asciz "wp6=H"
STATIC_LABEL L1153
.asciz "wp6=-"
STATIC_LABEL L1155
.asciz "wsp=U"
STATIC_LABEL L1156
.asciz "wsp=X"
STATIC_LABEL L1157
.asciz "wsp=0"
STATIC_LABEL L1158
.asciz "wsp=1"
STATIC_LABEL L1159
.asciz "wsp=Z"
STATIC_LABEL L1160
.asciz "wsp=W"
STATIC_LABEL L1161
.asciz "wsp=L"
STATIC_LABEL L1162
.asciz "wsp=H"
STATIC_LABEL L1163
.asciz "wsp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #220
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1005
        C_PARAM L1007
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
        LINE #30
        C_PARAM L1009
        C_PARAM L1011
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
        LINE #31
        C_PARAM L1013
        C_PARAM L1015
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
        LINE #32
        C_PARAM L1017
        C_PARAM L1019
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
        LINE #33
        C_PARAM L1021
        C_PARAM L1023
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
        LINE #34
        C_PARAM L1025
        C_PARAM L1027
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+200], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+204], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+208], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+212], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+216], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #16
        C_PARAM L1028
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #19
        C_PARAM L1030
        C_CALL_PROC @block_open
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+20]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM L1032
        C_PARAM L1034
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay
        ADD t1, m4[esi+20], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+24], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+28], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+32], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+36], t5/l
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+40]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 0ns
        C_PARAM L1036
        C_PARAM L1038
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay
        ADD t1, m4[esi+40], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+44], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+48], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+52], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+56], t5/l
        LINE #22
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+60]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1002
        C_PARAM L1043
        C_PARAM #0
        C_PARAM L1040
        C_PARAM L1042
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+60], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+64], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+68], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+72], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+76], t5/l
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+80]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM L1003
        C_PARAM L1048
        C_PARAM #0
        C_PARAM L1045
        C_PARAM L1047
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalWireDelay01Z
        ADD t1, m4[esi+80], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+84], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+88], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+92], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+96], t5/l
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM &[esi+100]
        C_PARAM #0                       ; alias allowed
        C_PARAM #2
        C_PARAM 3ns
        C_PARAM L1050
        C_PARAM L1052
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL_PROC @initVitalSignalDelay
        ADD t1, m4[esi+100], #0
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+104], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+108], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+112], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+116], t5/l
        C_CALL_PROC @block_close
        LINE #30
        C_PARAM #0
        C_PARAM m4[esi+120]
        C_PARAM m4[esi+0]
        C_PARAM 5ns
        C_CALL_PROC @VitalWireDelay_init
        LINE #31
        C_PARAM #0
        C_PARAM m4[esi+140]
        C_PARAM m4[esi+0]
        C_PARAM 0ns
        C_CALL_PROC @VitalWireDelay_init
        LINE #32
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+0]
        C_PARAM L1002
        C_PARAM L1053
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #33
        C_PARAM #0
        C_PARAM m4[esi+180]
        C_PARAM m4[esi+0]
        C_PARAM L1003
        C_PARAM L1054
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #34
        C_PARAM #0
        C_PARAM m4[esi+200]
        C_PARAM m4[esi+0]
        C_PARAM 3ns
        C_CALL_PROC @VitalSignalDelay_init
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1055
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1056
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1057
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1058
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1059
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1060
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1061
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1062
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #68
        C_PARAM L132
        C_PARAM #16
        C_PARAM L1063
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #69
        C_PARAM L136
        C_PARAM #16
        C_PARAM L1064
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; stimulus: a's transport waveform
L20:
        SIM_ENTRY
        LINE #15
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 11ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 31ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 42ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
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
        C_PARAM #4
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 110ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 120ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; wait on wa1; report "wa1=" & image(wa1)
L100:
        SIM_ENTRY
L102:
        LINE #60
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+24]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1074, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on wa0; report "wa0=" & image(wa0)
L104:
        SIM_ENTRY
L106:
        LINE #61
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L105
L105:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+44]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1084, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L106
        RETURN

; wait on wa2; report "wa2=" & image(wa2)
L108:
        SIM_ENTRY
L110:
        LINE #62
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L109
L109:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+64]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1094, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L110
        RETURN

; wait on wa6; report "wa6=" & image(wa6)
L112:
        SIM_ENTRY
L114:
        LINE #63
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L113
L113:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1104, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN

; wait on wsa; report "wsa=" & image(wsa)
L116:
        SIM_ENTRY
L118:
        LINE #64
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L117
L117:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1114, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN

; wait on wp1; report "wp1=" & image(wp1)
L120:
        SIM_ENTRY
L122:
        LINE #65
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L121
L121:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1124, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on wp0; report "wp0=" & image(wp0)
L124:
        SIM_ENTRY
L126:
        LINE #66
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L125
L125:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1134, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L126
        RETURN

; wait on wp2; report "wp2=" & image(wp2)
L128:
        SIM_ENTRY
L130:
        LINE #67
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L129
L129:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1144, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L130
        RETURN

; wait on wp6; report "wp6=" & image(wp6)
L132:
        SIM_ENTRY
L134:
        LINE #68
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L133
L133:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1154, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L134
        RETURN

; wait on wsp; report "wsp=" & image(wsp)
L136:
        SIM_ENTRY
L138:
        LINE #69
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L137
L137:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1164, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L138
        RETURN
