; Written by make_vital_seq.py: do not edit by hand.
; Architecture tb of vital_seq (vital_seq.vhd is its plain twin):
; concurrent VitalStateTable flip-flop and latch, wire and signal
; delays, one reporter of every output change.
.unit A vital_seq tb
.pattr V 4100
.pattr F vital_seq.vhd
.attr V 4101
.attr F vital_seq.vhd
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
STATIC_LABEL L1004        ; descriptor of two inputs
.word 65537
.word 8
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
STATIC_LABEL L1006        ; object descriptor of d
.word 1100
.word 0
.word 10
STATIC_DATA L1005
.word 0
.word 0
.word 0
STATIC_LABEL L1007        ; initial value of d
.word 2
STATIC_LABEL L1008        ; value record of d
.word 0
STATIC_DATA L1007
STATIC_LABEL L1010        ; object descriptor of clk
.word 1100
.word 0
.word 11
STATIC_DATA L1009
.word 0
.word 0
.word 0
STATIC_LABEL L1011        ; initial value of clk
.word 2
STATIC_LABEL L1012        ; value record of clk
.word 0
STATIC_DATA L1011
STATIC_LABEL L1014        ; object descriptor of en
.word 1100
.word 0
.word 12
STATIC_DATA L1013
.word 0
.word 0
.word 0
STATIC_LABEL L1015        ; initial value of en
.word 2
STATIC_LABEL L1016        ; value record of en
.word 0
STATIC_DATA L1015
STATIC_LABEL L1018        ; object descriptor of w_in
.word 1100
.word 0
.word 13
STATIC_DATA L1017
.word 0
.word 0
.word 0
STATIC_LABEL L1019        ; initial value of w_in
.word 2
STATIC_LABEL L1020        ; value record of w_in
.word 0
STATIC_DATA L1019
STATIC_LABEL L1022        ; object descriptor of q_dff
.word 1100
.word 0
.word 20
STATIC_DATA L1021
.word 0
.word 0
.word 0
STATIC_LABEL L1023        ; initial value of q_dff
.word 2
STATIC_LABEL L1024        ; value record of q_dff
.word 0
STATIC_DATA L1023
STATIC_LABEL L1026        ; object descriptor of q_latch
.word 1100
.word 0
.word 21
STATIC_DATA L1025
.word 0
.word 0
.word 0
STATIC_LABEL L1027        ; initial value of q_latch
.word 2
STATIC_LABEL L1028        ; value record of q_latch
.word 0
STATIC_DATA L1027
STATIC_LABEL L1030        ; object descriptor of w_fix
.word 1100
.word 0
.word 22
STATIC_DATA L1029
.word 0
.word 0
.word 0
STATIC_LABEL L1031        ; initial value of w_fix
.word 0
STATIC_LABEL L1032        ; value record of w_fix
.word 0
STATIC_DATA L1031
STATIC_LABEL L1034        ; object descriptor of w_tab
.word 1100
.word 0
.word 23
STATIC_DATA L1033
.word 0
.word 0
.word 0
STATIC_LABEL L1035        ; initial value of w_tab
.word 0
STATIC_LABEL L1036        ; value record of w_tab
.word 0
STATIC_DATA L1035
STATIC_LABEL L1038        ; object descriptor of w_sig
.word 1100
.word 0
.word 24
STATIC_DATA L1037
.word 0
.word 0
.word 0
STATIC_LABEL L1039        ; initial value of w_sig
.word 0
STATIC_LABEL L1040        ; value record of w_sig
.word 0
STATIC_DATA L1039
STATIC_LABEL L1042        ; object descriptor of w_prop
.word 1100
.word 0
.word 25
STATIC_DATA L1041
.word 0
.word 0
.word 0
STATIC_LABEL L1043        ; initial value of w_prop
.word 0
STATIC_LABEL L1044        ; value record of w_prop
.word 0
STATIC_DATA L1043
STATIC_LABEL L1046        ; object descriptor of y1
.word 1100
.word 0
.word 26
STATIC_DATA L1045
.word 0
.word 0
.word 0
STATIC_LABEL L1047        ; initial value of y1
.word 0
STATIC_LABEL L1048        ; value record of y1
.word 0
STATIC_DATA L1047
STATIC_LABEL L1050        ; object descriptor of y0
.word 1100
.word 0
.word 27
STATIC_DATA L1049
.word 0
.word 0
.word 0
STATIC_LABEL L1051        ; initial value of y0
.word 0
STATIC_LABEL L1052        ; value record of y0
.word 0
STATIC_DATA L1051
STATIC_LABEL L1054        ; row descriptor of dff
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
STATIC_LABEL L1055        ; table descriptor of dff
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
STATIC_DATA L1054
STATIC_LABEL L1056        ; table dff
.word 269684755
.word 286457873
.word 303235090
.word 370344211
.word 370349075
STATIC_LABEL L1058        ; row descriptor of latch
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
STATIC_LABEL L1059        ; table descriptor of latch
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
STATIC_DATA L1058
STATIC_LABEL L1060        ; table latch
.word 269684755
.word 286462481
.word 303239698
.word 370348307
STATIC_LABEL L1062        ; wire delays (tr01 4, tr10 1)
.word 4
.word 0
.word 1
.word 0
STATIC_LABEL L1063        ; propagated delays (1, 1)
.word 1
.word 0
.word 1
.word 0
STATIC_LABEL L1064        ; row descriptor of decoder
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
STATIC_LABEL L1065        ; table descriptor of decoder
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
STATIC_DATA L1064
STATIC_LABEL L1066        ; table decoder
.word 286331155
.word 303108625
.word 286396946
.word 269488915
STATIC_LABEL L1078        ; report texts of q_dff
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_LABEL L1088        ; report texts of q_latch
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_LABEL L1098        ; report texts of w_fix
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_LABEL L1108        ; report texts of w_tab
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_DATA L1107
STATIC_LABEL L1118        ; report texts of w_sig
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116
STATIC_DATA L1117
STATIC_LABEL L1128        ; report texts of w_prop
STATIC_DATA L1119
STATIC_DATA L1120
STATIC_DATA L1121
STATIC_DATA L1122
STATIC_DATA L1123
STATIC_DATA L1124
STATIC_DATA L1125
STATIC_DATA L1126
STATIC_DATA L1127
STATIC_LABEL L1138        ; report texts of y1
STATIC_DATA L1129
STATIC_DATA L1130
STATIC_DATA L1131
STATIC_DATA L1132
STATIC_DATA L1133
STATIC_DATA L1134
STATIC_DATA L1135
STATIC_DATA L1136
STATIC_DATA L1137
STATIC_LABEL L1148        ; report texts of y0
STATIC_DATA L1139
STATIC_DATA L1140
STATIC_DATA L1141
STATIC_DATA L1142
STATIC_DATA L1143
STATIC_DATA L1144
STATIC_DATA L1145
STATIC_DATA L1146
STATIC_DATA L1147

STATIC_LABEL L1005
.asciz "d"
STATIC_LABEL L1009
.asciz "clk"
STATIC_LABEL L1013
.asciz "en"
STATIC_LABEL L1017
.asciz "w_in"
STATIC_LABEL L1021
.asciz "q_dff"
STATIC_LABEL L1025
.asciz "q_latch"
STATIC_LABEL L1029
.asciz "w_fix"
STATIC_LABEL L1033
.asciz "w_tab"
STATIC_LABEL L1037
.asciz "w_sig"
STATIC_LABEL L1041
.asciz "w_prop"
STATIC_LABEL L1045
.asciz "y1"
STATIC_LABEL L1049
.asciz "y0"
STATIC_LABEL L1053
.asciz "stimulus"
STATIC_LABEL L1057
.asciz "dff"
STATIC_LABEL L1061
.asciz "latch"
STATIC_LABEL L1067
.asciz "decoder"
STATIC_LABEL L1068
.asciz "reporter"
STATIC_LABEL L1069
.asciz "q_dff=U"
STATIC_LABEL L1070
.asciz "q_dff=X"
STATIC_LABEL L1071
.asciz "q_dff=0"
STATIC_LABEL L1072
.asciz "q_dff=1"
STATIC_LABEL L1073
.asciz "q_dff=Z"
STATIC_LABEL L1074
.asciz "q_dff=W"
STATIC_LABEL L1075
.asciz "q_dff=L"
STATIC_LABEL L1076
.asciz "q_dff=H"
STATIC_LABEL L1077
.asciz "q_dff=-"
STATIC_LABEL L1079
.asciz "q_latch=U"
STATIC_LABEL L1080
.asciz "q_latch=X"
STATIC_LABEL L1081
.asciz "q_latch=0"
STATIC_LABEL L1082
.asciz "q_latch=1"
STATIC_LABEL L1083
.asciz "q_latch=Z"
STATIC_LABEL L1084
.asciz "q_latch=W"
STATIC_LABEL L1085
.asciz "q_latch=L"
STATIC_LABEL L1086
.asciz "q_latch=H"
STATIC_LABEL L1087
.asciz "q_latch=-"
STATIC_LABEL L1089
.asciz "w_fix=U"
STATIC_LABEL L1090
.asciz "w_fix=X"
STATIC_LABEL L1091
.asciz "w_fix=0"
STATIC_LABEL L1092
.asciz "w_fix=1"
STATIC_LABEL L1093
.asciz "w_fix=Z"
STATIC_LABEL L1094
.asciz "w_fix=W"
STATIC_LABEL L1095
.asciz "w_fix=L"
STATIC_LABEL L1096
.asciz "w_fix=H"
STATIC_LABEL L1097
.asciz "w_fix=-"
STATIC_LABEL L1099
.asciz "w_tab=U"
STATIC_LABEL L1100
.asciz "w_tab=X"
STATIC_LABEL L1101
.asciz "w_tab=0"
STATIC_LABEL L1102
.asciz "w_tab=1"
STATIC_LABEL L1103
.asciz "w_tab=Z"
STATIC_LABEL L1104
.asciz "w_tab=W"
STATIC_LABEL L1105
.asciz "w_tab=L"
STATIC_LABEL L1106
.asciz "w_tab=H"
STATIC_LABEL L1107
.asciz "w_tab=-"
STATIC_LABEL L1109
.asciz "w_sig=U"
STATIC_LABEL L1110
.asciz "w_sig=X"
STATIC_LABEL L1111
.asciz "w_sig=0"
STATIC_LABEL L1112
.asciz "w_sig=1"
STATIC_LABEL L1113
.asciz "w_sig=Z"
STATIC_LABEL L1114
.asciz "w_sig=W"
STATIC_LABEL L1115
.asciz "w_sig=L"
STATIC_LABEL L1116
.asciz "w_sig=H"
STATIC_LABEL L1117
.asciz "w_sig=-"
STATIC_LABEL L1119
.asciz "w_prop=U"
STATIC_LABEL L1120
.asciz "w_prop=X"
STATIC_LABEL L1121
.asciz "w_prop=0"
STATIC_LABEL L1122
.asciz "w_prop=1"
STATIC_LABEL L1123
.asciz "w_prop=Z"
STATIC_LABEL L1124
.asciz "w_prop=W"
STATIC_LABEL L1125
.asciz "w_prop=L"
STATIC_LABEL L1126
.asciz "w_prop=H"
STATIC_LABEL L1127
.asciz "w_prop=-"
STATIC_LABEL L1129
.asciz "y1=U"
STATIC_LABEL L1130
.asciz "y1=X"
STATIC_LABEL L1131
.asciz "y1=0"
STATIC_LABEL L1132
.asciz "y1=1"
STATIC_LABEL L1133
.asciz "y1=Z"
STATIC_LABEL L1134
.asciz "y1=W"
STATIC_LABEL L1135
.asciz "y1=L"
STATIC_LABEL L1136
.asciz "y1=H"
STATIC_LABEL L1137
.asciz "y1=-"
STATIC_LABEL L1139
.asciz "y0=U"
STATIC_LABEL L1140
.asciz "y0=X"
STATIC_LABEL L1141
.asciz "y0=0"
STATIC_LABEL L1142
.asciz "y0=1"
STATIC_LABEL L1143
.asciz "y0=Z"
STATIC_LABEL L1144
.asciz "y0=W"
STATIC_LABEL L1145
.asciz "y0=L"
STATIC_LABEL L1146
.asciz "y0=H"
STATIC_LABEL L1147
.asciz "y0=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #256
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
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
        LINE #11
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
        LINE #12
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
        LINE #13
        C_PARAM L1018
        C_PARAM L1020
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
        C_PARAM L1022
        C_PARAM L1024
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
        C_PARAM L1026
        C_PARAM L1028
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
        C_PARAM L1030
        C_PARAM L1032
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
        C_PARAM L1034
        C_PARAM L1036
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
        C_PARAM L1038
        C_PARAM L1040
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
        C_PARAM L1042
        C_PARAM L1044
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
        C_PARAM L1046
        C_PARAM L1048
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
        C_PARAM L1050
        C_PARAM L1052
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
        LINE #14
        C_PARAM L20
        C_PARAM #32
        C_PARAM L1053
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
        ADD t10, m4[esi+0], #0
        STORE4 m4[esi+240], t10/l
        ADD t11, m4[esi+20], #0
        STORE4 m4[esi+244], t11/l
        C_PARAM L1057
        C_PARAM m4[esi+80]
        C_PARAM L1055
        C_PARAM L1056
        C_PARAM L1004
        C_PARAM &[esi+240]
        C_CALL_PROC @VitalStateTable_scalar_init
        LINE #21
        ADD t10, m4[esi+0], #0
        STORE4 m4[esi+240], t10/l
        ADD t11, m4[esi+40], #0
        STORE4 m4[esi+244], t11/l
        C_PARAM L1061
        C_PARAM m4[esi+100]
        C_PARAM L1059
        C_PARAM L1060
        C_PARAM L1004
        C_PARAM &[esi+240]
        C_CALL_PROC @VitalStateTable_scalar_init
        LINE #22
        C_PARAM #0
        C_PARAM m4[esi+120]
        C_PARAM m4[esi+60]
        C_PARAM 3ns
        C_CALL_PROC @VitalWireDelay_init
        LINE #23
        C_PARAM #0
        C_PARAM m4[esi+140]
        C_PARAM m4[esi+60]
        C_PARAM L1003
        C_PARAM L1062
        C_CALL_PROC @VitalWireDelay01Z_init
        LINE #24
        C_PARAM #0
        C_PARAM m4[esi+160]
        C_PARAM m4[esi+60]
        C_PARAM 2ns
        C_CALL_PROC @VitalSignalDelay_init
        LINE #25
        C_PARAM #0
        C_PARAM m4[esi+180]
        C_PARAM m4[esi+60]
        C_PARAM L1003
        C_PARAM L1063
        C_PARAM -2ns                     ; a negative constraint: 2 ns more
        C_PARAM 1ns
        C_CALL_PROC @VitalPropagateWireDelay_init
        LINE #26
        C_PARAM L30
        C_PARAM #16
        C_PARAM L1067
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+0]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+200]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+4]
        C_PARAM m4[esi+220]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #60
        C_PARAM L40
        C_PARAM #16
        C_PARAM L1068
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
        C_PARAM 3ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 12ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 21ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 33ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 25ns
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
        C_PARAM #3
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 40ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 8ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 17ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #3
        C_PARAM 28ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+8]
        C_PARAM #2
        C_PARAM 38ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 1ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 3ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 4ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 5ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 8ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 10ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 11ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 14ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 20ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 23ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #2
        C_PARAM 30ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN

; decoder: (y1, y0) <= VitalTruthTable(decoder, (d, en))
L30:
        SIM_ENTRY
L32:
        LINE #26
        LOADVAL1 t1, m4[esi+4]
        STORE1 m1[edi+8], t1/l
        LOADVAL1 t2, m4[esi+44]
        STORE1 m1[edi+9], t2/l
        C_PARAM L1065
        C_PARAM L1066
        C_PARAM L1004
        C_PARAM &[edi+8]
        C_PARAM #0
        C_CALL @VitalTruthTable_vector, t3/w
        HIWORD t4, t3/lw
        LOADINDX_1 t5, t4, #0             ; y(1)
        LOADINDX_1 t6, t4/l, #1           ; y(0)
        C_PARAM m4[edi+0]
        C_PARAM t5/l
        C_CALL_PROC @drive_char_zero_delay
        C_PARAM m4[edi+4]
        C_PARAM t6/l
        C_CALL_PROC @drive_char_zero_delay
        WAIT L31
L31:
        SIM_REENTRY
        JUMP L32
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
        LOADINDX_4 t4, L1078, t3/l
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
        LOADINDX_4 t4, L1088, t3/l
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
        LOADINDX_4 t4, L1098, t3/l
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
        LOADINDX_4 t4, L1108, t3/l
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
        LOADINDX_4 t4, L1118, t3/l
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
        LOADINDX_4 t4, L1128, t3/l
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
        LOADINDX_4 t4, L1138, t3/l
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
        LOADINDX_4 t4, L1148, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
L107:
        JUMP L42
        RETURN
