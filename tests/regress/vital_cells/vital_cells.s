; Written by make_vital_cells.py: do not edit by hand.
; Architecture tb of vital_cells: an AND-OR cell accelerated in
; table and byte-code form and through the plain routines.
.unit A vital_cells tb
.pattr V 4400
.pattr F vital_cells.vhd
.attr V 4401
.attr F vital_cells.vhd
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
STATIC_LABEL L1005        ; std_logic_vector(0 to 1) descriptor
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
STATIC_LABEL L1006        ; std_logic_vector(0 to 0) descriptor
.word 65537
.word 1
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1007        ; VitalPathType01 element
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
STATIC_LABEL L1008        ; descriptor of one path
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
STATIC_DATA L1007
STATIC_LABEL L1009        ; descriptor slot slot_a
.word 0
STATIC_LABEL L1010        ; descriptor slot slot_b
.word 0
STATIC_LABEL L1011        ; descriptor slot slot_m
.word 0
STATIC_LABEL L1012        ; descriptor slot slot_n
.word 0
STATIC_LABEL L1014        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1013
.word 0
.word 0
.word 0
STATIC_LABEL L1015        ; initial value of a
.word 2
STATIC_LABEL L1016        ; value record of a
.word 0
STATIC_DATA L1015
STATIC_LABEL L1018        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1017
.word 0
.word 0
.word 0
STATIC_LABEL L1019        ; initial value of b
.word 2
STATIC_LABEL L1020        ; value record of b
.word 0
STATIC_DATA L1019
STATIC_LABEL L1022        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1021
.word 0
.word 0
.word 0
STATIC_LABEL L1023        ; initial value of c
.word 2
STATIC_LABEL L1024        ; value record of c
.word 0
STATIC_DATA L1023
STATIC_LABEL L1026        ; object descriptor of za
.word 1100
.word 0
.word 20
STATIC_DATA L1025
.word 0
.word 0
.word 0
STATIC_LABEL L1027        ; initial value of za
.word 0
STATIC_LABEL L1028        ; value record of za
.word 0
STATIC_DATA L1027
STATIC_LABEL L1030        ; object descriptor of zc
.word 1100
.word 0
.word 21
STATIC_DATA L1029
.word 0
.word 0
.word 0
STATIC_LABEL L1031        ; initial value of zc
.word 0
STATIC_LABEL L1032        ; value record of zc
.word 0
STATIC_DATA L1031
STATIC_LABEL L1034        ; object descriptor of zb
.word 1100
.word 0
.word 22
STATIC_DATA L1033
.word 0
.word 0
.word 0
STATIC_LABEL L1035        ; initial value of zb
.word 0
STATIC_LABEL L1036        ; value record of zb
.word 0
STATIC_DATA L1035
STATIC_LABEL L1038        ; object descriptor of zp
.word 1100
.word 0
.word 23
STATIC_DATA L1037
.word 0
.word 0
.word 0
STATIC_LABEL L1039        ; initial value of zp
.word 0
STATIC_LABEL L1040        ; value record of zp
.word 0
STATIC_DATA L1039
STATIC_LABEL L1042        ; object descriptor of ma
.word 1100
.word 0
.word 24
STATIC_DATA L1041
.word 0
.word 0
.word 0
STATIC_LABEL L1043        ; initial value of ma
.word 0
STATIC_LABEL L1044        ; value record of ma
.word 0
STATIC_DATA L1043
STATIC_LABEL L1046        ; object descriptor of na
.word 1100
.word 0
.word 25
STATIC_DATA L1045
.word 0
.word 0
.word 0
STATIC_LABEL L1047        ; initial value of na
.word 0
STATIC_LABEL L1048        ; value record of na
.word 0
STATIC_DATA L1047
STATIC_LABEL L1050        ; object descriptor of mb
.word 1100
.word 0
.word 26
STATIC_DATA L1049
.word 0
.word 0
.word 0
STATIC_LABEL L1051        ; initial value of mb
.word 0
STATIC_LABEL L1052        ; value record of mb
.word 0
STATIC_DATA L1051
STATIC_LABEL L1054        ; object descriptor of nb
.word 1100
.word 0
.word 27
STATIC_DATA L1053
.word 0
.word 0
.word 0
STATIC_LABEL L1055        ; initial value of nb
.word 0
STATIC_LABEL L1056        ; value record of nb
.word 0
STATIC_DATA L1055
STATIC_LABEL L1058        ; object descriptor of mp
.word 1100
.word 0
.word 28
STATIC_DATA L1057
.word 0
.word 0
.word 0
STATIC_LABEL L1059        ; initial value of mp
.word 0
STATIC_LABEL L1060        ; value record of mp
.word 0
STATIC_DATA L1059
STATIC_LABEL L1062        ; object descriptor of np
.word 1100
.word 0
.word 29
STATIC_DATA L1061
.word 0
.word 0
.word 0
STATIC_LABEL L1063        ; initial value of np
.word 0
STATIC_LABEL L1064        ; value record of np
.word 0
STATIC_DATA L1063
STATIC_LABEL L1066        ; STRING descriptor of "za"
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
STATIC_LABEL L1067        ; STRING descriptor of "zc"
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
STATIC_LABEL L1068        ; STRING descriptor of "zb"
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
STATIC_LABEL L1069        ; STRING descriptor of "ma"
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
STATIC_LABEL L1070        ; STRING descriptor of "na"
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
STATIC_LABEL L1071        ; STRING descriptor of "mb"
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
STATIC_LABEL L1072        ; STRING descriptor of "nb"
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
STATIC_LABEL L1085        ; STRING descriptor of "zp"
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
STATIC_LABEL L1086        ; STRING descriptor of "mp"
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
STATIC_LABEL L1087        ; STRING descriptor of "np"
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
STATIC_LABEL L1097        ; report texts of za
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_LABEL L1107        ; report texts of zc
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_LABEL L1117        ; report texts of zb
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_LABEL L1127        ; report texts of zp
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_LABEL L1137        ; report texts of ma
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_LABEL L1147        ; report texts of na
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_LABEL L1157        ; report texts of mb
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153
STATIC_DATA L1154
STATIC_DATA L1155
STATIC_DATA L1156
STATIC_LABEL L1167        ; report texts of nb
STATIC_DATA L1158
STATIC_DATA L1159
STATIC_DATA L1160
STATIC_DATA L1161
STATIC_DATA L1162
STATIC_DATA L1163
STATIC_DATA L1164
STATIC_DATA L1165
STATIC_DATA L1166
STATIC_LABEL L1177        ; report texts of mp
STATIC_DATA L1168
STATIC_DATA L1169
STATIC_DATA L1170
STATIC_DATA L1171
STATIC_DATA L1172
STATIC_DATA L1173
STATIC_DATA L1174
STATIC_DATA L1175
STATIC_DATA L1176
STATIC_LABEL L1187        ; report texts of np
STATIC_DATA L1178
STATIC_DATA L1179
STATIC_DATA L1180
STATIC_DATA L1181
STATIC_DATA L1182
STATIC_DATA L1183
STATIC_DATA L1184
STATIC_DATA L1185
STATIC_DATA L1186

STATIC_LABEL L1013
.asciz "a"
STATIC_LABEL L1017
.asciz "b"
STATIC_LABEL L1021
.asciz "c"
STATIC_LABEL L1025
.asciz "za"
STATIC_LABEL L1029
.asciz "zc"
STATIC_LABEL L1033
.asciz "zb"
STATIC_LABEL L1037
.asciz "zp"
STATIC_LABEL L1041
.asciz "ma"
STATIC_LABEL L1045
.asciz "na"
STATIC_LABEL L1049
.asciz "mb"
STATIC_LABEL L1053
.asciz "nb"
STATIC_LABEL L1057
.asciz "mp"
STATIC_LABEL L1061
.asciz "np"
STATIC_LABEL L1065
.asciz "stimulus"
STATIC_LABEL L1073
.asciz "plain_cell"
STATIC_LABEL L1074
.asciz "plain_mux"
STATIC_LABEL L1075
.asciz "reporter_za"
STATIC_LABEL L1076
.asciz "reporter_zc"
STATIC_LABEL L1077
.asciz "reporter_zb"
STATIC_LABEL L1078
.asciz "reporter_zp"
STATIC_LABEL L1079
.asciz "reporter_ma"
STATIC_LABEL L1080
.asciz "reporter_na"
STATIC_LABEL L1081
.asciz "reporter_mb"
STATIC_LABEL L1082
.asciz "reporter_nb"
STATIC_LABEL L1083
.asciz "reporter_mp"
STATIC_LABEL L1084
.asciz "reporter_np"
STATIC_LABEL L1088
.asciz "za=U"
STATIC_LABEL L1089
.asciz "za=X"
STATIC_LABEL L1090
.asciz "za=0"
STATIC_LABEL L1091
.asciz "za=1"
STATIC_LABEL L1092
.asciz "za=Z"
STATIC_LABEL L1093
.asciz "za=W"
STATIC_LABEL L1094
.asciz "za=L"
STATIC_LABEL L1095
.asciz "za=H"
STATIC_LABEL L1096
.asciz "za=-"
STATIC_LABEL L1098
.asciz "zc=U"
STATIC_LABEL L1099
.asciz "zc=X"
STATIC_LABEL L1100
.asciz "zc=0"
STATIC_LABEL L1101
.asciz "zc=1"
STATIC_LABEL L1102
.asciz "zc=Z"
STATIC_LABEL L1103
.asciz "zc=W"
STATIC_LABEL L1104
.asciz "zc=L"
STATIC_LABEL L1105
.asciz "zc=H"
STATIC_LABEL L1106
.asciz "zc=-"
STATIC_LABEL L1108
.asciz "zb=U"
STATIC_LABEL L1109
.asciz "zb=X"
STATIC_LABEL L1110
.asciz "zb=0"
STATIC_LABEL L1111
.asciz "zb=1"
STATIC_LABEL L1112
.asciz "zb=Z"
STATIC_LABEL L1113
.asciz "zb=W"
STATIC_LABEL L1114
.asciz "zb=L"
STATIC_LABEL L1115
.asciz "zb=H"
STATIC_LABEL L1116
.asciz "zb=-"
STATIC_LABEL L1118
.asciz "zp=U"
STATIC_LABEL L1119
.asciz "zp=X"
STATIC_LABEL L1120
.asciz "zp=0"
STATIC_LABEL L1121
.asciz "zp=1"
STATIC_LABEL L1122
.asciz "zp=Z"
STATIC_LABEL L1123
.asciz "zp=W"
STATIC_LABEL L1124
.asciz "zp=L"
STATIC_LABEL L1125
.asciz "zp=H"
STATIC_LABEL L1126
.asciz "zp=-"
STATIC_LABEL L1128
.asciz "ma=U"
STATIC_LABEL L1129
.asciz "ma=X"
STATIC_LABEL L1130
.asciz "ma=0"
STATIC_LABEL L1131
.asciz "ma=1"
STATIC_LABEL L1132
.asciz "ma=Z"
STATIC_LABEL L1133
.asciz "ma=W"
STATIC_LABEL L1134
.asciz "ma=L"
STATIC_LABEL L1135
.asciz "ma=H"
STATIC_LABEL L1136
.asciz "ma=-"
STATIC_LABEL L1138
.asciz "na=U"
STATIC_LABEL L1139
.asciz "na=X"
STATIC_LABEL L1140
.asciz "na=0"
STATIC_LABEL L1141
.asciz "na=1"
STATIC_LABEL L1142
.asciz "na=Z"
STATIC_LABEL L1143
.asciz "na=W"
STATIC_LABEL L1144
.asciz "na=L"
STATIC_LABEL L1145
.asciz "na=H"
STATIC_LABEL L1146
.asciz "na=-"
STATIC_LABEL L1148
.asciz "mb=U"
STATIC_LABEL L1149
.asciz "mb=X"
STATIC_LABEL L1150
.asciz "mb=0"
STATIC_LABEL L1151
.asciz "mb=1"
STATIC_LABEL L1152
.asciz "mb=Z"
STATIC_LABEL L1153
.asciz "mb=W"
STATIC_LABEL L1154
.asciz "mb=L"
STATIC_LABEL L1155
.asciz "mb=H"
STATIC_LABEL L1156
.asciz "mb=-"
STATIC_LABEL L1158
.asciz "nb=U"
STATIC_LABEL L1159
.asciz "nb=X"
STATIC_LABEL L1160
.asciz "nb=0"
STATIC_LABEL L1161
.asciz "nb=1"
STATIC_LABEL L1162
.asciz "nb=Z"
STATIC_LABEL L1163
.asciz "nb=W"
STATIC_LABEL L1164
.asciz "nb=L"
STATIC_LABEL L1165
.asciz "nb=H"
STATIC_LABEL L1166
.asciz "nb=-"
STATIC_LABEL L1168
.asciz "mp=U"
STATIC_LABEL L1169
.asciz "mp=X"
STATIC_LABEL L1170
.asciz "mp=0"
STATIC_LABEL L1171
.asciz "mp=1"
STATIC_LABEL L1172
.asciz "mp=Z"
STATIC_LABEL L1173
.asciz "mp=W"
STATIC_LABEL L1174
.asciz "mp=L"
STATIC_LABEL L1175
.asciz "mp=H"
STATIC_LABEL L1176
.asciz "mp=-"
STATIC_LABEL L1178
.asciz "np=U"
STATIC_LABEL L1179
.asciz "np=X"
STATIC_LABEL L1180
.asciz "np=0"
STATIC_LABEL L1181
.asciz "np=1"
STATIC_LABEL L1182
.asciz "np=Z"
STATIC_LABEL L1183
.asciz "np=W"
STATIC_LABEL L1184
.asciz "np=L"
STATIC_LABEL L1185
.asciz "np=H"
STATIC_LABEL L1186
.asciz "np=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #260
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1014
        C_PARAM L1016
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
        C_PARAM L1018
        C_PARAM L1020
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
        C_PARAM L1022
        C_PARAM L1024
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
        C_PARAM L1026
        C_PARAM L1028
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
        C_PARAM L1030
        C_PARAM L1032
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
        C_PARAM L1034
        C_PARAM L1036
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
        C_PARAM L1038
        C_PARAM L1040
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
        C_PARAM L1042
        C_PARAM L1044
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
        C_PARAM L1046
        C_PARAM L1048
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
        C_PARAM L1050
        C_PARAM L1052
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
        C_PARAM L1054
        C_PARAM L1056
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
        C_PARAM L1058
        C_PARAM L1060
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
        C_PARAM L1062
        C_PARAM L1064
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
        LINE #15
        C_PARAM L20
        C_PARAM #28
        C_PARAM L1065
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
        C_PARAM L1009
        C_PARAM #1 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #2 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_PARAM L1066
        C_PARAM L1025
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
        C_PARAM L1009
        C_PARAM #1 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #2 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_PARAM L1067
        C_PARAM L1029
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
        C_PARAM L1010
        C_PARAM #1 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #2 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #8
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #7
        C_PARAM #0
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM #2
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
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM L1068
        C_PARAM L1033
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
        C_PARAM L1011
        C_PARAM #2 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5 ; value slots
        C_PARAM #2 ; output records
        C_PARAM #2 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #29
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalFunction
        C_PARAM #33
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+140]
        C_PARAM #0
        C_PARAM L1069
        C_PARAM L1041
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
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+160]
        C_PARAM #0
        C_PARAM L1070
        C_PARAM L1045
        C_PARAM #1 ; position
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
        LINE #26
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1012
        C_PARAM #2 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5 ; value slots
        C_PARAM #2 ; output records
        C_PARAM #2 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #29
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @initVitalFunction
        C_PARAM #33
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #2
        C_PARAM #3
        C_PARAM #4
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM #2
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+180]
        C_PARAM #0
        C_PARAM L1071
        C_PARAM L1049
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
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+200]
        C_PARAM #0
        C_PARAM L1072
        C_PARAM L1053
        C_PARAM #1 ; position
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
        C_PARAM L40
        C_PARAM #64
        C_PARAM L1073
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
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #28
        C_PARAM L44
        C_PARAM #120
        C_PARAM L1074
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
        C_PARAM &[edi+4]
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1075
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1076
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1077
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1078
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1079
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1080
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1081
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1082
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #68
        C_PARAM L132
        C_PARAM #16
        C_PARAM L1083
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #69
        C_PARAM L136
        C_PARAM #16
        C_PARAM L1084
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
        C_PARAM #1
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 60ns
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
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 40ns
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
        C_PARAM #7
        C_PARAM 70ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #6
        C_PARAM 85ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 100ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 101ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #5
        C_PARAM 115ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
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

; plain_cell: VitalPathDelay01(zp, VitalOR(VitalAND(a, b), c))
L40:
        SIM_ENTRY
L42:
        LINE #23
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1005
        C_PARAM &[edi+56]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t3
        STORE1 m1[edi+58], t3/l
        LOADVAL1 t4, m4[esi+44]
        STORE1 m1[edi+59], t4/l
        C_PARAM L1005
        C_PARAM &[edi+58]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalOR, t5
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1085
        C_PARAM L1037
        C_PARAM t5/l
        C_PARAM L1008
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

; plain_mux: VitalPathDelay01(mp, VitalMUX2(a, b, c)), VitalPathDelay01(np, VitalNAND(m))
L44:
        SIM_ENTRY
L46:
        LINE #28
        STORE8 m8[edi+48], 0ns
        STORE1 m1[edi+56], #1
        STORE8 m8[edi+64], 2ns
        STORE8 m8[edi+72], 3ns
        STORE8 m8[edi+80], 0ns
        STORE1 m1[edi+88], #1
        STORE8 m8[edi+96], 2ns
        STORE8 m8[edi+104], 3ns
        LOADVAL1 t1, m4[esi+4]
        LOADVAL1 t2, m4[esi+24]
        LOADVAL1 t3, m4[esi+44]
        C_PARAM t1/l
        C_PARAM t2/l
        C_PARAM t3/l
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalMUX2, t4
        STORE1 m1[edi+112], t4/l
        C_PARAM m4[edi+0]
        C_PARAM &[edi+8]
        C_PARAM L1086
        C_PARAM L1057
        C_PARAM m1[edi+112]
        C_PARAM L1008
        C_PARAM &[edi+48]
        C_PARAM L1003
        C_PARAM L1004
        C_PARAM #0                       ; OnEvent
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        C_PARAM L1006
        C_PARAM &[edi+112]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalNAND, t5
        STORE1 m1[edi+113], t5/l
        C_PARAM m4[edi+4]
        C_PARAM &[edi+28]
        C_PARAM L1087
        C_PARAM L1061
        C_PARAM m1[edi+113]
        C_PARAM L1008
        C_PARAM &[edi+80]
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

; wait on za; report "za=" & image(za)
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
        LOADINDX_4 t41, L1097, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on zc; report "zc=" & image(zc)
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
        LOADINDX_4 t41, L1107, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L106
        RETURN

; wait on zb; report "zb=" & image(zb)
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
        LOADINDX_4 t41, L1117, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L110
        RETURN

; wait on zp; report "zp=" & image(zp)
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
        LOADINDX_4 t41, L1127, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN

; wait on ma; report "ma=" & image(ma)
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
        LOADINDX_4 t41, L1137, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN

; wait on na; report "na=" & image(na)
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
        LOADINDX_4 t41, L1147, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN

; wait on mb; report "mb=" & image(mb)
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
        LOADINDX_4 t41, L1157, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L126
        RETURN

; wait on nb; report "nb=" & image(nb)
L128:
        SIM_ENTRY
L130:
        LINE #67
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L129
L129:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1167, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L130
        RETURN

; wait on mp; report "mp=" & image(mp)
L132:
        SIM_ENTRY
L134:
        LINE #68
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L133
L133:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1177, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L134
        RETURN

; wait on np; report "np=" & image(np)
L136:
        SIM_ENTRY
L138:
        LINE #69
        C_PARAM m4[esi+240]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L137
L137:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+244]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1187, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L138
        RETURN
