; Written by make_vital_gates.py: do not edit by hand.
; Architecture tb of vital_gates (vital_gates.vhd is its plain twin):
; concurrent VITAL primitives over transport-driven inputs, one
; reporter of every output change.
.unit A vital_gates tb
.pattr V 4000
.pattr F vital_gates.vhd
.attr V 4001
.attr F vital_gates.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1001        ; std_ulogic element
.word 65539
.word 1
.word 0
.word 0
.word 8
.word 0
.word 8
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
STATIC_LABEL L1004        ; VitalDelayType01Z descriptor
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
STATIC_DATA L1002
STATIC_LABEL L1005        ; VitalResultMapType descriptor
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
STATIC_LABEL L1006        ; VitalResultZMapType descriptor
.word 65537
.word 5
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1007        ; identity map
.word 50462976
STATIC_LABEL L1008        ; identity Z map
.word 50462976
.word 4
STATIC_LABEL L1010        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1009
.word 0
.word 0
.word 0
STATIC_LABEL L1011        ; initial value of a
.word 2
STATIC_LABEL L1012        ; value record of a
.word 0
STATIC_DATA L1011
STATIC_LABEL L1014        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1013
.word 0
.word 0
.word 0
STATIC_LABEL L1015        ; initial value of b
.word 2
STATIC_LABEL L1016        ; value record of b
.word 0
STATIC_DATA L1015
STATIC_LABEL L1018        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1017
.word 0
.word 0
.word 0
STATIC_LABEL L1019        ; initial value of c
.word 2
STATIC_LABEL L1020        ; value record of c
.word 0
STATIC_DATA L1019
STATIC_LABEL L1022        ; object descriptor of en
.word 1100
.word 0
.word 13
STATIC_DATA L1021
.word 0
.word 0
.word 0
STATIC_LABEL L1023        ; initial value of en
.word 2
STATIC_LABEL L1024        ; value record of en
.word 0
STATIC_DATA L1023
STATIC_LABEL L1026        ; object descriptor of z_and2
.word 1100
.word 0
.word 20
STATIC_DATA L1025
.word 0
.word 0
.word 0
STATIC_LABEL L1027        ; initial value of z_and2
.word 0
STATIC_LABEL L1028        ; value record of z_and2
.word 0
STATIC_DATA L1027
STATIC_LABEL L1030        ; object descriptor of z_or3
.word 1100
.word 0
.word 21
STATIC_DATA L1029
.word 0
.word 0
.word 0
STATIC_LABEL L1031        ; initial value of z_or3
.word 0
STATIC_LABEL L1032        ; value record of z_or3
.word 0
STATIC_DATA L1031
STATIC_LABEL L1034        ; object descriptor of z_xor2
.word 1100
.word 0
.word 22
STATIC_DATA L1033
.word 0
.word 0
.word 0
STATIC_LABEL L1035        ; initial value of z_xor2
.word 0
STATIC_LABEL L1036        ; value record of z_xor2
.word 0
STATIC_DATA L1035
STATIC_LABEL L1038        ; object descriptor of z_nand5
.word 1100
.word 0
.word 23
STATIC_DATA L1037
.word 0
.word 0
.word 0
STATIC_LABEL L1039        ; initial value of z_nand5
.word 0
STATIC_LABEL L1040        ; value record of z_nand5
.word 0
STATIC_DATA L1039
STATIC_LABEL L1042        ; object descriptor of z_inv
.word 1100
.word 0
.word 24
STATIC_DATA L1041
.word 0
.word 0
.word 0
STATIC_LABEL L1043        ; initial value of z_inv
.word 0
STATIC_LABEL L1044        ; value record of z_inv
.word 0
STATIC_DATA L1043
STATIC_LABEL L1046        ; object descriptor of z_buf
.word 1100
.word 0
.word 25
STATIC_DATA L1045
.word 0
.word 0
.word 0
STATIC_LABEL L1047        ; initial value of z_buf
.word 0
STATIC_LABEL L1048        ; value record of z_buf
.word 0
STATIC_DATA L1047
STATIC_LABEL L1050        ; object descriptor of z_id
.word 1100
.word 0
.word 26
STATIC_DATA L1049
.word 0
.word 0
.word 0
STATIC_LABEL L1051        ; initial value of z_id
.word 0
STATIC_LABEL L1052        ; value record of z_id
.word 0
STATIC_DATA L1051
STATIC_LABEL L1054        ; object descriptor of z_tri
.word 1100
.word 0
.word 27
STATIC_DATA L1053
.word 0
.word 0
.word 0
STATIC_LABEL L1055        ; initial value of z_tri
.word 0
STATIC_LABEL L1056        ; value record of z_tri
.word 0
STATIC_DATA L1055
STATIC_LABEL L1058        ; object descriptor of d_and2
.word 1100
.word 0
.word 28
STATIC_DATA L1057
.word 0
.word 0
.word 0
STATIC_LABEL L1059        ; initial value of d_and2
.word 0
STATIC_LABEL L1060        ; value record of d_and2
.word 0
STATIC_DATA L1059
STATIC_LABEL L1062        ; object descriptor of d_or3
.word 1100
.word 0
.word 29
STATIC_DATA L1061
.word 0
.word 0
.word 0
STATIC_LABEL L1063        ; initial value of d_or3
.word 0
STATIC_LABEL L1064        ; value record of d_or3
.word 0
STATIC_DATA L1063
STATIC_LABEL L1066        ; object descriptor of d_xor2
.word 1100
.word 0
.word 30
STATIC_DATA L1065
.word 0
.word 0
.word 0
STATIC_LABEL L1067        ; initial value of d_xor2
.word 0
STATIC_LABEL L1068        ; value record of d_xor2
.word 0
STATIC_DATA L1067
STATIC_LABEL L1070        ; object descriptor of d_inv
.word 1100
.word 0
.word 31
STATIC_DATA L1069
.word 0
.word 0
.word 0
STATIC_LABEL L1071        ; initial value of d_inv
.word 0
STATIC_LABEL L1072        ; value record of d_inv
.word 0
STATIC_DATA L1071
STATIC_LABEL L1074        ; object descriptor of d_buf
.word 1100
.word 0
.word 32
STATIC_DATA L1073
.word 0
.word 0
.word 0
STATIC_LABEL L1075        ; initial value of d_buf
.word 0
STATIC_LABEL L1076        ; value record of d_buf
.word 0
STATIC_DATA L1075
STATIC_LABEL L1078        ; object descriptor of d_id
.word 1100
.word 0
.word 33
STATIC_DATA L1077
.word 0
.word 0
.word 0
STATIC_LABEL L1079        ; initial value of d_id
.word 0
STATIC_LABEL L1080        ; value record of d_id
.word 0
STATIC_DATA L1079
STATIC_LABEL L1082        ; object descriptor of d_tri
.word 1100
.word 0
.word 34
STATIC_DATA L1081
.word 0
.word 0
.word 0
STATIC_LABEL L1083        ; initial value of d_tri
.word 0
STATIC_LABEL L1084        ; value record of d_tri
.word 0
STATIC_DATA L1083
STATIC_LABEL L1086        ; delays of z_and2
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1087        ; delays of z_or3
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1088        ; delays of z_xor2
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1089        ; delays of z_nand5
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1090        ; descriptor of the inputs of z_nand5
.word 65537
.word 20
.word 0
.word 0
.word 4
.word 0
.word 4
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1091        ; delays of z_nand5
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
STATIC_LABEL L1092        ; descriptor of the delays of z_nand5
.word 65537
.word 80
.word 0
.word 0
.word 9
.word 0
.word 9
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1002
STATIC_LABEL L1093        ; delays of z_inv
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1094        ; delays of z_buf
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1095        ; delays of z_id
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
.word 0
.word 0
STATIC_LABEL L1096        ; data delays of z_tri
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1097        ; enable delays of z_tri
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
.word 0
.word 0
STATIC_LABEL L1098        ; delays of d_and2
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1099        ; delays of d_or3
.word 1
.word 0
.word 2
.word 0
STATIC_LABEL L1100        ; delays of d_xor2
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1101        ; delays of d_inv
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1102        ; delays of d_buf
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1103        ; delays of d_id
.word 3
.word 0
.word 3
.word 0
.word 3
.word 0
.word 3
.word 0
.word 3
.word 0
.word 3
.word 0
STATIC_LABEL L1104        ; data delays of d_tri
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1105        ; enable delays of d_tri
.word 2
.word 0
.word 2
.word 0
.word 2
.word 0
.word 2
.word 0
.word 2
.word 0
.word 2
.word 0
STATIC_LABEL L1116        ; report texts of z_and2
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_LABEL L1126        ; report texts of z_or3
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_LABEL L1136        ; report texts of z_xor2
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_LABEL L1146        ; report texts of z_nand5
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_LABEL L1156        ; report texts of z_inv
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_LABEL L1166        ; report texts of z_buf
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_LABEL L1176        ; report texts of z_id
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_LABEL L1186        ; report texts of z_tri
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_LABEL L1196        ; report texts of d_and2
STATIC_DATA L1187
STATIC_DATA L1188
STATIC_DATA L1189
STATIC_DATA L1190
STATIC_DATA L1191
STATIC_DATA L1192
STATIC_DATA L1193
STATIC_DATA L1194
STATIC_DATA L1195
STATIC_LABEL L1206        ; report texts of d_or3
STATIC_DATA L1197
STATIC_DATA L1198
STATIC_DATA L1199
STATIC_DATA L1200
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_LABEL L1216        ; report texts of d_xor2
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_DATA L1209
STATIC_DATA L1210
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_LABEL L1226        ; report texts of d_inv
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_DATA L1219
STATIC_DATA L1220
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_LABEL L1236        ; report texts of d_buf
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_DATA L1229
STATIC_DATA L1230
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_LABEL L1246        ; report texts of d_id
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_DATA L1239
STATIC_DATA L1240
STATIC_DATA L1241
STATIC_DATA L1242
STATIC_DATA L1243
STATIC_DATA L1244
STATIC_DATA L1245
STATIC_LABEL L1256        ; report texts of d_tri
STATIC_DATA L1247
STATIC_DATA L1248
STATIC_DATA L1249
STATIC_DATA L1250
STATIC_DATA L1251
STATIC_DATA L1252
STATIC_DATA L1253
STATIC_DATA L1254
STATIC_DATA L1255

