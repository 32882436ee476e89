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
STATIC_LABEL L1007        ; object descriptor of clk
.word 1100
.word 0
.word 10
STATIC_DATA L1006
.word 0
.word 0
.word 0
STATIC_LABEL L1008        ; initial value of clk
.word 2
STATIC_LABEL L1009        ; value record of clk
.word 0
STATIC_DATA L1008
STATIC_LABEL L1011        ; object descriptor of d
.word 1100
.word 0
.word 11
STATIC_DATA L1010
.word 0
.word 0
.word 0
STATIC_LABEL L1012        ; initial value of d
.word 2
STATIC_LABEL L1013        ; value record of d
.word 0
STATIC_DATA L1012
STATIC_LABEL L1015        ; object descriptor of rst
.word 1100
.word 0
.word 12
STATIC_DATA L1014
.word 0
.word 0
.word 0
STATIC_LABEL L1016        ; initial value of rst
.word 2
STATIC_LABEL L1017        ; value record of rst
.word 0
STATIC_DATA L1016
STATIC_LABEL L1019        ; object descriptor of g
.word 1100
.word 0
.word 13
STATIC_DATA L1018
.word 0
.word 0
.word 0
STATIC_LABEL L1020        ; initial value of g
.word 2
STATIC_LABEL L1021        ; value record of g
.word 0
STATIC_DATA L1020
STATIC_LABEL L1023        ; object descriptor of q
.word 1100
.word 0
.word 14
STATIC_DATA L1022
.word 0
.word 0
.word 0
STATIC_LABEL L1024        ; initial value of q
.word 0
STATIC_LABEL L1025        ; value record of q
.word 0
STATIC_DATA L1024
STATIC_LABEL L1027        ; object descriptor of q1
.word 1100
.word 0
.word 15
STATIC_DATA L1026
.word 0
.word 0
.word 0
STATIC_LABEL L1028        ; initial value of q1
.word 0
STATIC_LABEL L1029        ; value record of q1
.word 0
STATIC_DATA L1028
STATIC_LABEL L1031        ; object descriptor of q2
.word 1100
.word 0
.word 16
STATIC_DATA L1030
.word 0
.word 0
.word 0
STATIC_LABEL L1032        ; initial value of q2
.word 0
STATIC_LABEL L1033        ; value record of q2
.word 0
STATIC_DATA L1032
STATIC_LABEL L1035        ; object descriptor of q3
.word 1100
.word 0
.word 17
STATIC_DATA L1034
.word 0
.word 0
.word 0
STATIC_LABEL L1036        ; initial value of q3
.word 0
STATIC_LABEL L1037        ; value record of q3
.word 0
STATIC_DATA L1036
STATIC_LABEL L1051        ; STRING descriptor of "d"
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
STATIC_LABEL L1052        ; STRING descriptor of "clk"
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
STATIC_LABEL L1053        ; STRING descriptor of "sh95:"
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
STATIC_LABEL L1055        ; STRING descriptor of "rst"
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
STATIC_LABEL L1056        ; STRING descriptor of "rr95:"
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
STATIC_LABEL L1058        ; STRING descriptor of "pp95:"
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
STATIC_LABEL L1060        ; STRING descriptor of "tc:"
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
STATIC_LABEL L1062        ; STRING descriptor of "q"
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
STATIC_LABEL L1063        ; STRING descriptor of "q1"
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
STATIC_LABEL L1064        ; STRING descriptor of "q2"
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
STATIC_LABEL L1065        ; STRING descriptor of "q3"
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
STATIC_LABEL L1075        ; report texts of q
STATIC_DATA L1066
STATIC_DATA L1067
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_LABEL L1085        ; report texts of q1
STATIC_DATA L1076
STATIC_DATA L1077
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_LABEL L1095        ; report texts of q2
STATIC_DATA L1086
STATIC_DATA L1087
STATIC_DATA L1088
STATIC_DATA L1089
STATIC_DATA L1090
STATIC_DATA L1091
STATIC_DATA L1092
STATIC_DATA L1093
STATIC_DATA L1094
STATIC_LABEL L1105        ; report texts of q3
STATIC_DATA L1096
STATIC_DATA L1097
STATIC_DATA L1098
STATIC_DATA L1099
STATIC_DATA L1100
STATIC_DATA L1101
STATIC_DATA L1102
STATIC_DATA L1103
STATIC_DATA L1104

STATIC_LABEL L1006
.asciz "clk"
STATIC_LABEL L1010
.asciz "d"
STATIC_LABEL L1014
.asciz "rst"
STATIC_LABEL L1018
.asciz "g"
STATIC_LABEL L1022
.asciz "q"
STATIC_LABEL L1026
.asciz "q1"
STATIC_LABEL L1030
.asciz "q2"
STATIC_LABEL L1034
.asciz "q3"
STATIC_LABEL L1038
.asciz "stimulus"
STATIC_LABEL L1039
.asciz "setup_hold"
STATIC_LABEL L1040
.asciz "recovery_removal"
STATIC_LABEL L1041
.asciz "period_pulse"
STATIC_LABEL L1042
.asciz "timing_check"
STATIC_LABEL L1043
.asciz "path_delay"
STATIC_LABEL L1044
.asciz "path_delay_q1"
STATIC_LABEL L1045
.asciz "path_delay_q2"
STATIC_LABEL L1046
.asciz "path_delay_q3"
STATIC_LABEL L1047
.asciz "reporter"
STATIC_LABEL L1048
.asciz "reporter_q1"
STATIC_LABEL L1049
.asciz "reporter_q2"
STATIC_LABEL L1050
.asciz "reporter_q3"
STATIC_LABEL L1054
.asciz "sh95:"
STATIC_LABEL L1057
.asciz "rr95:"
STATIC_LABEL L1059
.asciz "pp95:"
STATIC_LABEL L1061
.asciz "tc:"
STATIC_LABEL L1066
.asciz "q=U"
STATIC_LABEL L1067
.asciz "q=X"
STATIC_LABEL L1068
.asciz "q=0"
STATIC_LABEL L1069
.asciz "q=1"
STATIC_LABEL L1070
.asciz "q=Z"
STATIC_LABEL L1071
.asciz "q=W"
STATIC_LABEL L1072
.asciz "q=L"
STATIC_LABEL L1073
.asciz "q=H"
STATIC_LABEL L1074
.asciz "q=-"
STATIC_LABEL L1076
.asciz "q1=U"
STATIC_LABEL L1077
.asciz "q1=X"
STATIC_LABEL L1078
.asciz "q1=0"
STATIC_LABEL L1079
.asciz "q1=1"
STATIC_LABEL L1080
.asciz "q1=Z"
STATIC_LABEL L1081
.asciz "q1=W"
STATIC_LABEL L1082
.asciz "q1=L"
STATIC_LABEL L1083
.asciz "q1=H"
STATIC_LABEL L1084
.asciz "q1=-"
STATIC_LABEL L1086
.asciz "q2=U"
STATIC_LABEL L1087
.asciz "q2=X"
STATIC_LABEL L1088
.asciz "q2=0"
STATIC_LABEL L1089
.asciz "q2=1"
STATIC_LABEL L1090
.asciz "q2=Z"
STATIC_LABEL L1091
.asciz "q2=W"
STATIC_LABEL L1092
.asciz "q2=L"
STATIC_LABEL L1093
.asciz "q2=H"
STATIC_LABEL L1094
.asciz "q2=-"
STATIC_LABEL L1096
.asciz "q3=U"
STATIC_LABEL L1097
.asciz "q3=X"
STATIC_LABEL L1098
.asciz "q3=0"
STATIC_LABEL L1099
.asciz "q3=1"
STATIC_LABEL L1100
.asciz "q3=Z"
STATIC_LABEL L1101
.asciz "q3=W"
STATIC_LABEL L1102
.asciz "q3=L"
STATIC_LABEL L1103
.asciz "q3=H"
STATIC_LABEL L1104
.asciz "q3=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #160
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1007
        C_PARAM L1009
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
        C_PARAM L1011
        C_PARAM L1013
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
        C_PARAM L1015
        C_PARAM L1017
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
        C_PARAM L1019
        C_PARAM L1021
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
        LINE #14
        C_PARAM L1023
        C_PARAM L1025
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
        LINE #15
        C_PARAM L1027
        C_PARAM L1029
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
        LINE #16
        C_PARAM L1031
        C_PARAM L1033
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
        LINE #17
        C_PARAM L1035
        C_PARAM L1037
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
        C_PARAM #32
        C_PARAM L1038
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
        LINE #30
        C_PARAM L40
        C_PARAM #80
        C_PARAM L1039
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
        LINE #31
        C_PARAM L50
        C_PARAM #80
        C_PARAM L1040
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
        C_PARAM L1041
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
        C_PARAM L1042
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
        C_PARAM L1043
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L100
        C_PARAM #96
        C_PARAM L1044
        C_PARAM #2
        C_PARAM #1
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM m4[esi+60]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #34
        C_PARAM L110
        C_PARAM #96
        C_PARAM L1045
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
        C_PARAM L120
        C_PARAM #96
        C_PARAM L1046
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
        LINE #60
        C_PARAM L90
        C_PARAM #16
        C_PARAM L1047
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L150
        C_PARAM #16
        C_PARAM L1048
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L160
        C_PARAM #16
        C_PARAM L1049
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #60
        C_PARAM L170
        C_PARAM #16
        C_PARAM L1050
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
        C_PARAM L1051
        C_PARAM L1010
        C_PARAM 0ns
        C_PARAM m4[esi+0]
        C_PARAM L1052
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1                       ; CheckEnabled
        C_PARAM #0                       ; '/'
        C_PARAM L1053
        C_PARAM L1054
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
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
        C_PARAM L1055
        C_PARAM L1014
        C_PARAM 0ns
        C_PARAM m4[esi+0]
        C_PARAM L1052
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 2ns                      ; Recovery
        C_PARAM 3ns                      ; Removal
        C_PARAM #1                       ; ActiveLow
        C_PARAM #1
        C_PARAM #0
        C_PARAM L1056
        C_PARAM L1057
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
        C_PARAM L1052
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 10ns                     ; Period
        C_PARAM 4ns                      ; PulseWidthHigh
        C_PARAM 4ns                      ; PulseWidthLow
        C_PARAM #1
        C_PARAM L1058
        C_PARAM L1059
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
        C_PARAM L1051
        C_PARAM L1010
        C_PARAM m4[esi+0]
        C_PARAM L1052
        C_PARAM L1006
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM #1
        C_PARAM t4/l
        C_PARAM L1060
        C_PARAM L1061
        C_PARAM &[edi+4]
        C_PARAM &[edi+0]
        C_CALL @VitalTimingCheck_scalar, t5
        WAIT L71
L71:
        SIM_REENTRY
        JUMP L72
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
        C_PARAM L1062
        C_PARAM L1022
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
        C_PARAM L1063
        C_PARAM L1026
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
        C_PARAM L1064
        C_PARAM L1030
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
        C_PARAM L1065
        C_PARAM L1034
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

; wait on q; report "q=" & image(q)
L90:
        SIM_ENTRY
L92:
        LINE #60
        C_PARAM m4[esi+80]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L91
L91:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+84]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1075, t40/l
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
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L151
L151:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+104]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1085, t40/l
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
        C_PARAM m4[esi+120]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L161
L161:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+124]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1095, t40/l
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
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_CALL_PROC @trigger_process
        WAIT L171
L171:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LOADVAL1 t1, m4[esi+144]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t40, t1/l, #2
        LOADINDX_4 t41, L1105, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L172
        RETURN
