; Written by make_vital_limits.py: do not edit by hand.
; Architecture tb of vital_limits: setup/hold checks with one limit
; each, accelerated and through the plain routines.
;   s1: and(d, e), delays (2, 3), check ('d', 'clk', 3, 0, 0, 0)
;   s0: and(d, e), delays (2, 3), check ('d', 'clk', 0, 3, 0, 0)
;   h1: and(d, e), delays (2, 3), check ('d', 'clk', 0, 0, 3, 0)
;   h0: and(d, e), delays (2, 3), check ('d', 'clk', 0, 0, 0, 3)
.unit A vital_limits tb
.pattr V 4700
.pattr F vital_limits.vhd
.attr V 4701
.attr F vital_limits.vhd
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
STATIC_LABEL L1007        ; delays of s1 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1008        ; delays of s0 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1009        ; delays of h1 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1010        ; delays of h0 (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
STATIC_LABEL L1012        ; object descriptor of d
.word 1100
.word 0
.word 10
STATIC_DATA L1011
.word 0
.word 0
.word 0
STATIC_LABEL L1013        ; initial value of d
.word 2
STATIC_LABEL L1014        ; value record of d
.word 0
STATIC_DATA L1013
STATIC_LABEL L1016        ; object descriptor of e
.word 1100
.word 0
.word 11
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of e
.word 2
STATIC_LABEL L1018        ; value record of e
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of clk
.word 1100
.word 0
.word 12
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of clk
.word 2
STATIC_LABEL L1022        ; value record of clk
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of s1a
.word 1100
.word 0
.word 20
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of s1a
.word 0
STATIC_LABEL L1026        ; value record of s1a
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of s1c
.word 1100
.word 0
.word 21
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of s1c
.word 0
STATIC_LABEL L1030        ; value record of s1c
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of s1p
.word 1100
.word 0
.word 22
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of s1p
.word 0
STATIC_LABEL L1034        ; value record of s1p
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of s0a
.word 1100
.word 0
.word 23
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of s0a
.word 0
STATIC_LABEL L1038        ; value record of s0a
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of s0c
.word 1100
.word 0
.word 24
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of s0c
.word 0
STATIC_LABEL L1042        ; value record of s0c
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of s0p
.word 1100
.word 0
.word 25
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of s0p
.word 0
STATIC_LABEL L1046        ; value record of s0p
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; object descriptor of h1a
.word 1100
.word 0
.word 26
STATIC_DATA L1047
.word 0
.word 0
.word 0
STATIC_LABEL L1049        ; initial value of h1a
.word 0
STATIC_LABEL L1050        ; value record of h1a
.word 0
STATIC_DATA L1049
STATIC_LABEL L1052        ; object descriptor of h1c
.word 1100
.word 0
.word 27
STATIC_DATA L1051
.word 0
.word 0
.word 0
STATIC_LABEL L1053        ; initial value of h1c
.word 0
STATIC_LABEL L1054        ; value record of h1c
.word 0
STATIC_DATA L1053
STATIC_LABEL L1056        ; object descriptor of h1p
.word 1100
.word 0
.word 28
STATIC_DATA L1055
.word 0
.word 0
.word 0
STATIC_LABEL L1057        ; initial value of h1p
.word 0
STATIC_LABEL L1058        ; value record of h1p
.word 0
STATIC_DATA L1057
STATIC_LABEL L1060        ; object descriptor of h0a
.word 1100
.word 0
.word 29
STATIC_DATA L1059
.word 0
.word 0
.word 0
STATIC_LABEL L1061        ; initial value of h0a
.word 0
STATIC_LABEL L1062        ; value record of h0a
.word 0
STATIC_DATA L1061
STATIC_LABEL L1064        ; object descriptor of h0c
.word 1100
.word 0
.word 30
STATIC_DATA L1063
.word 0
.word 0
.word 0
STATIC_LABEL L1065        ; initial value of h0c
.word 0
STATIC_LABEL L1066        ; value record of h0c
.word 0
STATIC_DATA L1065
STATIC_LABEL L1068        ; object descriptor of h0p
.word 1100
.word 0
.word 31
STATIC_DATA L1067
.word 0
.word 0
.word 0
STATIC_LABEL L1069        ; initial value of h0p
.word 0
STATIC_LABEL L1070        ; value record of h0p
.word 0
STATIC_DATA L1069
STATIC_LABEL L1072        ; descriptor slot of s1
.word 0
STATIC_LABEL L1073        ; STRING descriptor of "s1a"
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
STATIC_LABEL L1074        ; STRING descriptor of "d"
.word 65537
.word 1
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1075        ; STRING descriptor of "clk"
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
STATIC_LABEL L1076        ; STRING descriptor of "s1a.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1078        ; STRING descriptor of "s1c"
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
STATIC_LABEL L1079        ; STRING descriptor of "s1c.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1081        ; descriptor slot of s0
.word 0
STATIC_LABEL L1082        ; STRING descriptor of "s0a"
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
STATIC_LABEL L1083        ; STRING descriptor of "s0a.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1085        ; STRING descriptor of "s0c"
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
STATIC_LABEL L1086        ; STRING descriptor of "s0c.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1088        ; descriptor slot of h1
.word 0
STATIC_LABEL L1089        ; STRING descriptor of "h1a"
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
STATIC_LABEL L1090        ; STRING descriptor of "h1a.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1092        ; STRING descriptor of "h1c"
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
STATIC_LABEL L1093        ; STRING descriptor of "h1c.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1095        ; descriptor slot of h0
.word 0
STATIC_LABEL L1096        ; STRING descriptor of "h0a"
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
STATIC_LABEL L1097        ; STRING descriptor of "h0a.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1099        ; STRING descriptor of "h0c"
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
STATIC_LABEL L1100        ; STRING descriptor of "h0c.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1118        ; STRING descriptor of "s1p"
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
STATIC_LABEL L1119        ; STRING descriptor of "s1p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1121        ; STRING descriptor of "s0p"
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
STATIC_LABEL L1122        ; STRING descriptor of "s0p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1124        ; STRING descriptor of "h1p"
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
STATIC_LABEL L1125        ; STRING descriptor of "h1p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1127        ; STRING descriptor of "h0p"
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
STATIC_LABEL L1128        ; STRING descriptor of "h0p.sh:"
.word 65537
.word 7
.word 1
.word 0
.word 7
.word 0
.word 7
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1139        ; report texts of s1a
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_LABEL L1149        ; report texts of s1c
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_LABEL L1159        ; report texts of s1p
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_DATA L1156
STATIC_DATA L1157
STATIC_DATA L1158
STATIC_LABEL L1169        ; report texts of s0a
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_DATA L1166
STATIC_DATA L1167
STATIC_DATA L1168
STATIC_LABEL L1179        ; report texts of s0c
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_DATA L1176
STATIC_DATA L1177
STATIC_DATA L1178
STATIC_LABEL L1189        ; report texts of s0p
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_DATA L1186
STATIC_DATA L1187
STATIC_DATA L1188
STATIC_LABEL L1199        ; report texts of h1a
STATIC_DATA L1190
STATIC_DATA L1191
STATIC_DATA L1192
STATIC_DATA L1193
STATIC_DATA L1194
STATIC_DATA L1195
STATIC_DATA L1196
STATIC_DATA L1197
STATIC_DATA L1198
STATIC_LABEL L1209        ; report texts of h1c
STATIC_DATA L1200
STATIC_DATA L1201
STATIC_DATA L1202
STATIC_DATA L1203
STATIC_DATA L1204
STATIC_DATA L1205
STATIC_DATA L1206
STATIC_DATA L1207
STATIC_DATA L1208
STATIC_LABEL L1219        ; report texts of h1p
STATIC_DATA L1210
STATIC_DATA L1211
STATIC_DATA L1212
STATIC_DATA L1213
STATIC_DATA L1214
STATIC_DATA L1215
STATIC_DATA L1216
STATIC_DATA L1217
STATIC_DATA L1218
STATIC_LABEL L1229        ; report texts of h0a
STATIC_DATA L1220
STATIC_DATA L1221
STATIC_DATA L1222
STATIC_DATA L1223
STATIC_DATA L1224
STATIC_DATA L1225
STATIC_DATA L1226
STATIC_DATA L1227
STATIC_DATA L1228
STATIC_LABEL L1239        ; report texts of h0c
STATIC_DATA L1230
STATIC_DATA L1231
STATIC_DATA L1232
STATIC_DATA L1233
STATIC_DATA L1234
STATIC_DATA L1235
STATIC_DATA L1236
STATIC_DATA L1237
STATIC_DATA L1238
STATIC_LABEL L1249        ; report texts of h0p
STATIC_DATA L1240
STATIC_DATA L1241
STATIC_DATA L1242
STATIC_DATA L1243
STATIC_DATA L1244
STATIC_DATA L1245
STATIC_DATA L1246
STATIC_DATA L1247
STATIC_DATA L1248

STATIC_LABEL L1011
.asciz "d"
STATIC_LABEL L1015
.asciz "e"
STATIC_LABEL L1019
.asciz "clk"
STATIC_LABEL L1023
.asciz "s1a"
STATIC_LABEL L1027
.asciz "s1c"
STATIC_LABEL L1031
.asciz "s1p"
STATIC_LABEL L1035
.asciz "s0a"
STATIC_LABEL L1039
.asciz "s0c"
STATIC_LABEL L1043
.asciz "s0p"
STATIC_LABEL L1047
.asciz "h1a"
STATIC_LABEL L1051
.asciz "h1c"
STATIC_LABEL L1055
.asciz "h1p"
STATIC_LABEL L1059
.asciz "h0a"
STATIC_LABEL L1063
.asciz "h0c"
STATIC_LABEL L1067
.asciz "h0p"
STATIC_LABEL L1071
.asciz "stimulus"
STATIC_LABEL L1077
.asciz "s1a.sh:"
STATIC_LABEL L1080
.asciz "s1c.sh:"
STATIC_LABEL L1084
.asciz "s0a.sh:"
STATIC_LABEL L1087
.asciz "s0c.sh:"
STATIC_LABEL L1091
.asciz "h1a.sh:"
STATIC_LABEL L1094
.asciz "h1c.sh:"
STATIC_LABEL L1098
.asciz "h0a.sh:"
STATIC_LABEL L1101
.asciz "h0c.sh:"
STATIC_LABEL L1102
.asciz "plain_s1p"
STATIC_LABEL L1103
.asciz "plain_s0p"
STATIC_LABEL L1104
.asciz "plain_h1p"
STATIC_LABEL L1105
.asciz "plain_h0p"
STATIC_LABEL L1106
.asciz "reporter_s1a"
STATIC_LABEL L1107
.asciz "reporter_s1c"
STATIC_LABEL L1108
.asciz "reporter_s1p"
STATIC_LABEL L1109
.asciz "reporter_s0a"
STATIC_LABEL L1110
.asciz "reporter_s0c"
STATIC_LABEL L1111
.asciz "reporter_s0p"
STATIC_LABEL L1112
.asciz "reporter_h1a"
STATIC_LABEL L1113
.asciz "reporter_h1c"
STATIC_LABEL L1114
.asciz "reporter_h1p"
STATIC_LABEL L1115
.asciz "reporter_h0a"
STATIC_LABEL L1116
.asciz "reporter_h0c"
STATIC_LABEL L1117
.asciz "reporter_h0p"
STATIC_LABEL L1120
.asciz "s1p.sh:"
STATIC_LABEL L1123
.asciz "s0p.sh:"
STATIC_LABEL L1126
.asciz "h1p.sh:"
STATIC_LABEL L1129
.asciz "h0p.sh:"
STATIC_LABEL L1130
.asciz "s1a=U"
STATIC_LABEL L1131
.asciz "s1a=X"
STATIC_LABEL L1132
.asciz "s1a=0"
STATIC_LABEL L1133
.asciz "s1a=1"
STATIC_LABEL L1134
.asciz "s1a=Z"
STATIC_LABEL L1135
.asciz "s1a=W"
STATIC_LABEL L1136
.asciz "s1a=L"
STATIC_LABEL L1137
.asciz "s1a=H"
STATIC_LABEL L1138
.asciz "s1a=-"
STATIC_LABEL L1140
.asciz "s1c=U"
STATIC_LABEL L1141
.asciz "s1c=X"
STATIC_LABEL L1142
.asciz "s1c=0"
STATIC_LABEL L1143
.asciz "s1c=1"
STATIC_LABEL L1144
.asciz "s1c=Z"
STATIC_LABEL L1145
.asciz "s1c=W"
STATIC_LABEL L1146
.asciz "s1c=L"
STATIC_LABEL L1147
.asciz "s1c=H"
STATIC_LABEL L1148
.asciz "s1c=-"
STATIC_LABEL L1150
.asciz "s1p=U"
STATIC_LABEL L1151
.asciz "s1p=X"
STATIC_LABEL L1152
.asciz "s1p=0"
STATIC_LABEL L1153
.asciz "s1p=1"
STATIC_LABEL L1154
.asciz "s1p=Z"
STATIC_LABEL L1155
.asciz "s1p=W"
STATIC_LABEL L1156
.asciz "s1p=L"
STATIC_LABEL L1157
.asciz "s1p=H"
STATIC_LABEL L1158
.asciz "s1p=-"
STATIC_LABEL L1160
.asciz "s0a=U"
STATIC_LABEL L1161
.asciz "s0a=X"
STATIC_LABEL L1162
.asciz "s0a=0"
STATIC_LABEL L1163
.asciz "s0a=1"
STATIC_LABEL L1164
.asciz "s0a=Z"
STATIC_LABEL L1165
.asciz "s0a=W"
STATIC_LABEL L1166
.asciz "s0a=L"
STATIC_LABEL L1167
.asciz "s0a=H"
STATIC_LABEL L1168
.asciz "s0a=-"
STATIC_LABEL L1170
.asciz "s0c=U"
STATIC_LABEL L1171
.asciz "s0c=X"
STATIC_LABEL L1172
.asciz "s0c=0"
STATIC_LABEL L1173
.asciz "s0c=1"
STATIC_LABEL L1174
.asciz "s0c=Z"
STATIC_LABEL L1175
.asciz "s0c=W"
STATIC_LABEL L1176
.asciz "s0c=L"
STATIC_LABEL L1177
.asciz "s0c=H"
STATIC_LABEL L1178
.asciz "s0c=-"
STATIC_LABEL L1180
.asciz "s0p=U"
STATIC_LABEL L1181
.asciz "s0p=X"
STATIC_LABEL L1182
.asciz "s0p=0"
STATIC_LABEL L1183
.asciz "s0p=1"
STATIC_LABEL L1184
.asciz "s0p=Z"
STATIC_LABEL L1185
.asciz "s0p=W"
STATIC_LABEL L1186
.asciz "s0p=L"
STATIC_LABEL L1187
.asciz "s0p=H"
STATIC_LABEL L1188
.asciz "s0p=-"
STATIC_LABEL L1190
.asciz "h1a=U"
STATIC_LABEL L1191
.asciz "h1a=X"
STATIC_LABEL L1192
.asciz "h1a=0"
STATIC_LABEL L1193
.asciz "h1a=1"
STATIC_LABEL L1194
.asciz "h1a=Z"
STATIC_LABEL L1195
.asciz "h1a=W"
STATIC_LABEL L1196
.asciz "h1a=L"
STATIC_LABEL L1197
.asciz "h1a=H"
STATIC_LABEL L1198
.asciz "h1a=-"
STATIC_LABEL L1200
.asciz "h1c=U"
STATIC_LABEL L1201
.asciz "h1c=X"
STATIC_LABEL L1202
.asciz "h1c=0"
STATIC_LABEL L1203
.asciz "h1c=1"
STATIC_LABEL L1204
.asciz "h1c=Z"
STATIC_LABEL L1205
.asciz "h1c=W"
STATIC_LABEL L1206
.asciz "h1c=L"
STATIC_LABEL L1207
.asciz "h1c=H"
STATIC_LABEL L1208
.asciz "h1c=-"
STATIC_LABEL L1210
.asciz "h1p=U"
STATIC_LABEL L1211
.asciz "h1p=X"
STATIC_LABEL L1212
.asciz "h1p=0"
STATIC_LABEL L1213
.asciz "h1p=1"
STATIC_LABEL L1214
.asciz "h1p=Z"
STATIC_LABEL L1215
.asciz "h1p=W"
STATIC_LABEL L1216
.asciz "h1p=L"
STATIC_LABEL L1217
.asciz "h1p=H"
STATIC_LABEL L1218
.asciz "h1p=-"
STATIC_LABEL L1220
.asciz "h0a=U"
STATIC_LABEL L1221
.asciz "h0a=X"
STATIC_LABEL L1222
.asciz "h0a=0"
STATIC_LABEL L1223
.asciz "h0a=1"
STATIC_LABEL L1224
.asciz "h0a=Z"
STATIC_LABEL L1225
.asciz "h0a=W"
STATIC_LABEL L1226
.asciz "h0a=L"
STATIC_LABEL L1227
.asciz "h0a=H"
STATIC_LABEL L1228
.asciz "h0a=-"
STATIC_LABEL L1230
.asciz "h0c=U"
STATIC_LABEL L1231
.asciz "h0c=X"
STATIC_LABEL L1232
.asciz "h0c=0"
STATIC_LABEL L1233
.asciz "h0c=1"
STATIC_LABEL L1234
.asciz "h0c=Z"
STATIC_LABEL L1235
.asciz "h0c=W"
STATIC_LABEL L1236
.asciz "h0c=L"
STATIC_LABEL L1237
.asciz "h0c=H"
STATIC_LABEL L1238
.asciz "h0c=-"
STATIC_LABEL L1240
.asciz "h0p=U"
STATIC_LABEL L1241
.asciz "h0p=X"
STATIC_LABEL L1242
.asciz "h0p=0"
STATIC_LABEL L1243
.asciz "h0p=1"
STATIC_LABEL L1244
.asciz "h0p=Z"
STATIC_LABEL L1245
.asciz "h0p=W"
STATIC_LABEL L1246
.asciz "h0p=L"
STATIC_LABEL L1247
.asciz "h0p=H"
STATIC_LABEL L1248
.asciz "h0p=-"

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
        LINE #25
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
        LINE #26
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
        LINE #27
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
        LINE #28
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
        LINE #29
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
        LINE #30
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
        LINE #31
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
        C_PARAM #28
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
        C_PARAM &[edi+8]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1072
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1076
        C_PARAM L1077
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+60]
        C_PARAM #0 ; U
        C_PARAM L1073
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
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1072
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1079
        C_PARAM L1080
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+80]
        C_PARAM #0 ; U
        C_PARAM L1078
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
        C_PARAM L1007
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1081
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1083
        C_PARAM L1084
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+120]
        C_PARAM #0 ; U
        C_PARAM L1082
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
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1081
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1086
        C_PARAM L1087
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0 ; U
        C_PARAM L1085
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
        C_PARAM L1008
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1088
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1090
        C_PARAM L1091
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+180]
        C_PARAM #0 ; U
        C_PARAM L1089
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
        C_PARAM L1009
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #27
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1088
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1093
        C_PARAM L1094
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+200]
        C_PARAM #0 ; U
        C_PARAM L1092
        C_PARAM L1051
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
        C_PARAM L1095
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1097
        C_PARAM L1098
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+240]
        C_PARAM #0 ; U
        C_PARAM L1096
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
        C_PARAM L1010
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #30
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1095
        C_PARAM #1
        C_PARAM #3
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM #3
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5 ; the check's result
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #0 ; no condition
        C_PARAM #1
        C_PARAM #0 ; '/'
        C_PARAM L1100
        C_PARAM L1101
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+260]
        C_PARAM #0 ; U
        C_PARAM L1099
        C_PARAM L1063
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
        LINE #22
        C_PARAM L200
        C_PARAM #108
        C_PARAM L1102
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #25
        C_PARAM L204
        C_PARAM #108
        C_PARAM L1103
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #28
        C_PARAM L208
        C_PARAM #108
        C_PARAM L1104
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L212
        C_PARAM #108
        C_PARAM L1105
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
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #100
        C_PARAM L400
        C_PARAM #16
        C_PARAM L1106
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #101
        C_PARAM L404
        C_PARAM #16
        C_PARAM L1107
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #102
        C_PARAM L408
        C_PARAM #16
        C_PARAM L1108
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #103
        C_PARAM L412
        C_PARAM #16
        C_PARAM L1109
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #104
        C_PARAM L416
        C_PARAM #16
        C_PARAM L1110
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #105
        C_PARAM L420
        C_PARAM #16
        C_PARAM L1111
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #106
        C_PARAM L424
        C_PARAM #16
        C_PARAM L1112
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #107
        C_PARAM L428
        C_PARAM #16
        C_PARAM L1113
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #108
        C_PARAM L432
        C_PARAM #16
        C_PARAM L1114
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #109
        C_PARAM L436
        C_PARAM #16
        C_PARAM L1115
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #110
        C_PARAM L440
        C_PARAM #16
        C_PARAM L1116
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #111
        C_PARAM L444
        C_PARAM #16
        C_PARAM L1117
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
        C_PARAM 9ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 19ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 31ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 41ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 20ns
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
        C_PARAM #3
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 35ns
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
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; plain_s1p: VitalPathDelay01(s1p, and(d, e))
L200:
        SIM_ENTRY