STATIC_LABEL L1009
.asciz "a"
STATIC_LABEL L1013
.asciz "b"
STATIC_LABEL L1017
.asciz "c"
STATIC_LABEL L1021
.asciz "en"
STATIC_LABEL L1025
.asciz "z_and2"
STATIC_LABEL L1029
.asciz "z_or3"
STATIC_LABEL L1033
.asciz "z_xor2"
STATIC_LABEL L1037
.asciz "z_nand5"
STATIC_LABEL L1041
.asciz "z_inv"
STATIC_LABEL L1045
.asciz "z_buf"
STATIC_LABEL L1049
.asciz "z_id"
STATIC_LABEL L1053
.asciz "z_tri"
STATIC_LABEL L1057
.asciz "d_and2"
STATIC_LABEL L1061
.asciz "d_or3"
STATIC_LABEL L1065
.asciz "d_xor2"
STATIC_LABEL L1069
.asciz "d_inv"
STATIC_LABEL L1073
.asciz "d_buf"
STATIC_LABEL L1077
.asciz "d_id"
STATIC_LABEL L1081
.asciz "d_tri"
STATIC_LABEL L1085
.asciz "stimulus"
STATIC_LABEL L1106
.asciz "reporter"
STATIC_LABEL L1107
.asciz "z_and2=U"
STATIC_LABEL L1108
.asciz "z_and2=X"
STATIC_LABEL L1109
.asciz "z_and2=0"
STATIC_LABEL L1110
.asciz "z_and2=1"
STATIC_LABEL L1111
.asciz "z_and2=Z"
STATIC_LABEL L1112
.asciz "z_and2=W"
STATIC_LABEL L1113
.asciz "z_and2=L"
STATIC_LABEL L1114
.asciz "z_and2=H"
STATIC_LABEL L1115
.asciz "z_and2=-"
STATIC_LABEL L1117
.asciz "z_or3=U"
STATIC_LABEL L1118
.asciz "z_or3=X"
STATIC_LABEL L1119
.asciz "z_or3=0"
STATIC_LABEL L1120
.asciz "z_or3=1"
STATIC_LABEL L1121
.asciz "z_or3=Z"
STATIC_LABEL L1122
.asciz "z_or3=W"
STATIC_LABEL L1123
.asciz "z_or3=L"
STATIC_LABEL L1124
.asciz "z_or3=H"
STATIC_LABEL L1125
.asciz "z_or3=-"
STATIC_LABEL L1127
.asciz "z_xor2=U"
STATIC_LABEL L1128
.asciz "z_xor2=X"
STATIC_LABEL L1129
.asciz "z_xor2=0"
STATIC_LABEL L1130
.asciz "z_xor2=1"
STATIC_LABEL L1131
.asciz "z_xor2=Z"
STATIC_LABEL L1132
.asciz "z_xor2=W"
STATIC_LABEL L1133
.asciz "z_xor2=L"
STATIC_LABEL L1134
.asciz "z_xor2=H"
STATIC_LABEL L1135
.asciz "z_xor2=-"
STATIC_LABEL L1137
.asciz "z_nand5=U"
STATIC_LABEL L1138
.asciz "z_nand5=X"
STATIC_LABEL L1139
.asciz "z_nand5=0"
STATIC_LABEL L1140
.asciz "z_nand5=1"
STATIC_LABEL L1141
.asciz "z_nand5=Z"
STATIC_LABEL L1142
.asciz "z_nand5=W"
STATIC_LABEL L1143
.asciz "z_nand5=L"
STATIC_LABEL L1144
.asciz "z_nand5=H"
STATIC_LABEL L1145
.asciz "z_nand5=-"
STATIC_LABEL L1147
.asciz "z_inv=U"
STATIC_LABEL L1148
.asciz "z_inv=X"
STATIC_LABEL L1149
.asciz "z_inv=0"
STATIC_LABEL L1150
.asciz "z_inv=1"
STATIC_LABEL L1151
.asciz "z_inv=Z"
STATIC_LABEL L1152
.asciz "z_inv=W"
STATIC_LABEL L1153
.asciz "z_inv=L"
STATIC_LABEL L1154
.asciz "z_inv=H"
STATIC_LABEL L1155
.asciz "z_inv=-"
STATIC_LABEL L1157
.asciz "z_buf=U"
STATIC_LABEL L1158
.asciz "z_buf=X"
STATIC_LABEL L1159
.asciz "z_buf=0"
STATIC_LABEL L1160
.asciz "z_buf=1"
STATIC_LABEL L1161
.asciz "z_buf=Z"
STATIC_LABEL L1162
.asciz "z_buf=W"
STATIC_LABEL L1163
.asciz "z_buf=L"
STATIC_LABEL L1164
.asciz "z_buf=H"
STATIC_LABEL L1165
.asciz "z_buf=-"
STATIC_LABEL L1167
.asciz "z_id=U"
STATIC_LABEL L1168
.asciz "z_id=X"
STATIC_LABEL L1169
.asciz "z_id=0"
STATIC_LABEL L1170
.asciz "z_id=1"
STATIC_LABEL L1171
.asciz "z_id=Z"
STATIC_LABEL L1172
.asciz "z_id=W"
STATIC_LABEL L1173
.asciz "z_id=L"
STATIC_LABEL L1174
.asciz "z_id=H"
STATIC_LABEL L1175
.asciz "z_id=-"
STATIC_LABEL L1177
.asciz "z_tri=U"
STATIC_LABEL L1178
.asciz "z_tri=X"
STATIC_LABEL L1179
.asciz "z_tri=0"
STATIC_LABEL L1180
.asciz "z_tri=1"
STATIC_LABEL L1181
.asciz "z_tri=Z"
STATIC_LABEL L1182
.asciz "z_tri=W"
STATIC_LABEL L1183
.asciz "z_tri=L"
STATIC_LABEL L1184
.asciz "z_tri=H"
STATIC_LABEL L1185
.asciz "z_tri=-"
STATIC_LABEL L1187
.asciz "d_and2=U"
STATIC_LABEL L1188
.asciz "d_and2=X"
STATIC_LABEL L1189
.asciz "d_and2=0"
STATIC_LABEL L1190
.asciz "d_and2=1"
STATIC_LABEL L1191
.asciz "d_and2=Z"
STATIC_LABEL L1192
.asciz "d_and2=W"
STATIC_LABEL L1193
.asciz "d_and2=L"
STATIC_LABEL L1194
.asciz "d_and2=H"
STATIC_LABEL L1195
.asciz "d_and2=-"
STATIC_LABEL L1197
.asciz "d_or3=U"
STATIC_LABEL L1198
.asciz "d_or3=X"
STATIC_LABEL L1199
.asciz "d_or3=0"
STATIC_LABEL L1200
.asciz "d_or3=1"
STATIC_LABEL L1201
.asciz "d_or3=Z"
STATIC_LABEL L1202
.asciz "d_or3=W"
STATIC_LABEL L1203
.asciz "d_or3=L"
STATIC_LABEL L1204
.asciz "d_or3=H"
STATIC_LABEL L1205
.asciz "d_or3=-"
STATIC_LABEL L1207
.asciz "d_xor2=U"
STATIC_LABEL L1208
.asciz "d_xor2=X"
STATIC_LABEL L1209
.asciz "d_xor2=0"
STATIC_LABEL L1210
.asciz "d_xor2=1"
STATIC_LABEL L1211
.asciz "d_xor2=Z"
STATIC_LABEL L1212
.asciz "d_xor2=W"
STATIC_LABEL L1213
.asciz "d_xor2=L"
STATIC_LABEL L1214
.asciz "d_xor2=H"
STATIC_LABEL L1215
.asciz "d_xor2=-"
STATIC_LABEL L1217
.asciz "d_inv=U"
STATIC_LABEL L1218
.asciz "d_inv=X"
STATIC_LABEL L1219
.asciz "d_inv=0"
STATIC_LABEL L1220
.asciz "d_inv=1"
STATIC_LABEL L1221
.asciz "d_inv=Z"
STATIC_LABEL L1222
.asciz "d_inv=W"
STATIC_LABEL L1223
.asciz "d_inv=L"
STATIC_LABEL L1224
.asciz "d_inv=H"
STATIC_LABEL L1225
.asciz "d_inv=-"
STATIC_LABEL L1227
.asciz "d_buf=U"
STATIC_LABEL L1228
.asciz "d_buf=X"
STATIC_LABEL L1229
.asciz "d_buf=0"
STATIC_LABEL L1230
.asciz "d_buf=1"
STATIC_LABEL L1231
.asciz "d_buf=Z"
STATIC_LABEL L1232
.asciz "d_buf=W"
STATIC_LABEL L1233
.asciz "d_buf=L"
STATIC_LABEL L1234
.asciz "d_buf=H"
STATIC_LABEL L1235
.asciz "d_buf=-"
STATIC_LABEL L1237
.asciz "d_id=U"
STATIC_LABEL L1238
.asciz "d_id=X"
STATIC_LABEL L1239
.asciz "d_id=0"
STATIC_LABEL L1240
.asciz "d_id=1"
STATIC_LABEL L1241
.asciz "d_id=Z"
STATIC_LABEL L1242
.asciz "d_id=W"
STATIC_LABEL L1243
.asciz "d_id=L"
STATIC_LABEL L1244
.asciz "d_id=H"
STATIC_LABEL L1245
.asciz "d_id=-"
STATIC_LABEL L1247
.asciz "d_tri=U"
STATIC_LABEL L1248
.asciz "d_tri=X"
STATIC_LABEL L1249
.asciz "d_tri=0"
STATIC_LABEL L1250
.asciz "d_tri=1"
STATIC_LABEL L1251
.asciz "d_tri=Z"
STATIC_LABEL L1252
.asciz "d_tri=W"
STATIC_LABEL L1253
.asciz "d_tri=L"
STATIC_LABEL L1254
.asciz "d_tri=H"
STATIC_LABEL L1255
.asciz "d_tri=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #412
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1010
        C_PARAM L1012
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
        C_PARAM L1014
        C_PARAM L1016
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
        C_PARAM L1018
        C_PARAM L1020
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
        LINE #13
        C_PARAM L1022
        C_PARAM L1024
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
        LINE #20
        C_PARAM L1026
        C_PARAM L1028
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
        LINE #21
        C_PARAM L1030
        C_PARAM L1032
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
        LINE #22
        C_PARAM L1034
        C_PARAM L1036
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
        LINE #23
        C_PARAM L1038
        C_PARAM L1040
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
        LINE #24
        C_PARAM L1042
        C_PARAM L1044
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
        LINE #25
        C_PARAM L1046
        C_PARAM L1048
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
        LINE #26
        C_PARAM L1050
        C_PARAM L1052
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
        LINE #27
        C_PARAM L1054
        C_PARAM L1056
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
        LINE #28
        C_PARAM L1058
        C_PARAM L1060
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
        LINE #29
        C_PARAM L1062
        C_PARAM L1064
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
        LINE #30
        C_PARAM L1066
        C_PARAM L1068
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
        LINE #31
        C_PARAM L1070
        C_PARAM L1072
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+300], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+304], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+308], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+312], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+316], t5/l
        LINE #32
        C_PARAM L1074
        C_PARAM L1076
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+320], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+324], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+328], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+332], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+336], t5/l
        LINE #33
        C_PARAM L1078
        C_PARAM L1080
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+340], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+344], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+348], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+352], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+356], t5/l
        LINE #34
        C_PARAM L1082
        C_PARAM L1084
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+360], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+364], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+368], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+372], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+376], t5/l
        LINE #14
        C_PARAM L20
        C_PARAM #32
        C_PARAM L1085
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
        C_PARAM &[edi+12]
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #20
        C_PARAM #1
        C_PARAM L1025
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1086
        C_PARAM L1003
        C_PARAM L1086
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate2_init
        LINE #21
        C_PARAM #9
        C_PARAM L1029
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM m4[esi+40]
        C_PARAM L1003
        C_PARAM L1087
        C_PARAM L1003
        C_PARAM L1087
        C_PARAM L1003
        C_PARAM L1087
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate3_init
        LINE #22
        C_PARAM #0
        C_PARAM L1033
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1088
        C_PARAM L1003
        C_PARAM L1088
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate2_init
        LINE #23
        C_PARAM #10
        C_PARAM L1037
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        ADD t10, m4[esi+0], #0
        STORE4 m4[esi+380], t10/l
        ADD t11, m4[esi+20], #0
        STORE4 m4[esi+384], t11/l
        ADD t12, m4[esi+40], #0
        STORE4 m4[esi+388], t12/l
        ADD t13, m4[esi+0], #0
        STORE4 m4[esi+392], t13/l
        ADD t14, m4[esi+60], #0
        STORE4 m4[esi+396], t14/l
        C_PARAM L1090
        C_PARAM &[esi+380]
        C_PARAM L1092
        C_PARAM L1091
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gateN_init
        LINE #24
        C_PARAM #6
        C_PARAM L1041
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM L1003
        C_PARAM L1093
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate1_init
        LINE #25
        C_PARAM #2
        C_PARAM L1045
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1094
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate1_init
        LINE #26
        C_PARAM #5
        C_PARAM L1049
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_PARAM m4[esi+40]
        C_PARAM L1004
        C_PARAM L1095
        C_PARAM L1006
        C_PARAM L1008
        C_CALL_PROC @VitalIdent_init
        LINE #27
        C_PARAM #4
        C_PARAM L1053
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+60]
        C_PARAM L1003
        C_PARAM L1096
        C_PARAM L1004
        C_PARAM L1097
        C_PARAM L1006
        C_PARAM L1008
        C_CALL_PROC @vital_tristate_init
        LINE #28
        C_PARAM #1
        C_PARAM L1057
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1098
        C_PARAM L1003
        C_PARAM L1098
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate2_init
        LINE #29
        C_PARAM #9
        C_PARAM L1061
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM m4[esi+40]
        C_PARAM L1003
        C_PARAM L1099
        C_PARAM L1003
        C_PARAM L1099
        C_PARAM L1003
        C_PARAM L1099
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate3_init
        LINE #30
        C_PARAM #0
        C_PARAM L1065
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1100
        C_PARAM L1003
        C_PARAM L1100
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate2_init
        LINE #31
        C_PARAM #6
        C_PARAM L1069
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM L1003
        C_PARAM L1101
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate1_init
        LINE #32
        C_PARAM #2
        C_PARAM L1073
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_PARAM m4[esi+20]
        C_PARAM L1003
        C_PARAM L1102
        C_PARAM L1005
        C_PARAM L1007
        C_CALL_PROC @vital_gate1_init
        LINE #33
        C_PARAM #5
        C_PARAM L1077
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_PARAM m4[esi+40]
        C_PARAM L1004
        C_PARAM L1103
        C_PARAM L1006
        C_PARAM L1008
        C_CALL_PROC @VitalIdent_init
        LINE #34
        C_PARAM #4
        C_PARAM L1081
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_PARAM m4[esi+0]
        C_PARAM m4[esi+60]
        C_PARAM L1003
        C_PARAM L1104
        C_PARAM L1004
        C_PARAM L1105
        C_PARAM L1006
        C_PARAM L1008
        C_CALL_PROC @vital_tristate_init
        LINE #60
        C_PARAM L40
        C_PARAM #16
        C_PARAM L1106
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
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; reporter: wait on the outputs; report each output that has an event
L40:
        SIM_ENTRY
