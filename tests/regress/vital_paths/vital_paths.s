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
STATIC_LABEL L1008        ; To_UX01 by value
.word 50462976
.word 50462977
.word 1
STATIC_LABEL L1009        ; VitalPathType01 element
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
STATIC_LABEL L1010        ; descriptor of one path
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
STATIC_DATA L1009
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
STATIC_LABEL L1016        ; object descriptor of c
.word 1100
.word 0
.word 11
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of c
.word 2
STATIC_LABEL L1018        ; value record of c
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of ea
.word 1100
.word 0
.word 20
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of ea
.word 0
STATIC_LABEL L1022        ; value record of ea
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of eb
.word 1100
.word 0
.word 21
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of eb
.word 0
STATIC_LABEL L1026        ; value record of eb
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of ga
.word 1100
.word 0
.word 22
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of ga
.word 0
STATIC_LABEL L1030        ; value record of ga
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of gb
.word 1100
.word 0
.word 23
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of gb
.word 0
STATIC_LABEL L1034        ; value record of gb
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of ca
.word 1100
.word 0
.word 24
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of ca
.word 0
STATIC_LABEL L1038        ; value record of ca
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of cb
.word 1100
.word 0
.word 25
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of cb
.word 0
STATIC_LABEL L1042        ; value record of cb
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of xa
.word 1100
.word 0
.word 26
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of xa
.word 0
STATIC_LABEL L1046        ; value record of xa
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; object descriptor of xb
.word 1100
.word 0
.word 27
STATIC_DATA L1047
.word 0
.word 0
.word 0
STATIC_LABEL L1049        ; initial value of xb
.word 0
STATIC_LABEL L1050        ; value record of xb
.word 0
STATIC_DATA L1049
STATIC_LABEL L1052        ; object descriptor of fa
.word 1100
.word 0
.word 28
STATIC_DATA L1051
.word 0
.word 0
.word 0
STATIC_LABEL L1053        ; initial value of fa
.word 0
STATIC_LABEL L1054        ; value record of fa
.word 0
STATIC_DATA L1053
STATIC_LABEL L1056        ; object descriptor of fb
.word 1100
.word 0
.word 29
STATIC_DATA L1055
.word 0
.word 0
.word 0
STATIC_LABEL L1057        ; initial value of fb
.word 0
STATIC_LABEL L1058        ; value record of fb
.word 0
STATIC_DATA L1057
STATIC_LABEL L1060        ; object descriptor of ep
.word 1100
.word 0
.word 30
STATIC_DATA L1059
.word 0
.word 0
.word 0
STATIC_LABEL L1061        ; initial value of ep
.word 0
STATIC_LABEL L1062        ; value record of ep
.word 0
STATIC_DATA L1061
STATIC_LABEL L1064        ; object descriptor of gp
.word 1100
.word 0
.word 31
STATIC_DATA L1063
.word 0
.word 0
.word 0
STATIC_LABEL L1065        ; initial value of gp
.word 0
STATIC_LABEL L1066        ; value record of gp
.word 0
STATIC_DATA L1065
STATIC_LABEL L1068        ; object descriptor of cp
.word 1100
.word 0
.word 32
STATIC_DATA L1067
.word 0
.word 0
.word 0
STATIC_LABEL L1069        ; initial value of cp
.word 0
STATIC_LABEL L1070        ; value record of cp
.word 0
STATIC_DATA L1069
STATIC_LABEL L1072        ; descriptor slot of ea
.word 0
STATIC_LABEL L1073        ; STRING descriptor of "ea"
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
STATIC_LABEL L1074        ; descriptor slot of eb
.word 0
STATIC_LABEL L1075        ; STRING descriptor of "eb"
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
STATIC_LABEL L1076        ; descriptor slot of ga
.word 0
STATIC_LABEL L1077        ; STRING descriptor of "ga"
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
STATIC_LABEL L1078        ; descriptor slot of gb
.word 0
STATIC_LABEL L1079        ; STRING descriptor of "gb"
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
STATIC_LABEL L1080        ; descriptor slot of ca
.word 0
STATIC_LABEL L1081        ; STRING descriptor of "ca"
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
STATIC_LABEL L1082        ; descriptor slot of cb
.word 0
STATIC_LABEL L1083        ; STRING descriptor of "cb"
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
STATIC_LABEL L1084        ; descriptor slot of xa
.word 0
STATIC_LABEL L1085        ; STRING descriptor of "xa"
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
STATIC_LABEL L1086        ; descriptor slot of xb
.word 0
STATIC_LABEL L1087        ; STRING descriptor of "xb"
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
STATIC_LABEL L1088        ; descriptor slot of fa
.word 0
STATIC_LABEL L1089        ; STRING descriptor of "fa"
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
STATIC_LABEL L1090        ; descriptor slot of fb
.word 0
STATIC_LABEL L1091        ; STRING descriptor of "fb"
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
STATIC_LABEL L1108        ; STRING descriptor of "ep"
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
STATIC_LABEL L1109        ; STRING descriptor of "gp"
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
STATIC_LABEL L1110        ; STRING descriptor of "cp"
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
STATIC_LABEL L1120        ; report texts of ea
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_LABEL L1130        ; report texts of eb
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_LABEL L1140        ; report texts of ga
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_LABEL L1150        ; report texts of gb
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_LABEL L1160        ; report texts of ca
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_DATA L1156
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_LABEL L1170        ; report texts of cb
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_DATA L1166
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_LABEL L1180        ; report texts of xa
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_DATA L1176
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_LABEL L1190        ; report texts of xb
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_DATA L1186
STATIC_DATA L1187
STATIC_DATA L1188
STATIC_DATA L1189
STATIC_LABEL L1200        ; report texts of fa
STATIC_DATA L1191
STATIC_DATA L1192
STATIC_DATA L1193
STATIC_DATA L1194
STATIC_DATA L1195
STATIC_DATA L1196
STATIC_DATA L1197
STATIC_DATA L1198
STATIC_DATA L1199
STATIC_LABEL L1210        ; report texts of fb
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_DATA L1206
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_DATA L1209
STATIC_LABEL L1220        ; report texts of ep
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_DATA L1216
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_DATA L1219
STATIC_LABEL L1230        ; report texts of gp
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_DATA L1226
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_DATA L1229
STATIC_LABEL L1240        ; report texts of cp
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_DATA L1236
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_DATA L1239

