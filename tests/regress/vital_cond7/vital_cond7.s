; Written by make_vital_cond7.py: do not edit by hand.
; Architecture tb of vital_cond7: setup/hold checks whose conditions
; read seven and eight variables.
.unit A vital_cond7 tb
.pattr V 4600
.pattr F vital_cond7.vhd
.attr V 4601
.attr F vital_cond7.vhd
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
STATIC_LABEL L1003        ; object descriptor of d
.word 1100
.word 0
.word 10
STATIC_DATA L1002
.word 0
.word 0
.word 0
STATIC_LABEL L1004        ; initial value of d
.word 2
STATIC_LABEL L1005        ; value record of d
.word 0
STATIC_DATA L1004
STATIC_LABEL L1007        ; object descriptor of clk
.word 1100
.word 0
.word 11
STATIC_DATA L1006
.word 0
.word 0
.word 0
STATIC_LABEL L1008        ; initial value of clk
.word 2
STATIC_LABEL L1009        ; value record of clk
.word 0
STATIC_DATA L1008
STATIC_LABEL L1011        ; object descriptor of e0
.word 1100
.word 0
.word 16
STATIC_DATA L1010
.word 0
.word 0
.word 0
STATIC_LABEL L1012        ; initial value of e0
.word 3
STATIC_LABEL L1013        ; value record of e0
.word 0
STATIC_DATA L1012
STATIC_LABEL L1015        ; object descriptor of e1
.word 1100
.word 0
.word 17
STATIC_DATA L1014
.word 0
.word 0
.word 0
STATIC_LABEL L1016        ; initial value of e1
.word 3
STATIC_LABEL L1017        ; value record of e1
.word 0
STATIC_DATA L1016
STATIC_LABEL L1019        ; object descriptor of e2
.word 1100
.word 0
.word 17
STATIC_DATA L1018
.word 0
.word 0
.word 0
STATIC_LABEL L1020        ; initial value of e2
.word 3
STATIC_LABEL L1021        ; value record of e2
.word 0
STATIC_DATA L1020
STATIC_LABEL L1023        ; object descriptor of e3
.word 1100
.word 0
.word 12
STATIC_DATA L1022
.word 0
.word 0
.word 0
STATIC_LABEL L1024        ; initial value of e3
.word 3
STATIC_LABEL L1025        ; value record of e3
.word 0
STATIC_DATA L1024
STATIC_LABEL L1027        ; object descriptor of e4
.word 1100
.word 0
.word 17
STATIC_DATA L1026
.word 0
.word 0
.word 0
STATIC_LABEL L1028        ; initial value of e4
.word 3
STATIC_LABEL L1029        ; value record of e4
.word 0
STATIC_DATA L1028
STATIC_LABEL L1031        ; object descriptor of e5
.word 1100
.word 0
.word 13
STATIC_DATA L1030
.word 0
.word 0
.word 0
STATIC_LABEL L1032        ; initial value of e5
.word 3
STATIC_LABEL L1033        ; value record of e5
.word 0
STATIC_DATA L1032
STATIC_LABEL L1035        ; object descriptor of e6
.word 1100
.word 0
.word 14
STATIC_DATA L1034
.word 0
.word 0
.word 0
STATIC_LABEL L1036        ; initial value of e6
.word 3
STATIC_LABEL L1037        ; value record of e6
.word 0
STATIC_DATA L1036
STATIC_LABEL L1039        ; object descriptor of e7
.word 1100
.word 0
.word 15
STATIC_DATA L1038
.word 0
.word 0
.word 0
STATIC_LABEL L1040        ; initial value of e7
.word 3
STATIC_LABEL L1041        ; value record of e7
.word 0
STATIC_DATA L1040
STATIC_LABEL L1043        ; descriptor slot of s7
.word 0
STATIC_LABEL L1044        ; expression: s2 s3 and s4 and s5 and s6 and s7 and s8 and '1' = return
.word 50332160
.word 33816578
.word 132352
.word 117441030
.word 34078722
.word 369623809
STATIC_LABEL L1045        ; STRING descriptor of "d"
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
STATIC_LABEL L1046        ; STRING descriptor of "clk"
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
STATIC_LABEL L1047        ; STRING descriptor of "s7:"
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
STATIC_LABEL L1049        ; descriptor slot of s8
.word 0
STATIC_LABEL L1050        ; expression: s2 s3 and s4 and s5 and s6 and s7 and s8 and s9 and '1' = return
.word 50332160
.word 33816578
.word 132352
.word 117441030
.word 34078722
.word 16910592
.word 1443843
STATIC_LABEL L1051        ; STRING descriptor of "s8:"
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
STATIC_LABEL L1055        ; std_logic_vector(0 to 6) descriptor
.word 65537
.word 7
.word 0
.word 0
.word 6
.word 0
.word 6
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1056        ; STRING descriptor of "p7:"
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
STATIC_LABEL L1058        ; std_logic_vector(0 to 7) descriptor
.word 65537
.word 8
.word 0
.word 0
.word 7
.word 0
.word 7
.word 0
.word 0
.word 0
.word 0
STATIC_DATA L1001
STATIC_LABEL L1059        ; STRING descriptor of "p8:"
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

STATIC_LABEL L1002
.asciz "d"
STATIC_LABEL L1006
.asciz "clk"
STATIC_LABEL L1010
.asciz "e0"
STATIC_LABEL L1014
.asciz "e1"
STATIC_LABEL L1018
.asciz "e2"
STATIC_LABEL L1022
.asciz "e3"
STATIC_LABEL L1026
.asciz "e4"
STATIC_LABEL L1030
.asciz "e5"
STATIC_LABEL L1034
.asciz "e6"
STATIC_LABEL L1038
.asciz "e7"
STATIC_LABEL L1042
.asciz "stimulus"
STATIC_LABEL L1048
.asciz "s7:"
STATIC_LABEL L1052
.asciz "s8:"
STATIC_LABEL L1053
.asciz "plain_p7"
STATIC_LABEL L1054
.asciz "plain_p8"
STATIC_LABEL L1057
.asciz "p7:"
STATIC_LABEL L1060
.asciz "p8:"

; Elaboration. Each signal has five words of the region's data (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #200
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L1003
        C_PARAM L1005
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
        C_PARAM L1007
        C_PARAM L1009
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
        LINE #16
        C_PARAM L1011
        C_PARAM L1013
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
        LINE #17
        C_PARAM L1015
        C_PARAM L1017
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
        LINE #17
        C_PARAM L1019
        C_PARAM L1021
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
        LINE #12
        C_PARAM L1023
        C_PARAM L1025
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
        LINE #17
        C_PARAM L1027
        C_PARAM L1029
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
        LINE #13
        C_PARAM L1031
        C_PARAM L1033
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
        LINE #14
        C_PARAM L1035
        C_PARAM L1037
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
        C_PARAM L1039
        C_PARAM L1041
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
        LINE #15
        C_PARAM L20
        C_PARAM #44
        C_PARAM L1042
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
        C_PARAM m4[esi+100]
        C_PARAM @unit2#1
        C_PARAM #3
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+12]
        C_PARAM m4[esi+140]
        C_PARAM @unit2#1
        C_PARAM #3
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+16]
        C_PARAM m4[esi+160]
        C_PARAM @unit2#1
        C_PARAM #3
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+20]
        C_PARAM m4[esi+180]
        C_PARAM @unit2#1
        C_PARAM #3
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+24]
        C_PARAM m4[esi+40]
        C_PARAM @unit2#1
        C_PARAM #3
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #20
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1043
        C_PARAM #0
        C_PARAM #9
        C_PARAM #0
        C_PARAM #0
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #6
        C_PARAM m4[esi+120]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #7
        C_PARAM m4[esi+140]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #8
        C_PARAM m4[esi+160]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #9
        C_PARAM m4[esi+0]
        C_PARAM L1045
        C_PARAM L1002
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1046
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1044
        C_PARAM #0
        C_PARAM #0                       ; '/'
        C_PARAM L1047
        C_PARAM L1048
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_CALL_PROC @initVitalDone
        LINE #21
        C_PARAM #0
        C_PARAM #0
        C_PARAM L1049
        C_PARAM #0
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @initVitalProcess
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #1
        C_PARAM m4[esi+20]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #2
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #3
        C_PARAM m4[esi+60]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #4
        C_PARAM m4[esi+80]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #5
        C_PARAM m4[esi+100]
        C_PARAM #0
        C_CALL_PROC @init_vital_sig
        C_PARAM #6
        C_PARAM m4[esi+120]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #7
        C_PARAM m4[esi+140]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #8
        C_PARAM m4[esi+160]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #9
        C_PARAM m4[esi+180]
        C_PARAM #1
        C_CALL_PROC @init_vital_sig
        C_PARAM #10
        C_PARAM m4[esi+0]
        C_PARAM L1045
        C_PARAM L1002
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1046
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM L1050
        C_PARAM #0
        C_PARAM #0                       ; '/'
        C_PARAM L1051
        C_PARAM L1052
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @initVitalSetupHoldCheck
        C_CALL_PROC @initVitalDone
        LINE #22
        C_PARAM L40
        C_PARAM #56
        C_PARAM L1053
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
        LINE #23
        C_PARAM L44
        C_PARAM #56
        C_PARAM L1054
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
        RETURN

; plain_p7: VitalSetupHoldCheck_95 while the enables are '1'
L40:
        SIM_ENTRY
L42:
        LINE #22
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+48], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+49], t2/l
        LOADVAL1 t3, m4[esi+84]
        STORE1 m1[edi+50], t3/l
        LOADVAL1 t4, m4[esi+104]
        STORE1 m1[edi+51], t4/l
        LOADVAL1 t5, m4[esi+124]
        STORE1 m1[edi+52], t5/l
        LOADVAL1 t6, m4[esi+144]
        STORE1 m1[edi+53], t6/l
        LOADVAL1 t7, m4[esi+164]
        STORE1 m1[edi+54], t7/l
        C_PARAM L1055
        C_PARAM &[edi+48]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t10
        EQ t11, t10/l, #3
        C_PARAM &[edi+44]
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM L1045
        C_PARAM L1002
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1046
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM t11/l                    ; CheckEnabled
        C_PARAM #0                       ; '/'
        C_PARAM L1056
        C_PARAM L1057
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        WAIT L41
L41:
        SIM_REENTRY
        JUMP L42
        RETURN

; plain_p8: VitalSetupHoldCheck_95 while the enables are '1'
L44:
        SIM_ENTRY
L46:
        LINE #23
        LOADVAL1 t1, m4[esi+44]
        STORE1 m1[edi+48], t1/l
        LOADVAL1 t2, m4[esi+64]
        STORE1 m1[edi+49], t2/l
        LOADVAL1 t3, m4[esi+84]
        STORE1 m1[edi+50], t3/l
        LOADVAL1 t4, m4[esi+104]
        STORE1 m1[edi+51], t4/l
        LOADVAL1 t5, m4[esi+124]
        STORE1 m1[edi+52], t5/l
        LOADVAL1 t6, m4[esi+144]
        STORE1 m1[edi+53], t6/l
        LOADVAL1 t7, m4[esi+164]
        STORE1 m1[edi+54], t7/l
        LOADVAL1 t8, m4[esi+184]
        STORE1 m1[edi+55], t8/l
        C_PARAM L1058
        C_PARAM &[edi+48]
        C_PARAM #0
        C_PARAM #0
        C_CALL @VitalAND, t10
        EQ t11, t10/l, #3
        C_PARAM &[edi+44]
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM L1045
        C_PARAM L1002
        C_PARAM 0ns
        C_PARAM m4[esi+20]
        C_PARAM L1046
        C_PARAM L1006
        C_PARAM 0ns
        C_PARAM 3ns
        C_PARAM 3ns
        C_PARAM 2ns
        C_PARAM 2ns
        C_PARAM t11/l                    ; CheckEnabled
        C_PARAM #0                       ; '/'
        C_PARAM L1059
        C_PARAM L1060
        C_PARAM #1
        C_PARAM #1
        C_PARAM #2                       ; error
        C_CALL_PROC @VitalSetupHoldCheck_95
        WAIT L45
L45:
        SIM_REENTRY
        JUMP L46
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
        C_PARAM 29ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 41ns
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
        C_PARAM #2
        C_PARAM 58ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 68ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #2
        C_PARAM 78ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+0]
        C_PARAM #3
        C_PARAM 89ns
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
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 40ns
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
        C_PARAM m4[edi+4]
        C_PARAM #3
        C_PARAM 80ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+4]
        C_PARAM #2
        C_PARAM 85ns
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
        C_PARAM 95ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #12
        C_PARAM m4[edi+8]
        C_PARAM #7
        C_PARAM 15ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #13
        C_PARAM m4[edi+12]
        C_PARAM #1
        C_PARAM 25ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+12]
        C_PARAM #3
        C_PARAM 35ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #14
        C_PARAM m4[edi+16]
        C_PARAM #6
        C_PARAM 45ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+16]
        C_PARAM #7
        C_PARAM 55ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #15
        C_PARAM m4[edi+20]
        C_PARAM #2
        C_PARAM 65ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        LINE #16
        C_PARAM m4[edi+24]
        C_PARAM #0
        C_PARAM 75ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM m4[edi+24]
        C_PARAM #3
        C_PARAM 85ns
        C_PARAM #1
        C_PARAM 0ns
        C_CALL_PROC @tarok_drive_char
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN
