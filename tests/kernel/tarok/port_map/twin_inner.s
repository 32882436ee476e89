; Written by make_port_map.py: do not edit by hand.
; Architecture rtl of twin_inner: the instantiated unit, whose ports
; the instantiating code posted before instantiate.
.unit A twin_inner rtl
.pattr V 3002
.pattr F port_map.vhd
.attr V 3003
.attr F port_map.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1001        ; eight zero bytes
.word 0
.word 0
STATIC_LABEL L1003        ; object descriptor of a
.word 1100
.word 0
.word 46
STATIC_DATA L1002
.word 0
.word 0
.word 0
STATIC_LABEL L1004        ; initial value of a
.word 0
STATIC_LABEL L1005        ; value record of a
.word 0
STATIC_DATA L1004
STATIC_LABEL L1007        ; object descriptor of y
.word 1100
.word 0
.word 47
STATIC_DATA L1006
.word 0
.word 0
.word 0
STATIC_LABEL L1008        ; initial value of y
.word 0
STATIC_LABEL L1009        ; value record of y
.word 0
STATIC_DATA L1008
STATIC_LABEL L1011        ; object descriptor of b
.word 1100
.word 0
.word 48
STATIC_DATA L1010
.word 0
.word 0
.word 0
STATIC_LABEL L1012        ; initial value of b
.word 4
STATIC_LABEL L1013        ; value record of b
.word 0
STATIC_DATA L1012
STATIC_LABEL L1015        ; object descriptor of v
.word 1100
.word 0
.word 49
STATIC_DATA L1014
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; object descriptor of w
.word 1100
.word 0
.word 50
STATIC_DATA L1016
.word 0
.word 0
.word 0
STATIC_LABEL L1019        ; object descriptor of n
.word 1100
.word 0
.word 51
STATIC_DATA L1018
.word 0
.word 0
.word 0
STATIC_LABEL L1020        ; initial value of n
.word -2147483648
STATIC_LABEL L1021        ; value record of n
.word 0
STATIC_DATA L1020
STATIC_LABEL L1023        ; object descriptor of m
.word 1100
.word 0
.word 52
STATIC_DATA L1022
.word 0
.word 0
.word 0
STATIC_LABEL L1024        ; initial value of m
.word -2147483648
STATIC_LABEL L1025        ; value record of m
.word 0
STATIC_DATA L1024
STATIC_LABEL L1027        ; object descriptor of u
.word 1100
.word 0
.word 53
STATIC_DATA L1026
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; object descriptor of uo
.word 1100
.word 0
.word 54
STATIC_DATA L1028
.word 0
.word 0
.word 0
STATIC_LABEL L1030        ; initial value of uo
.word 0
STATIC_LABEL L1031        ; value record of uo
.word 0
STATIC_DATA L1030
STATIC_LABEL L1033        ; object descriptor of ci
.word 1100
.word 0
.word 55
STATIC_DATA L1032
.word 0
.word 0
.word 0
STATIC_LABEL L1034        ; initial value of ci
.word -2147483648
STATIC_LABEL L1035        ; value record of ci
.word 0
STATIC_DATA L1034
STATIC_LABEL L1037        ; object descriptor of co
.word 1100
.word 0
.word 56
STATIC_DATA L1036
.word 0
.word 0
.word 0
STATIC_LABEL L1038        ; initial value of co
.word -2147483648
STATIC_LABEL L1039        ; value record of co
.word 0
STATIC_DATA L1038
STATIC_LABEL L1061        ; report texts of u.a
STATIC_DATA L1052
STATIC_DATA L1053
STATIC_DATA L1054
STATIC_DATA L1055
STATIC_DATA L1056
STATIC_DATA L1057
STATIC_DATA L1058
STATIC_DATA L1059
STATIC_DATA L1060
STATIC_LABEL L1071        ; report texts of u.b
STATIC_DATA L1062
STATIC_DATA L1063
STATIC_DATA L1064
STATIC_DATA L1065
STATIC_DATA L1066
STATIC_DATA L1067
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_LABEL L1328        ; report texts of u.v
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_DATA L1156
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_DATA L1166
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_DATA L1176
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_DATA L1186
STATIC_DATA L1187
STATIC_DATA L1188
STATIC_DATA L1189
STATIC_DATA L1190
STATIC_DATA L1191
STATIC_DATA L1192
STATIC_DATA L1193
STATIC_DATA L1194
STATIC_DATA L1195
STATIC_DATA L1196
STATIC_DATA L1197
STATIC_DATA L1198
STATIC_DATA L1199
STATIC_DATA L1200
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_DATA L1206
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_DATA L1209
STATIC_DATA L1210
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_DATA L1216
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_DATA L1219
STATIC_DATA L1220
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_DATA L1226
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_DATA L1229
STATIC_DATA L1230
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_DATA L1236
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_DATA L1239
STATIC_DATA L1240
STATIC_DATA L1241
STATIC_DATA L1242
STATIC_DATA L1243
STATIC_DATA L1244
STATIC_DATA L1245
STATIC_DATA L1246
STATIC_DATA L1247
STATIC_DATA L1248
STATIC_DATA L1249
STATIC_DATA L1250
STATIC_DATA L1251
STATIC_DATA L1252
STATIC_DATA L1253
STATIC_DATA L1254
STATIC_DATA L1255
STATIC_DATA L1256
STATIC_DATA L1257
STATIC_DATA L1258
STATIC_DATA L1259
STATIC_DATA L1260
STATIC_DATA L1261
STATIC_DATA L1262
STATIC_DATA L1263
STATIC_DATA L1264
STATIC_DATA L1265
STATIC_DATA L1266
STATIC_DATA L1267
STATIC_DATA L1268
STATIC_DATA L1269
STATIC_DATA L1270
STATIC_DATA L1271
STATIC_DATA L1272
STATIC_DATA L1273
STATIC_DATA L1274
STATIC_DATA L1275
STATIC_DATA L1276
STATIC_DATA L1277
STATIC_DATA L1278
STATIC_DATA L1279
STATIC_DATA L1280
STATIC_DATA L1281
STATIC_DATA L1282
STATIC_DATA L1283
STATIC_DATA L1284
STATIC_DATA L1285
STATIC_DATA L1286
STATIC_DATA L1287
STATIC_DATA L1288
STATIC_DATA L1289
STATIC_DATA L1290
STATIC_DATA L1291
STATIC_DATA L1292
STATIC_DATA L1293
STATIC_DATA L1294
STATIC_DATA L1295
STATIC_DATA L1296
STATIC_DATA L1297
STATIC_DATA L1298
STATIC_DATA L1299
STATIC_DATA L1300
STATIC_DATA L1301
STATIC_DATA L1302
STATIC_DATA L1303
STATIC_DATA L1304
STATIC_DATA L1305
STATIC_DATA L1306
STATIC_DATA L1307
STATIC_DATA L1308
STATIC_DATA L1309
STATIC_DATA L1310
STATIC_DATA L1311
STATIC_DATA L1312
STATIC_DATA L1313
STATIC_DATA L1314
STATIC_DATA L1315
STATIC_DATA L1316
STATIC_DATA L1317
STATIC_DATA L1318
STATIC_DATA L1319
STATIC_DATA L1320
STATIC_DATA L1321
STATIC_DATA L1322
STATIC_DATA L1323
STATIC_DATA L1324
STATIC_DATA L1325
STATIC_DATA L1326
STATIC_DATA L1327
STATIC_LABEL L1350        ; report texts of u.n
STATIC_DATA L1329
STATIC_DATA L1330
STATIC_DATA L1331
STATIC_DATA L1332
STATIC_DATA L1333
STATIC_DATA L1334
STATIC_DATA L1335
STATIC_DATA L1336
STATIC_DATA L1337
STATIC_DATA L1338
STATIC_DATA L1339
STATIC_DATA L1340
STATIC_DATA L1341
STATIC_DATA L1342
STATIC_DATA L1343
STATIC_DATA L1344
STATIC_DATA L1345
STATIC_DATA L1346
STATIC_DATA L1347
STATIC_DATA L1348
STATIC_DATA L1349
STATIC_LABEL L1367        ; report texts of u.u
STATIC_DATA L1351
STATIC_DATA L1352
STATIC_DATA L1353
STATIC_DATA L1354
STATIC_DATA L1355
STATIC_DATA L1356
STATIC_DATA L1357
STATIC_DATA L1358
STATIC_DATA L1359
STATIC_DATA L1360
STATIC_DATA L1361
STATIC_DATA L1362
STATIC_DATA L1363
STATIC_DATA L1364
STATIC_DATA L1365
STATIC_DATA L1366
STATIC_LABEL L1389        ; report texts of u.ci
STATIC_DATA L1368
STATIC_DATA L1369
STATIC_DATA L1370
STATIC_DATA L1371
STATIC_DATA L1372
STATIC_DATA L1373
STATIC_DATA L1374
STATIC_DATA L1375
STATIC_DATA L1376
STATIC_DATA L1377
STATIC_DATA L1378
STATIC_DATA L1379
STATIC_DATA L1380
STATIC_DATA L1381
STATIC_DATA L1382
STATIC_DATA L1383
STATIC_DATA L1384
STATIC_DATA L1385
STATIC_DATA L1386
STATIC_DATA L1387
STATIC_DATA L1388

