; Written by make_vital_paths.py: do not edit by hand.
; Architecture tb of vital_paths: outputs with event, edge and
; compare paths and condition expressions in table and byte-code form.
.unit A vital_paths tb
.pattr V 4600
.pattr F vital_paths.vhd
.attr V 4601
.attr F vital_paths.vhd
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
STATIC_LABEL L1004        ; default delays (tr01 7, tr10 9)
.word 7
.word 0
.word 9
.word 0
STATIC_LABEL L1005        ; path delays (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1006        ; edge table (rising)
.word 0
.word 0
.word 0
.word 0
.word 0
.word 256
.word 256
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 256
.word 256
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1007        ; expression: slot 2 = '1'
.word 50397696
.word 5640
STATIC_LABEL L1009        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1008
.word 0
.word 0
.word 0
STATIC_LABEL L1010        ; initial value of a
.word 2
STATIC_LABEL L1011        ; value record of a
.word 0
STATIC_DATA L1010
STATIC_LABEL L1013        ; object descriptor of c
.word 1100
.word 0
.word 11
STATIC_DATA L1012
.word 0
.word 0
.word 0
STATIC_LABEL L1014        ; initial value of c
.word 2
STATIC_LABEL L1015        ; value record of c
.word 0
STATIC_DATA L1014
STATIC_LABEL L1017        ; object descriptor of ea
.word 1100
.word 0
.word 20
STATIC_DATA L1016
.word 0
.word 0
.word 0
STATIC_LABEL L1018        ; initial value of ea
.word 0
STATIC_LABEL L1019        ; value record of ea
.word 0
STATIC_DATA L1018
STATIC_LABEL L1021        ; object descriptor of eb
.word 1100
.word 0
.word 21
STATIC_DATA L1020
.word 0
.word 0
.word 0
STATIC_LABEL L1022        ; initial value of eb
.word 0
STATIC_LABEL L1023        ; value record of eb
.word 0
STATIC_DATA L1022
STATIC_LABEL L1025        ; object descriptor of ga
.word 1100
.word 0
.word 22
STATIC_DATA L1024
.word 0
.word 0
.word 0
STATIC_LABEL L1026        ; initial value of ga
.word 0
STATIC_LABEL L1027        ; value record of ga
.word 0
STATIC_DATA L1026
STATIC_LABEL L1029        ; object descriptor of gb
.word 1100
.word 0
.word 23
STATIC_DATA L1028
.word 0
.word 0
.word 0
STATIC_LABEL L1030        ; initial value of gb
.word 0
STATIC_LABEL L1031        ; value record of gb
.word 0
STATIC_DATA L1030
STATIC_LABEL L1033        ; object descriptor of ca
.word 1100
.word 0
.word 24
STATIC_DATA L1032
.word 0
.word 0
.word 0
STATIC_LABEL L1034        ; initial value of ca
.word 0
STATIC_LABEL L1035        ; value record of ca
.word 0
STATIC_DATA L1034
STATIC_LABEL L1037        ; object descriptor of cb
.word 1100
.word 0
.word 25
STATIC_DATA L1036
.word 0
.word 0
.word 0
STATIC_LABEL L1038        ; initial value of cb
.word 0
STATIC_LABEL L1039        ; value record of cb
.word 0
STATIC_DATA L1038
STATIC_LABEL L1041        ; object descriptor of xa
.word 1100
.word 0
.word 26
STATIC_DATA L1040
.word 0
.word 0
.word 0
STATIC_LABEL L1042        ; initial value of xa
.word 0
STATIC_LABEL L1043        ; value record of xa
.word 0
STATIC_DATA L1042
STATIC_LABEL L1045        ; object descriptor of xb
.word 1100
.word 0
.word 27
STATIC_DATA L1044
.word 0
.word 0
.word 0
STATIC_LABEL L1046        ; initial value of xb
.word 0
STATIC_LABEL L1047        ; value record of xb
.word 0
STATIC_DATA L1046
STATIC_LABEL L1049        ; object descriptor of fa
.word 1100
.word 0
.word 28
STATIC_DATA L1048
.word 0
.word 0
.word 0
STATIC_LABEL L1050        ; initial value of fa
.word 0
STATIC_LABEL L1051        ; value record of fa
.word 0
STATIC_DATA L1050
STATIC_LABEL L1053        ; object descriptor of fb
.word 1100
.word 0
.word 29
STATIC_DATA L1052
.word 0
.word 0
.word 0
STATIC_LABEL L1054        ; initial value of fb
.word 0
STATIC_LABEL L1055        ; value record of fb
.word 0
STATIC_DATA L1054
STATIC_LABEL L1057        ; descriptor slot of ea
.word 0
STATIC_LABEL L1058        ; STRING descriptor of "ea"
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
STATIC_LABEL L1059        ; descriptor slot of eb
.word 0
STATIC_LABEL L1060        ; STRING descriptor of "eb"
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
STATIC_LABEL L1061        ; descriptor slot of ga
.word 0
STATIC_LABEL L1062        ; STRING descriptor of "ga"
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
STATIC_LABEL L1063        ; descriptor slot of gb
.word 0
STATIC_LABEL L1064        ; STRING descriptor of "gb"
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
STATIC_LABEL L1065        ; descriptor slot of ca
.word 0
STATIC_LABEL L1066        ; STRING descriptor of "ca"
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
STATIC_LABEL L1067        ; descriptor slot of cb
.word 0
STATIC_LABEL L1068        ; STRING descriptor of "cb"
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
STATIC_LABEL L1069        ; descriptor slot of xa
.word 0
STATIC_LABEL L1070        ; STRING descriptor of "xa"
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
STATIC_LABEL L1071        ; descriptor slot of xb
.word 0
STATIC_LABEL L1072        ; STRING descriptor of "xb"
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
STATIC_LABEL L1073        ; descriptor slot of fa
.word 0
STATIC_LABEL L1074        ; STRING descriptor of "fa"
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
STATIC_LABEL L1075        ; descriptor slot of fb
.word 0
STATIC_LABEL L1076        ; STRING descriptor of "fb"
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
STATIC_LABEL L1096        ; report texts of ea
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_LABEL L1106        ; report texts of eb
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_LABEL L1116        ; report texts of ga
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_LABEL L1126        ; report texts of gb
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_LABEL L1136        ; report texts of ca
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_LABEL L1146        ; report texts of cb
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_LABEL L1156        ; report texts of xa
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_LABEL L1166        ; report texts of xb
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_LABEL L1176        ; report texts of fa
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_LABEL L1186        ; report texts of fb
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185

STATIC_LABEL L1008
.asciz "a"
STATIC_LABEL L1012
.asciz "c"
STATIC_LABEL L1016
.asciz "ea"
STATIC_LABEL L1020
.asciz "eb"
STATIC_LABEL L1024
.asciz "ga"
STATIC_LABEL L1028
.asciz "gb"
STATIC_LABEL L1032
.asciz "ca"
STATIC_LABEL L1036
.asciz "cb"
STATIC_LABEL L1040
.asciz "xa"
STATIC_LABEL L1044
.asciz "xb"
STATIC_LABEL L1048
.asciz "fa"
STATIC_LABEL L1052
.asciz "fb"
STATIC_LABEL L1056
.asciz "stimulus"
STATIC_LABEL L1077
.asciz "reporter_ea"
STATIC_LABEL L1078
.asciz "reporter_eb"
STATIC_LABEL L1079
.asciz "reporter_ga"
STATIC_LABEL L1080
.asciz "reporter_gb"
STATIC_LABEL L1081
.asciz "reporter_ca"
STATIC_LABEL L1082
.asciz "reporter_cb"
STATIC_LABEL L1083
.asciz "reporter_xa"
STATIC_LABEL L1084
.asciz "reporter_xb"
STATIC_LABEL L1085
.asciz "reporter_fa"
STATIC_LABEL L1086
.asciz "reporter_fb"
STATIC_LABEL L1087
.asciz "ea=U"
STATIC_LABEL L1088
.asciz "ea=X"
STATIC_LABEL L1089
.asciz "ea=0"
STATIC_LABEL L1090
.asciz "ea=1"
STATIC_LABEL L1091
.asciz "ea=Z"
STATIC_LABEL L1092
.asciz "ea=W"
STATIC_LABEL L1093
.asciz "ea=L"
STATIC_LABEL L1094
.asciz "ea=H"
STATIC_LABEL L1095
.asciz "ea=-"
STATIC_LABEL L1097
.asciz "eb=U"
STATIC_LABEL L1098
.asciz "eb=X"
STATIC_LABEL L1099
.asciz "eb=0"
STATIC_LABEL L1100
.asciz "eb=1"
STATIC_LABEL L1101
.asciz "eb=Z"
STATIC_LABEL L1102
.asciz "eb=W"
STATIC_LABEL L1103
.asciz "eb=L"
STATIC_LABEL L1104
.asciz "eb=H"
STATIC_LABEL L1105
.asciz "eb=-"
STATIC_LABEL L1107
.asciz "ga=U"
STATIC_LABEL L1108
.asciz "ga=X"
STATIC_LABEL L1109
.asciz "ga=0"
STATIC_LABEL L1110
.asciz "ga=1"
STATIC_LABEL L1111
.asciz "ga=Z"
STATIC_LABEL L1112
.asciz "ga=W"
STATIC_LABEL L1113
.asciz "ga=L"
STATIC_LABEL L1114
.asciz "ga=H"
STATIC_LABEL L1115
.asciz "ga=-"
STATIC_LABEL L1117
.asciz "gb=U"
STATIC_LABEL L1118
.asciz "gb=X"
STATIC_LABEL L1119
.asciz "gb=0"
STATIC_LABEL L1120
.asciz "gb=1"
STATIC_LABEL L1121
.asciz "gb=Z"
STATIC_LABEL L1122
.asciz "gb=W"
STATIC_LABEL L1123
.asciz "gb=L"
STATIC_LABEL L1124
.asciz "gb=H"
STATIC_LABEL L1125
.asciz "gb=-"
STATIC_LABEL L1127
.asciz "ca=U"
STATIC_LABEL L1128
.asciz "ca=X"
STATIC_LABEL L1129
.asciz "ca=0"
STATIC_LABEL L1130
.asciz "ca=1"
STATIC_LABEL L1131
.asciz "ca=Z"
STATIC_LABEL L1132
.asciz "ca=W"
STATIC_LABEL L1133
.asciz "ca=L"
STATIC_LABEL L1134
.asciz "ca=H"
STATIC_LABEL L1135
.asciz "ca=-"
STATIC_LABEL L1137
.asciz "cb=U"
STATIC_LABEL L1138
.asciz "cb=X"
STATIC_LABEL L1139
.asciz "cb=0"
STATIC_LABEL L1140
.asciz "cb=1"
STATIC_LABEL L1141
.asciz "cb=Z"
STATIC_LABEL L1142
.asciz "cb=W"
STATIC_LABEL L1143
.asciz "cb=L"
STATIC_LABEL L1144
.asciz "cb=H"
STATIC_LABEL L1145
.asciz "cb=-"
STATIC_LABEL L1147
.asciz "xa=U"
STATIC_LABEL L1148
.asciz "xa=X"
STATIC_LABEL L1149
.asciz "xa=0"
STATIC_LABEL L1150
.asciz "xa=1"
STATIC_LABEL L1151
.asciz "xa=Z"
STATIC_LABEL L1152
.asciz "xa=W"
STATIC_LABEL L1153
.asciz "xa=L"
STATIC_LABEL L1154
.asciz "xa=H"
STATIC_LABEL L1155
.asciz "xa=-"
STATIC_LABEL L1157
.asciz "xb=U"
STATIC_LABEL L1158
.asciz "xb=X"
STATIC_LABEL L1159
.asciz "xb=0"
STATIC_LABEL L1160
.asciz "xb=1"
STATIC_LABEL L1161
.asciz "xb=Z"
STATIC_LABEL L1162
.asciz "xb=W"
STATIC_LABEL L1163
.asciz "xb=L"
STATIC_LABEL L1164
.asciz "xb=H"
STATIC_LABEL L1165
.asciz "xb=-"
STATIC_LABEL L1167
.asciz "fa=U"
STATIC_LABEL L1168
.asciz "fa=X"
STATIC_LABEL L1169
.asciz "fa=0"
STATIC_LABEL L1170
.asciz "fa=1"
STATIC_LABEL L1171
.asciz "fa=Z"
STATIC_LABEL L1172
.asciz "fa=W"
STATIC_LABEL L1173
.asciz "fa=L"
STATIC_LABEL L1174
.asciz "fa=H"
STATIC_LABEL L1175
.asciz "fa=-"
STATIC_LABEL L1177
.asciz "fb=U"
STATIC_LABEL L1178
.asciz "fb=X"
STATIC_LABEL L1179
.asciz "fb=0"
STATIC_LABEL L1180
.asciz "fb=1"
STATIC_LABEL L1181
.asciz "fb=Z"
STATIC_LABEL L1182
.asciz "fb=W"
STATIC_LABEL L1183
.asciz "fb=L"
STATIC_LABEL L1184
.asciz "fb=H"
STATIC_LABEL L1185
.asciz "fb=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #240
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1009
        C_PARAM L1011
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
        C_PARAM L1013
        C_PARAM L1015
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
        LINE #20
        C_PARAM L1017
        C_PARAM L1019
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
        LINE #21
        C_PARAM L1021
        C_PARAM L1023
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
        LINE #22
        C_PARAM L1025
        C_PARAM L1027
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
        LINE #23
        C_PARAM L1029
        C_PARAM L1031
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
        LINE #24
        C_PARAM L1033
        C_PARAM L1035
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
        LINE #25
        C_PARAM L1037
        C_PARAM L1039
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
        LINE #26
        C_PARAM L1041
        C_PARAM L1043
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
        LINE #27
        C_PARAM L1045
        C_PARAM L1047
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
        LINE #28
        C_PARAM L1049
        C_PARAM L1051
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
        LINE #29
        C_PARAM L1053
        C_PARAM L1055
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+220], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+224], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+228], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+232], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+236], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #24
        C_PARAM L1056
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
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1057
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM L1058
        C_PARAM L1016
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEventPath
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1059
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_PARAM L1060
        C_PARAM L1020
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEventPath
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1061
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_PARAM L1062
        C_PARAM L1024
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM #9 ; the element type's values
        C_PARAM L1006
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEdgePath
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1063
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM L1064
        C_PARAM L1028
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM #9 ; the element type's values
        C_PARAM L1006
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEdgePath
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1065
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+120]
        C_PARAM #0
        C_PARAM L1066
        C_PARAM L1032
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalComparePath
        C_CALL_PROC @initVitalDone
        LINE #25
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1067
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0
        C_PARAM L1068
        C_PARAM L1036
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalComparePath
        C_CALL_PROC @initVitalDone
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1069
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM L1070
        C_PARAM L1040
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM L1007
        C_CALL_PROC @initVitalExprPath
        C_CALL_PROC @initVitalDone
        LINE #27
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1071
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+180]
        C_PARAM #0
        C_PARAM L1072
        C_PARAM L1044
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM L1007
        C_CALL_PROC @initVitalExprPath
        C_CALL_PROC @initVitalDone
        LINE #28
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1073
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+200]
        C_PARAM #0
        C_PARAM L1074
        C_PARAM L1048
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM L1007
        C_CALL_PROC @initVitalFuncPath
        C_CALL_PROC @initVitalDone
        LINE #29
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1075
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
        C_PARAM #25
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+220]
        C_PARAM #0
        C_PARAM L1076
        C_PARAM L1052
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #1 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM m4[esi+0]
        C_PARAM L1007
        C_CALL_PROC @initVitalFuncPath
        C_CALL_PROC @initVitalDone
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1077
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1078
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1079
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1080
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1081
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1082
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1083
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1084
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #68
        C_PARAM L132
        C_PARAM #16
        C_PARAM L1085
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #69
        C_PARAM L136
        C_PARAM #16
        C_PARAM L1086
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
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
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
        C_PARAM #2
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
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
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #7
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 70ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 75ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 105ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; wait on ea; report "ea=" & image(ea)
L100:
        SIM_ENTRY
L102:
        LINE #60
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+44]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1096, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on eb; report "eb=" & image(eb)
L104:
        SIM_ENTRY
L106:
        LINE #61
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L105
L105:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+64]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1106, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L106
        RETURN

; wait on ga; report "ga=" & image(ga)
L108:
        SIM_ENTRY
L110:
        LINE #62
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L109
L109:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1116, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L110
        RETURN

; wait on gb; report "gb=" & image(gb)
L112:
        SIM_ENTRY
L114:
        LINE #63
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L113
L113:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1126, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN

; wait on ca; report "ca=" & image(ca)
L116:
        SIM_ENTRY
L118:
        LINE #64
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L117
L117:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1136, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN

; wait on cb; report "cb=" & image(cb)
L120:
        SIM_ENTRY
L122:
        LINE #65
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L121
L121:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1146, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on xa; report "xa=" & image(xa)
L124:
        SIM_ENTRY
L126:
        LINE #66
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L125
L125:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1156, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L126
        RETURN

; wait on xb; report "xb=" & image(xb)
L128:
        SIM_ENTRY
L130:
        LINE #67
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L129
L129:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1166, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L130
        RETURN

; wait on fa; report "fa=" & image(fa)
L132:
        SIM_ENTRY
L134:
        LINE #68
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L133
L133:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1176, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L134
        RETURN

; wait on fb; report "fb=" & image(fb)
L136:
        SIM_ENTRY
L138:
        LINE #69
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L137
L137:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1186, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L138
        RETURN