L202:
        LINE #22
        C_PARAM &[edi+104]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1119
        C_PARAM L1120
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1118
        C_PARAM L1031
        C_PARAM t3/l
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

; plain_s0p: VitalPathDelay01(s0p, and(d, e))
L204:
        SIM_ENTRY
L206:
        LINE #25
        C_PARAM &[edi+104]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1122
        C_PARAM L1123
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1121
        C_PARAM L1043
        C_PARAM t3/l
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

; plain_h1p: VitalPathDelay01(h1p, and(d, e))
L208:
        SIM_ENTRY
L210:
        LINE #28
        C_PARAM &[edi+104]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 0ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1125
        C_PARAM L1126
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1124
        C_PARAM L1055
        C_PARAM t3/l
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

; plain_h0p: VitalPathDelay01(h0p, and(d, e))
L212:
        SIM_ENTRY
L214:
        LINE #31
        C_PARAM &[edi+104]
        C_PARAM &[edi+60]
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+40]
        C_PARAM L1075
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM #1 ; enabled
        C_PARAM #0 ; '/'
        C_PARAM L1128
        C_PARAM L1129
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2 ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1127
        C_PARAM L1067
        C_PARAM t3/l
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

; wait on s1a; report "s1a=" & image(s1a)
L400:
        SIM_ENTRY
L402:
        LINE #100
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L401
L401:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+64]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1139, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L402
        RETURN

; wait on s1c; report "s1c=" & image(s1c)
L404:
        SIM_ENTRY
L406:
        LINE #101
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L405
L405:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1149, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L406
        RETURN

; wait on s1p; report "s1p=" & image(s1p)
L408:
        SIM_ENTRY
L410:
        LINE #102
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L409
L409:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1159, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L410
        RETURN

; wait on s0a; report "s0a=" & image(s0a)
L412:
        SIM_ENTRY
L414:
        LINE #103
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L413
L413:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1169, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L414
        RETURN

; wait on s0c; report "s0c=" & image(s0c)
L416:
        SIM_ENTRY
L418:
        LINE #104
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L417
L417:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1179, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L418
        RETURN

; wait on s0p; report "s0p=" & image(s0p)
L420:
        SIM_ENTRY
L422:
        LINE #105
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L421
L421:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1189, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L422
        RETURN

; wait on h1a; report "h1a=" & image(h1a)
L424:
        SIM_ENTRY
L426:
        LINE #106
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L425
L425:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1199, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L426
        RETURN

; wait on h1c; report "h1c=" & image(h1c)
L428:
        SIM_ENTRY
L430:
        LINE #107
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L429
L429:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1209, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L430
        RETURN

; wait on h1p; report "h1p=" & image(h1p)
L432:
        SIM_ENTRY
L434:
        LINE #108
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L433
L433:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1219, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L434
        RETURN

; wait on h0a; report "h0a=" & image(h0a)
L436:
        SIM_ENTRY
L438:
        LINE #109
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L437
L437:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1229, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L438
        RETURN

; wait on h0c; report "h0c=" & image(h0c)
L440:
        SIM_ENTRY
L442:
        LINE #110
        C_PARAM m4[esi+260]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L441
L441:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+264]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1239, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L442
        RETURN

; wait on h0p; report "h0p=" & image(h0p)
L444:
        SIM_ENTRY
L446:
        LINE #111
        C_PARAM m4[esi+280]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L445
L445:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+284]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1249, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L446
        RETURN
