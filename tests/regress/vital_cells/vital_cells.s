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
STATIC_LABEL L1006        ; VitalPathType01 element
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
STATIC_LABEL L1007        ; descriptor of one path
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
STATIC_DATA L1006
STATIC_LABEL L1008        ; descriptor slot slot_a
.word 0
STATIC_LABEL L1009        ; descriptor slot slot_b
.word 0
STATIC_LABEL L1010        ; descriptor slot slot_m
.word 0
STATIC_LABEL L1011        ; descriptor slot slot_n
.word 0
STATIC_LABEL L1013        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1012
.word 0
.word 0
.word 0
STATIC_LABEL L1014        ; initial value of a
.word 2
STATIC_LABEL L1015        ; value record of a
.word 0
STATIC_DATA L1014
STATIC_LABEL L1017        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1016
.word 0
.word 0
.word 0
STATIC_LABEL L1018        ; initial value of b
.word 2
STATIC_LABEL L1019        ; value record of b
.word 0
STATIC_DATA L1018
STATIC_LABEL L1021        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1020
.word 0
.word 0
.word 0
STATIC_LABEL L1022        ; initial value of c
.word 2
STATIC_LABEL L1023        ; value record of c
.word 0
STATIC_DATA L1022
STATIC_LABEL L1025        ; object descriptor of za
.word 1100
.word 0
.word 20
STATIC_DATA L1024
.word 0
.word 0
.word 0
STATIC_LABEL L1026        ; initial value of za
.word 0
STATIC_LABEL L1027        ; value record of za
.word 0
STATIC_DATA L1026
STATIC_LABEL L1029        ; object descriptor of zc
.word 1100
.word 0
.word 21
STATIC_DATA L1028
.word 0
.word 0
.word 0
STATIC_LABEL L1030        ; initial value of zc
.word 0
STATIC_LABEL L1031        ; value record of zc
.word 0
STATIC_DATA L1030
STATIC_LABEL L1033        ; object descriptor of zb
.word 1100
.word 0
.word 22
STATIC_DATA L1032
.word 0
.word 0
.word 0
STATIC_LABEL L1034        ; initial value of zb
.word 0
STATIC_LABEL L1035        ; value record of zb
.word 0
STATIC_DATA L1034
STATIC_LABEL L1037        ; object descriptor of zp
.word 1100
.word 0
.word 23
STATIC_DATA L1036
.word 0
.word 0
.word 0
STATIC_LABEL L1038        ; initial value of zp
.word 0
STATIC_LABEL L1039        ; value record of zp
.word 0
STATIC_DATA L1038
STATIC_LABEL L1041        ; object descriptor of ma
.word 1100
.word 0
.word 24
STATIC_DATA L1040
.word 0
.word 0
.word 0
STATIC_LABEL L1042        ; initial value of ma
.word 0
STATIC_LABEL L1043        ; value record of ma
.word 0
STATIC_DATA L1042
STATIC_LABEL L1045        ; object descriptor of na
.word 1100
.word 0
.word 25
STATIC_DATA L1044
.word 0
.word 0
.word 0
STATIC_LABEL L1046        ; initial value of na
.word 0
STATIC_LABEL L1047        ; value record of na
.word 0
STATIC_DATA L1046
STATIC_LABEL L1049        ; object descriptor of mb
.word 1100
.word 0
.word 26
STATIC_DATA L1048
.word 0
.word 0
.word 0
STATIC_LABEL L1050        ; initial value of mb
.word 0
STATIC_LABEL L1051        ; value record of mb
.word 0
STATIC_DATA L1050
STATIC_LABEL L1053        ; object descriptor of nb
.word 1100
.word 0
.word 27
STATIC_DATA L1052
.word 0
.word 0
.word 0
STATIC_LABEL L1054        ; initial value of nb
.word 0
STATIC_LABEL L1055        ; value record of nb
.word 0
STATIC_DATA L1054
STATIC_LABEL L1057        ; STRING descriptor of "za"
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
STATIC_LABEL L1058        ; STRING descriptor of "zc"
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
STATIC_LABEL L1059        ; STRING descriptor of "zb"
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
STATIC_LABEL L1060        ; STRING descriptor of "ma"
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
STATIC_LABEL L1061        ; STRING descriptor of "na"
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
STATIC_LABEL L1062        ; STRING descriptor of "mb"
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
STATIC_LABEL L1063        ; STRING descriptor of "nb"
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
STATIC_LABEL L1073        ; STRING descriptor of "zp"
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
STATIC_LABEL L1083        ; report texts of za
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_LABEL L1093        ; report texts of zc
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_LABEL L1103        ; report texts of zb
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_LABEL L1113        ; report texts of zp
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_LABEL L1123        ; report texts of ma
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_LABEL L1133        ; report texts of na
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_LABEL L1143        ; report texts of mb
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_LABEL L1153        ; report texts of nb
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152

STATIC_LABEL L1012
.asciz "a"
STATIC_LABEL L1016
.asciz "b"
STATIC_LABEL L1020
.asciz "c"
STATIC_LABEL L1024
.asciz "za"
STATIC_LABEL L1028
.asciz "zc"
STATIC_LABEL L1032
.asciz "zb"
STATIC_LABEL L1036
.asciz "zp"
STATIC_LABEL L1040
.asciz "ma"
STATIC_LABEL L1044
.asciz "na"
STATIC_LABEL L1048
.asciz "mb"
STATIC_LABEL L1052
.asciz "nb"
STATIC_LABEL L1056
.asciz "stimulus"
STATIC_LABEL L1064
.asciz "plain_cell"
STATIC_LABEL L1065
.asciz "reporter_za"
STATIC_LABEL L1066
.asciz "reporter_zc"
STATIC_LABEL L1067
.asciz "reporter_zb"
STATIC_LABEL L1068
.asciz "reporter_zp"
STATIC_LABEL L1069
.asciz "reporter_ma"
STATIC_LABEL L1070
.asciz "reporter_na"
STATIC_LABEL L1071
.asciz "reporter_mb"
STATIC_LABEL L1072
.asciz "reporter_nb"
STATIC_LABEL L1074
.asciz "za=U"
STATIC_LABEL L1075
.asciz "za=X"
STATIC_LABEL L1076
.asciz "za=0"
STATIC_LABEL L1077
.asciz "za=1"
STATIC_LABEL L1078
.asciz "za=Z"
STATIC_LABEL L1079
.asciz "za=W"
STATIC_LABEL L1080
.asciz "za=L"
STATIC_LABEL L1081
.asciz "za=H"
STATIC_LABEL L1082
.asciz "za=-"
STATIC_LABEL L1084
.asciz "zc=U"
STATIC_LABEL L1085
.asciz "zc=X"
STATIC_LABEL L1086
.asciz "zc=0"
STATIC_LABEL L1087
.asciz "zc=1"
STATIC_LABEL L1088
.asciz "zc=Z"
STATIC_LABEL L1089
.asciz "zc=W"
STATIC_LABEL L1090
.asciz "zc=L"
STATIC_LABEL L1091
.asciz "zc=H"
STATIC_LABEL L1092
.asciz "zc=-"
STATIC_LABEL L1094
.asciz "zb=U"
STATIC_LABEL L1095
.asciz "zb=X"
STATIC_LABEL L1096
.asciz "zb=0"
STATIC_LABEL L1097
.asciz "zb=1"
STATIC_LABEL L1098
.asciz "zb=Z"
STATIC_LABEL L1099
.asciz "zb=W"
STATIC_LABEL L1100
.asciz "zb=L"
STATIC_LABEL L1101
.asciz "zb=H"
STATIC_LABEL L1102
.asciz "zb=-"
STATIC_LABEL L1104
.asciz "zp=U"
STATIC_LABEL L1105
.asciz "zp=X"
STATIC_LABEL L1106
.asciz "zp=0"
STATIC_LABEL L1107
.asciz "zp=1"
STATIC_LABEL L1108
.asciz "zp=Z"
STATIC_LABEL L1109
.asciz "zp=W"
STATIC_LABEL L1110
.asciz "zp=L"
STATIC_LABEL L1111
.asciz "zp=H"
STATIC_LABEL L1112
.asciz "zp=-"
STATIC_LABEL L1114
.asciz "ma=U"
STATIC_LABEL L1115
.asciz "ma=X"
STATIC_LABEL L1116
.asciz "ma=0"
STATIC_LABEL L1117
.asciz "ma=1"
STATIC_LABEL L1118
.asciz "ma=Z"
STATIC_LABEL L1119
.asciz "ma=W"
STATIC_LABEL L1120
.asciz "ma=L"
STATIC_LABEL L1121
.asciz "ma=H"
STATIC_LABEL L1122
.asciz "ma=-"
STATIC_LABEL L1124
.asciz "na=U"
STATIC_LABEL L1125
.asciz "na=X"
STATIC_LABEL L1126
.asciz "na=0"
STATIC_LABEL L1127
.asciz "na=1"
STATIC_LABEL L1128
.asciz "na=Z"
STATIC_LABEL L1129
.asciz "na=W"
STATIC_LABEL L1130
.asciz "na=L"
STATIC_LABEL L1131
.asciz "na=H"
STATIC_LABEL L1132
.asciz "na=-"
STATIC_LABEL L1134
.asciz "mb=U"
STATIC_LABEL L1135
.asciz "mb=X"
STATIC_LABEL L1136
.asciz "mb=0"
STATIC_LABEL L1137
.asciz "mb=1"
STATIC_LABEL L1138
.asciz "mb=Z"
STATIC_LABEL L1139
.asciz "mb=W"
STATIC_LABEL L1140
.asciz "mb=L"
STATIC_LABEL L1141
.asciz "mb=H"
STATIC_LABEL L1142
.asciz "mb=-"
STATIC_LABEL L1144
.asciz "nb=U"
STATIC_LABEL L1145
.asciz "nb=X"
STATIC_LABEL L1146
.asciz "nb=0"
STATIC_LABEL L1147
.asciz "nb=1"
STATIC_LABEL L1148
.asciz "nb=Z"
STATIC_LABEL L1149
.asciz "nb=W"
STATIC_LABEL L1150
.asciz "nb=L"
STATIC_LABEL L1151
.asciz "nb=H"
STATIC_LABEL L1152
.asciz "nb=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #220
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1013
        C_PARAM L1015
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
        C_PARAM L1017
        C_PARAM L1019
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
        C_PARAM L1021
        C_PARAM L1023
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
        C_PARAM L1025
        C_PARAM L1027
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
        C_PARAM L1029
        C_PARAM L1031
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
        C_PARAM L1033
        C_PARAM L1035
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
        C_PARAM L1037
        C_PARAM L1039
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
        C_PARAM L1041
        C_PARAM L1043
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
        C_PARAM L1045
        C_PARAM L1047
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
        C_PARAM L1049
        C_PARAM L1051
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
        C_PARAM L1053
        C_PARAM L1055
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
        C_PARAM #28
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
        C_PARAM &[edi+8]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1008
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
        C_PARAM L1057
        C_PARAM L1024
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
        C_PARAM L1008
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
        C_PARAM L1058
        C_PARAM L1028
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
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM L1059
        C_PARAM L1032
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
        C_PARAM L1010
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
        C_PARAM L1060
        C_PARAM L1040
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
        C_PARAM L1061
        C_PARAM L1044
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
        C_PARAM L1062
        C_PARAM L1048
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
        C_PARAM L1063
        C_PARAM L1052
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
        C_PARAM L1064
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
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1065
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1066
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1067
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1068
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1069
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1070
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #66
        C_PARAM L124
        C_PARAM #16
        C_PARAM L1071
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #67
        C_PARAM L128
        C_PARAM #16
        C_PARAM L1072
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
        C_PARAM L1073
        C_PARAM L1036
        C_PARAM t5/l
        C_PARAM L1007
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
        LOADINDX_4 t41, L1083, t40/l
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
        LOADINDX_4 t41, L1093, t40/l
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
        LOADINDX_4 t41, L1103, t40/l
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
        LOADINDX_4 t41, L1113, t40/l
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
        LOADINDX_4 t41, L1123, t40/l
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
        LOADINDX_4 t41, L1133, t40/l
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
        LOADINDX_4 t41, L1143, t40/l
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
        LOADINDX_4 t41, L1153, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L130
        RETURN