L42:
        LINE #60
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L41
L41:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        C_PARAM m4[esi+80]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L100
        LOADVAL1 t2, m4[esi+84]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1116, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L100:
        C_PARAM m4[esi+100]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L101
        LOADVAL1 t2, m4[esi+104]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1126, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L101:
        C_PARAM m4[esi+120]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L102
        LOADVAL1 t2, m4[esi+124]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1136, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L102:
        C_PARAM m4[esi+140]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L103
        LOADVAL1 t2, m4[esi+144]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1146, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L103:
        C_PARAM m4[esi+160]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L104
        LOADVAL1 t2, m4[esi+164]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1156, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L104:
        C_PARAM m4[esi+180]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L105
        LOADVAL1 t2, m4[esi+184]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1166, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L105:
        C_PARAM m4[esi+200]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L106
        LOADVAL1 t2, m4[esi+204]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1176, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L106:
        C_PARAM m4[esi+220]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L107
        LOADVAL1 t2, m4[esi+224]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1186, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L107:
        C_PARAM m4[esi+240]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L108
        LOADVAL1 t2, m4[esi+244]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1196, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L108:
        C_PARAM m4[esi+260]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L109
        LOADVAL1 t2, m4[esi+264]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1206, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L109:
        C_PARAM m4[esi+280]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L110
        LOADVAL1 t2, m4[esi+284]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1216, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L110:
        C_PARAM m4[esi+300]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L111
        LOADVAL1 t2, m4[esi+304]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1226, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L111:
        C_PARAM m4[esi+320]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L112
        LOADVAL1 t2, m4[esi+324]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1236, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L112:
        C_PARAM m4[esi+340]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L113
        LOADVAL1 t2, m4[esi+344]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1246, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L113:
        C_PARAM m4[esi+360]
        C_CALL @tick_event, t1
        BEQ t1/l, #0, L114
        LOADVAL1 t2, m4[esi+364]
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L1256, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L114:
        JUMP L42
        RETURN
