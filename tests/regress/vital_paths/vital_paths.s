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
STATIC_LABEL L1008        ; a and c by a x 9 + c
.word 16908545
.word 16908545
.word 33620225
.word 33620225
.word 33685761
.word 33686018
.word 16908802
.word 16974337
.word 16974337
.word 16908545
.word 16908545
.word 33620225
.word 33620225
.word 33685761
.word 33686018
.word 16908802
.word 16974337
.word 16974337
.word 16908545
.word 16908545
.word 1
STATIC_LABEL L1009        ; descriptor of three std_logic elements (0 to 2)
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
STATIC_LABEL L1010        ; descriptor of two std_logic elements (0 to 1)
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
STATIC_LABEL L1011        ; node values ('1', '0')
.word 515
STATIC_LABEL L1012        ; To_UX01 by value
.word 50462976
.word 50462977
.word 1
STATIC_LABEL L1013        ; VitalPathType01 element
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
STATIC_LABEL L1014        ; descriptor of one path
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
STATIC_DATA L1013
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
STATIC_LABEL L1020        ; object descriptor of c
.word 1100
.word 0
.word 11
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of c
.word 2
STATIC_LABEL L1022        ; value record of c
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of ea
.word 1100
.word 0
.word 20
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of ea
.word 0
STATIC_LABEL L1026        ; value record of ea
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of eb
.word 1100
.word 0
.word 21
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of eb
.word 0
STATIC_LABEL L1030        ; value record of eb
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of ga
.word 1100
.word 0
.word 22
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of ga
.word 0
STATIC_LABEL L1034        ; value record of ga
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of gb
.word 1100
.word 0
.word 23
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of gb
.word 0
STATIC_LABEL L1038        ; value record of gb
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of ca
.word 1100
.word 0
.word 24
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of ca
.word 0
STATIC_LABEL L1042        ; value record of ca
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of cb
.word 1100
.word 0
.word 25
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of cb
.word 0
STATIC_LABEL L1046        ; value record of cb
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; object descriptor of xa
.word 1100
.word 0
.word 26
STATIC_DATA L1047
.word 0
.word 0
.word 0
STATIC_LABEL L1049        ; initial value of xa
.word 0
STATIC_LABEL L1050        ; value record of xa
.word 0
STATIC_DATA L1049
STATIC_LABEL L1052        ; object descriptor of xb
.word 1100
.word 0
.word 27
STATIC_DATA L1051
.word 0
.word 0
.word 0
STATIC_LABEL L1053        ; initial value of xb
.word 0
STATIC_LABEL L1054        ; value record of xb
.word 0
STATIC_DATA L1053
STATIC_LABEL L1056        ; object descriptor of fa
.word 1100
.word 0
.word 28
STATIC_DATA L1055
.word 0
.word 0
.word 0
STATIC_LABEL L1057        ; initial value of fa
.word 0
STATIC_LABEL L1058        ; value record of fa
.word 0
STATIC_DATA L1057
STATIC_LABEL L1060        ; object descriptor of fb
.word 1100
.word 0
.word 29
STATIC_DATA L1059
.word 0
.word 0
.word 0
STATIC_LABEL L1061        ; initial value of fb
.word 0
STATIC_LABEL L1062        ; value record of fb
.word 0
STATIC_DATA L1061
STATIC_LABEL L1064        ; object descriptor of ka
.word 1100
.word 0
.word 33
STATIC_DATA L1063
.word 0
.word 0
.word 0
STATIC_LABEL L1065        ; initial value of ka
.word 0
STATIC_LABEL L1066        ; value record of ka
.word 0
STATIC_DATA L1065
STATIC_LABEL L1068        ; object descriptor of kb
.word 1100
.word 0
.word 34
STATIC_DATA L1067
.word 0
.word 0
.word 0
STATIC_LABEL L1069        ; initial value of kb
.word 0
STATIC_LABEL L1070        ; value record of kb
.word 0
STATIC_DATA L1069
STATIC_LABEL L1072        ; object descriptor of va
.word 1100
.word 0
.word 36
STATIC_DATA L1071
.word 0
.word 0
.word 0
STATIC_LABEL L1073        ; initial value of va
.word 0
STATIC_LABEL L1074        ; value record of va
.word 0
STATIC_DATA L1073
STATIC_LABEL L1076        ; object descriptor of vb
.word 1100
.word 0
.word 37
STATIC_DATA L1075
.word 0
.word 0
.word 0
STATIC_LABEL L1077        ; initial value of vb
.word 0
STATIC_LABEL L1078        ; value record of vb
.word 0
STATIC_DATA L1077
STATIC_LABEL L1080        ; object descriptor of ep
.word 1100
.word 0
.word 30
STATIC_DATA L1079
.word 0
.word 0
.word 0
STATIC_LABEL L1081        ; initial value of ep
.word 0
STATIC_LABEL L1082        ; value record of ep
.word 0
STATIC_DATA L1081
STATIC_LABEL L1084        ; object descriptor of gp
.word 1100
.word 0
.word 31
STATIC_DATA L1083
.word 0
.word 0
.word 0
STATIC_LABEL L1085        ; initial value of gp
.word 0
STATIC_LABEL L1086        ; value record of gp
.word 0
STATIC_DATA L1085
STATIC_LABEL L1088        ; object descriptor of cp
.word 1100
.word 0
.word 32
STATIC_DATA L1087
.word 0
.word 0
.word 0
STATIC_LABEL L1089        ; initial value of cp
.word 0
STATIC_LABEL L1090        ; value record of cp
.word 0
STATIC_DATA L1089
STATIC_LABEL L1092        ; object descriptor of kp
.word 1100
.word 0
.word 35
STATIC_DATA L1091
.word 0
.word 0
.word 0
STATIC_LABEL L1093        ; initial value of kp
.word 0
STATIC_LABEL L1094        ; value record of kp
.word 0
STATIC_DATA L1093
STATIC_LABEL L1096        ; object descriptor of vp
.word 1100
.word 0
.word 38
STATIC_DATA L1095
.word 0
.word 0
.word 0
STATIC_LABEL L1097        ; initial value of vp
.word 0
STATIC_LABEL L1098        ; value record of vp
.word 0
STATIC_DATA L1097
STATIC_LABEL L1100        ; descriptor slot of ea
.word 0
STATIC_LABEL L1101        ; STRING descriptor of "ea"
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
STATIC_LABEL L1102        ; descriptor slot of eb
.word 0
STATIC_LABEL L1103        ; STRING descriptor of "eb"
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
STATIC_LABEL L1104        ; descriptor slot of ga
.word 0
STATIC_LABEL L1105        ; STRING descriptor of "ga"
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
STATIC_LABEL L1106        ; descriptor slot of gb
.word 0
STATIC_LABEL L1107        ; STRING descriptor of "gb"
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
STATIC_LABEL L1108        ; descriptor slot of ca
.word 0
STATIC_LABEL L1109        ; STRING descriptor of "ca"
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
STATIC_LABEL L1110        ; descriptor slot of cb
.word 0
STATIC_LABEL L1111        ; STRING descriptor of "cb"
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
STATIC_LABEL L1112        ; descriptor slot of xa
.word 0
STATIC_LABEL L1113        ; STRING descriptor of "xa"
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
STATIC_LABEL L1114        ; descriptor slot of xb
.word 0
STATIC_LABEL L1115        ; STRING descriptor of "xb"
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
STATIC_LABEL L1116        ; descriptor slot of fa
.word 0
STATIC_LABEL L1117        ; STRING descriptor of "fa"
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
STATIC_LABEL L1118        ; descriptor slot of fb
.word 0
STATIC_LABEL L1119        ; STRING descriptor of "fb"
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
STATIC_LABEL L1120        ; descriptor slot of ka
.word 0
STATIC_LABEL L1121        ; STRING descriptor of "ka"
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
STATIC_LABEL L1122        ; descriptor slot of kb
.word 0
STATIC_LABEL L1123        ; STRING descriptor of "kb"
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
STATIC_LABEL L1124        ; descriptor slot of va
.word 0
STATIC_LABEL L1125        ; STRING descriptor of "va"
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
STATIC_LABEL L1126        ; descriptor slot of vb
.word 0
STATIC_LABEL L1127        ; STRING descriptor of "vb"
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
STATIC_LABEL L1152        ; STRING descriptor of "ep"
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
STATIC_LABEL L1153        ; STRING descriptor of "gp"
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
STATIC_LABEL L1154        ; STRING descriptor of "cp"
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
STATIC_LABEL L1155        ; STRING descriptor of "kp"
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
STATIC_LABEL L1156        ; STRING descriptor of "vp"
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
STATIC_LABEL L1166        ; report texts of ea
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_LABEL L1176        ; report texts of eb
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_LABEL L1186        ; report texts of ga
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_LABEL L1196        ; report texts of gb
STATIC_DATA L1187
STATIC_DATA L1188
STATIC_DATA L1189
STATIC_DATA L1190
STATIC_DATA L1191
STATIC_DATA L1192
STATIC_DATA L1193
STATIC_DATA L1194
STATIC_DATA L1195
STATIC_LABEL L1206        ; report texts of ca
STATIC_DATA L1197
STATIC_DATA L1198
STATIC_DATA L1199
STATIC_DATA L1200
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_LABEL L1216        ; report texts of cb
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_DATA L1209
STATIC_DATA L1210
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_LABEL L1226        ; report texts of xa
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_DATA L1219
STATIC_DATA L1220
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_LABEL L1236        ; report texts of xb
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_DATA L1229
STATIC_DATA L1230
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_LABEL L1246        ; report texts of fa
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_DATA L1239
STATIC_DATA L1240
STATIC_DATA L1241
STATIC_DATA L1242
STATIC_DATA L1243
STATIC_DATA L1244
STATIC_DATA L1245
STATIC_LABEL L1256        ; report texts of fb
STATIC_DATA L1247
STATIC_DATA L1248
STATIC_DATA L1249
STATIC_DATA L1250
STATIC_DATA L1251
STATIC_DATA L1252
STATIC_DATA L1253
STATIC_DATA L1254
STATIC_DATA L1255
STATIC_LABEL L1266        ; report texts of ka
STATIC_DATA L1257
STATIC_DATA L1258
STATIC_DATA L1259
STATIC_DATA L1260
STATIC_DATA L1261
STATIC_DATA L1262
STATIC_DATA L1263
STATIC_DATA L1264
STATIC_DATA L1265
STATIC_LABEL L1276        ; report texts of kb
STATIC_DATA L1267
STATIC_DATA L1268
STATIC_DATA L1269
STATIC_DATA L1270
STATIC_DATA L1271
STATIC_DATA L1272
STATIC_DATA L1273
STATIC_DATA L1274
STATIC_DATA L1275
STATIC_LABEL L1286        ; report texts of va
STATIC_DATA L1277
STATIC_DATA L1278
STATIC_DATA L1279
STATIC_DATA L1280
STATIC_DATA L1281
STATIC_DATA L1282
STATIC_DATA L1283
STATIC_DATA L1284
STATIC_DATA L1285
STATIC_LABEL L1296        ; report texts of vb
STATIC_DATA L1287
STATIC_DATA L1288
STATIC_DATA L1289
STATIC_DATA L1290
STATIC_DATA L1291
STATIC_DATA L1292
STATIC_DATA L1293
STATIC_DATA L1294
STATIC_DATA L1295
STATIC_LABEL L1306        ; report texts of ep
STATIC_DATA L1297
STATIC_DATA L1298
STATIC_DATA L1299
STATIC_DATA L1300
STATIC_DATA L1301
STATIC_DATA L1302
STATIC_DATA L1303
STATIC_DATA L1304
STATIC_DATA L1305
STATIC_LABEL L1316        ; report texts of gp
STATIC_DATA L1307
STATIC_DATA L1308
STATIC_DATA L1309
STATIC_DATA L1310
STATIC_DATA L1311
STATIC_DATA L1312
STATIC_DATA L1313
STATIC_DATA L1314
STATIC_DATA L1315
STATIC_LABEL L1326        ; report texts of cp
STATIC_DATA L1317
STATIC_DATA L1318
STATIC_DATA L1319
STATIC_DATA L1320
STATIC_DATA L1321
STATIC_DATA L1322
STATIC_DATA L1323
STATIC_DATA L1324
STATIC_DATA L1325
STATIC_LABEL L1336        ; report texts of kp
STATIC_DATA L1327
STATIC_DATA L1328
STATIC_DATA L1329
STATIC_DATA L1330
STATIC_DATA L1331
STATIC_DATA L1332
STATIC_DATA L1333
STATIC_DATA L1334
STATIC_DATA L1335
STATIC_LABEL L1346        ; report texts of vp
STATIC_DATA L1337
STATIC_DATA L1338
STATIC_DATA L1339
STATIC_DATA L1340
STATIC_DATA L1341
STATIC_DATA L1342
STATIC_DATA L1343
STATIC_DATA L1344
STATIC_DATA L1345

STATIC_LABEL L1015
.asciz "a"
STATIC_LABEL L1019
.asciz "c"
STATIC_LABEL L1023
.asciz "ea"
STATIC_LABEL L1027
.asciz "eb"
STATIC_LABEL L1031
.asciz "ga"
STATIC_LABEL L1035
.asciz "gb"
STATIC_LABEL L1039
.asciz "ca"
STATIC_LABEL L1043
.asciz "cb"
STATIC_LABEL L1047
.asciz "xa"
STATIC_LABEL L1051
.asciz "xb"
STATIC_LABEL L1055
.asciz "fa"
STATIC_LABEL L1059
.asciz "fb"
STATIC_LABEL L1063
.asciz "ka"
STATIC_LABEL L1067
.asciz "kb"
STATIC_LABEL L1071
.asciz "va"
STATIC_LABEL L1075
.asciz "vb"
STATIC_LABEL L1079
.asciz "ep"
STATIC_LABEL L1083
.asciz "gp"
STATIC_LABEL L1087
.asciz "cp"
STATIC_LABEL L1091
.asciz "kp"
STATIC_LABEL L1095
.asciz "vp"
STATIC_LABEL L1099
.asciz "stimulus"
STATIC_LABEL L1128
.asciz "plain_ep"
STATIC_LABEL L1129
.asciz "plain_gp"
STATIC_LABEL L1130
.asciz "plain_cp"
STATIC_LABEL L1131
.asciz "plain_kp"
STATIC_LABEL L1132
.asciz "plain_vp"
STATIC_LABEL L1133
.asciz "reporter_ea"
STATIC_LABEL L1134
.asciz "reporter_eb"
STATIC_LABEL L1135
.asciz "reporter_ga"
STATIC_LABEL L1136
.asciz "reporter_gb"
STATIC_LABEL L1137
.asciz "reporter_ca"
STATIC_LABEL L1138
.asciz "reporter_cb"
STATIC_LABEL L1139
.asciz "reporter_xa"
STATIC_LABEL L1140
.asciz "reporter_xb"
STATIC_LABEL L1141
.asciz "reporter_fa"
STATIC_LABEL L1142
.asciz "reporter_fb"
STATIC_LABEL L1143
.asciz "reporter_ka"
STATIC_LABEL L1144
.asciz "reporter_kb"
STATIC_LABEL L1145
.asciz "reporter_va"
STATIC_LABEL L1146
.asciz "reporter_vb"
STATIC_LABEL L1147
.asciz "reporter_ep"
STATIC_LABEL L1148
.asciz "reporter_gp"
STATIC_LABEL L1149
.asciz "reporter_cp"
STATIC_LABEL L1150
.asciz "reporter_kp"
STATIC_LABEL L1151
.asciz "reporter_vp"
STATIC_LABEL L1157
.asciz "ea=U"
STATIC_LABEL L1158
.asciz "ea=X"
STATIC_LABEL L1159
.asciz "ea=0"
STATIC_LABEL L1160
.asciz "ea=1"
STATIC_LABEL L1161
.asciz "ea=Z"
STATIC_LABEL L1162
.asciz "ea=W"
STATIC_LABEL L1163
.asciz "ea=L"
STATIC_LABEL L1164
.asciz "ea=H"
STATIC_LABEL L1165
.asciz "ea=-"
STATIC_LABEL L1167
.asciz "eb=U"
STATIC_LABEL L1168
.asciz "eb=X"
STATIC_LABEL L1169
.asciz "eb=0"
STATIC_LABEL L1170
.asciz "eb=1"
STATIC_LABEL L1171
.asciz "eb=Z"
STATIC_LABEL L1172
.asciz "eb=W"
STATIC_LABEL L1173
.asciz "eb=L"
STATIC_LABEL L1174
.asciz "eb=H"
STATIC_LABEL L1175
.asciz "eb=-"
STATIC_LABEL L1177
.asciz "ga=U"
STATIC_LABEL L1178
.asciz "ga=X"
STATIC_LABEL L1179
.asciz "ga=0"
STATIC_LABEL L1180
.asciz "ga=1"
STATIC_LABEL L1181
.asciz "ga=Z"
STATIC_LABEL L1182
.asciz "ga=W"
STATIC_LABEL L1183
.asciz "ga=L"
STATIC_LABEL L1184
.asciz "ga=H"
STATIC_LABEL L1185
.asciz "ga=-"
STATIC_LABEL L1187
.asciz "gb=U"
STATIC_LABEL L1188
.asciz "gb=X"
STATIC_LABEL L1189
.asciz "gb=0"
STATIC_LABEL L1190
.asciz "gb=1"
STATIC_LABEL L1191
.asciz "gb=Z"
STATIC_LABEL L1192
.asciz "gb=W"
STATIC_LABEL L1193
.asciz "gb=L"
STATIC_LABEL L1194
.asciz "gb=H"
STATIC_LABEL L1195
.asciz "gb=-"
STATIC_LABEL L1197
.asciz "ca=U"
STATIC_LABEL L1198
.asciz "ca=X"
STATIC_LABEL L1199
.asciz "ca=0"
STATIC_LABEL L1200
.asciz "ca=1"
STATIC_LABEL L1201
.asciz "ca=Z"
STATIC_LABEL L1202
.asciz "ca=W"
STATIC_LABEL L1203
.asciz "ca=L"
STATIC_LABEL L1204
.asciz "ca=H"
STATIC_LABEL L1205
.asciz "ca=-"
STATIC_LABEL L1207
.asciz "cb=U"
STATIC_LABEL L1208
.asciz "cb=X"
STATIC_LABEL L1209
.asciz "cb=0"
STATIC_LABEL L1210
.asciz "cb=1"
STATIC_LABEL L1211
.asciz "cb=Z"
STATIC_LABEL L1212
.asciz "cb=W"
STATIC_LABEL L1213
.asciz "cb=L"
STATIC_LABEL L1214
.asciz "cb=H"
STATIC_LABEL L1215
.asciz "cb=-"
STATIC_LABEL L1217
.asciz "xa=U"
STATIC_LABEL L1218
.asciz "xa=X"
STATIC_LABEL L1219
.asciz "xa=0"
STATIC_LABEL L1220
.asciz "xa=1"
STATIC_LABEL L1221
.asciz "xa=Z"
STATIC_LABEL L1222
.asciz "xa=W"
STATIC_LABEL L1223
.asciz "xa=L"
STATIC_LABEL L1224
.asciz "xa=H"
STATIC_LABEL L1225
.asciz "xa=-"
STATIC_LABEL L1227
.asciz "xb=U"
STATIC_LABEL L1228
.asciz "xb=X"
STATIC_LABEL L1229
.asciz "xb=0"
STATIC_LABEL L1230
.asciz "xb=1"
STATIC_LABEL L1231
.asciz "xb=Z"
STATIC_LABEL L1232
.asciz "xb=W"
STATIC_LABEL L1233
.asciz "xb=L"
STATIC_LABEL L1234
.asciz "xb=H"
STATIC_LABEL L1235
.asciz "xb=-"
STATIC_LABEL L1237
.asciz "fa=U"
STATIC_LABEL L1238
.asciz "fa=X"
STATIC_LABEL L1239
.asciz "fa=0"
STATIC_LABEL L1240
.asciz "fa=1"
STATIC_LABEL L1241
.asciz "fa=Z"
STATIC_LABEL L1242
.asciz "fa=W"
STATIC_LABEL L1243
.asciz "fa=L"
STATIC_LABEL L1244
.asciz "fa=H"
STATIC_LABEL L1245
.asciz "fa=-"
STATIC_LABEL L1247
.asciz "fb=U"
STATIC_LABEL L1248
.asciz "fb=X"
STATIC_LABEL L1249
.asciz "fb=0"
STATIC_LABEL L1250
.asciz "fb=1"
STATIC_LABEL L1251
.asciz "fb=Z"
STATIC_LABEL L1252
.asciz "fb=W"
STATIC_LABEL L1253
.asciz "fb=L"
STATIC_LABEL L1254
.asciz "fb=H"
STATIC_LABEL L1255
.asciz "fb=-"
STATIC_LABEL L1257
.asciz "ka=U"
STATIC_LABEL L1258
.asciz "ka=X"
STATIC_LABEL L1259
.asciz "ka=0"
STATIC_LABEL L1260
.asciz "ka=1"
STATIC_LABEL L1261
.asciz "ka=Z"
STATIC_LABEL L1262
.asciz "ka=W"
STATIC_LABEL L1263
.asciz "ka=L"
STATIC_LABEL L1264
.asciz "ka=H"
STATIC_LABEL L1265
.asciz "ka=-"
STATIC_LABEL L1267
.asciz "kb=U"
STATIC_LABEL L1268
.asciz "kb=X"
STATIC_LABEL L1269
.asciz "kb=0"
STATIC_LABEL L1270
.asciz "kb=1"
STATIC_LABEL L1271
.asciz "kb=Z"
STATIC_LABEL L1272
.asciz "kb=W"
STATIC_LABEL L1273
.asciz "kb=L"
STATIC_LABEL L1274
.asciz "kb=H"
STATIC_LABEL L1275
.asciz "kb=-"
STATIC_LABEL L1277
.asciz "va=U"
STATIC_LABEL L1278
.asciz "va=X"
STATIC_LABEL L1279
.asciz "va=0"
STATIC_LABEL L1280
.asciz "va=1"
STATIC_LABEL L1281
.asciz "va=Z"
STATIC_LABEL L1282
.asciz "va=W"
STATIC_LABEL L1283
.asciz "va=L"
STATIC_LABEL L1284
.asciz "va=H"
STATIC_LABEL L1285
.asciz "va=-"
STATIC_LABEL L1287
.asciz "vb=U"
STATIC_LABEL L1288
.asciz "vb=X"
STATIC_LABEL L1289
.asciz "vb=0"
STATIC_LABEL L1290
.asciz "vb=1"
STATIC_LABEL L1291
.asciz "vb=Z"
STATIC_LABEL L1292
.asciz "vb=W"
STATIC_LABEL L1293
.asciz "vb=L"
STATIC_LABEL L1294
.asciz "vb=H"
STATIC_LABEL L1295
.asciz "vb=-"
STATIC_LABEL L1297
.asciz "ep=U"
STATIC_LABEL L1298
.asciz "ep=X"
STATIC_LABEL L1299
.asciz "ep=0"
STATIC_LABEL L1300
.asciz "ep=1"
STATIC_LABEL L1301
.asciz "ep=Z"
STATIC_LABEL L1302
.asciz "ep=W"
STATIC_LABEL L1303
.asciz "ep=L"
STATIC_LABEL L1304
.asciz "ep=H"
STATIC_LABEL L1305
.asciz "ep=-"
STATIC_LABEL L1307
.asciz "gp=U"
STATIC_LABEL L1308
.asciz "gp=X"
STATIC_LABEL L1309
.asciz "gp=0"
STATIC_LABEL L1310
.asciz "gp=1"
STATIC_LABEL L1311
.asciz "gp=Z"
STATIC_LABEL L1312
.asciz "gp=W"
STATIC_LABEL L1313
.asciz "gp=L"
STATIC_LABEL L1314
.asciz "gp=H"
STATIC_LABEL L1315
.asciz "gp=-"
STATIC_LABEL L1317
.asciz "cp=U"
STATIC_LABEL L1318
.asciz "cp=X"
STATIC_LABEL L1319
.asciz "cp=0"
STATIC_LABEL L1320
.asciz "cp=1"
STATIC_LABEL L1321
.asciz "cp=Z"
STATIC_LABEL L1322
.asciz "cp=W"
STATIC_LABEL L1323
.asciz "cp=L"
STATIC_LABEL L1324
.asciz "cp=H"
STATIC_LABEL L1325
.asciz "cp=-"
STATIC_LABEL L1327
.asciz "kp=U"
STATIC_LABEL L1328
.asciz "kp=X"
STATIC_LABEL L1329
.asciz "kp=0"
STATIC_LABEL L1330
.asciz "kp=1"
STATIC_LABEL L1331
.asciz "kp=Z"
STATIC_LABEL L1332
.asciz "kp=W"
STATIC_LABEL L1333
.asciz "kp=L"
STATIC_LABEL L1334
.asciz "kp=H"
STATIC_LABEL L1335
.asciz "kp=-"
STATIC_LABEL L1337
.asciz "vp=U"
STATIC_LABEL L1338
.asciz "vp=X"
STATIC_LABEL L1339
.asciz "vp=0"
STATIC_LABEL L1340
.asciz "vp=1"
STATIC_LABEL L1341
.asciz "vp=Z"
STATIC_LABEL L1342
.asciz "vp=W"
STATIC_LABEL L1343
.asciz "vp=L"
STATIC_LABEL L1344
.asciz "vp=H"
STATIC_LABEL L1345
.asciz "vp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #432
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
        STORE4 m4[esi+420], t1
        STORE4 m4[esi+424], t1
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
        STORE4 m4[esi+428], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+24], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+28], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+32], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+36], t5/l
        LINE #20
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
        LINE #21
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
        LINE #22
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
        LINE #23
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
        LINE #24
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
        LINE #25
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
        LINE #26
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
        LINE #27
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
        LINE #28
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
        LINE #29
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
        LINE #33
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
        LINE #34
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
        LINE #36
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
        LINE #37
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
        LINE #30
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
        LINE #31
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
        LINE #32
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
        LINE #38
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
        LINE #15
        C_PARAM L20
        C_PARAM #24
        C_PARAM L1099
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
        C_PARAM L1100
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
        C_PARAM L1101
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
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1102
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
        C_PARAM L1103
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
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEventPath
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1104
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
        C_PARAM L1105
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
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1106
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
        C_PARAM L1107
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
        C_PARAM #9 ; the element type's values
        C_PARAM L1006
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEdgePath
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1108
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
        C_PARAM L1109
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
        LINE #25
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1110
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
        C_PARAM L1111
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
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalComparePath
        C_CALL_PROC @initVitalDone
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1112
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
        C_PARAM L1113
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
        LINE #27
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1114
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
        C_PARAM L1115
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
        C_CALL_PROC @initVitalExprPath
        C_CALL_PROC @initVitalDone
        LINE #28
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1116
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
        C_PARAM L1117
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
        LINE #29
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1118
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
        C_PARAM L1119
        C_PARAM L1059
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
        LINE #33
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1120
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
        C_PARAM m4[esi+240]
        C_PARAM #0
        C_PARAM L1121
        C_PARAM L1063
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
        C_PARAM #1 ; TRUE
        C_CALL_PROC @initVitalConstantPath
        C_CALL_PROC @initVitalDone
        LINE #34
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1122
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
        C_PARAM m4[esi+260]
        C_PARAM #0
        C_PARAM L1123
        C_PARAM L1067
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
        C_PARAM #1 ; TRUE
        C_CALL_PROC @initVitalConstantPath
        C_CALL_PROC @initVitalDone
        LINE #36
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1124
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #13
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM L1009
        C_PARAM &[esi+420]
        C_PARAM #0 ; not passive
        C_PARAM #1
        C_PARAM #-1
        C_PARAM #2
        C_CALL_PROC @init_vital_vector_sig
        C_PARAM L1010
        C_PARAM L1011
        C_PARAM #3
        C_PARAM #-1
        C_CALL_PROC @init_vital_vector_node
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+280]
        C_PARAM #0
        C_PARAM L1125
        C_PARAM L1071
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
        C_PARAM #1 ; TRUE
        C_CALL_PROC @initVitalConstantPath
        C_CALL_PROC @initVitalDone
        LINE #37
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1126
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_PARAM #4
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #13
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1
        C_PARAM #2
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM L1009
        C_PARAM &[esi+420]
        C_PARAM #0 ; not passive
        C_PARAM #1
        C_PARAM #-1
        C_PARAM #2
        C_CALL_PROC @init_vital_vector_sig
        C_PARAM L1010
        C_PARAM L1011
        C_PARAM #3
        C_PARAM #-1
        C_CALL_PROC @init_vital_vector_node
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+300]
        C_PARAM #0
        C_PARAM L1127
        C_PARAM L1075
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
        C_PARAM #1 ; TRUE
        C_CALL_PROC @initVitalConstantPath
        C_CALL_PROC @initVitalDone
        LINE #30
        C_PARAM L40
        C_PARAM #64
        C_PARAM L1128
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
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L44
        C_PARAM #64
        C_PARAM L1129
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
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #32
        C_PARAM L48
        C_PARAM #64
        C_PARAM L1130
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
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #35
        C_PARAM L52
        C_PARAM #64
        C_PARAM L1131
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
        C_PARAM m4[esi+380]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #38
        C_PARAM L56
        C_PARAM #64
        C_PARAM L1132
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
        C_PARAM m4[esi+400]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1133
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1134
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1135
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1136
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1137
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1138
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1139
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1140
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #68
        C_PARAM L132
        C_PARAM #16
        C_PARAM L1141
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #69
        C_PARAM L136
        C_PARAM #16
        C_PARAM L1142
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #70
        C_PARAM L140
        C_PARAM #16
        C_PARAM L1143
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #71
        C_PARAM L144
        C_PARAM #16
        C_PARAM L1144
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #72
        C_PARAM L148
        C_PARAM #16
        C_PARAM L1145
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #73
        C_PARAM L152
        C_PARAM #16
        C_PARAM L1146
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #74
        C_PARAM L156
        C_PARAM #16
        C_PARAM L1147
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #75
        C_PARAM L160
        C_PARAM #16
        C_PARAM L1148
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #76
        C_PARAM L164
        C_PARAM #16
        C_PARAM L1149
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #77
        C_PARAM L168
        C_PARAM #16
        C_PARAM L1150
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #78
        C_PARAM L172
        C_PARAM #16
        C_PARAM L1151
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
        LOADINDX_1 t9, L1012, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1152
        C_PARAM L1079
        C_PARAM t9/l
        C_PARAM L1014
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
        LOADINDX_1 t9, L1012, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1153
        C_PARAM L1083
        C_PARAM t9/l
        C_PARAM L1014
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
        LOADINDX_1 t9, L1012, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1154
        C_PARAM L1087
        C_PARAM t9/l
        C_PARAM L1014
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

; plain_kp: VitalPathDelay01(kp, To_UX01(a), the path from a while const)
L52:
        SIM_ENTRY
L54:
        LINE #35
        C_PARAM m4[esi+0]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t8, m4[esi+4]
        LOADINDX_1 t9, L1012, t8/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1155
        C_PARAM L1091
        C_PARAM t9/l
        C_PARAM L1014
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #1                       ; IgnoreDefaultDelay
        C_CALL_PROC @VitalPathDelay01
        WAIT L53
L53:
        SIM_REENTRY
        JUMP L54
        RETURN

; plain_vp: VitalPathDelay01(vp, To_UX01(a), the path from a while vector)
L56:
        SIM_ENTRY
L58:
        LINE #38
        C_PARAM m4[esi+0]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t8, m4[esi+4]
        INT_SHIFT_LEFT t10, t8, #3
        ADD t11, t10/l, t8/l
        LOADVAL1 t12, m4[esi+24]
        ADD t13, t11/l, t12/l
        LOADINDX_1 t9, L1008, t13/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1156
        C_PARAM L1095
        C_PARAM t9/l
        C_PARAM L1014
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #1                       ; IgnoreDefaultDelay
        C_CALL_PROC @VitalPathDelay01
        WAIT L57
L57:
        SIM_REENTRY
        JUMP L58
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
        LOADINDX_4 t41, L1166, t40/l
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
        LOADINDX_4 t41, L1176, t40/l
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
        LOADINDX_4 t41, L1186, t40/l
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
        LOADINDX_4 t41, L1196, t40/l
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
        LOADINDX_4 t41, L1206, t40/l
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
        LOADINDX_4 t41, L1216, t40/l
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
        LOADINDX_4 t41, L1226, t40/l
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
        LOADINDX_4 t41, L1236, t40/l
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
        LOADINDX_4 t41, L1246, t40/l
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
        LOADINDX_4 t41, L1256, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L138
        RETURN

