; Written by make_vital_checks.py: do not edit by hand.
; Architecture tb of vital_checks: VITAL timing checks of both
; families and a path delay with a glitch.
.unit A vital_checks tb
.pattr V 4200
.pattr F vital_checks.vhd
.attr V 4201
.attr F vital_checks.vhd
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
STATIC_LABEL L1004        ; VitalPathType01 element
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
STATIC_LABEL L1005        ; descriptor of one path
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
STATIC_DATA L1004
STATIC_LABEL L1006        ; descriptor of a(1 downto 0)
.word 4294901761
.word 2
.word 1
.word 0
.word 0
.word 0
.word 1
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1008        ; object descriptor of clk
.word 1100
.word 0
.word 10
STATIC_DATA L1007
.word 0
.word 0
.word 0
STATIC_LABEL L1009        ; initial value of clk
.word 2
STATIC_LABEL L1010        ; value record of clk
.word 0
STATIC_DATA L1009
STATIC_LABEL L1012        ; object descriptor of d
.word 1100
.word 0
.word 11
STATIC_DATA L1011
.word 0
.word 0
.word 0
STATIC_LABEL L1013        ; initial value of d
.word 2
STATIC_LABEL L1014        ; value record of d
.word 0
STATIC_DATA L1013
STATIC_LABEL L1016        ; object descriptor of rst
.word 1100
.word 0
.word 12
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of rst
.word 2
STATIC_LABEL L1018        ; value record of rst
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of g
.word 1100
.word 0
.word 13
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of g
.word 2
STATIC_LABEL L1022        ; value record of g
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of a1
.word 1100
.word 0
.word 18
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of a1
.word 2
STATIC_LABEL L1026        ; value record of a1
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of a0
.word 1100
.word 0
.word 19
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of a0
.word 2
STATIC_LABEL L1030        ; value record of a0
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of q
.word 1100
.word 0
.word 14
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of q
.word 0
STATIC_LABEL L1034        ; value record of q
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of q1
.word 1100
.word 0
.word 15
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of q1
.word 0
STATIC_LABEL L1038        ; value record of q1
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of q2
.word 1100
.word 0
.word 16
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of q2
.word 0
STATIC_LABEL L1042        ; value record of q2
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of q3
.word 1100
.word 0
.word 17
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of q3
.word 0
STATIC_LABEL L1046        ; value record of q3
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; object descriptor of qn
.word 1100
.word 0
.word 21
STATIC_DATA L1047
.word 0
.word 0
.word 0
STATIC_LABEL L1049        ; initial value of qn
.word 0
STATIC_LABEL L1050        ; value record of qn
.word 0
STATIC_DATA L1049
STATIC_LABEL L1052        ; object descriptor of nv
.word 1100
.word 0
.word 20
STATIC_DATA L1051
.word 0
.word 0
.word 0
STATIC_LABEL L1053        ; initial value of nv
.word 2
STATIC_LABEL L1054        ; value record of nv
.word 0
STATIC_DATA L1053
STATIC_LABEL L1073        ; STRING descriptor of "d"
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
STATIC_LABEL L1074        ; STRING descriptor of "clk"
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
STATIC_LABEL L1075        ; STRING descriptor of "sh95:"
.word 65537
.word 5
.word 1
.word 0
.word 5
.word 0
.word 5
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1077        ; STRING descriptor of "rst"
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
STATIC_LABEL L1078        ; STRING descriptor of "rr95:"
.word 65537
.word 5
.word 1
.word 0
.word 5
.word 0
.word 5
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1080        ; STRING descriptor of "pp95:"
.word 65537
.word 5
.word 1
.word 0
.word 5
.word 0
.word 5
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1082        ; STRING descriptor of "tc:"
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
STATIC_LABEL L1084        ; STRING descriptor of "a"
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
STATIC_LABEL L1086        ; STRING descriptor of "ah95:"
.word 65537
.word 5
.word 1
.word 0
.word 5
.word 0
.word 5
.word 0
.word 1
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1088        ; STRING descriptor of "tn:"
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
STATIC_LABEL L1090        ; STRING descriptor of "q"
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
STATIC_LABEL L1091        ; STRING descriptor of "q1"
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
STATIC_LABEL L1092        ; STRING descriptor of "q2"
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
STATIC_LABEL L1093        ; STRING descriptor of "q3"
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
STATIC_LABEL L1094        ; STRING descriptor of "qn"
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
STATIC_LABEL L1104        ; report texts of q
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_LABEL L1114        ; report texts of q1
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_LABEL L1124        ; report texts of q2
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_LABEL L1134        ; report texts of q3
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_LABEL L1144        ; report texts of qn
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_LABEL L1154        ; report texts of nv
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148
STATIC_DATA L1149
STATIC_DATA L1150
STATIC_DATA L1151
STATIC_DATA L1152
STATIC_DATA L1153

STATIC_LABEL L1007
.asciz "clk"
STATIC_LABEL L1011
.asciz "d"
STATIC_LABEL L1015
.asciz "rst"
STATIC_LABEL L1019
.asciz "g"
STATIC_LABEL L1023
.asciz "a1"
STATIC_LABEL L1027
.asciz "a0"
STATIC_LABEL L1031
.asciz "q"
STATIC_LABEL L1035
.asciz "q1"
STATIC_LABEL L1039
.asciz "q2"
STATIC_LABEL L1043
.asciz "q3"
STATIC_LABEL L1047
.asciz "qn"
STATIC_LABEL L1051
.asciz "nv"
STATIC_LABEL L1055
.asciz "stimulus"
STATIC_LABEL L1056
.asciz "setup_hold"
STATIC_LABEL L1057
.asciz "recovery_removal"
STATIC_LABEL L1058
.asciz "period_pulse"
STATIC_LABEL L1059
.asciz "timing_check"
STATIC_LABEL L1060
.asciz "setup_hold_array"
STATIC_LABEL L1061
.asciz "timing_check_negative"
STATIC_LABEL L1062
.asciz "path_delay"
STATIC_LABEL L1063
.asciz "path_delay_q1"
STATIC_LABEL L1064
.asciz "path_delay_q2"
STATIC_LABEL L1065
.asciz "path_delay_q3"
STATIC_LABEL L1066
.asciz "path_delay_qn"
STATIC_LABEL L1067
.asciz "reporter"
STATIC_LABEL L1068
.asciz "reporter_q1"
STATIC_LABEL L1069
.asciz "reporter_q2"
STATIC_LABEL L1070
.asciz "reporter_q3"
STATIC_LABEL L1071
.asciz "reporter_qn"
STATIC_LABEL L1072
.asciz "reporter_nv"
STATIC_LABEL L1076
.asciz "sh95:"
STATIC_LABEL L1079
.asciz "rr95:"
STATIC_LABEL L1081
.asciz "pp95:"
STATIC_LABEL L1083
.asciz "tc:"
STATIC_LABEL L1085
.asciz "a"
STATIC_LABEL L1087
.asciz "ah95:"
STATIC_LABEL L1089
.asciz "tn:"
STATIC_LABEL L1095
.asciz "q=U"
STATIC_LABEL L1096
.asciz "q=X"
STATIC_LABEL L1097
.asciz "q=0"
STATIC_LABEL L1098
.asciz "q=1"
STATIC_LABEL L1099
.asciz "q=Z"
STATIC_LABEL L1100
.asciz "q=W"
STATIC_LABEL L1101
.asciz "q=L"
STATIC_LABEL L1102
.asciz "q=H"
STATIC_LABEL L1103
.asciz "q=-"
STATIC_LABEL L1105
.asciz "q1=U"
STATIC_LABEL L1106
.asciz "q1=X"
STATIC_LABEL L1107
.asciz "q1=0"
STATIC_LABEL L1108
.asciz "q1=1"
STATIC_LABEL L1109
.asciz "q1=Z"
STATIC_LABEL L1110
.asciz "q1=W"
STATIC_LABEL L1111
.asciz "q1=L"
STATIC_LABEL L1112
.asciz "q1=H"
STATIC_LABEL L1113
.asciz "q1=-"
STATIC_LABEL L1115
.asciz "q2=U"
STATIC_LABEL L1116
.asciz "q2=X"
STATIC_LABEL L1117
.asciz "q2=0"
STATIC_LABEL L1118
.asciz "q2=1"
STATIC_LABEL L1119
.asciz "q2=Z"
STATIC_LABEL L1120
.asciz "q2=W"
STATIC_LABEL L1121
.asciz "q2=L"
STATIC_LABEL L1122
.asciz "q2=H"
STATIC_LABEL L1123
.asciz "q2=-"
STATIC_LABEL L1125
.asciz "q3=U"
STATIC_LABEL L1126
.asciz "q3=X"
STATIC_LABEL L1127
.asciz "q3=0"
STATIC_LABEL L1128
.asciz "q3=1"
STATIC_LABEL L1129
.asciz "q3=Z"
STATIC_LABEL L1130
.asciz "q3=W"
STATIC_LABEL L1131
.asciz "q3=L"
STATIC_LABEL L1132
.asciz "q3=H"
STATIC_LABEL L1133
.asciz "q3=-"
STATIC_LABEL L1135
.asciz "qn=U"
STATIC_LABEL L1136
.asciz "qn=X"
STATIC_LABEL L1137
.asciz "qn=0"
STATIC_LABEL L1138
.asciz "qn=1"
STATIC_LABEL L1139
.asciz "qn=Z"
STATIC_LABEL L1140
.asciz "qn=W"
STATIC_LABEL L1141
.asciz "qn=L"
STATIC_LABEL L1142
.asciz "qn=H"
STATIC_LABEL L1143
.asciz "qn=-"
STATIC_LABEL L1145
.asciz "nv=U"
STATIC_LABEL L1146
.asciz "nv=X"
STATIC_LABEL L1147
.asciz "nv=0"
STATIC_LABEL L1148
.asciz "nv=1"
STATIC_LABEL L1149
.asciz "nv=Z"
STATIC_LABEL L1150
.asciz "nv=W"
STATIC_LABEL L1151
.asciz "nv=L"
STATIC_LABEL L1152
.asciz "nv=H"
STATIC_LABEL L1153
.asciz "nv=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #240
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1008
        C_PARAM L1010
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
        C_PARAM L1012
        C_PARAM L1014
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
        C_PARAM L1016
        C_PARAM L1018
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
        C_PARAM L1020
        C_PARAM L1022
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
        LINE #18
        C_PARAM L1024
        C_PARAM L1026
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
        LINE #19
        C_PARAM L1028
        C_PARAM L1030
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
        LINE #14
        C_PARAM L1032
        C_PARAM L1034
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
        LINE #15
        C_PARAM L1036
        C_PARAM L1038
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
        LINE #16
        C_PARAM L1040
        C_PARAM L1042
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
        LINE #17
        C_PARAM L1044
        C_PARAM L1046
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
        LINE #21
        C_PARAM L1048
        C_PARAM L1050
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
        LINE #20
        C_PARAM L1052
        C_PARAM L1054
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
        C_PARAM #40
        C_PARAM L1055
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
        C_PARAM &[edi+16]
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+20]
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #30
        C_PARAM L40
        C_PARAM #80
        C_PARAM L1056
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
        C_PARAM &[edi+72]
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #31
        C_PARAM L50
        C_PARAM #80
        C_PARAM L1057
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
        LINE #32
        C_PARAM L60
        C_PARAM #80
        C_PARAM L1058
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        LINE #33
        C_PARAM L70
        C_PARAM #80
        C_PARAM L1059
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
        LINE #35
        C_PARAM L130
        C_PARAM #80
        C_PARAM L1060
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        LINE #36
        C_PARAM L140
        C_PARAM #80
        C_PARAM L1061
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
        LINE #34
        C_PARAM L80
        C_PARAM #96
        C_PARAM L1062
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L100
        C_PARAM #96
        C_PARAM L1063
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L110
        C_PARAM #96
        C_PARAM L1064
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L120
        C_PARAM #96
        C_PARAM L1065
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L190
        C_PARAM #96
        C_PARAM L1066
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L90
        C_PARAM #16
        C_PARAM L1067
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L150
        C_PARAM #16
        C_PARAM L1068
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L160
        C_PARAM #16
        C_PARAM L1069
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L170
        C_PARAM #16
        C_PARAM L1070
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L194
        C_PARAM #16
        C_PARAM L1071
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L180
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
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 25ns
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
        C_PARAM 33ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 38ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 9ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 21ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 29ns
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
        C_PARAM 39ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 50ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 52ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #18
        C_PARAM m4[edi+16]
        C_PARAM #3
        C_PARAM 19ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #19
        C_PARAM m4[edi+20]
        C_PARAM #3
        C_PARAM 19ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 29ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; setup_hold
L40:
        SIM_ENTRY
L42:
        LINE #30
        C_PARAM &[edi+0]
        C_PARAM &[edi+4]
        C_PARAM m4[esi+20]
        C_PARAM L1073
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1                       ; CheckEnabled
        C_PARAM #0                       ; '/'
        C_PARAM L1075
        C_PARAM L1076
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM m4[edi+72]
        C_PARAM m1[edi+0]
        C_PARAM 0ns
        C_PARAM #0
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; recovery_removal
L50:
        SIM_ENTRY
L52:
        LINE #31
        C_PARAM &[edi+0]
        C_PARAM &[edi+4]
        C_PARAM m4[esi+40]
        C_PARAM L1077
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 0ns
        C_PARAM 2ns                      ; Recovery
        C_PARAM 3ns                      ; Removal
        C_PARAM #1                       ; ActiveLow
        C_PARAM #1
        C_PARAM #0
        C_PARAM L1078
        C_PARAM L1079
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        WAIT L51
L51:
        SIM_REENTRY
        JUMP L52
        RETURN

; period_pulse
L60:
        SIM_ENTRY
L62:
        LINE #32
        C_PARAM &[edi+0]
        C_PARAM &[edi+4]
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 0ns
        C_PARAM 10ns                     ; Period
        C_PARAM 4ns                      ; PulseWidthHigh
        C_PARAM 4ns                      ; PulseWidthLow
        C_PARAM #1
        C_PARAM L1080
        C_PARAM L1081
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalPeriodPulseCheck_95
        WAIT L61
