; Written by make_vital_random.py: do not edit by hand.
; Architecture tb of vital_random: random cells accelerated in table
; and byte-code form and through the plain routines.
;   k0: or(c, and(and(c, c), xor(a, a))), delays (4, 1)
;   k1: xor(xnor(b, nand(b, b)), a), delays (1, 3)
;   k2: xnor(nand(xor(b, b), nor(c, b)), b), delays (3, 1)
;   k3: or(c, xor(or(a, a), a)), delays (4, 3)
;   k4: nand(nor(nand(d, c), b), a), delays (2, 1)
;   k5: nor(nand(a, nor(b, a)), d), delays (4, 3)
;   k6: xor(or(c, xnor(d, a)), d), delays (4, 1)
;   k7: xor(or(or(d, b), nor(b, d)), c), delays (2, 1)
.unit A vital_random tb
.pattr V 4700
.pattr F vital_random.vhd
.attr V 4701
.attr F vital_random.vhd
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
STATIC_LABEL L1004        ; std_logic_vector(0 to 1) descriptor
.word 65537
.word 2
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
STATIC_LABEL L1005        ; VitalPathType01 element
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
STATIC_LABEL L1006        ; descriptor of one path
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
STATIC_DATA L1005
STATIC_LABEL L1007        ; delays of k0 (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1008        ; delays of k1 (tr01 1, tr10 3)
.word 1
.word 0
.word 3
.word 0
STATIC_LABEL L1009        ; delays of k2 (tr01 3, tr10 1)
.word 3
.word 0
.word 1
.word 0
STATIC_LABEL L1010        ; delays of k3 (tr01 4, tr10 3)
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1011        ; delays of k4 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1012        ; delays of k5 (tr01 4, tr10 3)
.word 4
.word 0
.word 3
.word 0
STATIC_LABEL L1013        ; delays of k6 (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1014        ; delays of k7 (tr01 2, tr10 1)
.word 2
.word 0
.word 1
.word 0
STATIC_LABEL L1016        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of a
.word 2
STATIC_LABEL L1018        ; value record of a
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of b
.word 2
STATIC_LABEL L1022        ; value record of b
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of c
.word 2
STATIC_LABEL L1026        ; value record of c
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of d
.word 1100
.word 0
.word 13
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of d
.word 2
STATIC_LABEL L1030        ; value record of d
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of k0t
.word 1100
.word 0
.word 20
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of k0t
.word 0
STATIC_LABEL L1034        ; value record of k0t
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of k0b
.word 1100
.word 0
.word 21
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of k0b
.word 0
STATIC_LABEL L1038        ; value record of k0b
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of k0p
.word 1100
.word 0
.word 22
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of k0p
.word 0
STATIC_LABEL L1042        ; value record of k0p
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of k1t
.word 1100
.word 0
.word 23
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of k1t
.word 0
STATIC_LABEL L1046        ; value record of k1t
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; object descriptor of k1b
.word 1100
.word 0
.word 24
STATIC_DATA L1047
.word 0
.word 0
.word 0
STATIC_LABEL L1049        ; initial value of k1b
.word 0
STATIC_LABEL L1050        ; value record of k1b
.word 0
STATIC_DATA L1049
STATIC_LABEL L1052        ; object descriptor of k1p
.word 1100
.word 0
.word 25
STATIC_DATA L1051
.word 0
.word 0
.word 0
STATIC_LABEL L1053        ; initial value of k1p
.word 0
STATIC_LABEL L1054        ; value record of k1p
.word 0
STATIC_DATA L1053
STATIC_LABEL L1056        ; object descriptor of k2t
.word 1100
.word 0
.word 26
STATIC_DATA L1055
.word 0
.word 0
.word 0
STATIC_LABEL L1057        ; initial value of k2t
.word 0
STATIC_LABEL L1058        ; value record of k2t
.word 0
STATIC_DATA L1057
STATIC_LABEL L1060        ; object descriptor of k2b
.word 1100
.word 0
.word 27
STATIC_DATA L1059
.word 0
.word 0
.word 0
STATIC_LABEL L1061        ; initial value of k2b
.word 0
STATIC_LABEL L1062        ; value record of k2b
.word 0
STATIC_DATA L1061
STATIC_LABEL L1064        ; object descriptor of k2p
.word 1100
.word 0
.word 28
STATIC_DATA L1063
.word 0
.word 0
.word 0
STATIC_LABEL L1065        ; initial value of k2p
.word 0
STATIC_LABEL L1066        ; value record of k2p
.word 0
STATIC_DATA L1065
STATIC_LABEL L1068        ; object descriptor of k3t
.word 1100
.word 0
.word 29
STATIC_DATA L1067
.word 0
.word 0
.word 0
STATIC_LABEL L1069        ; initial value of k3t
.word 0
STATIC_LABEL L1070        ; value record of k3t
.word 0
STATIC_DATA L1069
STATIC_LABEL L1072        ; object descriptor of k3b
.word 1100
.word 0
.word 30
STATIC_DATA L1071
.word 0
.word 0
.word 0
STATIC_LABEL L1073        ; initial value of k3b
.word 0
STATIC_LABEL L1074        ; value record of k3b
.word 0
STATIC_DATA L1073
STATIC_LABEL L1076        ; object descriptor of k3p
.word 1100
.word 0
.word 31
STATIC_DATA L1075
.word 0
.word 0
.word 0
STATIC_LABEL L1077        ; initial value of k3p
.word 0
STATIC_LABEL L1078        ; value record of k3p
.word 0
STATIC_DATA L1077
STATIC_LABEL L1080        ; object descriptor of k4t
.word 1100
.word 0
.word 32
STATIC_DATA L1079
.word 0
.word 0
.word 0
STATIC_LABEL L1081        ; initial value of k4t
.word 0
STATIC_LABEL L1082        ; value record of k4t
.word 0
STATIC_DATA L1081
STATIC_LABEL L1084        ; object descriptor of k4b
.word 1100
.word 0
.word 33
STATIC_DATA L1083
.word 0
.word 0
.word 0
STATIC_LABEL L1085        ; initial value of k4b
.word 0
STATIC_LABEL L1086        ; value record of k4b
.word 0
STATIC_DATA L1085
STATIC_LABEL L1088        ; object descriptor of k4p
.word 1100
.word 0
.word 34
STATIC_DATA L1087
.word 0
.word 0
.word 0
STATIC_LABEL L1089        ; initial value of k4p
.word 0
STATIC_LABEL L1090        ; value record of k4p
.word 0
STATIC_DATA L1089
STATIC_LABEL L1092        ; object descriptor of k5t
.word 1100
.word 0
.word 35
STATIC_DATA L1091
.word 0
.word 0
.word 0
STATIC_LABEL L1093        ; initial value of k5t
.word 0
STATIC_LABEL L1094        ; value record of k5t
.word 0
STATIC_DATA L1093
STATIC_LABEL L1096        ; object descriptor of k5b
.word 1100
.word 0
.word 36
STATIC_DATA L1095
.word 0
.word 0
.word 0
STATIC_LABEL L1097        ; initial value of k5b
.word 0
STATIC_LABEL L1098        ; value record of k5b
.word 0
STATIC_DATA L1097
STATIC_LABEL L1100        ; object descriptor of k5p
.word 1100
.word 0
.word 37
STATIC_DATA L1099
.word 0
.word 0
.word 0
STATIC_LABEL L1101        ; initial value of k5p
.word 0
STATIC_LABEL L1102        ; value record of k5p
.word 0
STATIC_DATA L1101
STATIC_LABEL L1104        ; object descriptor of k6t
.word 1100
.word 0
.word 38
STATIC_DATA L1103
.word 0
.word 0
.word 0
STATIC_LABEL L1105        ; initial value of k6t
.word 0
STATIC_LABEL L1106        ; value record of k6t
.word 0
STATIC_DATA L1105
STATIC_LABEL L1108        ; object descriptor of k6b
.word 1100
.word 0
.word 39
STATIC_DATA L1107
.word 0
.word 0
.word 0
STATIC_LABEL L1109        ; initial value of k6b
.word 0
STATIC_LABEL L1110        ; value record of k6b
.word 0
STATIC_DATA L1109
STATIC_LABEL L1112        ; object descriptor of k6p
.word 1100
.word 0
.word 40
STATIC_DATA L1111
.word 0
.word 0
.word 0
STATIC_LABEL L1113        ; initial value of k6p
.word 0
STATIC_LABEL L1114        ; value record of k6p
.word 0
STATIC_DATA L1113
STATIC_LABEL L1116        ; object descriptor of k7t
.word 1100
.word 0
.word 41
STATIC_DATA L1115
.word 0
.word 0
.word 0
STATIC_LABEL L1117        ; initial value of k7t
.word 0
STATIC_LABEL L1118        ; value record of k7t
.word 0
STATIC_DATA L1117
STATIC_LABEL L1120        ; object descriptor of k7b
.word 1100
.word 0
.word 42
STATIC_DATA L1119
.word 0
.word 0
.word 0
STATIC_LABEL L1121        ; initial value of k7b
.word 0
STATIC_LABEL L1122        ; value record of k7b
.word 0
STATIC_DATA L1121
STATIC_LABEL L1124        ; object descriptor of k7p
.word 1100
.word 0
.word 43
STATIC_DATA L1123
.word 0
.word 0
.word 0
STATIC_LABEL L1125        ; initial value of k7p
.word 0
STATIC_LABEL L1126        ; value record of k7p
.word 0
STATIC_DATA L1125
STATIC_LABEL L1128        ; descriptor slot of k0t
.word 0
STATIC_LABEL L1129        ; STRING descriptor of "k0t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1130        ; descriptor slot of k0b
.word 0
STATIC_LABEL L1131        ; STRING descriptor of "k0b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1132        ; descriptor slot of k1t
.word 0
STATIC_LABEL L1133        ; STRING descriptor of "k1t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1134        ; descriptor slot of k1b
.word 0
STATIC_LABEL L1135        ; STRING descriptor of "k1b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1136        ; descriptor slot of k2t
.word 0
STATIC_LABEL L1137        ; STRING descriptor of "k2t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1138        ; descriptor slot of k2b
.word 0
STATIC_LABEL L1139        ; STRING descriptor of "k2b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1140        ; descriptor slot of k3t
.word 0
STATIC_LABEL L1141        ; STRING descriptor of "k3t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1142        ; descriptor slot of k3b
.word 0
STATIC_LABEL L1143        ; STRING descriptor of "k3b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1144        ; descriptor slot of k4t
.word 0
STATIC_LABEL L1145        ; STRING descriptor of "k4t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1146        ; descriptor slot of k4b
.word 0
STATIC_LABEL L1147        ; STRING descriptor of "k4b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1148        ; descriptor slot of k5t
.word 0
STATIC_LABEL L1149        ; STRING descriptor of "k5t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1150        ; descriptor slot of k5b
.word 0
STATIC_LABEL L1151        ; STRING descriptor of "k5b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1152        ; descriptor slot of k6t
.word 0
STATIC_LABEL L1153        ; STRING descriptor of "k6t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1154        ; descriptor slot of k6b
.word 0
STATIC_LABEL L1155        ; STRING descriptor of "k6b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1156        ; descriptor slot of k7t
.word 0
STATIC_LABEL L1157        ; STRING descriptor of "k7t"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1158        ; descriptor slot of k7b
.word 0
STATIC_LABEL L1159        ; STRING descriptor of "k7b"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1192        ; STRING descriptor of "k0p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1193        ; STRING descriptor of "k1p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1194        ; STRING descriptor of "k2p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1195        ; STRING descriptor of "k3p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1196        ; STRING descriptor of "k4p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1197        ; STRING descriptor of "k5p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1198        ; STRING descriptor of "k6p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1199        ; STRING descriptor of "k7p"
.word 65537
.word 3
.word 1
.word 0
.word 3
.word 0
.word 3
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1209        ; report texts of k0t
STATIC_DATA L1200
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_DATA L1206
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_LABEL L1219        ; report texts of k0b
STATIC_DATA L1210
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_DATA L1216
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_LABEL L1229        ; report texts of k0p
STATIC_DATA L1220
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_DATA L1226
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_LABEL L1239        ; report texts of k1t
STATIC_DATA L1230
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_DATA L1236
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_LABEL L1249        ; report texts of k1b
STATIC_DATA L1240
STATIC_DATA L1241
STATIC_DATA L1242
STATIC_DATA L1243
STATIC_DATA L1244
STATIC_DATA L1245
STATIC_DATA L1246
STATIC_DATA L1247
STATIC_DATA L1248
STATIC_LABEL L1259        ; report texts of k1p
STATIC_DATA L1250
STATIC_DATA L1251
STATIC_DATA L1252
STATIC_DATA L1253
STATIC_DATA L1254
STATIC_DATA L1255
STATIC_DATA L1256
STATIC_DATA L1257
STATIC_DATA L1258
STATIC_LABEL L1269        ; report texts of k2t
STATIC_DATA L1260
STATIC_DATA L1261
STATIC_DATA L1262
STATIC_DATA L1263
STATIC_DATA L1264
STATIC_DATA L1265
STATIC_DATA L1266
STATIC_DATA L1267
STATIC_DATA L1268
STATIC_LABEL L1279        ; report texts of k2b
STATIC_DATA L1270
STATIC_DATA L1271
STATIC_DATA L1272
STATIC_DATA L1273
STATIC_DATA L1274
STATIC_DATA L1275
STATIC_DATA L1276
STATIC_DATA L1277
STATIC_DATA L1278
STATIC_LABEL L1289        ; report texts of k2p
STATIC_DATA L1280
STATIC_DATA L1281
STATIC_DATA L1282
STATIC_DATA L1283
STATIC_DATA L1284
STATIC_DATA L1285
STATIC_DATA L1286
STATIC_DATA L1287
STATIC_DATA L1288
STATIC_LABEL L1299        ; report texts of k3t
STATIC_DATA L1290
STATIC_DATA L1291
STATIC_DATA L1292
STATIC_DATA L1293
STATIC_DATA L1294
STATIC_DATA L1295
STATIC_DATA L1296
STATIC_DATA L1297
STATIC_DATA L1298
STATIC_LABEL L1309        ; report texts of k3b
STATIC_DATA L1300
STATIC_DATA L1301
STATIC_DATA L1302
STATIC_DATA L1303
STATIC_DATA L1304
STATIC_DATA L1305
STATIC_DATA L1306
STATIC_DATA L1307
STATIC_DATA L1308
STATIC_LABEL L1319        ; report texts of k3p
STATIC_DATA L1310
STATIC_DATA L1311
STATIC_DATA L1312
STATIC_DATA L1313
STATIC_DATA L1314
STATIC_DATA L1315
STATIC_DATA L1316
STATIC_DATA L1317
STATIC_DATA L1318
STATIC_LABEL L1329        ; report texts of k4t
STATIC_DATA L1320
STATIC_DATA L1321
STATIC_DATA L1322
STATIC_DATA L1323
STATIC_DATA L1324
STATIC_DATA L1325
STATIC_DATA L1326
STATIC_DATA L1327
STATIC_DATA L1328
STATIC_LABEL L1339        ; report texts of k4b
STATIC_DATA L1330
STATIC_DATA L1331
STATIC_DATA L1332
STATIC_DATA L1333
STATIC_DATA L1334
STATIC_DATA L1335
STATIC_DATA L1336
STATIC_DATA L1337
STATIC_DATA L1338
STATIC_LABEL L1349        ; report texts of k4p
STATIC_DATA L1340
STATIC_DATA L1341
STATIC_DATA L1342
STATIC_DATA L1343
STATIC_DATA L1344
STATIC_DATA L1345
STATIC_DATA L1346
STATIC_DATA L1347
STATIC_DATA L1348
STATIC_LABEL L1359        ; report texts of k5t
STATIC_DATA L1350
STATIC_DATA L1351
STATIC_DATA L1352
STATIC_DATA L1353
STATIC_DATA L1354
STATIC_DATA L1355
STATIC_DATA L1356
STATIC_DATA L1357
STATIC_DATA L1358
STATIC_LABEL L1369        ; report texts of k5b
STATIC_DATA L1360
STATIC_DATA L1361
STATIC_DATA L1362
STATIC_DATA L1363
STATIC_DATA L1364
STATIC_DATA L1365
STATIC_DATA L1366
STATIC_DATA L1367
STATIC_DATA L1368
STATIC_LABEL L1379        ; report texts of k5p
STATIC_DATA L1370
STATIC_DATA L1371
STATIC_DATA L1372
STATIC_DATA L1373
STATIC_DATA L1374
STATIC_DATA L1375
STATIC_DATA L1376
STATIC_DATA L1377
STATIC_DATA L1378
STATIC_LABEL L1389        ; report texts of k6t
STATIC_DATA L1380
STATIC_DATA L1381
STATIC_DATA L1382
STATIC_DATA L1383
STATIC_DATA L1384
STATIC_DATA L1385
STATIC_DATA L1386
STATIC_DATA L1387
STATIC_DATA L1388
STATIC_LABEL L1399        ; report texts of k6b
STATIC_DATA L1390
STATIC_DATA L1391
STATIC_DATA L1392
STATIC_DATA L1393
STATIC_DATA L1394
STATIC_DATA L1395
STATIC_DATA L1396
STATIC_DATA L1397
STATIC_DATA L1398
STATIC_LABEL L1409        ; report texts of k6p
STATIC_DATA L1400
STATIC_DATA L1401
STATIC_DATA L1402
STATIC_DATA L1403
STATIC_DATA L1404
STATIC_DATA L1405
STATIC_DATA L1406
STATIC_DATA L1407
STATIC_DATA L1408
STATIC_LABEL L1419        ; report texts of k7t
STATIC_DATA L1410
STATIC_DATA L1411
STATIC_DATA L1412
STATIC_DATA L1413
STATIC_DATA L1414
STATIC_DATA L1415
STATIC_DATA L1416
STATIC_DATA L1417
STATIC_DATA L1418
STATIC_LABEL L1429        ; report texts of k7b
STATIC_DATA L1420
STATIC_DATA L1421
STATIC_DATA L1422
STATIC_DATA L1423
STATIC_DATA L1424
STATIC_DATA L1425
STATIC_DATA L1426
STATIC_DATA L1427
STATIC_DATA L1428
STATIC_LABEL L1439        ; report texts of k7p
STATIC_DATA L1430
STATIC_DATA L1431
STATIC_DATA L1432
STATIC_DATA L1433
STATIC_DATA L1434
STATIC_DATA L1435
STATIC_DATA L1436
STATIC_DATA L1437
STATIC_DATA L1438

STATIC_LABEL L1015
.asciz "a"
STATIC_LABEL L1019
.asciz "b"
STATIC_LABEL L1023
.asciz "c"
STATIC_LABEL L1027
.asciz "d"
STATIC_LABEL L1031
.asciz "k0t"
STATIC_LABEL L1035
.asciz "k0b"
STATIC_LABEL L1039
.asciz "k0p"
STATIC_LABEL L1043
.asciz "k1t"
STATIC_LABEL L1047
.asciz "k1b"
STATIC_LABEL L1051
.asciz "k1p"
STATIC_LABEL L1055
.asciz "k2t"
STATIC_LABEL L1059
.asciz "k2b"
STATIC_LABEL L1063
.asciz "k2p"
STATIC_LABEL L1067
.asciz "k3t"
STATIC_LABEL L1071
.asciz "k3b"
STATIC_LABEL L1075
.asciz "k3p"
STATIC_LABEL L1079
.asciz "k4t"
STATIC_LABEL L1083
.asciz "k4b"
STATIC_LABEL L1087
.asciz "k4p"
STATIC_LABEL L1091
.asciz "k5t"
STATIC_LABEL L1095
.asciz "k5b"
STATIC_LABEL L1099
.asciz "k5p"
STATIC_LABEL L1103
.asciz "k6t"
STATIC_LABEL L1107
.asciz "k6b"
STATIC_LABEL L1111
.asciz "k6p"
STATIC_LABEL L1115
.asciz "k7t"
STATIC_LABEL L1119
.asciz "k7b"
STATIC_LABEL L1123
.asciz "k7p"
STATIC_LABEL L1127
.asciz "stimulus"
STATIC_LABEL L1160
.asciz "plain_k0p"
STATIC_LABEL L1161
.asciz "plain_k1p"
STATIC_LABEL L1162
.asciz "plain_k2p"
STATIC_LABEL L1163
.asciz "plain_k3p"
STATIC_LABEL L1164
.asciz "plain_k4p"
STATIC_LABEL L1165
.asciz "plain_k5p"
STATIC_LABEL L1166
.asciz "plain_k6p"
STATIC_LABEL L1167
.asciz "plain_k7p"
STATIC_LABEL L1168
.asciz "reporter_k0t"
STATIC_LABEL L1169
.asciz "reporter_k0b"
STATIC_LABEL L1170
.asciz "reporter_k0p"
STATIC_LABEL L1171
.asciz "reporter_k1t"
STATIC_LABEL L1172
.asciz "reporter_k1b"
STATIC_LABEL L1173
.asciz "reporter_k1p"
STATIC_LABEL L1174
.asciz "reporter_k2t"
STATIC_LABEL L1175
.asciz "reporter_k2b"
STATIC_LABEL L1176
.asciz "reporter_k2p"
STATIC_LABEL L1177
.asciz "reporter_k3t"
STATIC_LABEL L1178
.asciz "reporter_k3b"
STATIC_LABEL L1179
.asciz "reporter_k3p"
STATIC_LABEL L1180
.asciz "reporter_k4t"
STATIC_LABEL L1181
.asciz "reporter_k4b"
STATIC_LABEL L1182
.asciz "reporter_k4p"
STATIC_LABEL L1183
.asciz "reporter_k5t"
STATIC_LABEL L1184
.asciz "reporter_k5b"
STATIC_LABEL L1185
.asciz "reporter_k5p"
STATIC_LABEL L1186
.asciz "reporter_k6t"
STATIC_LABEL L1187
.asciz "reporter_k6b"
STATIC_LABEL L1188
.asciz "reporter_k6p"
STATIC_LABEL L1189
.asciz "reporter_k7t"
STATIC_LABEL L1190
.asciz "reporter_k7b"
STATIC_LABEL L1191
.asciz "reporter_k7p"
STATIC_LABEL L1200
.asciz "k0t=U"
STATIC_LABEL L1201
.asciz "k0t=X"
STATIC_LABEL L1202
.asciz "k0t=0"
STATIC_LABEL L1203
.asciz "k0t=1"
STATIC_LABEL L1204
.asciz "k0t=Z"
STATIC_LABEL L1205
.asciz "k0t=W"
STATIC_LABEL L1206
.asciz "k0t=L"
STATIC_LABEL L1207
.asciz "k0t=H"
STATIC_LABEL L1208
.asciz "k0t=-"
STATIC_LABEL L1210
.asciz "k0b=U"
STATIC_LABEL L1211
.asciz "k0b=X"
STATIC_LABEL L1212
.asciz "k0b=0"
STATIC_LABEL L1213
.asciz "k0b=1"
STATIC_LABEL L1214
.asciz "k0b=Z"
STATIC_LABEL L1215
.asciz "k0b=W"
STATIC_LABEL L1216
.asciz "k0b=L"
STATIC_LABEL L1217
.asciz "k0b=H"
STATIC_LABEL L1218
.asciz "k0b=-"
STATIC_LABEL L1220
.asciz "k0p=U"
STATIC_LABEL L1221
.asciz "k0p=X"
STATIC_LABEL L1222
.asciz "k0p=0"
STATIC_LABEL L1223
.asciz "k0p=1"
STATIC_LABEL L1224
.asciz "k0p=Z"
STATIC_LABEL L1225
.asciz "k0p=W"
STATIC_LABEL L1226
.asciz "k0p=L"
STATIC_LABEL L1227
.asciz "k0p=H"
STATIC_LABEL L1228
.asciz "k0p=-"
STATIC_LABEL L1230
.asciz "k1t=U"
STATIC_LABEL L1231
.asciz "k1t=X"
STATIC_LABEL L1232
.asciz "k1t=0"
STATIC_LABEL L1233
.asciz "k1t=1"
STATIC_LABEL L1234
.asciz "k1t=Z"
STATIC_LABEL L1235
.asciz "k1t=W"
STATIC_LABEL L1236
.asciz "k1t=L"
STATIC_LABEL L1237
.asciz "k1t=H"
STATIC_LABEL L1238
.asciz "k1t=-"
STATIC_LABEL L1240
.asciz "k1b=U"
STATIC_LABEL L1241
.asciz "k1b=X"
STATIC_LABEL L1242
.asciz "k1b=0"
STATIC_LABEL L1243
.asciz "k1b=1"
STATIC_LABEL L1244
.asciz "k1b=Z"
STATIC_LABEL L1245
.asciz "k1b=W"
STATIC_LABEL L1246
.asciz "k1b=L"
STATIC_LABEL L1247
.asciz "k1b=H"
STATIC_LABEL L1248
.asciz "k1b=-"
STATIC_LABEL L1250
.asciz "k1p=U"
STATIC_LABEL L1251
.asciz "k1p=X"
STATIC_LABEL L1252
.asciz "k1p=0"
STATIC_LABEL L1253
.asciz "k1p=1"
STATIC_LABEL L1254
.asciz "k1p=Z"
STATIC_LABEL L1255
.asciz "k1p=W"
STATIC_LABEL L1256
.asciz "k1p=L"
STATIC_LABEL L1257
.asciz "k1p=H"
STATIC_LABEL L1258
.asciz "k1p=-"
STATIC_LABEL L1260
.asciz "k2t=U"
STATIC_LABEL L1261
.asciz "k2t=X"
STATIC_LABEL L1262
.asciz "k2t=0"
STATIC_LABEL L1263
.asciz "k2t=1"
STATIC_LABEL L1264
.asciz "k2t=Z"
STATIC_LABEL L1265
.asciz "k2t=W"
STATIC_LABEL L1266
.asciz "k2t=L"
STATIC_LABEL L1267
.asciz "k2t=H"
STATIC_LABEL L1268
.asciz "k2t=-"
STATIC_LABEL L1270
.asciz "k2b=U"
STATIC_LABEL L1271
.asciz "k2b=X"
STATIC_LABEL L1272
.asciz "k2b=0"
STATIC_LABEL L1273
.asciz "k2b=1"
STATIC_LABEL L1274
.asciz "k2b=Z"
STATIC_LABEL L1275
.asciz "k2b=W"
STATIC_LABEL L1276
.asciz "k2b=L"
STATIC_LABEL L1277
.asciz "k2b=H"
STATIC_LABEL L1278
.asciz "k2b=-"
STATIC_LABEL L1280
.asciz "k2p=U"
STATIC_LABEL L1281
.asciz "k2p=X"
STATIC_LABEL L1282
.asciz "k2p=0"
STATIC_LABEL L1283
.asciz "k2p=1"
STATIC_LABEL L1284
.asciz "k2p=Z"
STATIC_LABEL L1285
.asciz "k2p=W"
STATIC_LABEL L1286
.asciz "k2p=L"
STATIC_LABEL L1287
.asciz "k2p=H"
STATIC_LABEL L1288
.asciz "k2p=-"
STATIC_LABEL L1290
.asciz "k3t=U"
STATIC_LABEL L1291
.asciz "k3t=X"
STATIC_LABEL L1292
.asciz "k3t=0"
STATIC_LABEL L1293
.asciz "k3t=1"
STATIC_LABEL L1294
.asciz "k3t=Z"
STATIC_LABEL L1295
.asciz "k3t=W"
STATIC_LABEL L1296
.asciz "k3t=L"
STATIC_LABEL L1297
.asciz "k3t=H"
STATIC_LABEL L1298
.asciz "k3t=-"
STATIC_LABEL L1300
.asciz "k3b=U"
STATIC_LABEL L1301
.asciz "k3b=X"
STATIC_LABEL L1302
.asciz "k3b=0"
STATIC_LABEL L1303
.asciz "k3b=1"
STATIC_LABEL L1304
.asciz "k3b=Z"
STATIC_LABEL L1305
.asciz "k3b=W"
STATIC_LABEL L1306
.asciz "k3b=L"
STATIC_LABEL L1307
.asciz "k3b=H"
STATIC_LABEL L1308
.asciz "k3b=-"
STATIC_LABEL L1310
.asciz "k3p=U"
STATIC_LABEL L1311
.asciz "k3p=X"
STATIC_LABEL L1312
.asciz "k3p=0"
STATIC_LABEL L1313
.asciz "k3p=1"
STATIC_LABEL L1314
.asciz "k3p=Z"
STATIC_LABEL L1315
.asciz "k3p=W"
STATIC_LABEL L1316
.asciz "k3p=L"
STATIC_LABEL L1317
.asciz "k3p=H"
STATIC_LABEL L1318
.asciz "k3p=-"
STATIC_LABEL L1320
.asciz "k4t=U"
STATIC_LABEL L1321
.asciz "k4t=X"
STATIC_LABEL L1322
.asciz "k4t=0"
STATIC_LABEL L1323
.asciz "k4t=1"
STATIC_LABEL L1324
.asciz "k4t=Z"
STATIC_LABEL L1325
.asciz "k4t=W"
STATIC_LABEL L1326
.asciz "k4t=L"
STATIC_LABEL L1327
.asciz "k4t=H"
STATIC_LABEL L1328
.asciz "k4t=-"
STATIC_LABEL L1330
.asciz "k4b=U"
STATIC_LABEL L1331
.asciz "k4b=X"
STATIC_LABEL L1332
.asciz "k4b=0"
STATIC_LABEL L1333
.asciz "k4b=1"
STATIC_LABEL L1334
.asciz "k4b=Z"
STATIC_LABEL L1335
.asciz "k4b=W"
STATIC_LABEL L1336
.asciz "k4b=L"
STATIC_LABEL L1337
.asciz "k4b=H"
STATIC_LABEL L1338
.asciz "k4b=-"
STATIC_LABEL L1340
.asciz "k4p=U"
STATIC_LABEL L1341
.asciz "k4p=X"
STATIC_LABEL L1342
.asciz "k4p=0"
STATIC_LABEL L1343
.asciz "k4p=1"
STATIC_LABEL L1344
.asciz "k4p=Z"
STATIC_LABEL L1345
.asciz "k4p=W"
STATIC_LABEL L1346
.asciz "k4p=L"
STATIC_LABEL L1347
.asciz "k4p=H"
STATIC_LABEL L1348
.asciz "k4p=-"
STATIC_LABEL L1350
.asciz "k5t=U"
STATIC_LABEL L1351
.asciz "k5t=X"
STATIC_LABEL L1352
.asciz "k5t=0"
STATIC_LABEL L1353
.asciz "k5t=1"
STATIC_LABEL L1354
.asciz "k5t=Z"
STATIC_LABEL L1355
.asciz "k5t=W"
STATIC_LABEL L1356
.asciz "k5t=L"
STATIC_LABEL L1357
.asciz "k5t=H"
STATIC_LABEL L1358
.asciz "k5t=-"
STATIC_LABEL L1360
.asciz "k5b=U"
STATIC_LABEL L1361
.asciz "k5b=X"
STATIC_LABEL L1362
.asciz "k5b=0"
STATIC_LABEL L1363
.asciz "k5b=1"
STATIC_LABEL L1364
.asciz "k5b=Z"
STATIC_LABEL L1365
.asciz "k5b=W"
STATIC_LABEL L1366
.asciz "k5b=L"
STATIC_LABEL L1367
.asciz "k5b=H"
STATIC_LABEL L1368
.asciz "k5b=-"
STATIC_LABEL L1370
.asciz "k5p=U"
STATIC_LABEL L1371
.asciz "k5p=X"
STATIC_LABEL L1372
.asciz "k5p=0"
STATIC_LABEL L1373
.asciz "k5p=1"
STATIC_LABEL L1374
.asciz "k5p=Z"
STATIC_LABEL L1375
.asciz "k5p=W"
STATIC_LABEL L1376
.asciz "k5p=L"
STATIC_LABEL L1377
.asciz "k5p=H"
STATIC_LABEL L1378
.asciz "k5p=-"
STATIC_LABEL L1380
.asciz "k6t=U"
STATIC_LABEL L1381
.asciz "k6t=X"
STATIC_LABEL L1382
.asciz "k6t=0"
STATIC_LABEL L1383
.asciz "k6t=1"
STATIC_LABEL L1384
.asciz "k6t=Z"
STATIC_LABEL L1385
.asciz "k6t=W"
STATIC_LABEL L1386
.asciz "k6t=L"
STATIC_LABEL L1387
.asciz "k6t=H"
STATIC_LABEL L1388
.asciz "k6t=-"
STATIC_LABEL L1390
.asciz "k6b=U"
STATIC_LABEL L1391
.asciz "k6b=X"
STATIC_LABEL L1392
.asciz "k6b=0"
STATIC_LABEL L1393
.asciz "k6b=1"
STATIC_LABEL L1394
.asciz "k6b=Z"
STATIC_LABEL L1395
.asciz "k6b=W"
STATIC_LABEL L1396
.asciz "k6b=L"
STATIC_LABEL L1397
.asciz "k6b=H"
STATIC_LABEL L1398
.asciz "k6b=-"
STATIC_LABEL L1400
.asciz "k6p=U"
STATIC_LABEL L1401
.asciz "k6p=X"
STATIC_LABEL L1402
.asciz "k6p=0"
STATIC_LABEL L1403
.asciz "k6p=1"
STATIC_LABEL L1404
.asciz "k6p=Z"
STATIC_LABEL L1405
.asciz "k6p=W"
STATIC_LABEL L1406
.asciz "k6p=L"
STATIC_LABEL L1407
.asciz "k6p=H"
STATIC_LABEL L1408
.asciz "k6p=-"
STATIC_LABEL L1410
.asciz "k7t=U"
STATIC_LABEL L1411
.asciz "k7t=X"
STATIC_LABEL L1412
.asciz "k7t=0"
STATIC_LABEL L1413
.asciz "k7t=1"
STATIC_LABEL L1414
.asciz "k7t=Z"
STATIC_LABEL L1415
.asciz "k7t=W"
STATIC_LABEL L1416
.asciz "k7t=L"
STATIC_LABEL L1417
.asciz "k7t=H"
STATIC_LABEL L1418
.asciz "k7t=-"
STATIC_LABEL L1420
.asciz "k7b=U"
STATIC_LABEL L1421
.asciz "k7b=X"
STATIC_LABEL L1422
.asciz "k7b=0"
STATIC_LABEL L1423
.asciz "k7b=1"
STATIC_LABEL L1424
.asciz "k7b=Z"
STATIC_LABEL L1425
.asciz "k7b=W"
STATIC_LABEL L1426
.asciz "k7b=L"
STATIC_LABEL L1427
.asciz "k7b=H"
STATIC_LABEL L1428
.asciz "k7b=-"
STATIC_LABEL L1430
.asciz "k7p=U"
STATIC_LABEL L1431
.asciz "k7p=X"
STATIC_LABEL L1432
.asciz "k7p=0"
STATIC_LABEL L1433
.asciz "k7p=1"
STATIC_LABEL L1434
.asciz "k7p=Z"
STATIC_LABEL L1435
.asciz "k7p=W"
STATIC_LABEL L1436
.asciz "k7p=L"
STATIC_LABEL L1437
.asciz "k7p=H"
STATIC_LABEL L1438
.asciz "k7p=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #560
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1016
        C_PARAM L1018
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
        C_PARAM L1020
        C_PARAM L1022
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
        C_PARAM L1024
        C_PARAM L1026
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
        C_PARAM L1028
        C_PARAM L1030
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
        C_PARAM L1032
        C_PARAM L1034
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
        C_PARAM L1036
        C_PARAM L1038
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
        C_PARAM L1040
        C_PARAM L1042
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
        C_PARAM L1044
        C_PARAM L1046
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
        C_PARAM L1048
        C_PARAM L1050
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
        C_PARAM L1052
        C_PARAM L1054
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
        C_PARAM L1056
        C_PARAM L1058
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
        C_PARAM L1060
        C_PARAM L1062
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
        C_PARAM L1064
        C_PARAM L1066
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
        C_PARAM L1068
        C_PARAM L1070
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
        C_PARAM L1072
        C_PARAM L1074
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
        C_PARAM L1076
        C_PARAM L1078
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
        C_PARAM L1080
        C_PARAM L1082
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
        C_PARAM L1084
        C_PARAM L1086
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
        C_PARAM L1088
        C_PARAM L1090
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
        LINE #35
        C_PARAM L1092
        C_PARAM L1094
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+380], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+384], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+388], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+392], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+396], t5/l
        LINE #36
        C_PARAM L1096
        C_PARAM L1098
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+400], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+404], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+408], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+412], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+416], t5/l
        LINE #37
        C_PARAM L1100
        C_PARAM L1102
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+420], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+424], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+428], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+432], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+436], t5/l
        LINE #38
        C_PARAM L1104
        C_PARAM L1106
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+440], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+444], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+448], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+452], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+456], t5/l
        LINE #39
        C_PARAM L1108
        C_PARAM L1110
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+460], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+464], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+468], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+472], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+476], t5/l
        LINE #40
        C_PARAM L1112
        C_PARAM L1114
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+480], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+484], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+488], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+492], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+496], t5/l
        LINE #41
        C_PARAM L1116
        C_PARAM L1118
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+500], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+504], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+508], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+512], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+516], t5/l
        LINE #42
        C_PARAM L1120
        C_PARAM L1122
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+520], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+524], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+528], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+532], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+536], t5/l
        LINE #43
        C_PARAM L1124
        C_PARAM L1126
        C_PARAM @unit2#1
        C_PARAM #0
        C_PARAM #65538
        C_CALL @create_signal, t1
        STORE4 m4[esi+540], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+544], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+548], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+552], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+556], t5/l
        LINE #15
        C_PARAM L20
        C_PARAM #32
        C_PARAM L1127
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1128
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+80]
        C_PARAM #0 ; U
        C_PARAM L1129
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
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1130
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+100]
        C_PARAM #0 ; U
        C_PARAM L1131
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
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1132
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0 ; U
        C_PARAM L1133
        C_PARAM L1043
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1134
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+160]
        C_PARAM #0 ; U
        C_PARAM L1135
        C_PARAM L1047
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1136
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+200]
        C_PARAM #0 ; U
        C_PARAM L1137
        C_PARAM L1055
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #27
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1138
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #1
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+220]
        C_PARAM #0 ; U
        C_PARAM L1139
        C_PARAM L1059
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #29
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1140
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+260]
        C_PARAM #0 ; U
        C_PARAM L1141
        C_PARAM L1067
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #30
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1142
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+280]
        C_PARAM #0 ; U
        C_PARAM L1143
        C_PARAM L1071
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #32
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1144
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+320]
        C_PARAM #0 ; U
        C_PARAM L1145
        C_PARAM L1079
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #33
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1146
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+340]
        C_PARAM #0 ; U
        C_PARAM L1147
        C_PARAM L1083
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #35
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1148
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+380]
        C_PARAM #0 ; U
        C_PARAM L1149
        C_PARAM L1091
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #36
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1150
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+400]
        C_PARAM #0 ; U
        C_PARAM L1151
        C_PARAM L1095
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #38
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1152
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+440]
        C_PARAM #0 ; U
        C_PARAM L1153
        C_PARAM L1103
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #39
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1154
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #5
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #4
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #12
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+460]
        C_PARAM #0 ; U
        C_PARAM L1155
        C_PARAM L1107
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #41
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1156
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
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
        C_PARAM m4[esi+500]
        C_PARAM #0 ; U
        C_PARAM L1157
        C_PARAM L1115
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #42
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1158
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM #4
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #9
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #6
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #5
        C_PARAM #6
        C_CALL_PROC @initVitalFunction
        C_PARAM #11
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #2
        C_PARAM #1
        C_PARAM #5
        C_CALL_PROC @initVitalFunction
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalFunction
        C_PARAM #1
        C_PARAM m4[esi+60]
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
        C_PARAM m4[esi+520]
        C_PARAM #0 ; U
        C_PARAM L1159
        C_PARAM L1119
        C_PARAM #0 ; position
        C_PARAM #0 ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1 ; warning
        C_PARAM #0 ; paths
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM L200
        C_PARAM #66
        C_PARAM L1160
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #25
        C_PARAM L204
        C_PARAM #64
        C_PARAM L1161
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #28
        C_PARAM L208
        C_PARAM #66
        C_PARAM L1162
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L212
        C_PARAM #64
        C_PARAM L1163
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L216
        C_PARAM #64
        C_PARAM L1164
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #37
        C_PARAM L220
        C_PARAM #64
        C_PARAM L1165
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
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+420]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #40
        C_PARAM L224
        C_PARAM #64
        C_PARAM L1166
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+480]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #43
        C_PARAM L228
        C_PARAM #66
        C_PARAM L1167
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+540]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L400
        C_PARAM #16
        C_PARAM L1168
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #101
        C_PARAM L404
        C_PARAM #16
        C_PARAM L1169
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #102
        C_PARAM L408
        C_PARAM #16
        C_PARAM L1170
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #103
        C_PARAM L412
        C_PARAM #16
        C_PARAM L1171
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #104
        C_PARAM L416
        C_PARAM #16
        C_PARAM L1172
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #105
        C_PARAM L420
        C_PARAM #16
        C_PARAM L1173
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #106
        C_PARAM L424
        C_PARAM #16
        C_PARAM L1174
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #107
        C_PARAM L428
        C_PARAM #16
        C_PARAM L1175
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #108
        C_PARAM L432
        C_PARAM #16
        C_PARAM L1176
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #109
        C_PARAM L436
        C_PARAM #16
        C_PARAM L1177
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #110
        C_PARAM L440
        C_PARAM #16
        C_PARAM L1178
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #111
        C_PARAM L444
        C_PARAM #16
        C_PARAM L1179
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #112
        C_PARAM L448
        C_PARAM #16
        C_PARAM L1180
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #113
        C_PARAM L452
        C_PARAM #16
        C_PARAM L1181
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #114
        C_PARAM L456
        C_PARAM #16
        C_PARAM L1182
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #115
        C_PARAM L460
        C_PARAM #16
        C_PARAM L1183
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #116
        C_PARAM L464
        C_PARAM #16
        C_PARAM L1184
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #117
        C_PARAM L468
        C_PARAM #16
        C_PARAM L1185
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #118
        C_PARAM L472
        C_PARAM #16
        C_PARAM L1186
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #119
        C_PARAM L476
        C_PARAM #16
        C_PARAM L1187
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #120
        C_PARAM L480
        C_PARAM #16
        C_PARAM L1188
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #121
        C_PARAM L484
        C_PARAM #16
        C_PARAM L1189
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #122
        C_PARAM L488
        C_PARAM #16
        C_PARAM L1190
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #123
        C_PARAM L492
        C_PARAM #16
        C_PARAM L1191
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
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 8ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 18ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 34ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 36ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 37ns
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
        C_PARAM #3
        C_PARAM 42ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 52ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 63ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 64ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 71ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 82ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 87ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 89ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 92ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 97ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 103ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 114ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 119ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #4
        C_PARAM 122ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 124ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 131ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 136ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #6
        C_PARAM 143ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 144ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 151ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 156ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #5
        C_PARAM 163ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 165ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 172ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 175ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #7
        C_PARAM 178ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 17ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 28ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #4
        C_PARAM 41ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 42ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 47ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 61ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 66ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 73ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 78ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 79ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #7
        C_PARAM 81ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 82ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 87ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #4
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 99ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 102ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 109ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 120ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 125ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 128ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 133ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #5
        C_PARAM 134ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 137ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 138ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 139ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 150ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 153ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #1
        C_PARAM 155ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 156ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 163ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 166ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 175ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 14ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #4
        C_PARAM 21ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 24ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 27ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 32ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 37ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 39ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #6
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 48ns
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
        C_PARAM #1
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 57ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 69ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 74ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 77ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #4
        C_PARAM 88ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 90ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 93ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 102ns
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
        C_PARAM #1
        C_PARAM 106ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 111ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 113ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 124ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #6
        C_PARAM 136ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 139ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 140ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 142ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 147ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 152ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 159ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 166ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 171ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #1
        C_PARAM 176ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 178ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 7ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 18ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 23ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 34ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 41ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 43ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 46ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 51ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 56ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 59ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 64ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 66ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 71ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 72ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 73ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 76ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 83ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 84ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 89ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 92ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 93ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 98ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 111ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 118ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 119ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 130ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #5
        C_PARAM 132ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 134ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 135ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #7
        C_PARAM 138ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 141ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 152ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #6
        C_PARAM 157ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 164ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 169ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #4
        C_PARAM 171ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 173ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; plain_k0p: VitalPathDelay01(k0p, or(c, and(and(c, c), xor(a, a))))
L200:
        SIM_ENTRY
L202:
        LINE #22
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+4]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t7
        LOADVAL1 t8, m4[esi+44]
        STORE1 m1[edi+62], t8/l
        STORE1 m1[edi+63], t7/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1192
        C_PARAM L1039
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1007
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L201
L201:
        SIM_REENTRY
        JUMP L202
        RETURN

; plain_k1p: VitalPathDelay01(k1p, xor(xnor(b, nand(b, b)), a))
L204:
        SIM_ENTRY
L206:
        LINE #25
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 1ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+4]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1193
        C_PARAM L1051
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1008
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L205
L205:
        SIM_REENTRY
        JUMP L206
        RETURN

; plain_k2p: VitalPathDelay01(k2p, xnor(nand(xor(b, b), nor(c, b)), b))
L208:
        SIM_ENTRY
L210:
        LINE #28
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 3ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t3
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+24]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t7
        STORE1 m1[edi+62], t7/l
        LOADVAL1 t8, m4[esi+24]
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1194
        C_PARAM L1063
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1009
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L209
L209:
        SIM_REENTRY
        JUMP L210
        RETURN

; plain_k3p: VitalPathDelay01(k3p, or(c, xor(or(a, a), a)))
L212:
        SIM_ENTRY
L214:
        LINE #31
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t5
        LOADVAL1 t6, m4[esi+44]
        STORE1 m1[edi+60], t6/l
        STORE1 m1[edi+61], t5/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1195
        C_PARAM L1075
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1010
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L213
L213:
        SIM_REENTRY
        JUMP L214
        RETURN

; plain_k4p: VitalPathDelay01(k4p, nand(nor(nand(d, c), b), a))
L216:
        SIM_ENTRY
L218:
        LINE #34
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+4]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1196
        C_PARAM L1087
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1011
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L217
L217:
        SIM_REENTRY
        JUMP L218
        RETURN

; plain_k5p: VitalPathDelay01(k5p, nor(nand(a, nor(b, a)), d))
L220:
        SIM_ENTRY
L222:
        LINE #37
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+24]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t3
        LOADVAL1 t4, m4[esi+4]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+64]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1197
        C_PARAM L1099
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1012
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L221
L221:
        SIM_REENTRY
        JUMP L222
        RETURN

; plain_k6p: VitalPathDelay01(k6p, xor(or(c, xnor(d, a)), d))
L224:
        SIM_ENTRY
L226:
        LINE #40
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 4ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+4]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXNOR, t3
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+58], t4/l
        STORE1 m1[edi+59], t3/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        STORE1 m1[edi+60], t5/l
        LOADVAL1 t6, m4[esi+64]
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t7
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1198
        C_PARAM L1111
        C_PARAM t7/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1013
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L225
L225:
        SIM_REENTRY
        JUMP L226
        RETURN

; plain_k7p: VitalPathDelay01(k7p, xor(or(or(d, b), nor(b, d)), c))
L228:
        SIM_ENTRY
L230:
        LINE #43
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 1ns
        LOADVAL1 t1, m4[esi+64]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t3
        LOADVAL1 t4, m4[esi+24]
        STORE1 m1[edi+58], t4/l
        LOADVAL1 t5, m4[esi+64]
        STORE1 m1[edi+59], t5/l
        C_PARAM L1004
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNOR, t6
        STORE1 m1[edi+60], t3/l
        STORE1 m1[edi+61], t6/l
        C_PARAM L1004
        C_PARAM &[edi+60]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t7
        STORE1 m1[edi+62], t7/l
        LOADVAL1 t8, m4[esi+44]
        STORE1 m1[edi+63], t8/l
        C_PARAM L1004
        C_PARAM &[edi+62]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalXOR, t9
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1199
        C_PARAM L1123
        C_PARAM t9/l
        C_PARAM L1006
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1014
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L229
L229:
        SIM_REENTRY
        JUMP L230
        RETURN

; wait on k0t; report "k0t=" & image(k0t)
L400:
        SIM_ENTRY
L402:
        LINE #100
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L401
L401:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1209, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L402
        RETURN

; wait on k0b; report "k0b=" & image(k0b)
L404:
        SIM_ENTRY
L406:
        LINE #101
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L405
L405:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1219, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L406
        RETURN