STATIC_LABEL L1011
.asciz "a"
STATIC_LABEL L1015
.asciz "c"
STATIC_LABEL L1019
.asciz "ea"
STATIC_LABEL L1023
.asciz "eb"
STATIC_LABEL L1027
.asciz "ga"
STATIC_LABEL L1031
.asciz "gb"
STATIC_LABEL L1035
.asciz "ca"
STATIC_LABEL L1039
.asciz "cb"
STATIC_LABEL L1043
.asciz "xa"
STATIC_LABEL L1047
.asciz "xb"
STATIC_LABEL L1051
.asciz "fa"
STATIC_LABEL L1055
.asciz "fb"
STATIC_LABEL L1059
.asciz "ep"
STATIC_LABEL L1063
.asciz "gp"
STATIC_LABEL L1067
.asciz "cp"
STATIC_LABEL L1071
.asciz "stimulus"
STATIC_LABEL L1092
.asciz "plain_ep"
STATIC_LABEL L1093
.asciz "plain_gp"
STATIC_LABEL L1094
.asciz "plain_cp"
STATIC_LABEL L1095
.asciz "reporter_ea"
STATIC_LABEL L1096
.asciz "reporter_eb"
STATIC_LABEL L1097
.asciz "reporter_ga"
STATIC_LABEL L1098
.asciz "reporter_gb"
STATIC_LABEL L1099
.asciz "reporter_ca"
STATIC_LABEL L1100
.asciz "reporter_cb"
STATIC_LABEL L1101
.asciz "reporter_xa"
STATIC_LABEL L1102
.asciz "reporter_xb"
STATIC_LABEL L1103
.asciz "reporter_fa"
STATIC_LABEL L1104
.asciz "reporter_fb"
STATIC_LABEL L1105
.asciz "reporter_ep"
STATIC_LABEL L1106
.asciz "reporter_gp"
STATIC_LABEL L1107
.asciz "reporter_cp"
STATIC_LABEL L1111
.asciz "ea=U"
STATIC_LABEL L1112
.asciz "ea=X"
STATIC_LABEL L1113
.asciz "ea=0"
STATIC_LABEL L1114
.asciz "ea=1"
STATIC_LABEL L1115
.asciz "ea=Z"
STATIC_LABEL L1116
.asciz "ea=W"
STATIC_LABEL L1117
.asciz "ea=L"
STATIC_LABEL L1118
.asciz "ea=H"
STATIC_LABEL L1119
.asciz "ea=-"
STATIC_LABEL L1121
.asciz "eb=U"
STATIC_LABEL L1122
.asciz "eb=X"
STATIC_LABEL L1123
.asciz "eb=0"
STATIC_LABEL L1124
.asciz "eb=1"
STATIC_LABEL L1125
.asciz "eb=Z"
STATIC_LABEL L1126
.asciz "eb=W"
STATIC_LABEL L1127
.asciz "eb=L"
STATIC_LABEL L1128
.asciz "eb=H"
STATIC_LABEL L1129
.asciz "eb=-"
STATIC_LABEL L1131
.asciz "ga=U"
STATIC_LABEL L1132
.asciz "ga=X"
STATIC_LABEL L1133
.asciz "ga=0"
STATIC_LABEL L1134
.asciz "ga=1"
STATIC_LABEL L1135
.asciz "ga=Z"
STATIC_LABEL L1136
.asciz "ga=W"
STATIC_LABEL L1137
.asciz "ga=L"
STATIC_LABEL L1138
.asciz "ga=H"
STATIC_LABEL L1139
.asciz "ga=-"
STATIC_LABEL L1141
.asciz "gb=U"
STATIC_LABEL L1142
.asciz "gb=X"
STATIC_LABEL L1143
.asciz "gb=0"
STATIC_LABEL L1144
.asciz "gb=1"
STATIC_LABEL L1145
.asciz "gb=Z"
STATIC_LABEL L1146
.asciz "gb=W"
STATIC_LABEL L1147
.asciz "gb=L"
STATIC_LABEL L1148
.asciz "gb=H"
STATIC_LABEL L1149
.asciz "gb=-"
STATIC_LABEL L1151
.asciz "ca=U"
STATIC_LABEL L1152
.asciz "ca=X"
STATIC_LABEL L1153
.asciz "ca=0"
STATIC_LABEL L1154
.asciz "ca=1"
STATIC_LABEL L1155
.asciz "ca=Z"
STATIC_LABEL L1156
.asciz "ca=W"
STATIC_LABEL L1157
.asciz "ca=L"
STATIC_LABEL L1158
.asciz "ca=H"
STATIC_LABEL L1159
.asciz "ca=-"
STATIC_LABEL L1161
.asciz "cb=U"
STATIC_LABEL L1162
.asciz "cb=X"
STATIC_LABEL L1163
.asciz "cb=0"
STATIC_LABEL L1164
.asciz "cb=1"
STATIC_LABEL L1165
.asciz "cb=Z"
STATIC_LABEL L1166
.asciz "cb=W"
STATIC_LABEL L1167
.asciz "cb=L"
STATIC_LABEL L1168
.asciz "cb=H"
STATIC_LABEL L1169
.asciz "cb=-"
STATIC_LABEL L1171
.asciz "xa=U"
STATIC_LABEL L1172
.asciz "xa=X"
STATIC_LABEL L1173
.asciz "xa=0"
STATIC_LABEL L1174
.asciz "xa=1"
STATIC_LABEL L1175
.asciz "xa=Z"
STATIC_LABEL L1176
.asciz "xa=W"
STATIC_LABEL L1177
.asciz "xa=L"
STATIC_LABEL L1178
.asciz "xa=H"
STATIC_LABEL L1179
.asciz "xa=-"
STATIC_LABEL L1181
.asciz "xb=U"
STATIC_LABEL L1182
.asciz "xb=X"
STATIC_LABEL L1183
.asciz "xb=0"
STATIC_LABEL L1184
.asciz "xb=1"
STATIC_LABEL L1185
.asciz "xb=Z"
STATIC_LABEL L1186
.asciz "xb=W"
STATIC_LABEL L1187
.asciz "xb=L"
STATIC_LABEL L1188
.asciz "xb=H"
STATIC_LABEL L1189
.asciz "xb=-"
STATIC_LABEL L1191
.asciz "fa=U"
STATIC_LABEL L1192
.asciz "fa=X"
STATIC_LABEL L1193
.asciz "fa=0"
STATIC_LABEL L1194
.asciz "fa=1"
STATIC_LABEL L1195
.asciz "fa=Z"
STATIC_LABEL L1196
.asciz "fa=W"
STATIC_LABEL L1197
.asciz "fa=L"
STATIC_LABEL L1198
.asciz "fa=H"
STATIC_LABEL L1199
.asciz "fa=-"
STATIC_LABEL L1201
.asciz "fb=U"
STATIC_LABEL L1202
.asciz "fb=X"
STATIC_LABEL L1203
.asciz "fb=0"
STATIC_LABEL L1204
.asciz "fb=1"
STATIC_LABEL L1205
.asciz "fb=Z"
STATIC_LABEL L1206
.asciz "fb=W"
STATIC_LABEL L1207
.asciz "fb=L"
STATIC_LABEL L1208
.asciz "fb=H"
STATIC_LABEL L1209
.asciz "fb=-"
STATIC_LABEL L1211
.asciz "ep=U"
STATIC_LABEL L1212
.asciz "ep=X"
STATIC_LABEL L1213
.asciz "ep=0"
STATIC_LABEL L1214
.asciz "ep=1"
STATIC_LABEL L1215
.asciz "ep=Z"
STATIC_LABEL L1216
.asciz "ep=W"
STATIC_LABEL L1217
.asciz "ep=L"
STATIC_LABEL L1218
.asciz "ep=H"
STATIC_LABEL L1219
.asciz "ep=-"
STATIC_LABEL L1221
.asciz "gp=U"
STATIC_LABEL L1222
.asciz "gp=X"
STATIC_LABEL L1223
.asciz "gp=0"
STATIC_LABEL L1224
.asciz "gp=1"
STATIC_LABEL L1225
.asciz "gp=Z"
STATIC_LABEL L1226
.asciz "gp=W"
STATIC_LABEL L1227
.asciz "gp=L"
STATIC_LABEL L1228
.asciz "gp=H"
STATIC_LABEL L1229
.asciz "gp=-"
STATIC_LABEL L1231
.asciz "cp=U"
STATIC_LABEL L1232
.asciz "cp=X"
STATIC_LABEL L1233
.asciz "cp=0"
STATIC_LABEL L1234
.asciz "cp=1"
STATIC_LABEL L1235
.asciz "cp=Z"
STATIC_LABEL L1236
.asciz "cp=W"
STATIC_LABEL L1237
.asciz "cp=L"
STATIC_LABEL L1238
.asciz "cp=H"
STATIC_LABEL L1239
.asciz "cp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #300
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
        LINE #20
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
        LINE #21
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
        LINE #22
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
        LINE #23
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
        LINE #24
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
        LINE #25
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
        LINE #26
        C_PARAM L1044
        C_PARAM L1046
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
        C_PARAM L1048
        C_PARAM L1050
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
        C_PARAM L1052
        C_PARAM L1054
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
        C_PARAM L1056
        C_PARAM L1058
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
        LINE #30
        C_PARAM L1060
        C_PARAM L1062
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+240], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+244], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+248], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+252], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+256], t5/l
        LINE #31
        C_PARAM L1064
        C_PARAM L1066
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+260], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+264], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+268], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+272], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+276], t5/l
        LINE #32
        C_PARAM L1068
        C_PARAM L1070
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+280], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+284], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+288], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+292], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+296], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #24
        C_PARAM L1071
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
        C_PARAM L1072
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
        C_PARAM L1073
        C_PARAM L1019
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
        C_PARAM L1074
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
        C_PARAM L1075
        C_PARAM L1023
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
        C_PARAM L1076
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
        C_PARAM L1077
        C_PARAM L1027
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
        C_PARAM L1078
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
        C_PARAM L1079
        C_PARAM L1031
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
        C_PARAM L1080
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
        C_PARAM L1081
        C_PARAM L1035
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
        C_PARAM L1082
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
        C_PARAM L1083
        C_PARAM L1039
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
        C_PARAM L1084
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
        C_PARAM L1085
        C_PARAM L1043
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
        C_PARAM L1086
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
        C_PARAM L1087
        C_PARAM L1047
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
        C_PARAM L1088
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
        C_PARAM L1089
        C_PARAM L1051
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
        C_PARAM L1090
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
        C_PARAM L1091
        C_PARAM L1055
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
        LINE #30
        C_PARAM L40
        C_PARAM #64
        C_PARAM L1092
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L44
        C_PARAM #64
        C_PARAM L1093
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #32
        C_PARAM L48
        C_PARAM #64
        C_PARAM L1094
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1095
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1096
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1097
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1098
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1099
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1100
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #68
        C_PARAM L132
        C_PARAM #16
        C_PARAM L1103
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #69
        C_PARAM L136
        C_PARAM #16
        C_PARAM L1104
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #70
        C_PARAM L140
        C_PARAM #16
        C_PARAM L1105
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #71
        C_PARAM L144
        C_PARAM #16
        C_PARAM L1106
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #72
        C_PARAM L148
        C_PARAM #16
        C_PARAM L1107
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