L61:
        SIM_REENTRY
        JUMP L62
        RETURN

; timing_check
L70:
        SIM_ENTRY
L72:
        LINE #33
        C_PARAM m4[esi+0]
        C_CALL @tick_event, t1
        LOADVAL1 t2, m4[esi+4]
        EQ t3, t2/l, #3
        AND t4, t1/l, t3/l
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM L1073
        C_PARAM L1011
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM t4/l
        C_PARAM L1082
        C_PARAM L1083
        C_PARAM &[edi+4]
        C_PARAM &[edi+0]
        C_CALL @VitalTimingCheck_scalar, t5
        WAIT L71
L71:
        SIM_REENTRY
        JUMP L72
        RETURN

; setup_hold_array
L130:
        SIM_ENTRY
L132:
        LINE #35
        ADD t1, m4[esi+80], #0
        STORE4 m4[edi+48], t1/l
        ADD t2, m4[esi+100], #0
        STORE4 m4[edi+52], t2/l
        C_PARAM &[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1006
        C_PARAM &[edi+48]
        C_PARAM L1084
        C_PARAM L1085
        C_PARAM 0ns
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM #0                       ; '/'
        C_PARAM L1086
        C_PARAM L1087
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalSetupHoldCheckArray_95
        WAIT L131
L131:
        SIM_REENTRY
        JUMP L132
        RETURN

; timing_check_negative
L140:
        SIM_ENTRY
L142:
        LINE #36
        C_PARAM m4[esi+0]
        C_CALL @tick_event, t1
        LOADVAL1 t2, m4[esi+4]
        EQ t3, t2/l, #3
        AND t4, t1/l, t3/l
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM L1073
        C_PARAM L1011
        C_PARAM m4[esi+0]
        C_PARAM L1074
        C_PARAM L1007
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM -1ns
        C_PARAM -1ns
        C_PARAM #1
        C_PARAM t4/l
        C_PARAM L1088
        C_PARAM L1089
        C_PARAM &[edi+4]
        C_PARAM &[edi+0]
        C_CALL @VitalTimingCheck_scalar, t5
        WAIT L141
L141:
        SIM_REENTRY
        JUMP L142
        RETURN

; path_delay: q from g through VitalPathDelay01, mode 0
L80:
        SIM_ENTRY
L82:
        LINE #34
        C_PARAM m4[esi+60]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+64]
        EQ t3, t2, t2
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], 6ns
        STORE8 m8[edi+56], 6ns
        STORE8 m8[edi+48], 8ns
        STORE8 m8[edi+64], 8ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1090
        C_PARAM L1031
        C_PARAM t2/l
        C_PARAM L1005
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM &[edi+56]
        C_PARAM #0                       ; glitch mode
        C_PARAM #1                       ; XOn
        C_PARAM #1                       ; MsgOn
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L81
L81:
        SIM_REENTRY
        JUMP L82
        RETURN

; path_delay: q1 from g through VitalPathDelay01, mode 1
L100:
        SIM_ENTRY
L102:
        LINE #34
        C_PARAM m4[esi+60]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+64]
        EQ t3, t2, t2
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], 6ns
        STORE8 m8[edi+56], 6ns
        STORE8 m8[edi+48], 8ns
        STORE8 m8[edi+64], 8ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1091
        C_PARAM L1035
        C_PARAM t2/l
        C_PARAM L1005
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM &[edi+56]
        C_PARAM #1                       ; glitch mode
        C_PARAM #1                       ; XOn
        C_PARAM #1                       ; MsgOn
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L101
L101:
        SIM_REENTRY
        JUMP L102
        RETURN

; path_delay: q2 from g through VitalPathDelay01, mode 2
L110:
        SIM_ENTRY
L112:
        LINE #34
        C_PARAM m4[esi+60]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+64]
        EQ t3, t2, t2
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], 6ns
        STORE8 m8[edi+56], 6ns
        STORE8 m8[edi+48], 8ns
        STORE8 m8[edi+64], 8ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1092
        C_PARAM L1039
        C_PARAM t2/l
        C_PARAM L1005
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM &[edi+56]
        C_PARAM #2                       ; glitch mode
        C_PARAM #1                       ; XOn
        C_PARAM #1                       ; MsgOn
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L111
L111:
        SIM_REENTRY
        JUMP L112
        RETURN

; path_delay: q3 from g through VitalPathDelay01, mode 3
L120:
        SIM_ENTRY
L122:
        LINE #34
        C_PARAM m4[esi+60]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+64]
        EQ t3, t2, t2
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], 6ns
        STORE8 m8[edi+56], 6ns
        STORE8 m8[edi+48], 8ns
        STORE8 m8[edi+64], 8ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1093
        C_PARAM L1043
        C_PARAM t2/l
        C_PARAM L1005
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM &[edi+56]
        C_PARAM #3                       ; glitch mode
        C_PARAM #1                       ; XOn
        C_PARAM #1                       ; MsgOn
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L121
L121:
        SIM_REENTRY
        JUMP L122
        RETURN

; path_delay: qn from g through VitalPathDelay01, mode 0
L190:
        SIM_ENTRY
L192:
        LINE #34
        C_PARAM m4[esi+60]
        C_CALL @tick_last_event, t1/w
        STORE8 m8[edi+24], t1/lw
        LOADVAL1 t2, m4[esi+64]
        EQ t3, t2, t2
        STORE1 m1[edi+32], t3/l
        STORE8 m8[edi+40], -2ns
        STORE8 m8[edi+56], -2ns
        STORE8 m8[edi+48], 8ns
        STORE8 m8[edi+64], 8ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1094
        C_PARAM L1047
        C_PARAM t2/l
        C_PARAM L1005
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM &[edi+56]
        C_PARAM #0                       ; glitch mode
        C_PARAM #1                       ; XOn
        C_PARAM #1                       ; MsgOn
        C_PARAM #1                       ; warning
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L191
L191:
        SIM_REENTRY
        JUMP L192
        RETURN

; wait on q; report "q=" & image(q)
L90:
        SIM_ENTRY
L92:
        LINE #60
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L91
L91:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1104, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L92
        RETURN

; wait on q1; report "q1=" & image(q1)
L150:
        SIM_ENTRY
L152:
        LINE #60
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L151
L151:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1114, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L152
        RETURN

; wait on q2; report "q2=" & image(q2)
L160:
        SIM_ENTRY
L162:
        LINE #60
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L161
L161:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+164]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1124, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L162
        RETURN

; wait on q3; report "q3=" & image(q3)
L170:
        SIM_ENTRY
L172:
        LINE #60
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L171
L171:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+184]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1134, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L172
        RETURN

; wait on qn; report "qn=" & image(qn)
L194:
        SIM_ENTRY
L196:
        LINE #60
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L195
L195:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+204]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1144, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L196
        RETURN

; wait on nv; report "nv=" & image(nv)
L180:
        SIM_ENTRY
L182:
        LINE #61
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L181
L181:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+224]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1154, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L182
        RETURN