; wait on k0p; report "k0p=" & image(k0p)
L408:
        SIM_ENTRY
L410:
        LINE #102
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L409
L409:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1229, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L410
        RETURN

; wait on k1t; report "k1t=" & image(k1t)
L412:
        SIM_ENTRY
L414:
        LINE #103
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L413
L413:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1239, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L414
        RETURN

; wait on k1b; report "k1b=" & image(k1b)
L416:
        SIM_ENTRY
L418:
        LINE #104
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L417
L417:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1249, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L418
        RETURN

; wait on k1p; report "k1p=" & image(k1p)
L420:
        SIM_ENTRY
L422:
        LINE #105
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L421
L421:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1259, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L422
        RETURN

; wait on k2t; report "k2t=" & image(k2t)
L424:
        SIM_ENTRY
L426:
        LINE #106
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L425
L425:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1269, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L426
        RETURN

; wait on k2b; report "k2b=" & image(k2b)
L428:
        SIM_ENTRY
L430:
        LINE #107
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L429
L429:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1279, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L430
        RETURN

; wait on k2p; report "k2p=" & image(k2p)
L432:
        SIM_ENTRY
L434:
        LINE #108
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L433
L433:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1289, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L434
        RETURN

; wait on k3t; report "k3t=" & image(k3t)
L436:
        SIM_ENTRY
L438:
        LINE #109
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L437
L437:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1299, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L438
        RETURN

; wait on k3b; report "k3b=" & image(k3b)
L440:
        SIM_ENTRY
L442:
        LINE #110
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L441
L441:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1309, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L442
        RETURN

; wait on k3p; report "k3p=" & image(k3p)
L444:
        SIM_ENTRY
L446:
        LINE #111
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L445
L445:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+304]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1319, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L446
        RETURN

; wait on k4t; report "k4t=" & image(k4t)
L448:
        SIM_ENTRY
L450:
        LINE #112
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L449
L449:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+324]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1329, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L450
        RETURN

; wait on k4b; report "k4b=" & image(k4b)
L452:
        SIM_ENTRY
L454:
        LINE #113
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L453
L453:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+344]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1339, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L454
        RETURN

; wait on k4p; report "k4p=" & image(k4p)
L456:
        SIM_ENTRY
L458:
        LINE #114
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L457
L457:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+364]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1349, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L458
        RETURN

; wait on k5t; report "k5t=" & image(k5t)
L460:
        SIM_ENTRY
L462:
        LINE #115
        C_PARAM m4[esi+380]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L461
L461:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+384]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1359, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L462
        RETURN

; wait on k5b; report "k5b=" & image(k5b)
L464:
        SIM_ENTRY
L466:
        LINE #116
        C_PARAM m4[esi+400]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L465
L465:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+404]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1369, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L466
        RETURN

; wait on k5p; report "k5p=" & image(k5p)
L468:
        SIM_ENTRY
L470:
        LINE #117
        C_PARAM m4[esi+420]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L469
L469:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+424]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1379, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L470
        RETURN

; wait on k6t; report "k6t=" & image(k6t)
L472:
        SIM_ENTRY
L474:
        LINE #118
        C_PARAM m4[esi+440]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L473
L473:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+444]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1389, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L474
        RETURN

; wait on k6b; report "k6b=" & image(k6b)
L476:
        SIM_ENTRY
L478:
        LINE #119
        C_PARAM m4[esi+460]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L477
L477:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+464]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1399, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L478
        RETURN

; wait on k6p; report "k6p=" & image(k6p)
L480:
        SIM_ENTRY
L482:
        LINE #120
        C_PARAM m4[esi+480]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L481
L481:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+484]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1409, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L482
        RETURN

; wait on k7t; report "k7t=" & image(k7t)
L484:
        SIM_ENTRY
L486:
        LINE #121
        C_PARAM m4[esi+500]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L485
L485:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+504]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1419, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L486
        RETURN

; wait on k7b; report "k7b=" & image(k7b)
L488:
        SIM_ENTRY
L490:
        LINE #122
        C_PARAM m4[esi+520]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L489
L489:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+524]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1429, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L490
        RETURN

; wait on k7p; report "k7p=" & image(k7p)
L492:
        SIM_ENTRY
L494:
        LINE #123
        C_PARAM m4[esi+540]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L493
L493:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+544]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1439, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L494
        RETURN