; wait on ka; report "ka=" & image(ka)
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
        LOADINDX_4 t41, L1266, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L142
        RETURN

; wait on kb; report "kb=" & image(kb)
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
        LOADINDX_4 t41, L1276, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L146
        RETURN

; wait on va; report "va=" & image(va)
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
        LOADINDX_4 t41, L1286, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L150
        RETURN

; wait on vb; report "vb=" & image(vb)
L152:
        SIM_ENTRY
L154:
        LINE #73
        C_PARAM m4[esi+300]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L153
L153:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+304]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1296, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L154
        RETURN

; wait on ep; report "ep=" & image(ep)
L156:
        SIM_ENTRY
L158:
        LINE #74
        C_PARAM m4[esi+320]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L157
L157:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+324]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1306, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L158
        RETURN

; wait on gp; report "gp=" & image(gp)
L160:
        SIM_ENTRY
L162:
        LINE #75
        C_PARAM m4[esi+340]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L161
L161:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+344]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1316, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L162
        RETURN

; wait on cp; report "cp=" & image(cp)
L164:
        SIM_ENTRY
L166:
        LINE #76
        C_PARAM m4[esi+360]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L165
L165:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+364]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1326, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L166
        RETURN

; wait on kp; report "kp=" & image(kp)
L168:
        SIM_ENTRY
L170:
        LINE #77
        C_PARAM m4[esi+380]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L169
L169:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+384]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1336, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L170
        RETURN

; wait on vp; report "vp=" & image(vp)
L172:
        SIM_ENTRY
L174:
        LINE #78
        C_PARAM m4[esi+400]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L173
L173:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+404]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1346, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L174
        RETURN
