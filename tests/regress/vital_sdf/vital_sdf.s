; Written by make_vital_sdf.py: do not edit by hand.
; Architecture tb of vital_sdf: a cell's time generics, annotated
; from SDF, shown as INTEGER signals (ns).
.unit A vital_sdf tb
.pattr V 4301
.pattr F vital_sdf.vhd
.attr V 4302
.attr F vital_sdf.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L1011        ; object descriptor of s_tpd_a_y
.word 1100
.word 0
.word 20
STATIC_DATA L1010
.word 0
.word 0
.word 0
STATIC_LABEL L1012        ; initial value of s_tpd_a_y
.word 0
STATIC_LABEL L1013        ; value record of s_tpd_a_y
.word 0
STATIC_DATA L1012
STATIC_LABEL L1015        ; object descriptor of s_tpd_b_y_a_eq_1
.word 1100
.word 0
.word 21
STATIC_DATA L1014
.word 0
.word 0
.word 0
STATIC_LABEL L1016        ; initial value of s_tpd_b_y_a_eq_1
.word 0
STATIC_LABEL L1017        ; value record of s_tpd_b_y_a_eq_1
.word 0
STATIC_DATA L1016
STATIC_LABEL L1019        ; object descriptor of s_tipd_a
.word 1100
.word 0
.word 22
STATIC_DATA L1018
.word 0
.word 0
.word 0
STATIC_LABEL L1020        ; initial value of s_tipd_a
.word 0
STATIC_LABEL L1021        ; value record of s_tipd_a
.word 0
STATIC_DATA L1020
STATIC_LABEL L1023        ; object descriptor of s_tipd_c
.word 1100
.word 0
.word 23
STATIC_DATA L1022
.word 0
.word 0
.word 0
STATIC_LABEL L1024        ; initial value of s_tipd_c
.word 0
STATIC_LABEL L1025        ; value record of s_tipd_c
.word 0
STATIC_DATA L1024
STATIC_LABEL L1027        ; object descriptor of s_tpd_x_z
.word 1100
.word 0
.word 24
STATIC_DATA L1026
.word 0
.word 0
.word 0
STATIC_LABEL L1028        ; initial value of s_tpd_x_z
.word 0
STATIC_LABEL L1029        ; value record of s_tpd_x_z
.word 0
STATIC_DATA L1028
STATIC_LABEL L1031        ; object descriptor of s_tsetup_d_clk_noedge_posedge
.word 1100
.word 0
.word 25
STATIC_DATA L1030
.word 0
.word 0
.word 0
STATIC_LABEL L1032        ; initial value of s_tsetup_d_clk_noedge_posedge
.word 0
STATIC_LABEL L1033        ; value record of s_tsetup_d_clk_noedge_posedge
.word 0
STATIC_DATA L1032
STATIC_LABEL L1035        ; object descriptor of s_thold_d_clk_noedge_posedge
.word 1100
.word 0
.word 26
STATIC_DATA L1034
.word 0
.word 0
.word 0
STATIC_LABEL L1036        ; initial value of s_thold_d_clk_noedge_posedge
.word 0
STATIC_LABEL L1037        ; value record of s_thold_d_clk_noedge_posedge
.word 0
STATIC_DATA L1036
STATIC_LABEL L1039        ; object descriptor of s_tpw_clk_posedge
.word 1100
.word 0
.word 27
STATIC_DATA L1038
.word 0
.word 0
.word 0
STATIC_LABEL L1040        ; initial value of s_tpw_clk_posedge
.word 0
STATIC_LABEL L1041        ; value record of s_tpw_clk_posedge
.word 0
STATIC_DATA L1040
STATIC_LABEL L1043        ; object descriptor of s_tpd_clk_q_posedge
.word 1100
.word 0
.word 28
STATIC_DATA L1042
.word 0
.word 0
.word 0
STATIC_LABEL L1044        ; initial value of s_tpd_clk_q_posedge
.word 0
STATIC_LABEL L1045        ; value record of s_tpd_clk_q_posedge
.word 0
STATIC_DATA L1044

STATIC_LABEL L1001
.asciz "tpd_a_y"
STATIC_LABEL L1002
.asciz "tpd_b_y_a_eq_1"
STATIC_LABEL L1003
.asciz "tipd_a"
STATIC_LABEL L1004
.asciz "tipd_c"
STATIC_LABEL L1005
.asciz "tpd_x_z"
STATIC_LABEL L1006
.asciz "tsetup_d_clk_noedge_posedge"
STATIC_LABEL L1007
.asciz "thold_d_clk_noedge_posedge"
STATIC_LABEL L1008
.asciz "tpw_clk_posedge"
STATIC_LABEL L1009
.asciz "tpd_clk_q_posedge"
STATIC_LABEL L1010
.asciz "s_tpd_a_y"
STATIC_LABEL L1014
.asciz "s_tpd_b_y_a_eq_1"
STATIC_LABEL L1018
.asciz "s_tipd_a"
STATIC_LABEL L1022
.asciz "s_tipd_c"
STATIC_LABEL L1026
.asciz "s_tpd_x_z"
STATIC_LABEL L1030
.asciz "s_tsetup_d_clk_noedge_posedge"
STATIC_LABEL L1034
.asciz "s_thold_d_clk_noedge_posedge"
STATIC_LABEL L1038
.asciz "s_tpw_clk_posedge"
STATIC_LABEL L1042
.asciz "s_tpd_clk_q_posedge"
STATIC_LABEL L1046
.asciz "show"

; Elaboration. Region data: the generics' values (8 bytes each), then
; five words per signal (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #252
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #11
        STORE8 m8[esi+0], 1ns
        C_PARAM L1001
        C_PARAM @unit1#6
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #12
        STORE8 m8[esi+8], 1ns
        C_PARAM L1002
        C_PARAM @unit1#6
        C_PARAM &[esi+8]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #13
        STORE8 m8[esi+16], 0ns
        C_PARAM L1003
        C_PARAM @unit1#6
        C_PARAM &[esi+16]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #14
        STORE8 m8[esi+24], 0ns
        C_PARAM L1004
        C_PARAM @unit1#6
        C_PARAM &[esi+24]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #15
        STORE8 m8[esi+32], 5ns
        C_PARAM L1005
        C_PARAM @unit1#6
        C_PARAM &[esi+32]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #16
        STORE8 m8[esi+40], 0ns
        C_PARAM L1006
        C_PARAM @unit1#6
        C_PARAM &[esi+40]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #17
        STORE8 m8[esi+48], 0ns
        C_PARAM L1007
        C_PARAM @unit1#6
        C_PARAM &[esi+48]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #18
        STORE8 m8[esi+56], 0ns
        C_PARAM L1008
        C_PARAM @unit1#6
        C_PARAM &[esi+56]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #19
        STORE8 m8[esi+64], 1ns
        C_PARAM L1009
        C_PARAM @unit1#6
        C_PARAM &[esi+64]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #20
        C_PARAM L1011
        C_PARAM L1013
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+72], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+76], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+80], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+84], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+88], t5/l
        LINE #21
        C_PARAM L1015
        C_PARAM L1017
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+92], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+96], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+100], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+104], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+108], t5/l
        LINE #22
        C_PARAM L1019
        C_PARAM L1021
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+112], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+116], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+120], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+124], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+128], t5/l
        LINE #23
        C_PARAM L1023
        C_PARAM L1025
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+132], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+136], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+140], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+144], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+148], t5/l
        LINE #24
        C_PARAM L1027
        C_PARAM L1029
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+152], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+156], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+160], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+164], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+168], t5/l
        LINE #25
        C_PARAM L1031
        C_PARAM L1033
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+172], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+176], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+180], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+184], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+188], t5/l
        LINE #26
        C_PARAM L1035
        C_PARAM L1037
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+192], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+196], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+200], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+204], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+208], t5/l
        LINE #27
        C_PARAM L1039
        C_PARAM L1041
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+212], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+216], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+220], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+224], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+228], t5/l
        LINE #28
        C_PARAM L1043
        C_PARAM L1045
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+232], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+236], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+240], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+244], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+248], t5/l
        LINE #30
        C_PARAM L20
        C_PARAM #52
        C_PARAM L1046
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+72]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+4]
        C_PARAM m4[esi+92]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+8]
        C_PARAM m4[esi+112]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+12]
        C_PARAM m4[esi+132]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+16]
        C_PARAM m4[esi+152]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+20]
        C_PARAM m4[esi+172]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+24]
        C_PARAM m4[esi+192]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+28]
        C_PARAM m4[esi+212]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+32]
        C_PARAM m4[esi+232]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        RETURN

; show: each generic's value (its low word, ns) on its signal
L20:
        SIM_ENTRY
        LINE #30
        ADD t1, m4[esi+0], #0
        C_PARAM m4[edi+0]
        C_PARAM t1/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t2, m4[esi+8], #0
        C_PARAM m4[edi+4]
        C_PARAM t2/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t3, m4[esi+16], #0
        C_PARAM m4[edi+8]
        C_PARAM t3/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t4, m4[esi+24], #0
        C_PARAM m4[edi+12]
        C_PARAM t4/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t5, m4[esi+32], #0
        C_PARAM m4[edi+16]
        C_PARAM t5/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t6, m4[esi+40], #0
        C_PARAM m4[edi+20]
        C_PARAM t6/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t7, m4[esi+48], #0
        C_PARAM m4[edi+24]
        C_PARAM t7/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t8, m4[esi+56], #0
        C_PARAM m4[edi+28]
        C_PARAM t8/l
        C_CALL_PROC @drive_int32_zero_delay
        ADD t9, m4[esi+64], #0
        C_PARAM m4[edi+32]
        C_PARAM t9/l
        C_CALL_PROC @drive_int32_zero_delay
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN
