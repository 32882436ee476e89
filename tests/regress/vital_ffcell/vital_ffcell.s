; Written by make_vital_ffcell.py: do not edit by hand.
; Architecture tb of vital_ffcell: a flip-flop cell with timing
; checks, accelerated and through the plain routines.
.unit A vital_ffcell tb
.pattr V 4500
.pattr F vital_ffcell.vhd
.attr V 4501
.attr F vital_ffcell.vhd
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
STATIC_LABEL L1005        ; delays (tr01 2, tr10 3)
.word 2
.word 0
.word 3
.word 0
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
STATIC_LABEL L1008        ; constant table: the rising edge of (previous, value)
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686274
.word 33686274
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 33686274
.word 33686274
.word 33686018
.word 33686018
.word 33686018
.word 33686018
.word 2
STATIC_LABEL L1009        ; expression: slot 5 := table 0 (slot 4, slot 2)
.word 33555456
.word 336723969
.word 5
STATIC_LABEL L1010        ; expression: slot 3 = '0'
.word 33620736
.word 5640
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
STATIC_LABEL L1016        ; object descriptor of clk
.word 1100
.word 0
.word 11
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of clk
.word 2
STATIC_LABEL L1018        ; value record of clk
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of rst
.word 1100
.word 0
.word 12
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of rst
.word 2
STATIC_LABEL L1022        ; value record of rst
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of qa
.word 1100
.word 0
.word 20
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of qa
.word 0
STATIC_LABEL L1026        ; value record of qa
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of qp
.word 1100
.word 0
.word 21
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of qp
.word 0
STATIC_LABEL L1030        ; value record of qp
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of qc
.word 1100
.word 0
.word 22
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of qc
.word 0
STATIC_LABEL L1034        ; value record of qc
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of la
.word 1100
.word 0
.word 23
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of la
.word 0
STATIC_LABEL L1038        ; value record of la
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; object descriptor of lb
.word 1100
.word 0
.word 24
STATIC_DATA L1039
.word 0
.word 0
.word 0
STATIC_LABEL L1041        ; initial value of lb
.word 0
STATIC_LABEL L1042        ; value record of lb
.word 0
STATIC_DATA L1041
STATIC_LABEL L1044        ; object descriptor of lp
.word 1100
.word 0
.word 25
STATIC_DATA L1043
.word 0
.word 0
.word 0
STATIC_LABEL L1045        ; initial value of lp
.word 0
STATIC_LABEL L1046        ; value record of lp
.word 0
STATIC_DATA L1045
STATIC_LABEL L1048        ; descriptor slot of qa
.word 0
STATIC_LABEL L1049        ; STRING descriptor of "d"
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
STATIC_LABEL L1050        ; STRING descriptor of "clk"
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
STATIC_LABEL L1051        ; STRING descriptor of "a.sh:"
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
STATIC_LABEL L1053        ; STRING descriptor of "rst"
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
STATIC_LABEL L1054        ; STRING descriptor of "a.rr:"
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
STATIC_LABEL L1056        ; STRING descriptor of "a.pp:"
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
STATIC_LABEL L1058        ; STRING descriptor of "qa"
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
STATIC_LABEL L1059        ; descriptor slot of qc
.word 0
STATIC_LABEL L1060        ; STRING descriptor of "c.sh:"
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
STATIC_LABEL L1062        ; STRING descriptor of "c.rr:"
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
STATIC_LABEL L1064        ; STRING descriptor of "c.pp:"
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
STATIC_LABEL L1066        ; STRING descriptor of "qc"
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
STATIC_LABEL L1067        ; latch table row descriptor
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
STATIC_LABEL L1068        ; latch table descriptor
.word 65537
.word 16
.word 0
.word 0
.word 3
.word 0
.word 3
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1067
STATIC_LABEL L1069        ; latch table
.word 269684755
.word 286462481
.word 303239698
.word 370348307
STATIC_LABEL L1070        ; descriptor slot of la
.word 0
STATIC_LABEL L1071        ; STRING descriptor of "la"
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
STATIC_LABEL L1072        ; descriptor slot of lb
.word 0
STATIC_LABEL L1073        ; STRING descriptor of "lb"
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
STATIC_LABEL L1082        ; STRING descriptor of "p.sh:"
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
STATIC_LABEL L1084        ; STRING descriptor of "p.rr:"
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
STATIC_LABEL L1086        ; STRING descriptor of "p.pp:"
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
STATIC_LABEL L1088        ; STRING descriptor of "qp"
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
STATIC_LABEL L1089        ; STRING descriptor of "lp"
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
STATIC_LABEL L1099        ; report texts of qa
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_LABEL L1109        ; report texts of qp
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_DATA L1108
STATIC_LABEL L1119        ; report texts of qc
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_DATA L1118
STATIC_LABEL L1129        ; report texts of la
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_DATA L1128
STATIC_LABEL L1139        ; report texts of lb
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_DATA L1138
STATIC_LABEL L1149        ; report texts of lp
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147
STATIC_DATA L1148

STATIC_LABEL L1011
.asciz "d"
STATIC_LABEL L1015
.asciz "clk"
STATIC_LABEL L1019
.asciz "rst"
STATIC_LABEL L1023
.asciz "qa"
STATIC_LABEL L1027
.asciz "qp"
STATIC_LABEL L1031
.asciz "qc"
STATIC_LABEL L1035
.asciz "la"
STATIC_LABEL L1039
.asciz "lb"
STATIC_LABEL L1043
.asciz "lp"
STATIC_LABEL L1047
.asciz "stimulus"
STATIC_LABEL L1052
.asciz "a.sh:"
STATIC_LABEL L1055
.asciz "a.rr:"
STATIC_LABEL L1057
.asciz "a.pp:"
STATIC_LABEL L1061
.asciz "c.sh:"
STATIC_LABEL L1063
.asciz "c.rr:"
STATIC_LABEL L1065
.asciz "c.pp:"
STATIC_LABEL L1074
.asciz "plain_cell"
STATIC_LABEL L1075
.asciz "plain_latch"
STATIC_LABEL L1076
.asciz "reporter_qa"
STATIC_LABEL L1077
.asciz "reporter_qp"
STATIC_LABEL L1078
.asciz "reporter_qc"
STATIC_LABEL L1079
.asciz "reporter_la"
STATIC_LABEL L1080
.asciz "reporter_lb"
STATIC_LABEL L1081
.asciz "reporter_lp"
STATIC_LABEL L1083
.asciz "p.sh:"
STATIC_LABEL L1085
.asciz "p.rr:"
STATIC_LABEL L1087
.asciz "p.pp:"
STATIC_LABEL L1090
.asciz "qa=U"
STATIC_LABEL L1091
.asciz "qa=X"
STATIC_LABEL L1092
.asciz "qa=0"
STATIC_LABEL L1093
.asciz "qa=1"
STATIC_LABEL L1094
.asciz "qa=Z"
STATIC_LABEL L1095
.asciz "qa=W"
STATIC_LABEL L1096
.asciz "qa=L"
STATIC_LABEL L1097
.asciz "qa=H"
STATIC_LABEL L1098
.asciz "qa=-"
STATIC_LABEL L1100
.asciz "qp=U"
STATIC_LABEL L1101
.asciz "qp=X"
STATIC_LABEL L1102
.asciz "qp=0"
STATIC_LABEL L1103
.asciz "qp=1"
STATIC_LABEL L1104
.asciz "qp=Z"
STATIC_LABEL L1105
.asciz "qp=W"
STATIC_LABEL L1106
.asciz "qp=L"
STATIC_LABEL L1107
.asciz "qp=H"
STATIC_LABEL L1108
.asciz "qp=-"
STATIC_LABEL L1110
.asciz "qc=U"
STATIC_LABEL L1111
.asciz "qc=X"
STATIC_LABEL L1112
.asciz "qc=0"
STATIC_LABEL L1113
.asciz "qc=1"
STATIC_LABEL L1114
.asciz "qc=Z"
STATIC_LABEL L1115
.asciz "qc=W"
STATIC_LABEL L1116
.asciz "qc=L"
STATIC_LABEL L1117
.asciz "qc=H"
STATIC_LABEL L1118
.asciz "qc=-"
STATIC_LABEL L1120
.asciz "la=U"
STATIC_LABEL L1121
.asciz "la=X"
STATIC_LABEL L1122
.asciz "la=0"
STATIC_LABEL L1123
.asciz "la=1"
STATIC_LABEL L1124
.asciz "la=Z"
STATIC_LABEL L1125
.asciz "la=W"
STATIC_LABEL L1126
.asciz "la=L"
STATIC_LABEL L1127
.asciz "la=H"
STATIC_LABEL L1128
.asciz "la=-"
STATIC_LABEL L1130
.asciz "lb=U"
STATIC_LABEL L1131
.asciz "lb=X"
STATIC_LABEL L1132
.asciz "lb=0"
STATIC_LABEL L1133
.asciz "lb=1"
STATIC_LABEL L1134
.asciz "lb=Z"
STATIC_LABEL L1135
.asciz "lb=W"
STATIC_LABEL L1136
.asciz "lb=L"
STATIC_LABEL L1137
.asciz "lb=H"
STATIC_LABEL L1138
.asciz "lb=-"
STATIC_LABEL L1140
.asciz "lp=U"
STATIC_LABEL L1141
.asciz "lp=X"
STATIC_LABEL L1142
.asciz "lp=0"
STATIC_LABEL L1143
.asciz "lp=1"
STATIC_LABEL L1144
.asciz "lp=Z"
STATIC_LABEL L1145
.asciz "lp=W"
STATIC_LABEL L1146
.asciz "lp=L"
STATIC_LABEL L1147
.asciz "lp=H"
STATIC_LABEL L1148
.asciz "lp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #180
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
        LINE #15
        C_PARAM L20
        C_PARAM #28
        C_PARAM L1047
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
        C_PARAM L1048
        C_PARAM #1 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #3 ; functions
        C_PARAM #3 ; checks
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1
        C_PARAM L1008
        C_CALL_PROC @initVitalConstTables
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalAssignment
        C_PARAM #33
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM L1009
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @initVitalBCAssignment
        C_PARAM #4
        C_PARAM #2
        C_CALL_PROC @init_vital_scalar_node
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
        C_PARAM #6
        C_PARAM m4[esi+0]
        C_PARAM L1049
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1010                    ; condition: rst = '0'
        C_PARAM #0
        C_PARAM #0                       ; '/'
        C_PARAM L1051
        C_PARAM L1052
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #7
        C_PARAM m4[esi+40]
        C_PARAM L1053
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 2ns                      ; recovery
        C_PARAM 3ns                      ; removal
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1                       ; active low
        C_PARAM #0                       ; '/'
        C_PARAM L1054
        C_PARAM L1055
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 10ns                     ; period
        C_PARAM 4ns                      ; low
        C_PARAM 4ns                      ; high
        C_PARAM #0
        C_PARAM #1
        C_PARAM L1056
        C_PARAM L1057
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_PARAM L1058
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
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1059
        C_PARAM #1 ; outputs
        C_PARAM #3 ; inputs
        C_PARAM #0
        C_PARAM #0
        C_PARAM #9 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #3 ; functions
        C_PARAM #3 ; checks
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1
        C_PARAM L1008
        C_CALL_PROC @initVitalConstTables
        C_PARAM #1
        C_PARAM #2
        C_PARAM #4
        C_CALL_PROC @initVitalAssignment
        C_PARAM #33
        C_PARAM #0
        C_PARAM #1
        C_PARAM #3
        C_PARAM #1
        C_PARAM #0
        C_PARAM #5
        C_PARAM #0
        C_CALL_PROC @initVitalFunction
        C_PARAM L1009
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @initVitalBCAssignment
        C_PARAM #4
        C_PARAM #2
        C_CALL_PROC @init_vital_scalar_node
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
        C_PARAM #6
        C_PARAM m4[esi+0]
        C_PARAM L1049
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1010                    ; condition: rst = '0'
        C_PARAM #0
        C_PARAM #0                       ; '/'
        C_PARAM L1060
        C_PARAM L1061
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_PARAM #7
        C_PARAM m4[esi+40]
        C_PARAM L1053
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 2ns                      ; recovery
        C_PARAM 3ns                      ; removal
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1                       ; active low
        C_PARAM #0                       ; '/'
        C_PARAM L1062
        C_PARAM L1063
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @initVitalRecoveryRemovalCheck
        C_PARAM #8
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 10ns                     ; period
        C_PARAM 4ns                      ; low
        C_PARAM 4ns                      ; high
        C_PARAM #0
        C_PARAM #1
        C_PARAM L1064
        C_PARAM L1065
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @initVitalPeriodPulseCheck
        C_PARAM #1 ; two delays
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_PARAM L1066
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
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_PARAM #0
        C_CALL_PROC @initVitalStateNode
        C_PARAM #4
        C_CALL_PROC @initVitalStateNode
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1070
        C_PARAM #1 ; outputs
        C_PARAM #2 ; inputs
        C_PARAM #2 ; previous values
        C_PARAM #0
        C_PARAM #3 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #1 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #1
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM L1068
        C_PARAM L1069
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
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
        C_PARAM L1071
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
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1072
        C_PARAM #1 ; outputs
        C_PARAM #2 ; inputs
        C_PARAM #2 ; previous values
        C_PARAM #0
        C_PARAM #3 ; value slots
        C_PARAM #1 ; output records
        C_PARAM #1 ; functions
        C_PARAM #0 ; checks
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #1 ; state table
        C_PARAM #1
        C_PARAM #2
        C_PARAM #1
        C_PARAM L1068
        C_PARAM L1069
        C_PARAM #1
        C_PARAM #2
        C_PARAM #0
        C_CALL_PROC @initVitalTable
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
        C_PARAM L1073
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
        C_PARAM L1005
        C_PARAM #0
        C_CALL_PROC @initVitalPathDelay
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM L40
        C_PARAM #176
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
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #25
        C_PARAM L44
        C_PARAM #64
        C_PARAM L1075
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        STORE1 m1[edi+59], #1
        STORE1 m1[edi+60], #1
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+20]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1076
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1077
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1078
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1079
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1080
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1081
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
        C_PARAM 21ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 48ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 62ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 66ns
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
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 20ns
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
        C_PARAM #2
        C_PARAM 33ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 38ns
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
        C_PARAM 50ns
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
        C_PARAM #3
        C_PARAM 60ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 65ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 70ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 75ns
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
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; plain_cell: the checks, the state and VitalPathDelay01
L40:
        SIM_ENTRY
L42:
        LINE #21
        LOADVAL1 t20, m4[esi+44]
        EQ t21, t20/l, #2
        C_PARAM &[edi+164]
        C_PARAM &[edi+56]
        C_PARAM m4[esi+0]
        C_PARAM L1049
        C_PARAM L1011
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM t21/l                    ; CheckEnabled: rst = '0'
        C_PARAM #0                       ; '/'
        C_PARAM L1082
        C_PARAM L1083
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalSetupHoldCheck_95
        C_PARAM &[edi+165]
        C_PARAM &[edi+100]
        C_PARAM m4[esi+40]
        C_PARAM L1053
        C_PARAM L1019
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 2ns
        C_PARAM 3ns
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM L1084
        C_PARAM L1085
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalRecoveryRemovalCheck_95
        C_PARAM &[edi+166]
        C_PARAM &[edi+144]
        C_PARAM m4[esi+20]
        C_PARAM L1050
        C_PARAM L1015
        C_PARAM 0ns
        C_PARAM 10ns
        C_PARAM 4ns
        C_PARAM 4ns
        C_PARAM #1
        C_PARAM L1086
        C_PARAM L1087
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @VitalPeriodPulseCheck_95
        LOADVAL1 t1, m4[esi+24]
        ADD t2, m1[edi+168], #0
        INT_SHIFT_LEFT t3, t2, #3
        ADD t8, t3/l, t2/l
        ADD t4, t8/l, t1
        LOADINDX_1 t5, L1008, t4/l
        STORE1 m1[edi+168], t1/l
        LOADVAL1 t6, m4[esi+4]
        C_PARAM t6/l
        C_PARAM m1[edi+167]
        C_PARAM t5/l
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalMUX2, t7
        STORE1 m1[edi+167], t7/l
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1088
        C_PARAM L1027
        C_PARAM m1[edi+167]
        C_PARAM L1007
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1005
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @VitalPathDelay01
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; plain_latch: VitalStateTable(lp's state, latch, (d, clk)) and VitalPathDelay01
L44:
        SIM_ENTRY
L46:
        LINE #25
        STORE8 m8[edi+24], 0ns
        STORE1 m1[edi+32], #1
        STORE8 m8[edi+40], 2ns
        STORE8 m8[edi+48], 3ns
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+56], t1/l
        LOADVAL1 t2, m4[esi+24]
        STORE1 m1[edi+57], t2/l
        C_PARAM L1068
        C_PARAM L1069
        C_PARAM L1004
        C_PARAM &[edi+56]
        C_PARAM &[edi+58]
        C_PARAM L1004
        C_PARAM &[edi+59]
        C_PARAM #0
        C_CALL_PROC @VitalStateTable_scalar
        C_PARAM m4[edi+0]
        C_PARAM &[edi+4]
        C_PARAM L1089
        C_PARAM L1043
        C_PARAM m1[edi+58]
        C_PARAM L1007
        C_PARAM &[edi+24]
        C_PARAM L1003
        C_PARAM L1005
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

; wait on qa; report "qa=" & image(qa)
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
        LOADINDX_4 t41, L1099, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L102
        RETURN

; wait on qp; report "qp=" & image(qp)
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
        LOADINDX_4 t41, L1109, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L106
        RETURN

; wait on qc; report "qc=" & image(qc)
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
        LOADINDX_4 t41, L1119, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L110
        RETURN

; wait on la; report "la=" & image(la)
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
        LOADINDX_4 t41, L1129, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN

; wait on lb; report "lb=" & image(lb)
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
        LOADINDX_4 t41, L1139, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L118
        RETURN

; wait on lp; report "lp=" & image(lp)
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
        LOADINDX_4 t41, L1149, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN
