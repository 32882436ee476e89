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
STATIC_LABEL L1011        ; object descriptor of a
.word 1100
.word 0
.word 10
STATIC_DATA L1010
.word 0
.word 0
.word 0
STATIC_LABEL L1012        ; initial value of a
.word 2
STATIC_LABEL L1013        ; value record of a
.word 0
STATIC_DATA L1012
STATIC_LABEL L1015        ; object descriptor of b
.word 1100
.word 0
.word 11
STATIC_DATA L1014
.word 0
.word 0
.word 0
STATIC_LABEL L1016        ; initial value of b
.word 2
STATIC_LABEL L1017        ; value record of b
.word 0
STATIC_DATA L1016
STATIC_LABEL L1019        ; object descriptor of c
.word 1100
.word 0
.word 12
STATIC_DATA L1018
.word 0
.word 0
.word 0
STATIC_LABEL L1020        ; initial value of c
.word 2
STATIC_LABEL L1021        ; value record of c
.word 0
STATIC_DATA L1020
STATIC_LABEL L1023        ; object descriptor of za
.word 1100
.word 0
.word 20
STATIC_DATA L1022
.word 0
.word 0
.word 0
STATIC_LABEL L1024        ; initial value of za
.word 0
STATIC_LABEL L1025        ; value record of za
.word 0
STATIC_DATA L1024
STATIC_LABEL L1027        ; object descriptor of zc
.word 1100
.word 0
.word 21
STATIC_DATA L1026
.word 0
.word 0
.word 0
STATIC_LABEL L1028        ; initial value of zc
.word 0
STATIC_LABEL L1029        ; value record of zc
.word 0
STATIC_DATA L1028
STATIC_LABEL L1031        ; object descriptor of zb
.word 1100
.word 0
.word 22
STATIC_DATA L1030
.word 0
.word 0
.word 0
STATIC_LABEL L1032        ; initial value of zb
.word 0
STATIC_LABEL L1033        ; value record of zb
.word 0
STATIC_DATA L1032
STATIC_LABEL L1035        ; object descriptor of zp
.word 1100
.word 0
.word 23
STATIC_DATA L1034
.word 0
.word 0
.word 0
STATIC_LABEL L1036        ; initial value of zp
.word 0
STATIC_LABEL L1037        ; value record of zp
.word 0
STATIC_DATA L1036
STATIC_LABEL L1039        ; STRING descriptor of "za"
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
STATIC_LABEL L1040        ; STRING descriptor of "zc"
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
STATIC_LABEL L1041        ; STRING descriptor of "zb"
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
STATIC_LABEL L1047        ; STRING descriptor of "zp"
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
STATIC_LABEL L1057        ; report texts of za
STATIC_DATA L1048
STATIC_DATA L1049
STATIC_DATA L1050
STATIC_DATA L1051
STATIC_DATA L1052
STATIC_DATA L1053
STATIC_DATA L1054
STATIC_DATA L1055
STATIC_DATA L1056
STATIC_LABEL L1067        ; report texts of zc
STATIC_DATA L1058
STATIC_DATA L1059
STATIC_DATA L1060
STATIC_DATA L1061
STATIC_DATA L1062
STATIC_DATA L1063
STATIC_DATA L1064
STATIC_DATA L1065
STATIC_DATA L1066
STATIC_LABEL L1077        ; report texts of zb
STATIC_DATA L1068
STATIC_DATA L1069
STATIC_DATA L1070
STATIC_DATA L1071
STATIC_DATA L1072
STATIC_DATA L1073
STATIC_DATA L1074
STATIC_DATA L1075
STATIC_DATA L1076
STATIC_LABEL L1087        ; report texts of zp
STATIC_DATA L1078
STATIC_DATA L1079
STATIC_DATA L1080
STATIC_DATA L1081
STATIC_DATA L1082
STATIC_DATA L1083
STATIC_DATA L1084
STATIC_DATA L1085
STATIC_DATA L1086

STATIC_LABEL L1010
.asciz "a"
STATIC_LABEL L1014
.asciz "b"
STATIC_LABEL L1018
.asciz "c"
STATIC_LABEL L1022
.asciz "za"
STATIC_LABEL L1026
.asciz "zc"
STATIC_LABEL L1030
.asciz "zb"
STATIC_LABEL L1034
.asciz "zp"
STATIC_LABEL L1038
.asciz "stimulus"
STATIC_LABEL L1042
.asciz "plain_cell"
STATIC_LABEL L1043
.asciz "reporter_za"
STATIC_LABEL L1044
.asciz "reporter_zc"
STATIC_LABEL L1045
.asciz "reporter_zb"
STATIC_LABEL L1046
.asciz "reporter_zp"
STATIC_LABEL L1048
.asciz "za=U"
STATIC_LABEL L1049
.asciz "za=X"
STATIC_LABEL L1050
.asciz "za=0"
STATIC_LABEL L1051
.asciz "za=1"
STATIC_LABEL L1052
.asciz "za=Z"
STATIC_LABEL L1053
.asciz "za=W"
STATIC_LABEL L1054
.asciz "za=L"
STATIC_LABEL L1055
.asciz "za=H"
STATIC_LABEL L1056
.asciz "za=-"
STATIC_LABEL L1058
.asciz "zc=U"
STATIC_LABEL L1059
.asciz "zc=X"
STATIC_LABEL L1060
.asciz "zc=0"
STATIC_LABEL L1061
.asciz "zc=1"
STATIC_LABEL L1062
.asciz "zc=Z"
STATIC_LABEL L1063
.asciz "zc=W"
STATIC_LABEL L1064
.asciz "zc=L"
STATIC_LABEL L1065
.asciz "zc=H"
STATIC_LABEL L1066
.asciz "zc=-"
STATIC_LABEL L1068
.asciz "zb=U"
STATIC_LABEL L1069
.asciz "zb=X"
STATIC_LABEL L1070
.asciz "zb=0"
STATIC_LABEL L1071
.asciz "zb=1"
STATIC_LABEL L1072
.asciz "zb=Z"
STATIC_LABEL L1073
.asciz "zb=W"
STATIC_LABEL L1074
.asciz "zb=L"
STATIC_LABEL L1075
.asciz "zb=H"
STATIC_LABEL L1076
.asciz "zb=-"
STATIC_LABEL L1078
.asciz "zp=U"
STATIC_LABEL L1079
.asciz "zp=X"
STATIC_LABEL L1080
.asciz "zp=0"
STATIC_LABEL L1081
.asciz "zp=1"
STATIC_LABEL L1082
.asciz "zp=Z"
STATIC_LABEL L1083
.asciz "zp=W"
STATIC_LABEL L1084
.asciz "zp=L"
STATIC_LABEL L1085
.asciz "zp=H"
STATIC_LABEL L1086
.asciz "zp=-"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #140
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1011
        C_PARAM L1013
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
        C_PARAM L1015
        C_PARAM L1017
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
        C_PARAM L1019
        C_PARAM L1021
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
        C_PARAM L1023
        C_PARAM L1025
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
        C_PARAM L1027
        C_PARAM L1029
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
        C_PARAM L1031
        C_PARAM L1033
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
        C_PARAM L1035
        C_PARAM L1037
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
        C_PARAM L20
        C_PARAM #28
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
        C_PARAM L1039
        C_PARAM L1022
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
        C_PARAM L1040
        C_PARAM L1026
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
        C_PARAM L1041
        C_PARAM L1030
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
        LINE #23
        C_PARAM L40
        C_PARAM #64
        C_PARAM L1042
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
        C_PARAM L1043
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #61
        C_PARAM L104
        C_PARAM #16
        C_PARAM L1044
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #62
        C_PARAM L108
        C_PARAM #16
        C_PARAM L1045
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        LINE #63
        C_PARAM L112
        C_PARAM #16
        C_PARAM L1046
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
        C_PARAM L1047
        C_PARAM L1034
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
        LOADINDX_4 t41, L1057, t40/l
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
        LOADINDX_4 t41, L1067, t40/l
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
        LOADINDX_4 t41, L1077, t40/l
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
        LOADINDX_4 t41, L1087, t40/l
        C_PARAM #0                       ; Note
        C_PARAM t41/l
        C_CALL_PROC @assert_msg
        JUMP L114
        RETURN