; plain_ep: VitalPathDelay01(ep, To_UX01(a), the path from a while event)
L40:
        SIM_ENTRY
L42:
        LINE #30
        C_PARAM m4[esi+0]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        C_PARAM m4[esi+20]
        C_CALL @tick_event, t2
        STORE1 m1[edi+32], t2/l
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t8, m4[esi+4]
        LOADINDX_1 t9, L1008, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1108
        C_PARAM L1059
        C_PARAM t9/l
        C_PARAM L1010
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #1                       ; IgnoreDefaultDelay
        C_CALL_PROC @VitalPathDelay01
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; plain_gp: VitalPathDelay01(gp, To_UX01(a), the path from a while edge)
L44:
        SIM_ENTRY
L46:
        LINE #31
        C_PARAM m4[esi+0]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        C_PARAM m4[esi+20]
        C_CALL @tick_last_value, t2
        INT_SHIFT_LEFT t3, t2, #3
        ADD t4, t3/l, t2/l
        LOADVAL1 t5, m4[esi+24]
        ADD t6, t4/l, t5/l
        LOADINDX_1 t7, L1006, t6/l
        STORE1 m1[edi+32], t7/l
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t8, m4[esi+4]
        LOADINDX_1 t9, L1008, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1109
        C_PARAM L1063
        C_PARAM t9/l
        C_PARAM L1010
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #1                       ; IgnoreDefaultDelay
        C_CALL_PROC @VitalPathDelay01
        WAIT L45
L45:
        SIM_REENTRY
        JUMP L46
        RETURN

; plain_cp: VitalPathDelay01(cp, To_UX01(a), the path from a while compare)
L48:
        SIM_ENTRY
L50:
        LINE #32
        C_PARAM m4[esi+0]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+24]
        EQ t3, t2/l, #3
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t8, m4[esi+4]
        LOADINDX_1 t9, L1008, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1110
        C_PARAM L1067
        C_PARAM t9/l
        C_PARAM L1010
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #1                       ; IgnoreDefaultDelay
        C_CALL_PROC @VitalPathDelay01
        WAIT L49
L49:
        SIM_REENTRY
        JUMP L50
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
        LOADINDX_4 t41, L1120, t40/l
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
        LOADINDX_4 t41, L1130, t40/l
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
        LOADINDX_4 t41, L1140, t40/l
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
        LOADINDX_4 t41, L1150, t40/l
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
        LOADINDX_4 t41, L1160, t40/l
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
        LOADINDX_4 t41, L1170, t40/l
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
        LOADINDX_4 t41, L1180, t40/l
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
        LOADINDX_4 t41, L1190, t40/l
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
        LOADINDX_4 t41, L1200, t40/l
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
        LOADINDX_4 t41, L1210, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L138
        RETURN

; wait on ep; report "ep=" & image(ep)
L140:
        SIM_ENTRY
L142:
        LINE #70
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L141
L141:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1220, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L142
        RETURN

; wait on gp; report "gp=" & image(gp)
L144:
        SIM_ENTRY
L146:
        LINE #71
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L145
L145:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1230, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L146
        RETURN

; wait on cp; report "cp=" & image(cp)
L148:
        SIM_ENTRY
L150:
        LINE #72
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L149
L149:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1240, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L150
        RETURN