STATIC_LABEL L1002
.asciz "a"
STATIC_LABEL L1006
.asciz "y"
STATIC_LABEL L1010
.asciz "b"
STATIC_LABEL L1014
.asciz "v"
STATIC_LABEL L1016
.asciz "w"
STATIC_LABEL L1018
.asciz "n"
STATIC_LABEL L1022
.asciz "m"
STATIC_LABEL L1026
.asciz "u"
STATIC_LABEL L1028
.asciz "uo"
STATIC_LABEL L1032
.asciz "ci"
STATIC_LABEL L1036
.asciz "co"
STATIC_LABEL L1040
.asciz "line__60"
STATIC_LABEL L1041
.asciz "line__66"
STATIC_LABEL L1042
.asciz "line__67"
STATIC_LABEL L1043
.asciz "line__68"
STATIC_LABEL L1044
.asciz "line__69"
STATIC_LABEL L1045
.asciz "drive_b"
STATIC_LABEL L1046
.asciz "line__71"
STATIC_LABEL L1047
.asciz "line__72"
STATIC_LABEL L1048
.asciz "line__73"
STATIC_LABEL L1049
.asciz "line__74"
STATIC_LABEL L1050
.asciz "line__75"
STATIC_LABEL L1051
.asciz "line__76"
STATIC_LABEL L1052
.asciz "u.a=U"
STATIC_LABEL L1053
.asciz "u.a=X"
STATIC_LABEL L1054
.asciz "u.a=0"
STATIC_LABEL L1055
.asciz "u.a=1"
STATIC_LABEL L1056
.asciz "u.a=Z"
STATIC_LABEL L1057
.asciz "u.a=W"
STATIC_LABEL L1058
.asciz "u.a=L"
STATIC_LABEL L1059
.asciz "u.a=H"
STATIC_LABEL L1060
.asciz "u.a=-"
STATIC_LABEL L1062
.asciz "u.b=U"
STATIC_LABEL L1063
.asciz "u.b=X"
STATIC_LABEL L1064
.asciz "u.b=0"
STATIC_LABEL L1065
.asciz "u.b=1"
STATIC_LABEL L1066
.asciz "u.b=Z"
STATIC_LABEL L1067
.asciz "u.b=W"
STATIC_LABEL L1068
.asciz "u.b=L"
STATIC_LABEL L1069
.asciz "u.b=H"
STATIC_LABEL L1070
.asciz "u.b=-"
STATIC_LABEL L1072
.asciz "u.v=00000000"
STATIC_LABEL L1073
.asciz "u.v=00000001"
STATIC_LABEL L1074
.asciz "u.v=00000010"
STATIC_LABEL L1075
.asciz "u.v=00000011"
STATIC_LABEL L1076
.asciz "u.v=00000100"
STATIC_LABEL L1077
.asciz "u.v=00000101"
STATIC_LABEL L1078
.asciz "u.v=00000110"
STATIC_LABEL L1079
.asciz "u.v=00000111"
STATIC_LABEL L1080
.asciz "u.v=00001000"
STATIC_LABEL L1081
.asciz "u.v=00001001"
STATIC_LABEL L1082
.asciz "u.v=00001010"
STATIC_LABEL L1083
.asciz "u.v=00001011"
STATIC_LABEL L1084
.asciz "u.v=00001100"
STATIC_LABEL L1085
.asciz "u.v=00001101"
STATIC_LABEL L1086
.asciz "u.v=00001110"
STATIC_LABEL L1087
.asciz "u.v=00001111"
STATIC_LABEL L1088
.asciz "u.v=00010000"
STATIC_LABEL L1089
.asciz "u.v=00010001"
STATIC_LABEL L1090
.asciz "u.v=00010010"
STATIC_LABEL L1091
.asciz "u.v=00010011"
STATIC_LABEL L1092
.asciz "u.v=00010100"
STATIC_LABEL L1093
.asciz "u.v=00010101"
STATIC_LABEL L1094
.asciz "u.v=00010110"
STATIC_LABEL L1095
.asciz "u.v=00010111"
STATIC_LABEL L1096
.asciz "u.v=00011000"
STATIC_LABEL L1097
.asciz "u.v=00011001"
STATIC_LABEL L1098
.asciz "u.v=00011010"
STATIC_LABEL L1099
.asciz "u.v=00011011"
STATIC_LABEL L1100
.asciz "u.v=00011100"
STATIC_LABEL L1101
.asciz "u.v=00011101"
STATIC_LABEL L1102
.asciz "u.v=00011110"
STATIC_LABEL L1103
.asciz "u.v=00011111"
STATIC_LABEL L1104
.asciz "u.v=00100000"
STATIC_LABEL L1105
.asciz "u.v=00100001"
STATIC_LABEL L1106
.asciz "u.v=00100010"
STATIC_LABEL L1107
.asciz "u.v=00100011"
STATIC_LABEL L1108
.asciz "u.v=00100100"
STATIC_LABEL L1109
.asciz "u.v=00100101"
STATIC_LABEL L1110
.asciz "u.v=00100110"
STATIC_LABEL L1111
.asciz "u.v=00100111"
STATIC_LABEL L1112
.asciz "u.v=00101000"
STATIC_LABEL L1113
.asciz "u.v=00101001"
STATIC_LABEL L1114
.asciz "u.v=00101010"
STATIC_LABEL L1115
.asciz "u.v=00101011"
STATIC_LABEL L1116
.asciz "u.v=00101100"
STATIC_LABEL L1117
.asciz "u.v=00101101"
STATIC_LABEL L1118
.asciz "u.v=00101110"
STATIC_LABEL L1119
.asciz "u.v=00101111"
STATIC_LABEL L1120
.asciz "u.v=00110000"
STATIC_LABEL L1121
.asciz "u.v=00110001"
STATIC_LABEL L1122
.asciz "u.v=00110010"
STATIC_LABEL L1123
.asciz "u.v=00110011"
STATIC_LABEL L1124
.asciz "u.v=00110100"
STATIC_LABEL L1125
.asciz "u.v=00110101"
STATIC_LABEL L1126
.asciz "u.v=00110110"
STATIC_LABEL L1127
.asciz "u.v=00110111"
STATIC_LABEL L1128
.asciz "u.v=00111000"
STATIC_LABEL L1129
.asciz "u.v=00111001"
STATIC_LABEL L1130
.asciz "u.v=00111010"
STATIC_LABEL L1131
.asciz "u.v=00111011"
STATIC_LABEL L1132
.asciz "u.v=00111100"
STATIC_LABEL L1133
.asciz "u.v=00111101"
STATIC_LABEL L1134
.asciz "u.v=00111110"
STATIC_LABEL L1135
.asciz "u.v=00111111"
STATIC_LABEL L1136
.asciz "u.v=01000000"
STATIC_LABEL L1137
.asciz "u.v=01000001"
STATIC_LABEL L1138
.asciz "u.v=01000010"
STATIC_LABEL L1139
.asciz "u.v=01000011"
STATIC_LABEL L1140
.asciz "u.v=01000100"
STATIC_LABEL L1141
.asciz "u.v=01000101"
STATIC_LABEL L1142
.asciz "u.v=01000110"
STATIC_LABEL L1143
.asciz "u.v=01000111"
STATIC_LABEL L1144
.asciz "u.v=01001000"
STATIC_LABEL L1145
.asciz "u.v=01001001"
STATIC_LABEL L1146
.asciz "u.v=01001010"
STATIC_LABEL L1147
.asciz "u.v=01001011"
STATIC_LABEL L1148
.asciz "u.v=01001100"
STATIC_LABEL L1149
.asciz "u.v=01001101"
STATIC_LABEL L1150
.asciz "u.v=01001110"
STATIC_LABEL L1151
.asciz "u.v=01001111"
STATIC_LABEL L1152
.asciz "u.v=01010000"
STATIC_LABEL L1153
.asciz "u.v=01010001"
STATIC_LABEL L1154
.asciz "u.v=01010010"
STATIC_LABEL L1155
.asciz "u.v=01010011"
STATIC_LABEL L1156
.asciz "u.v=01010100"
STATIC_LABEL L1157
.asciz "u.v=01010101"
STATIC_LABEL L1158
.asciz "u.v=01010110"
STATIC_LABEL L1159
.asciz "u.v=01010111"
STATIC_LABEL L1160
.asciz "u.v=01011000"
STATIC_LABEL L1161
.asciz "u.v=01011001"
STATIC_LABEL L1162
.asciz "u.v=01011010"
STATIC_LABEL L1163
.asciz "u.v=01011011"
STATIC_LABEL L1164
.asciz "u.v=01011100"
STATIC_LABEL L1165
.asciz "u.v=01011101"
STATIC_LABEL L1166
.asciz "u.v=01011110"
STATIC_LABEL L1167
.asciz "u.v=01011111"
STATIC_LABEL L1168
.asciz "u.v=01100000"
STATIC_LABEL L1169
.asciz "u.v=01100001"
STATIC_LABEL L1170
.asciz "u.v=01100010"
STATIC_LABEL L1171
.asciz "u.v=01100011"
STATIC_LABEL L1172
.asciz "u.v=01100100"
STATIC_LABEL L1173
.asciz "u.v=01100101"
STATIC_LABEL L1174
.asciz "u.v=01100110"
STATIC_LABEL L1175
.asciz "u.v=01100111"
STATIC_LABEL L1176
.asciz "u.v=01101000"
STATIC_LABEL L1177
.asciz "u.v=01101001"
STATIC_LABEL L1178
.asciz "u.v=01101010"
STATIC_LABEL L1179
.asciz "u.v=01101011"
STATIC_LABEL L1180
.asciz "u.v=01101100"
STATIC_LABEL L1181
.asciz "u.v=01101101"
STATIC_LABEL L1182
.asciz "u.v=01101110"
STATIC_LABEL L1183
.asciz "u.v=01101111"
STATIC_LABEL L1184
.asciz "u.v=01110000"
STATIC_LABEL L1185
.asciz "u.v=01110001"
STATIC_LABEL L1186
.asciz "u.v=01110010"
STATIC_LABEL L1187
.asciz "u.v=01110011"
STATIC_LABEL L1188
.asciz "u.v=01110100"
STATIC_LABEL L1189
.asciz "u.v=01110101"
STATIC_LABEL L1190
.asciz "u.v=01110110"
STATIC_LABEL L1191
.asciz "u.v=01110111"
STATIC_LABEL L1192
.asciz "u.v=01111000"
STATIC_LABEL L1193
.asciz "u.v=01111001"
STATIC_LABEL L1194
.asciz "u.v=01111010"
STATIC_LABEL L1195
.asciz "u.v=01111011"
STATIC_LABEL L1196
.asciz "u.v=01111100"
STATIC_LABEL L1197
.asciz "u.v=01111101"
STATIC_LABEL L1198
.asciz "u.v=01111110"
STATIC_LABEL L1199
.asciz "u.v=01111111"
STATIC_LABEL L1200
.asciz "u.v=10000000"
STATIC_LABEL L1201
.asciz "u.v=10000001"
STATIC_LABEL L1202
.asciz "u.v=10000010"
STATIC_LABEL L1203
.asciz "u.v=10000011"
STATIC_LABEL L1204
.asciz "u.v=10000100"
STATIC_LABEL L1205
.asciz "u.v=10000101"
STATIC_LABEL L1206
.asciz "u.v=10000110"
STATIC_LABEL L1207
.asciz "u.v=10000111"
STATIC_LABEL L1208
.asciz "u.v=10001000"
STATIC_LABEL L1209
.asciz "u.v=10001001"
STATIC_LABEL L1210
.asciz "u.v=10001010"
STATIC_LABEL L1211
.asciz "u.v=10001011"
STATIC_LABEL L1212
.asciz "u.v=10001100"
STATIC_LABEL L1213
.asciz "u.v=10001101"
STATIC_LABEL L1214
.asciz "u.v=10001110"
STATIC_LABEL L1215
.asciz "u.v=10001111"
STATIC_LABEL L1216
.asciz "u.v=10010000"
STATIC_LABEL L1217
.asciz "u.v=10010001"
STATIC_LABEL L1218
.asciz "u.v=10010010"
STATIC_LABEL L1219
.asciz "u.v=10010011"
STATIC_LABEL L1220
.asciz "u.v=10010100"
STATIC_LABEL L1221
.asciz "u.v=10010101"
STATIC_LABEL L1222
.asciz "u.v=10010110"
STATIC_LABEL L1223
.asciz "u.v=10010111"
STATIC_LABEL L1224
.asciz "u.v=10011000"
STATIC_LABEL L1225
.asciz "u.v=10011001"
STATIC_LABEL L1226
.asciz "u.v=10011010"
STATIC_LABEL L1227
.asciz "u.v=10011011"
STATIC_LABEL L1228
.asciz "u.v=10011100"
STATIC_LABEL L1229
.asciz "u.v=10011101"
STATIC_LABEL L1230
.asciz "u.v=10011110"
STATIC_LABEL L1231
.asciz "u.v=10011111"
STATIC_LABEL L1232
.asciz "u.v=10100000"
STATIC_LABEL L1233
.asciz "u.v=10100001"
STATIC_LABEL L1234
.asciz "u.v=10100010"
STATIC_LABEL L1235
.asciz "u.v=10100011"
STATIC_LABEL L1236
.asciz "u.v=10100100"
STATIC_LABEL L1237
.asciz "u.v=10100101"
STATIC_LABEL L1238
.asciz "u.v=10100110"
STATIC_LABEL L1239
.asciz "u.v=10100111"
STATIC_LABEL L1240
.asciz "u.v=10101000"
STATIC_LABEL L1241
.asciz "u.v=10101001"
STATIC_LABEL L1242
.asciz "u.v=10101010"
STATIC_LABEL L1243
.asciz "u.v=10101011"
STATIC_LABEL L1244
.asciz "u.v=10101100"
STATIC_LABEL L1245
.asciz "u.v=10101101"
STATIC_LABEL L1246
.asciz "u.v=10101110"
STATIC_LABEL L1247
.asciz "u.v=10101111"
STATIC_LABEL L1248
.asciz "u.v=10110000"
STATIC_LABEL L1249
.asciz "u.v=10110001"
STATIC_LABEL L1250
.asciz "u.v=10110010"
STATIC_LABEL L1251
.asciz "u.v=10110011"
STATIC_LABEL L1252
.asciz "u.v=10110100"
STATIC_LABEL L1253
.asciz "u.v=10110101"
STATIC_LABEL L1254
.asciz "u.v=10110110"
STATIC_LABEL L1255
.asciz "u.v=10110111"
STATIC_LABEL L1256
.asciz "u.v=10111000"
STATIC_LABEL L1257
.asciz "u.v=10111001"
STATIC_LABEL L1258
.asciz "u.v=10111010"
STATIC_LABEL L1259
.asciz "u.v=10111011"
STATIC_LABEL L1260
.asciz "u.v=10111100"
STATIC_LABEL L1261
.asciz "u.v=10111101"
STATIC_LABEL L1262
.asciz "u.v=10111110"
STATIC_LABEL L1263
.asciz "u.v=10111111"
STATIC_LABEL L1264
.asciz "u.v=11000000"
STATIC_LABEL L1265
.asciz "u.v=11000001"
STATIC_LABEL L1266
.asciz "u.v=11000010"
STATIC_LABEL L1267
.asciz "u.v=11000011"
STATIC_LABEL L1268
.asciz "u.v=11000100"
STATIC_LABEL L1269
.asciz "u.v=11000101"
STATIC_LABEL L1270
.asciz "u.v=11000110"
STATIC_LABEL L1271
.asciz "u.v=11000111"
STATIC_LABEL L1272
.asciz "u.v=11001000"
STATIC_LABEL L1273
.asciz "u.v=11001001"
STATIC_LABEL L1274
.asciz "u.v=11001010"
STATIC_LABEL L1275
.asciz "u.v=11001011"
STATIC_LABEL L1276
.asciz "u.v=11001100"
STATIC_LABEL L1277
.asciz "u.v=11001101"
STATIC_LABEL L1278
.asciz "u.v=11001110"
STATIC_LABEL L1279
.asciz "u.v=11001111"
STATIC_LABEL L1280
.asciz "u.v=11010000"
STATIC_LABEL L1281
.asciz "u.v=11010001"
STATIC_LABEL L1282
.asciz "u.v=11010010"
STATIC_LABEL L1283
.asciz "u.v=11010011"
STATIC_LABEL L1284
.asciz "u.v=11010100"
STATIC_LABEL L1285
.asciz "u.v=11010101"
STATIC_LABEL L1286
.asciz "u.v=11010110"
STATIC_LABEL L1287
.asciz "u.v=11010111"
STATIC_LABEL L1288
.asciz "u.v=11011000"
STATIC_LABEL L1289
.asciz "u.v=11011001"
STATIC_LABEL L1290
.asciz "u.v=11011010"
STATIC_LABEL L1291
.asciz "u.v=11011011"
STATIC_LABEL L1292
.asciz "u.v=11011100"
STATIC_LABEL L1293
.asciz "u.v=11011101"
STATIC_LABEL L1294
.asciz "u.v=11011110"
STATIC_LABEL L1295
.asciz "u.v=11011111"
STATIC_LABEL L1296
.asciz "u.v=11100000"
STATIC_LABEL L1297
.asciz "u.v=11100001"
STATIC_LABEL L1298
.asciz "u.v=11100010"
STATIC_LABEL L1299
.asciz "u.v=11100011"
STATIC_LABEL L1300
.asciz "u.v=11100100"
STATIC_LABEL L1301
.asciz "u.v=11100101"
STATIC_LABEL L1302
.asciz "u.v=11100110"
STATIC_LABEL L1303
.asciz "u.v=11100111"
STATIC_LABEL L1304
.asciz "u.v=11101000"
STATIC_LABEL L1305
.asciz "u.v=11101001"
STATIC_LABEL L1306
.asciz "u.v=11101010"
STATIC_LABEL L1307
.asciz "u.v=11101011"
STATIC_LABEL L1308
.asciz "u.v=11101100"
STATIC_LABEL L1309
.asciz "u.v=11101101"
STATIC_LABEL L1310
.asciz "u.v=11101110"
STATIC_LABEL L1311
.asciz "u.v=11101111"
STATIC_LABEL L1312
.asciz "u.v=11110000"
STATIC_LABEL L1313
.asciz "u.v=11110001"
STATIC_LABEL L1314
.asciz "u.v=11110010"
STATIC_LABEL L1315
.asciz "u.v=11110011"
STATIC_LABEL L1316
.asciz "u.v=11110100"
STATIC_LABEL L1317
.asciz "u.v=11110101"
STATIC_LABEL L1318
.asciz "u.v=11110110"
STATIC_LABEL L1319
.asciz "u.v=11110111"
STATIC_LABEL L1320
.asciz "u.v=11111000"
STATIC_LABEL L1321
.asciz "u.v=11111001"
STATIC_LABEL L1322
.asciz "u.v=11111010"
STATIC_LABEL L1323
.asciz "u.v=11111011"
STATIC_LABEL L1324
.asciz "u.v=11111100"
STATIC_LABEL L1325
.asciz "u.v=11111101"
STATIC_LABEL L1326
.asciz "u.v=11111110"
STATIC_LABEL L1327
.asciz "u.v=11111111"
STATIC_LABEL L1329
.asciz "u.n=0"
STATIC_LABEL L1330
.asciz "u.n=1"
STATIC_LABEL L1331
.asciz "u.n=2"
STATIC_LABEL L1332
.asciz "u.n=3"
STATIC_LABEL L1333
.asciz "u.n=4"
STATIC_LABEL L1334
.asciz "u.n=5"
STATIC_LABEL L1335
.asciz "u.n=6"
STATIC_LABEL L1336
.asciz "u.n=7"
STATIC_LABEL L1337
.asciz "u.n=8"
STATIC_LABEL L1338
.asciz "u.n=9"
STATIC_LABEL L1339
.asciz "u.n=10"
STATIC_LABEL L1340
.asciz "u.n=11"
STATIC_LABEL L1341
.asciz "u.n=12"
STATIC_LABEL L1342
.asciz "u.n=13"
STATIC_LABEL L1343
.asciz "u.n=14"
STATIC_LABEL L1344
.asciz "u.n=15"
STATIC_LABEL L1345
.asciz "u.n=16"
STATIC_LABEL L1346
.asciz "u.n=17"
STATIC_LABEL L1347
.asciz "u.n=18"
STATIC_LABEL L1348
.asciz "u.n=19"
STATIC_LABEL L1349
.asciz "u.n=20"
STATIC_LABEL L1351
.asciz "u.u=0000"
STATIC_LABEL L1352
.asciz "u.u=0001"
STATIC_LABEL L1353
.asciz "u.u=0010"
STATIC_LABEL L1354
.asciz "u.u=0011"
STATIC_LABEL L1355
.asciz "u.u=0100"
STATIC_LABEL L1356
.asciz "u.u=0101"
STATIC_LABEL L1357
.asciz "u.u=0110"
STATIC_LABEL L1358
.asciz "u.u=0111"
STATIC_LABEL L1359
.asciz "u.u=1000"
STATIC_LABEL L1360
.asciz "u.u=1001"
STATIC_LABEL L1361
.asciz "u.u=1010"
STATIC_LABEL L1362
.asciz "u.u=1011"
STATIC_LABEL L1363
.asciz "u.u=1100"
STATIC_LABEL L1364
.asciz "u.u=1101"
STATIC_LABEL L1365
.asciz "u.u=1110"
STATIC_LABEL L1366
.asciz "u.u=1111"
STATIC_LABEL L1368
.asciz "u.ci=0"
STATIC_LABEL L1369
.asciz "u.ci=1"
STATIC_LABEL L1370
.asciz "u.ci=2"
STATIC_LABEL L1371
.asciz "u.ci=3"
STATIC_LABEL L1372
.asciz "u.ci=4"
STATIC_LABEL L1373
.asciz "u.ci=5"
STATIC_LABEL L1374
.asciz "u.ci=6"
STATIC_LABEL L1375
.asciz "u.ci=7"
STATIC_LABEL L1376
.asciz "u.ci=8"
STATIC_LABEL L1377
.asciz "u.ci=9"
STATIC_LABEL L1378
.asciz "u.ci=10"
STATIC_LABEL L1379
.asciz "u.ci=11"
STATIC_LABEL L1380
.asciz "u.ci=12"
STATIC_LABEL L1381
.asciz "u.ci=13"
STATIC_LABEL L1382
.asciz "u.ci=14"
STATIC_LABEL L1383
.asciz "u.ci=15"
STATIC_LABEL L1384
.asciz "u.ci=16"
STATIC_LABEL L1385
.asciz "u.ci=17"
STATIC_LABEL L1386
.asciz "u.ci=18"
STATIC_LABEL L1387
.asciz "u.ci=19"
STATIC_LABEL L1388
.asciz "u.ci=20"

; Elaboration. Each port has five words of the region's data (Sig).
L3:
        SIM_ENTRY
        C_PARAM #220
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #46
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM @unit2#1
        C_PARAM #1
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
        LINE #47
        C_PARAM L1007
        C_PARAM L1009
        C_PARAM @unit2#1
        C_PARAM #2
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
        LINE #48
        C_PARAM L1011
        C_PARAM L1013
        C_PARAM @unit2#1
        C_PARAM #3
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
        LINE #49
        C_PARAM L1015
        C_PARAM #0
        C_PARAM @unit2#2
        C_PARAM #1
        C_PARAM #0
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
        LINE #50
        C_PARAM L1017
        C_PARAM #0
        C_PARAM @unit2#2
        C_PARAM #2
        C_PARAM #0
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
        LINE #51
        C_PARAM L1019
        C_PARAM L1021
        C_PARAM @unit1#4
        C_PARAM #1
        C_PARAM #0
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
        LINE #52
        C_PARAM L1023
        C_PARAM L1025
        C_PARAM @unit1#4
        C_PARAM #2
        C_PARAM #0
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
        LINE #53
        C_PARAM L1027
        C_PARAM #0
        C_PARAM @unit2#4
        C_PARAM #1
        C_PARAM #0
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
        LINE #54
        C_PARAM L1029
        C_PARAM L1031
        C_PARAM @unit1#2
        C_PARAM #2
        C_PARAM #0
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
        LINE #55
        C_PARAM L1033
        C_PARAM L1035
        C_PARAM @unit1#4
        C_PARAM #1
        C_PARAM #0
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
        LINE #56
        C_PARAM L1037
        C_PARAM L1039
        C_PARAM @unit1#4
        C_PARAM #2
        C_PARAM #0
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
        LINE #60
        C_PARAM L20
        C_PARAM #48
        C_PARAM L1040
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #66
        C_PARAM L30
        C_PARAM #48
        C_PARAM L1041
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+68]
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+76]
        C_CALL_PROC @array_trigger_process
        C_PARAM #0
        C_PARAM &[edi+8]
        C_PARAM m4[esi+92]
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+96]
        C_PARAM #0
        C_PARAM L1001
        C_CALL_PROC @tarok_create_array_driver
        LINE #67
        C_PARAM L40
        C_PARAM #48
        C_PARAM L1042
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+100]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+120]
        C_PARAM @unit1#4
        C_PARAM #-2147483648
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #68
        C_PARAM L50
        C_PARAM #48
        C_PARAM L1043
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+148]
        C_PARAM m4[esi+144]
        C_PARAM m4[esi+156]
        C_CALL_PROC @array_trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit1#2
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #69
        C_PARAM L60
        C_PARAM #48
        C_PARAM L1044
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+180]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+200]
        C_PARAM @unit1#4
        C_PARAM #-2147483648
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #61
        C_PARAM L70
        C_PARAM #16
        C_PARAM L1045
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #4
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #71
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1046
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #72
        C_PARAM L110
        C_PARAM #16
        C_PARAM L1047
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #73
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1048
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #74
        C_PARAM L130
        C_PARAM #16
        C_PARAM L1049
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #75
        C_PARAM L140
        C_PARAM #16
        C_PARAM L1050
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #76
        C_PARAM L150
        C_PARAM #16
        C_PARAM L1051
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; y <= a after 1 ns
L20:
        SIM_ENTRY
L22:
        LINE #60
        LOADVAL1 t1, m4[esi+4]
        C_PARAM m4[edi+0]
        C_PARAM t1/l
        C_PARAM 1ns
        C_PARAM #0
        C_PARAM 1ns
        C_CALL_PROC @tarok_drive_char
        WAIT L21
L21:
        SIM_REENTRY
        JUMP L22
        RETURN

; w <= not v after 1 ns
L30:
        SIM_ENTRY
L32:
        LINE #66
        ADD t1, m4[esi+64], #0
        LOADINDX_1 t2, t1, #0
        XOR t3, t2/l, #1
        STORE1 m1[edi+0], t3/l
        LOADINDX_1 t4, t1, #1
        XOR t5, t4/l, #1
        STORE1 m1[edi+1], t5/l
        LOADINDX_1 t6, t1, #2
        XOR t7, t6/l, #1
        STORE1 m1[edi+2], t7/l
        LOADINDX_1 t8, t1, #3
        XOR t9, t8/l, #1
        STORE1 m1[edi+3], t9/l
        LOADINDX_1 t10, t1, #4
        XOR t11, t10/l, #1
        STORE1 m1[edi+4], t11/l
        LOADINDX_1 t12, t1, #5
        XOR t13, t12/l, #1
        STORE1 m1[edi+5], t13/l
        LOADINDX_1 t14, t1, #6
        XOR t15, t14/l, #1
        STORE1 m1[edi+6], t15/l
        LOADINDX_1 t16, t1/l, #7
        XOR t17, t16/l, #1
        STORE1 m1[edi+7], t17/l
        C_PARAM m4[esi+92]
        C_PARAM &[edi+8]
        C_PARAM @unit2#2
        C_PARAM &[edi+0]
        C_PARAM 1ns
        C_PARAM #0
        C_PARAM #0
        C_PARAM 1ns
        C_CALL_PROC @tarok_drive_array
        WAIT L31
L31:
        SIM_REENTRY
        JUMP L32
        RETURN

; m <= n + 1 after 1 ns
L40:
        SIM_ENTRY
L42:
        LINE #67
        LOADVAL4 t1, m4[esi+104]
        ADD t2, t1/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t2/l
        C_PARAM 1ns
        C_PARAM #0
        C_PARAM 1ns
        C_CALL_PROC @tarok_drive_int32
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; uo <= u(u'left) xor u(u'right) after 1 ns
L50:
        SIM_ENTRY
L52:
        LINE #68
        ADD t1, m4[esi+144], #0
        ADD t2, m4[esi+156], #0
        LOADINDX_4 t3, t2/l, #4          ; the length: one byte an element
        ADD t4, t3/l, #-1
        LOADINDX_1 t5, t1, #0
        LOADINDX_1 t6, t1/l, t4/l
        XOR t7, t5/l, t6/l
        C_PARAM m4[edi+0]
        C_PARAM t7/l
        C_PARAM 1ns
        C_PARAM #0
        C_PARAM 1ns
        C_CALL_PROC @tarok_drive_char
        WAIT L51
L51:
        SIM_REENTRY
        JUMP L52
        RETURN

; co <= ci + 1 after 1 ns
L60:
        SIM_ENTRY
L62:
        LINE #69
        LOADVAL4 t1, m4[esi+184]
        ADD t2, t1/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t2/l
        C_PARAM 1ns
        C_PARAM #0
        C_PARAM 1ns
        C_CALL_PROC @tarok_drive_int32
        WAIT L61
L61:
        SIM_REENTRY
        JUMP L62
        RETURN

; drive_b: b <= '0' after 3 ns, 'Z' after 6 ns; wait
L70:
        SIM_ENTRY
        LINE #63
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 3ns
        C_PARAM #0
        C_PARAM 3ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 6ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L71:
        WAIT L72
L72:
        SIM_REENTRY
        JUMP L71
        RETURN

; wait on a; report "u.a=" & image(a)
L100:
        SIM_ENTRY
L102:
        LINE #71
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L101
L101:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+4]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1061, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on b; report "u.b=" & image(b)
L110:
        SIM_ENTRY
L112:
        LINE #72
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L111
L111:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+44]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1071, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L112
        RETURN

; wait on v; report "u.v=" & image(v)
L120:
        SIM_ENTRY
L122:
        LINE #73
        C_PARAM m4[esi+68]
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+76]
        C_CALL_PROC @array_trigger_process
        WAIT L121
L121:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        ADD t1, m4[esi+64], #0
        LOADINDX_1 t2, t1, #0
        INT_SHIFT_LEFT t3, t2/l, #1
        LOADINDX_1 t4, t1, #1
        OR t5, t3/l, t4/l
        INT_SHIFT_LEFT t6, t5/l, #1
        LOADINDX_1 t7, t1, #2
        OR t8, t6/l, t7/l
        INT_SHIFT_LEFT t9, t8/l, #1
        LOADINDX_1 t10, t1, #3
        OR t11, t9/l, t10/l
        INT_SHIFT_LEFT t12, t11/l, #1
        LOADINDX_1 t13, t1, #4
        OR t14, t12/l, t13/l
        INT_SHIFT_LEFT t15, t14/l, #1
        LOADINDX_1 t16, t1, #5
        OR t17, t15/l, t16/l
        INT_SHIFT_LEFT t18, t17/l, #1
        LOADINDX_1 t19, t1, #6
        OR t20, t18/l, t19/l
        INT_SHIFT_LEFT t21, t20/l, #1
        LOADINDX_1 t22, t1/l, #7
        OR t23, t21/l, t22/l
        INT_SHIFT_LEFT t40, t23/l, #2
        LOADINDX_4 t41, L1328, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on n; report "u.n=" & image(n)
L130:
        SIM_ENTRY
L132:
        LINE #74
        C_PARAM m4[esi+100]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L131
L131:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL4 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #20
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1350, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L132
        RETURN

; wait on u; report "u.u=" & image(u)
L140:
        SIM_ENTRY
L142:
        LINE #75
        C_PARAM m4[esi+148]
        C_PARAM m4[esi+144]
        C_PARAM m4[esi+156]
        C_CALL_PROC @array_trigger_process
        WAIT L141
L141:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        ADD t1, m4[esi+144], #0
        LOADINDX_1 t2, t1, #0
        INT_SHIFT_LEFT t3, t2/l, #1
        LOADINDX_1 t4, t1, #1
        OR t5, t3/l, t4/l
        INT_SHIFT_LEFT t6, t5/l, #1
        LOADINDX_1 t7, t1, #2
        OR t8, t6/l, t7/l
        INT_SHIFT_LEFT t9, t8/l, #1
        LOADINDX_1 t10, t1/l, #3
        OR t11, t9/l, t10/l
        INT_SHIFT_LEFT t40, t11/l, #2
        LOADINDX_4 t41, L1367, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L142
        RETURN

; wait on ci; report "u.ci=" & image(ci)
L150:
        SIM_ENTRY
L152:
        LINE #76
        C_PARAM m4[esi+180]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L151
L151:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL4 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #20
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1389, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L152
        RETURN
