; Written by make_vital_paths.py: do not edit by hand.
; Architecture tb of vital_paths: outputs with event, edge and
; compare paths in table and byte-code form.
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
STATIC_LABEL L1008        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1007
.word 0
.word 0
.word 0
STATIC_LABEL L1009        ; initial value of a
.word 2
STATIC_LABEL L1010        ; value record of a
.word 0
STATIC_DATA L1009
STATIC_LABEL L1012        ; object descriptor of c
.word 1100
.word 0
.word 11
STATIC_DATA L1011
.word 0
.word 0
.word 0
STATIC_LABEL L1013        ; initial value of c
.word 2
STATIC_LABEL L1014        ; value record of c
.word 0
STATIC_DATA L1013
STATIC_LABEL L1016        ; object descriptor of ea
.word 1100
.word 0
.word 20
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of ea
.word 0
STATIC_LABEL L1018        ; value record of ea
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of eb
.word 1100
.word 0
.word 21
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of eb
.word 0
STATIC_LABEL L1022        ; value record of eb
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of ga
.word 1100
.word 0
.word 22
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of ga
.word 0
STATIC_LABEL L1026        ; value record of ga
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of gb
.word 1100
.word 0
.word 23
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of gb
.word 0
STATIC_LABEL L1030        ; value record of gb
.word 0
STATIC_DATA L1029
STATIC_LABEL L1032        ; object descriptor of ca
.word 1100
.word 0
.word 24
STATIC_DATA L1031
.word 0
.word 0
.word 0
STATIC_LABEL L1033        ; initial value of ca
.word 0
STATIC_LABEL L1034        ; value record of ca
.word 0
STATIC_DATA L1033
STATIC_LABEL L1036        ; object descriptor of cb
.word 1100
.word 0
.word 25
STATIC_DATA L1035
.word 0
.word 0
.word 0
STATIC_LABEL L1037        ; initial value of cb
.word 0
STATIC_LABEL L1038        ; value record of cb
.word 0
STATIC_DATA L1037
STATIC_LABEL L1040        ; descriptor slot of ea
.word 0
STATIC_LABEL L1041        ; STRING descriptor of "ea"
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
STATIC_LABEL L1042        ; descriptor slot of eb
.word 0
STATIC_LABEL L1043        ; STRING descriptor of "eb"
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
STATIC_LABEL L1044        ; descriptor slot of ga
.word 0
STATIC_LABEL L1045        ; STRING descriptor of "ga"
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
STATIC_LABEL L1046        ; descriptor slot of gb
.word 0
STATIC_LABEL L1047        ; STRING descriptor of "gb"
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
STATIC_LABEL L1048        ; descriptor slot of ca
.word 0
STATIC_LABEL L1049        ; STRING descriptor of "ca"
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
STATIC_LABEL L1050        ; descriptor slot of cb
.word 0
STATIC_LABEL L1051        ; STRING descriptor of "cb"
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
STATIC_LABEL L1067        ; report texts of ea
STATIC_DATA L1058
STATIC_DATA L1059
STATIC_DATA L1060
STATIC_DATA L1061
STATIC_DATA L1062
STATIC_DATA L1063
STATIC_DATA L1064
STATIC_DATA L1065
STATIC_DATA L1066
STATIC_LABEL L1077        ; report texts of eb
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_LABEL L1087        ; report texts of ga
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086
STATIC_LABEL L1097        ; report texts of gb
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_DATA L1095
STATIC_DATA L1096
STATIC_LABEL L1107        ; report texts of ca
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104
STATIC_DATA L1105
STATIC_DATA L1106
STATIC_LABEL L1117        ; report texts of cb
STATIC_DATA L1108
STATIC_DATA L1109
STATIC_DATA L1110
STATIC_DATA L1111
STATIC_DATA L1112
STATIC_DATA L1113
STATIC_DATA L1114
STATIC_DATA L1115
STATIC_DATA L1116

STATIC_LABEL L1007
.asciz "a"
STATIC_LABEL L1011
.asciz "c"
STATIC_LABEL L1015
.asciz "ea"
STATIC_LABEL L1019
.asciz "eb"
STATIC_LABEL L1023
.asciz "ga"
STATIC_LABEL L1027
.asciz "gb"
STATIC_LABEL L1031
.asciz "ca"
STATIC_LABEL L1035
.asciz "cb"
STATIC_LABEL L1039
.asciz "stimulus"
STATIC_LABEL L1052
.asciz "reporter_ea"
STATIC_LABEL L1053
.asciz "reporter_eb"
STATIC_LABEL L1054
.asciz "reporter_ga"
STATIC_LABEL L1055
.asciz "reporter_gb"
STATIC_LABEL L1056
.asciz "reporter_ca"
STATIC_LABEL L1057
.asciz "reporter_cb"
STATIC_LABEL L1058
.asciz "ea=U"
STATIC_LABEL L1059
.asciz "ea=X"
STATIC_LABEL L1060
.asciz "ea=0"
STATIC_LABEL L1061
.asciz "ea=1"
STATIC_LABEL L1062
.asciz "ea=Z"
STATIC_LABEL L1063
.asciz "ea=W"
STATIC_LABEL L1064
.asciz "ea=L"
STATIC_LABEL L1065
.asciz "ea=H"
STATIC_LABEL L1066
.asciz "ea=-"
STATIC_LABEL L1068
.asciz "eb=U"
STATIC_LABEL L1069
.asciz "eb=X"
STATIC_LABEL L1070
.asciz "eb=0"
STATIC_LABEL L1071
.asciz "eb=1"
STATIC_LABEL L1072
.asciz "eb=Z"
STATIC_LABEL L1073
.asciz "eb=W"
STATIC_LABEL L1074
.asciz "eb=L"
STATIC_LABEL L1075
.asciz "eb=H"
STATIC_LABEL L1076
.asciz "eb=-"
STATIC_LABEL L1078
.asciz "ga=U"
STATIC_LABEL L1079
.asciz "ga=X"
STATIC_LABEL L1080
.asciz "ga=0"
STATIC_LABEL L1081
.asciz "ga=1"
STATIC_LABEL L1082
.asciz "ga=Z"
STATIC_LABEL L1083
.asciz "ga=W"
STATIC_LABEL L1084
.asciz "ga=L"
STATIC_LABEL L1085
.asciz "ga=H"
STATIC_LABEL L1086
.asciz "ga=-"
STATIC_LABEL L1088
.asciz "gb=U"
STATIC_LABEL L1089
.asciz "gb=X"
STATIC_LABEL L1090
.asciz "gb=0"
STATIC_LABEL L1091
.asciz "gb=1"
STATIC_LABEL L1092
.asciz "gb=Z"
STATIC_LABEL L1093
.asciz "gb=W"
STATIC_LABEL L1094
.asciz "gb=L"
STATIC_LABEL L1095
.asciz "gb=H"
STATIC_LABEL L1096
.asciz "gb=-"
STATIC_LABEL L1098
.asciz "ca=U"
STATIC_LABEL L1099
.asciz "ca=X"
STATIC_LABEL L1100
.asciz "ca=0"
STATIC_LABEL L1101
.asciz "ca=1"
STATIC_LABEL L1102
.asciz "ca=Z"
STATIC_LABEL L1103
.asciz "ca=W"
STATIC_LABEL L1104
.asciz "ca=L"
STATIC_LABEL L1105
.asciz "ca=H"
STATIC_LABEL L1106
.asciz "ca=-"
STATIC_LABEL L1108
.asciz "cb=U"
STATIC_LABEL L1109
.asciz "cb=X"
STATIC_LABEL L1110
.asciz "cb=0"
STATIC_LABEL L1111
.asciz "cb=1"
STATIC_LABEL L1112
.asciz "cb=Z"
STATIC_LABEL L1113
.asciz "cb=W"
STATIC_LABEL L1114
.asciz "cb=L"
STATIC_LABEL L1115
.asciz "cb=H"
STATIC_LABEL L1116
.asciz "cb=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #160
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
        LINE #20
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
        LINE #21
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
        LINE #22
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
        LINE #23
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
        LINE #24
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
        LINE #25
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
        LINE #15
        C_PARAM L20
        C_PARAM #24
        C_PARAM L1039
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
        C_PARAM L1040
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
        C_PARAM L1041
        C_PARAM L1015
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
        C_PARAM L1042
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
        C_PARAM L1043
        C_PARAM L1019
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
        C_PARAM L1044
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
        C_PARAM L1045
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
        C_PARAM #9 ; the element type's values
        C_PARAM L1006
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEdgePath
        C_CALL_PROC @initVitalDone
        LINE #23
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1046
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
        C_PARAM L1047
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
        C_PARAM #9 ; the element type's values
        C_PARAM L1006
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalEdgePath
        C_CALL_PROC @initVitalDone
        LINE #24
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1048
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
        C_PARAM L1049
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
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalComparePath
        C_CALL_PROC @initVitalDone
        LINE #25
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1050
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
        C_PARAM L1051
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
        C_PARAM #3
        C_PARAM m4[esi+20]
        C_CALL_PROC @initVitalComparePath
        C_CALL_PROC @initVitalDone
        LINE #60
        C_PARAM L100
        C_PARAM #16
        C_PARAM L1052
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1053
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1054
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1055
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #64
        C_PARAM L116
        C_PARAM #16
        C_PARAM L1056
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #65
        C_PARAM L120
        C_PARAM #16
        C_PARAM L1057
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
        LOADINDX_4 t41, L1067, t40/l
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
        LOADINDX_4 t41, L1077, t40/l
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
        LOADINDX_4 t41, L1087, t40/l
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
        LOADINDX_4 t41, L1097, t40/l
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
        LOADINDX_4 t41, L1107, t40/l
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
        LOADINDX_4 t41, L1117, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L122
        RETURN
