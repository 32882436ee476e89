; Written by make_port_map.py: do not edit by hand.
; Architecture tb of port_map: the top. It posts the port map of its
; instance inst, instantiates twin_inner(rtl) and drives its actuals.
.unit A port_map tb
.pattr V 3004
.pattr F port_map.vhd
.attr V 3005
.attr F port_map.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr D work twin_types 3001
.attr DP work twin_types 3001
.attr M2 work twin_types

STATIC_LABEL L1002        ; descriptor of the instance inst
.word 66192370
.word 0
.word 107
STATIC_DATA L1001
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; x"A5"
.word 65537
.word 16777472
STATIC_LABEL L1004        ; "1001"
.word 16777217
STATIC_LABEL L1006        ; object descriptor of sa
.word 1100
.word 0
.word 95
STATIC_DATA L1005
.word 0
.word 0
.word 0
STATIC_LABEL L1007        ; initial value of sa
.word 2
STATIC_LABEL L1008        ; value record of sa
.word 0
STATIC_DATA L1007
STATIC_LABEL L1010        ; object descriptor of sy
.word 1100
.word 0
.word 96
STATIC_DATA L1009
.word 0
.word 0
.word 0
STATIC_LABEL L1011        ; initial value of sy
.word 0
STATIC_LABEL L1012        ; value record of sy
.word 0
STATIC_DATA L1011
STATIC_LABEL L1014        ; object descriptor of sb
.word 1100
.word 0
.word 97
STATIC_DATA L1013
.word 0
.word 0
.word 0
STATIC_LABEL L1015        ; initial value of sb
.word 4
STATIC_LABEL L1016        ; value record of sb
.word 0
STATIC_DATA L1015
STATIC_LABEL L1018        ; object descriptor of sv
.word 1100
.word 0
.word 98
STATIC_DATA L1017
.word 0
.word 0
.word 0
STATIC_LABEL L1019        ; initial value of sv
.word 0
.word 16843009
STATIC_LABEL L1020        ; value record of sv
.word 0
STATIC_DATA L1019
STATIC_LABEL L1022        ; object descriptor of sw
.word 1100
.word 0
.word 99
STATIC_DATA L1021
.word 0
.word 0
.word 0
STATIC_LABEL L1023        ; initial value of sw
.word 0
.word 0
STATIC_LABEL L1024        ; value record of sw
.word 0
STATIC_DATA L1023
STATIC_LABEL L1026        ; object descriptor of sn
.word 1100
.word 0
.word 100
STATIC_DATA L1025
.word 0
.word 0
.word 0
STATIC_LABEL L1027        ; initial value of sn
.word 5
STATIC_LABEL L1028        ; value record of sn
.word 0
STATIC_DATA L1027
STATIC_LABEL L1030        ; object descriptor of sm
.word 1100
.word 0
.word 101
STATIC_DATA L1029
.word 0
.word 0
.word 0
STATIC_LABEL L1031        ; initial value of sm
.word 0
STATIC_LABEL L1032        ; value record of sm
.word 0
STATIC_DATA L1031
STATIC_LABEL L1034        ; object descriptor of su
.word 1100
.word 0
.word 102
STATIC_DATA L1033
.word 0
.word 0
.word 0
STATIC_LABEL L1035        ; initial value of su
.word 1
STATIC_LABEL L1036        ; value record of su
.word 0
STATIC_DATA L1035
STATIC_LABEL L1038        ; object descriptor of suo
.word 1100
.word 0
.word 103
STATIC_DATA L1037
.word 0
.word 0
.word 0
STATIC_LABEL L1039        ; initial value of suo
.word 0
STATIC_LABEL L1040        ; value record of suo
.word 0
STATIC_DATA L1039
STATIC_LABEL L1042        ; object descriptor of sci
.word 1100
.word 0
.word 104
STATIC_DATA L1041
.word 0
.word 0
.word 0
STATIC_LABEL L1043        ; initial value of sci
.word 0
STATIC_LABEL L1044        ; value record of sci
.word 0
STATIC_DATA L1043
STATIC_LABEL L1046        ; object descriptor of sco
.word 1100
.word 0
.word 105
STATIC_DATA L1045
.word 0
.word 0
.word 0
STATIC_LABEL L1047        ; initial value of sco
.word 0
STATIC_LABEL L1048        ; value record of sco
.word 0
STATIC_DATA L1047
STATIC_LABEL L1064        ; initial value of sv's driver
.word 0
.word 16843009
STATIC_LABEL L1065        ; initial value of su's driver
.word 1
STATIC_LABEL L1081        ; report texts of sy
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_LABEL L1091        ; report texts of sb
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_LABEL L1348        ; report texts of sw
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
STATIC_DATA L1328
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
STATIC_LABEL L1370        ; report texts of sm
STATIC_DATA L1349
STATIC_DATA L1350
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
STATIC_DATA L1367
STATIC_DATA L1368
STATIC_DATA L1369
STATIC_LABEL L1373        ; report texts of suo
STATIC_DATA L1371
STATIC_DATA L1372
STATIC_LABEL L1376        ; report texts of sco
STATIC_DATA L1374
STATIC_DATA L1375

STATIC_LABEL L1001
.asciz "inst"
STATIC_LABEL L1005
.asciz "sa"
STATIC_LABEL L1009
.asciz "sy"
STATIC_LABEL L1013
.asciz "sb"
STATIC_LABEL L1017
.asciz "sv"
STATIC_LABEL L1021
.asciz "sw"
STATIC_LABEL L1025
.asciz "sn"
STATIC_LABEL L1029
.asciz "sm"
STATIC_LABEL L1033
.asciz "su"
STATIC_LABEL L1037
.asciz "suo"
STATIC_LABEL L1041
.asciz "sci"
STATIC_LABEL L1045
.asciz "sco"
STATIC_LABEL L1049
.asciz "a"
STATIC_LABEL L1050
.asciz "y"
STATIC_LABEL L1051
.asciz "b"
STATIC_LABEL L1052
.asciz "v"
STATIC_LABEL L1053
.asciz "w"
STATIC_LABEL L1054
.asciz "n"
STATIC_LABEL L1055
.asciz "m"
STATIC_LABEL L1056
.asciz "u"
STATIC_LABEL L1057
.asciz "uo"
STATIC_LABEL L1058
.asciz "ci"
STATIC_LABEL L1059
.asciz "co"
STATIC_LABEL L1060
.asciz "work"
STATIC_LABEL L1061
.asciz "twin_inner"
STATIC_LABEL L1062
.asciz "rtl"
STATIC_LABEL L1063
.asciz "stimulus"
STATIC_LABEL L1066
.asciz "line__121"
STATIC_LABEL L1067
.asciz "line__122"
STATIC_LABEL L1068
.asciz "line__123"
STATIC_LABEL L1069
.asciz "line__124"
STATIC_LABEL L1070
.asciz "line__125"
STATIC_LABEL L1071
.asciz "line__126"
STATIC_LABEL L1072
.asciz "sy=U"
STATIC_LABEL L1073
.asciz "sy=X"
STATIC_LABEL L1074
.asciz "sy=0"
STATIC_LABEL L1075
.asciz "sy=1"
STATIC_LABEL L1076
.asciz "sy=Z"
STATIC_LABEL L1077
.asciz "sy=W"
STATIC_LABEL L1078
.asciz "sy=L"
STATIC_LABEL L1079
.asciz "sy=H"
STATIC_LABEL L1080
.asciz "sy=-"
STATIC_LABEL L1082
.asciz "sb=U"
STATIC_LABEL L1083
.asciz "sb=X"
STATIC_LABEL L1084
.asciz "sb=0"
STATIC_LABEL L1085
.asciz "sb=1"
STATIC_LABEL L1086
.asciz "sb=Z"
STATIC_LABEL L1087
.asciz "sb=W"
STATIC_LABEL L1088
.asciz "sb=L"
STATIC_LABEL L1089
.asciz "sb=H"
STATIC_LABEL L1090
.asciz "sb=-"
STATIC_LABEL L1092
.asciz "sw=00000000"
STATIC_LABEL L1093
.asciz "sw=00000001"
STATIC_LABEL L1094
.asciz "sw=00000010"
STATIC_LABEL L1095
.asciz "sw=00000011"
STATIC_LABEL L1096
.asciz "sw=00000100"
STATIC_LABEL L1097
.asciz "sw=00000101"
STATIC_LABEL L1098
.asciz "sw=00000110"
STATIC_LABEL L1099
.asciz "sw=00000111"
STATIC_LABEL L1100
.asciz "sw=00001000"
STATIC_LABEL L1101
.asciz "sw=00001001"
STATIC_LABEL L1102
.asciz "sw=00001010"
STATIC_LABEL L1103
.asciz "sw=00001011"
STATIC_LABEL L1104
.asciz "sw=00001100"
STATIC_LABEL L1105
.asciz "sw=00001101"
STATIC_LABEL L1106
.asciz "sw=00001110"
STATIC_LABEL L1107
.asciz "sw=00001111"
STATIC_LABEL L1108
.asciz "sw=00010000"
STATIC_LABEL L1109
.asciz "sw=00010001"
STATIC_LABEL L1110
.asciz "sw=00010010"
STATIC_LABEL L1111
.asciz "sw=00010011"
STATIC_LABEL L1112
.asciz "sw=00010100"
STATIC_LABEL L1113
.asciz "sw=00010101"
STATIC_LABEL L1114
.asciz "sw=00010110"
STATIC_LABEL L1115
.asciz "sw=00010111"
STATIC_LABEL L1116
.asciz "sw=00011000"
STATIC_LABEL L1117
.asciz "sw=00011001"
STATIC_LABEL L1118
.asciz "sw=00011010"
STATIC_LABEL L1119
.asciz "sw=00011011"
STATIC_LABEL L1120
.asciz "sw=00011100"
STATIC_LABEL L1121
.asciz "sw=00011101"
STATIC_LABEL L1122
.asciz "sw=00011110"
STATIC_LABEL L1123
.asciz "sw=00011111"
STATIC_LABEL L1124
.asciz "sw=00100000"
STATIC_LABEL L1125
.asciz "sw=00100001"
STATIC_LABEL L1126
.asciz "sw=00100010"
STATIC_LABEL L1127
.asciz "sw=00100011"
STATIC_LABEL L1128
.asciz "sw=00100100"
STATIC_LABEL L1129
.asciz "sw=00100101"
STATIC_LABEL L1130
.asciz "sw=00100110"
STATIC_LABEL L1131
.asciz "sw=00100111"
STATIC_LABEL L1132
.asciz "sw=00101000"
STATIC_LABEL L1133
.asciz "sw=00101001"
STATIC_LABEL L1134
.asciz "sw=00101010"
STATIC_LABEL L1135
.asciz "sw=00101011"
STATIC_LABEL L1136
.asciz "sw=00101100"
STATIC_LABEL L1137
.asciz "sw=00101101"
STATIC_LABEL L1138
.asciz "sw=00101110"
STATIC_LABEL L1139
.asciz "sw=00101111"
STATIC_LABEL L1140
.asciz "sw=00110000"
STATIC_LABEL L1141
.asciz "sw=00110001"
STATIC_LABEL L1142
.asciz "sw=00110010"
STATIC_LABEL L1143
.asciz "sw=00110011"
STATIC_LABEL L1144
.asciz "sw=00110100"
STATIC_LABEL L1145
.asciz "sw=00110101"
STATIC_LABEL L1146
.asciz "sw=00110110"
STATIC_LABEL L1147
.asciz "sw=00110111"
STATIC_LABEL L1148
.asciz "sw=00111000"
STATIC_LABEL L1149
.asciz "sw=00111001"
STATIC_LABEL L1150
.asciz "sw=00111010"
STATIC_LABEL L1151
.asciz "sw=00111011"
STATIC_LABEL L1152
.asciz "sw=00111100"
STATIC_LABEL L1153
.asciz "sw=00111101"
STATIC_LABEL L1154
.asciz "sw=00111110"
STATIC_LABEL L1155
.asciz "sw=00111111"
STATIC_LABEL L1156
.asciz "sw=01000000"
STATIC_LABEL L1157
.asciz "sw=01000001"
STATIC_LABEL L1158
.asciz "sw=01000010"
STATIC_LABEL L1159
.asciz "sw=01000011"
STATIC_LABEL L1160
.asciz "sw=01000100"
STATIC_LABEL L1161
.asciz "sw=01000101"
STATIC_LABEL L1162
.asciz "sw=01000110"
STATIC_LABEL L1163
.asciz "sw=01000111"
STATIC_LABEL L1164
.asciz "sw=01001000"
STATIC_LABEL L1165
.asciz "sw=01001001"
STATIC_LABEL L1166
.asciz "sw=01001010"
STATIC_LABEL L1167
.asciz "sw=01001011"
STATIC_LABEL L1168
.asciz "sw=01001100"
STATIC_LABEL L1169
.asciz "sw=01001101"
STATIC_LABEL L1170
.asciz "sw=01001110"
STATIC_LABEL L1171
.asciz "sw=01001111"
STATIC_LABEL L1172
.asciz "sw=01010000"
STATIC_LABEL L1173
.asciz "sw=01010001"
STATIC_LABEL L1174
.asciz "sw=01010010"
STATIC_LABEL L1175
.asciz "sw=01010011"
STATIC_LABEL L1176
.asciz "sw=01010100"
STATIC_LABEL L1177
.asciz "sw=01010101"
STATIC_LABEL L1178
.asciz "sw=01010110"
STATIC_LABEL L1179
.asciz "sw=01010111"
STATIC_LABEL L1180
.asciz "sw=01011000"
STATIC_LABEL L1181
.asciz "sw=01011001"
STATIC_LABEL L1182
.asciz "sw=01011010"
STATIC_LABEL L1183
.asciz "sw=01011011"
STATIC_LABEL L1184
.asciz "sw=01011100"
STATIC_LABEL L1185
.asciz "sw=01011101"
STATIC_LABEL L1186
.asciz "sw=01011110"
STATIC_LABEL L1187
.asciz "sw=01011111"
STATIC_LABEL L1188
.asciz "sw=01100000"
STATIC_LABEL L1189
.asciz "sw=01100001"
STATIC_LABEL L1190
.asciz "sw=01100010"
STATIC_LABEL L1191
.asciz "sw=01100011"
STATIC_LABEL L1192
.asciz "sw=01100100"
STATIC_LABEL L1193
.asciz "sw=01100101"
STATIC_LABEL L1194
.asciz "sw=01100110"
STATIC_LABEL L1195
.asciz "sw=01100111"
STATIC_LABEL L1196
.asciz "sw=01101000"
STATIC_LABEL L1197
.asciz "sw=01101001"
STATIC_LABEL L1198
.asciz "sw=01101010"
STATIC_LABEL L1199
.asciz "sw=01101011"
STATIC_LABEL L1200
.asciz "sw=01101100"
STATIC_LABEL L1201
.asciz "sw=01101101"
STATIC_LABEL L1202
.asciz "sw=01101110"
STATIC_LABEL L1203
.asciz "sw=01101111"
STATIC_LABEL L1204
.asciz "sw=01110000"
STATIC_LABEL L1205
.asciz "sw=01110001"
STATIC_LABEL L1206
.asciz "sw=01110010"
STATIC_LABEL L1207
.asciz "sw=01110011"
STATIC_LABEL L1208
.asciz "sw=01110100"
STATIC_LABEL L1209
.asciz "sw=01110101"
STATIC_LABEL L1210
.asciz "sw=01110110"
STATIC_LABEL L1211
.asciz "sw=01110111"
STATIC_LABEL L1212
.asciz "sw=01111000"
STATIC_LABEL L1213
.asciz "sw=01111001"
STATIC_LABEL L1214
.asciz "sw=01111010"
STATIC_LABEL L1215
.asciz "sw=01111011"
STATIC_LABEL L1216
.asciz "sw=01111100"
STATIC_LABEL L1217
.asciz "sw=01111101"
STATIC_LABEL L1218
.asciz "sw=01111110"
STATIC_LABEL L1219
.asciz "sw=01111111"
STATIC_LABEL L1220
.asciz "sw=10000000"
STATIC_LABEL L1221
.asciz "sw=10000001"
STATIC_LABEL L1222
.asciz "sw=10000010"
STATIC_LABEL L1223
.asciz "sw=10000011"
STATIC_LABEL L1224
.asciz "sw=10000100"
STATIC_LABEL L1225
.asciz "sw=10000101"
STATIC_LABEL L1226
.asciz "sw=10000110"
STATIC_LABEL L1227
.asciz "sw=10000111"
STATIC_LABEL L1228
.asciz "sw=10001000"
STATIC_LABEL L1229
.asciz "sw=10001001"
STATIC_LABEL L1230
.asciz "sw=10001010"
STATIC_LABEL L1231
.asciz "sw=10001011"
STATIC_LABEL L1232
.asciz "sw=10001100"
STATIC_LABEL L1233
.asciz "sw=10001101"
STATIC_LABEL L1234
.asciz "sw=10001110"
STATIC_LABEL L1235
.asciz "sw=10001111"
STATIC_LABEL L1236
.asciz "sw=10010000"
STATIC_LABEL L1237
.asciz "sw=10010001"
STATIC_LABEL L1238
.asciz "sw=10010010"
STATIC_LABEL L1239
.asciz "sw=10010011"
STATIC_LABEL L1240
.asciz "sw=10010100"
STATIC_LABEL L1241
.asciz "sw=10010101"
STATIC_LABEL L1242
.asciz "sw=10010110"
STATIC_LABEL L1243
.asciz "sw=10010111"
STATIC_LABEL L1244
.asciz "sw=10011000"
STATIC_LABEL L1245
.asciz "sw=10011001"
STATIC_LABEL L1246
.asciz "sw=10011010"
STATIC_LABEL L1247
.asciz "sw=10011011"
STATIC_LABEL L1248
.asciz "sw=10011100"
STATIC_LABEL L1249
.asciz "sw=10011101"
STATIC_LABEL L1250
.asciz "sw=10011110"
STATIC_LABEL L1251
.asciz "sw=10011111"
STATIC_LABEL L1252
.asciz "sw=10100000"
STATIC_LABEL L1253
.asciz "sw=10100001"
STATIC_LABEL L1254
.asciz "sw=10100010"
STATIC_LABEL L1255
.asciz "sw=10100011"
STATIC_LABEL L1256
.asciz "sw=10100100"
STATIC_LABEL L1257
.asciz "sw=10100101"
STATIC_LABEL L1258
.asciz "sw=10100110"
STATIC_LABEL L1259
.asciz "sw=10100111"
STATIC_LABEL L1260
.asciz "sw=10101000"
STATIC_LABEL L1261
.asciz "sw=10101001"
STATIC_LABEL L1262
.asciz "sw=10101010"
STATIC_LABEL L1263
.asciz "sw=10101011"
STATIC_LABEL L1264
.asciz "sw=10101100"
STATIC_LABEL L1265
.asciz "sw=10101101"
STATIC_LABEL L1266
.asciz "sw=10101110"
STATIC_LABEL L1267
.asciz "sw=10101111"
STATIC_LABEL L1268
.asciz "sw=10110000"
STATIC_LABEL L1269
.asciz "sw=10110001"
STATIC_LABEL L1270
.asciz "sw=10110010"
STATIC_LABEL L1271
.asciz "sw=10110011"
STATIC_LABEL L1272
.asciz "sw=10110100"
STATIC_LABEL L1273
.asciz "sw=10110101"
STATIC_LABEL L1274
.asciz "sw=10110110"
STATIC_LABEL L1275
.asciz "sw=10110111"
STATIC_LABEL L1276
.asciz "sw=10111000"
STATIC_LABEL L1277
.asciz "sw=10111001"
STATIC_LABEL L1278
.asciz "sw=10111010"
STATIC_LABEL L1279
.asciz "sw=10111011"
STATIC_LABEL L1280
.asciz "sw=10111100"
STATIC_LABEL L1281
.asciz "sw=10111101"
STATIC_LABEL L1282
.asciz "sw=10111110"
STATIC_LABEL L1283
.asciz "sw=10111111"
STATIC_LABEL L1284
.asciz "sw=11000000"
STATIC_LABEL L1285
.asciz "sw=11000001"
STATIC_LABEL L1286
.asciz "sw=11000010"
STATIC_LABEL L1287
.asciz "sw=11000011"
STATIC_LABEL L1288
.asciz "sw=11000100"
STATIC_LABEL L1289
.asciz "sw=11000101"
STATIC_LABEL L1290
.asciz "sw=11000110"
STATIC_LABEL L1291
.asciz "sw=11000111"
STATIC_LABEL L1292
.asciz "sw=11001000"
STATIC_LABEL L1293
.asciz "sw=11001001"
STATIC_LABEL L1294
.asciz "sw=11001010"
STATIC_LABEL L1295
.asciz "sw=11001011"
STATIC_LABEL L1296
.asciz "sw=11001100"
STATIC_LABEL L1297
.asciz "sw=11001101"
STATIC_LABEL L1298
.asciz "sw=11001110"
STATIC_LABEL L1299
.asciz "sw=11001111"
STATIC_LABEL L1300
.asciz "sw=11010000"
STATIC_LABEL L1301
.asciz "sw=11010001"
STATIC_LABEL L1302
.asciz "sw=11010010"
STATIC_LABEL L1303
.asciz "sw=11010011"
STATIC_LABEL L1304
.asciz "sw=11010100"
STATIC_LABEL L1305
.asciz "sw=11010101"
STATIC_LABEL L1306
.asciz "sw=11010110"
STATIC_LABEL L1307
.asciz "sw=11010111"
STATIC_LABEL L1308
.asciz "sw=11011000"
STATIC_LABEL L1309
.asciz "sw=11011001"
STATIC_LABEL L1310
.asciz "sw=11011010"
STATIC_LABEL L1311
.asciz "sw=11011011"
STATIC_LABEL L1312
.asciz "sw=11011100"
STATIC_LABEL L1313
.asciz "sw=11011101"
STATIC_LABEL L1314
.asciz "sw=11011110"
STATIC_LABEL L1315
.asciz "sw=11011111"
STATIC_LABEL L1316
.asciz "sw=11100000"
STATIC_LABEL L1317
.asciz "sw=11100001"
STATIC_LABEL L1318
.asciz "sw=11100010"
STATIC_LABEL L1319
.asciz "sw=11100011"
STATIC_LABEL L1320
.asciz "sw=11100100"
STATIC_LABEL L1321
.asciz "sw=11100101"
STATIC_LABEL L1322
.asciz "sw=11100110"
STATIC_LABEL L1323
.asciz "sw=11100111"
STATIC_LABEL L1324
.asciz "sw=11101000"
STATIC_LABEL L1325
.asciz "sw=11101001"
STATIC_LABEL L1326
.asciz "sw=11101010"
STATIC_LABEL L1327
.asciz "sw=11101011"
STATIC_LABEL L1328
.asciz "sw=11101100"
STATIC_LABEL L1329
.asciz "sw=11101101"
STATIC_LABEL L1330
.asciz "sw=11101110"
STATIC_LABEL L1331
.asciz "sw=11101111"
STATIC_LABEL L1332
.asciz "sw=11110000"
STATIC_LABEL L1333
.asciz "sw=11110001"
STATIC_LABEL L1334
.asciz "sw=11110010"
STATIC_LABEL L1335
.asciz "sw=11110011"
STATIC_LABEL L1336
.asciz "sw=11110100"
STATIC_LABEL L1337
.asciz "sw=11110101"
STATIC_LABEL L1338
.asciz "sw=11110110"
STATIC_LABEL L1339
.asciz "sw=11110111"
STATIC_LABEL L1340
.asciz "sw=11111000"
STATIC_LABEL L1341
.asciz "sw=11111001"
STATIC_LABEL L1342
.asciz "sw=11111010"
STATIC_LABEL L1343
.asciz "sw=11111011"
STATIC_LABEL L1344
.asciz "sw=11111100"
STATIC_LABEL L1345
.asciz "sw=11111101"
STATIC_LABEL L1346
.asciz "sw=11111110"
STATIC_LABEL L1347
.asciz "sw=11111111"
STATIC_LABEL L1349
.asciz "sm=0"
STATIC_LABEL L1350
.asciz "sm=1"
STATIC_LABEL L1351
.asciz "sm=2"
STATIC_LABEL L1352
.asciz "sm=3"
STATIC_LABEL L1353
.asciz "sm=4"
STATIC_LABEL L1354
.asciz "sm=5"
STATIC_LABEL L1355
.asciz "sm=6"
STATIC_LABEL L1356
.asciz "sm=7"
STATIC_LABEL L1357
.asciz "sm=8"
STATIC_LABEL L1358
.asciz "sm=9"
STATIC_LABEL L1359
.asciz "sm=10"
STATIC_LABEL L1360
.asciz "sm=11"
STATIC_LABEL L1361
.asciz "sm=12"
STATIC_LABEL L1362
.asciz "sm=13"
STATIC_LABEL L1363
.asciz "sm=14"
STATIC_LABEL L1364
.asciz "sm=15"
STATIC_LABEL L1365
.asciz "sm=16"
STATIC_LABEL L1366
.asciz "sm=17"
STATIC_LABEL L1367
.asciz "sm=18"
STATIC_LABEL L1368
.asciz "sm=19"
STATIC_LABEL L1369
.asciz "sm=20"
STATIC_LABEL L1371
.asciz "suo='0'"
STATIC_LABEL L1372
.asciz "suo='1'"
STATIC_LABEL L1374
.asciz "sco='0'"
STATIC_LABEL L1375
.asciz "sco='1'"

; Elaboration. Each signal has five words of the region's data (Sig).
L3:
        SIM_ENTRY
        C_PARAM #220
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #95
        C_PARAM L1006
        C_PARAM L1008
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
        LINE #96
        C_PARAM L1010
        C_PARAM L1012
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
        LINE #97
        C_PARAM L1014
        C_PARAM L1016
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
        LINE #98
        C_PARAM L1018
        C_PARAM L1020
        C_PARAM @unit2#2
        C_PARAM #0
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
        LINE #99
        C_PARAM L1022
        C_PARAM L1024
        C_PARAM @unit2#2
        C_PARAM #0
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
        LINE #100
        C_PARAM L1026
        C_PARAM L1028
        C_PARAM @unit1#4
        C_PARAM #0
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
        LINE #101
        C_PARAM L1030
        C_PARAM L1032
        C_PARAM @unit1#4
        C_PARAM #0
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
        LINE #102
        C_PARAM L1034
        C_PARAM L1036
        C_PARAM @unit2#3
        C_PARAM #0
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
        LINE #103
        C_PARAM L1038
        C_PARAM L1040
        C_PARAM @unit1#2
        C_PARAM #0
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
        LINE #104
        C_PARAM L1042
        C_PARAM L1044
        C_PARAM @unit1#2
        C_PARAM #0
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
        LINE #105
        C_PARAM L1046
        C_PARAM L1048
        C_PARAM @unit1#2
        C_PARAM #0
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
        LINE #107
        C_PARAM L1049
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1050
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1051
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1052
        C_PARAM @unit2#2
        C_PARAM #0
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1053
        C_PARAM @unit2#2
        C_PARAM #0
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1054
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1055
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM m4[esi+120]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1056
        C_PARAM @unit2#4
        C_PARAM #0
        C_PARAM m4[esi+140]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1057
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1058
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM m4[esi+180]
        C_PARAM #0
        C_PARAM @unit2#5
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1059
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM m4[esi+200]
        C_PARAM @unit2#6
        C_PARAM #0
        C_CALL @post_scalar_item, t1/l
        C_PARAM L1002
        C_PARAM L1060
        C_PARAM L1061
        C_PARAM L1062
        C_CALL_PROC @instantiate
        LINE #111
        C_PARAM L20
        C_PARAM #80
        C_PARAM L1063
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
        C_PARAM m4[esi+100]
        C_PARAM @unit1#4
        C_PARAM #5
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+8]
        C_PARAM m4[esi+180]
        C_PARAM @unit1#2
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+12]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #4
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM #0
        C_PARAM &[edi+16]
        C_PARAM m4[esi+72]
        C_PARAM m4[esi+68]
        C_PARAM m4[esi+76]
        C_PARAM #0
        C_PARAM L1064
        C_CALL_PROC @tarok_create_array_driver
        C_PARAM #0
        C_PARAM &[edi+48]
        C_PARAM m4[esi+152]
        C_PARAM m4[esi+148]
        C_PARAM m4[esi+156]
        C_PARAM #0
        C_PARAM L1065
        C_CALL_PROC @tarok_create_array_driver
        LINE #121
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1066
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #122
        C_PARAM L110
        C_PARAM #16
        C_PARAM L1067
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #123
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1068
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #124
        C_PARAM L130
        C_PARAM #16
        C_PARAM L1069
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #125
        C_PARAM L140
        C_PARAM #16
        C_PARAM L1070
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #126
        C_PARAM L150
        C_PARAM #16
        C_PARAM L1071
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; stimulus
L20:
        SIM_ENTRY
        LINE #113
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 2ns
        C_PARAM #0
        C_PARAM 2ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #114
        C_PARAM m4[esi+72]
        C_PARAM &[edi+16]
        C_PARAM @unit2#2
        C_PARAM L1003
        C_PARAM 4ns
        C_PARAM #0
        C_PARAM #0
        C_PARAM 4ns
        C_CALL_PROC @tarok_drive_array
        LINE #115
        C_PARAM m4[edi+4]
        C_PARAM #9
        C_PARAM 3ns
        C_PARAM #0
        C_PARAM 3ns
        C_CALL_PROC @tarok_drive_int32
        LINE #116
        C_PARAM m4[esi+152]
        C_PARAM &[edi+48]
        C_PARAM @unit2#3
        C_PARAM L1004
        C_PARAM 2ns
        C_PARAM #0
        C_PARAM #0
        C_PARAM 2ns
        C_CALL_PROC @tarok_drive_array
        LINE #117
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 4ns
        C_PARAM #0
        C_PARAM 4ns
        C_CALL_PROC @tarok_drive_char
        LINE #118
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 8ns
        C_PARAM #0
        C_PARAM 8ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; wait on sy; report "sy=" & image(sy)
L100:
        SIM_ENTRY
L102:
        LINE #121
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
        LOADINDX_4 t41, L1081, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on sb; report "sb=" & image(sb)
L110:
        SIM_ENTRY
L112:
        LINE #122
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
        LOADINDX_4 t41, L1091, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L112
        RETURN

; wait on sw; report "sw=" & image(sw)
L120:
        SIM_ENTRY
L122:
        LINE #123
        C_PARAM m4[esi+88]
        C_PARAM m4[esi+84]
        C_PARAM m4[esi+96]
        C_CALL_PROC @array_trigger_process
        WAIT L121
L121:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        ADD t1, m4[esi+84], #0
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
        LOADINDX_4 t41, L1348, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on sm; report "sm=" & image(sm)
L130:
        SIM_ENTRY
L132:
        LINE #124
        C_PARAM m4[esi+120]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L131
L131:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL4 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #20
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1370, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L132
        RETURN

; wait on suo; report "suo=" & image(suo)
L140:
        SIM_ENTRY
L142:
        LINE #125
        C_PARAM m4[esi+160]
        C_PARAM @unit1#2
        C_CALL_PROC @trigger_process
        WAIT L141
L141:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #1
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1373, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L142
        RETURN

; wait on sco; report "sco=" & image(sco)
L150:
        SIM_ENTRY
L152:
        LINE #126
        C_PARAM m4[esi+200]
        C_PARAM @unit1#2
        C_CALL_PROC @trigger_process
        WAIT L151
L151:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #1
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1376, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L152
        RETURN
