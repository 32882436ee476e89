; Written by make_vital_negc.py: do not edit by hand.
; Architecture tb of vital_negc: a cell's time generics through the
; negative-constraint pass, shown as INTEGER signals (ns).
.unit A vital_negc tb
.pattr V 4300
.pattr F vital_negc.vhd
.attr V 4301
.attr F vital_negc.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L1008        ; object descriptor of s_tsetup_e_clk
.word 1100
.word 0
.word 20
STATIC_DATA L1007
.word 0
.word 0
.word 0
STATIC_LABEL L1009        ; initial value of s_tsetup_e_clk
.word 0
STATIC_LABEL L1010        ; value record of s_tsetup_e_clk
.word 0
STATIC_DATA L1009
STATIC_LABEL L1012        ; object descriptor of s_thold_d_clk
.word 1100
.word 0
.word 21
STATIC_DATA L1011
.word 0
.word 0
.word 0
STATIC_LABEL L1013        ; initial value of s_thold_d_clk
.word 0
STATIC_LABEL L1014        ; value record of s_thold_d_clk
.word 0
STATIC_DATA L1013
STATIC_LABEL L1016        ; object descriptor of s_ticd_clk
.word 1100
.word 0
.word 22
STATIC_DATA L1015
.word 0
.word 0
.word 0
STATIC_LABEL L1017        ; initial value of s_ticd_clk
.word 0
STATIC_LABEL L1018        ; value record of s_ticd_clk
.word 0
STATIC_DATA L1017
STATIC_LABEL L1020        ; object descriptor of s_tisd_d_clk
.word 1100
.word 0
.word 23
STATIC_DATA L1019
.word 0
.word 0
.word 0
STATIC_LABEL L1021        ; initial value of s_tisd_d_clk
.word 0
STATIC_LABEL L1022        ; value record of s_tisd_d_clk
.word 0
STATIC_DATA L1021
STATIC_LABEL L1024        ; object descriptor of s_tpd_d_q
.word 1100
.word 0
.word 24
STATIC_DATA L1023
.word 0
.word 0
.word 0
STATIC_LABEL L1025        ; initial value of s_tpd_d_q
.word 0
STATIC_LABEL L1026        ; value record of s_tpd_d_q
.word 0
STATIC_DATA L1025
STATIC_LABEL L1028        ; object descriptor of s_tpd_clk_q
.word 1100
.word 0
.word 25
STATIC_DATA L1027
.word 0
.word 0
.word 0
STATIC_LABEL L1029        ; initial value of s_tpd_clk_q
.word 0
STATIC_LABEL L1030        ; value record of s_tpd_clk_q
.word 0
STATIC_DATA L1029

STATIC_LABEL L1001
.asciz "tsetup_E_CLK"
STATIC_LABEL L1002
.asciz "thold_D_CLK"
STATIC_LABEL L1003
.asciz "ticd_CLK"
STATIC_LABEL L1004
.asciz "tisd_D_CLK"
STATIC_LABEL L1005
.asciz "tpd_D_Q"
STATIC_LABEL L1006
.asciz "tpd_CLK_Q"
STATIC_LABEL L1007
.asciz "s_tsetup_e_clk"
STATIC_LABEL L1011
.asciz "s_thold_d_clk"
STATIC_LABEL L1015
.asciz "s_ticd_clk"
STATIC_LABEL L1019
.asciz "s_tisd_d_clk"
STATIC_LABEL L1023
.asciz "s_tpd_d_q"
STATIC_LABEL L1027
.asciz "s_tpd_clk_q"
STATIC_LABEL L1031
.asciz "show"

; Elaboration. Region data: the generics' values (8 bytes each), then
; five words per signal (pm.Sig).
L3:
        SIM_ENTRY
        C_PARAM #168
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_CALL_PROC @VitalInitNegconstraintGenerics
        LINE #11
        STORE8 m8[esi+0], 0ns
        C_PARAM L1001
        C_PARAM @unit1#6
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @generic_lookup
        LINE #12
        STORE8 m8[esi+8], 0ns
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
        STORE8 m8[esi+32], 0ns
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
        LINE #19
        C_CALL_PROC @VitalProcessNegconstraintGenerics
        LINE #20
        C_PARAM L1008
        C_PARAM L1010
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+48], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+52], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+56], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+60], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+64], t5/l
        LINE #21
        C_PARAM L1012
        C_PARAM L1014
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+68], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+72], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+76], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+80], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+84], t5/l
        LINE #22
        C_PARAM L1016
        C_PARAM L1018
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+88], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+92], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+96], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+100], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+104], t5/l
        LINE #23
        C_PARAM L1020
        C_PARAM L1022
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+108], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+112], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+116], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+120], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+124], t5/l
        LINE #24
        C_PARAM L1024
        C_PARAM L1026
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+128], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+132], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+136], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+140], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+144], t5/l
        LINE #25
        C_PARAM L1028
        C_PARAM L1030
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+148], t1
        LOADINDX_4 t2, t1, #28
        STORE4 m4[esi+152], t2/l
        LOADINDX_4 t3, t1, #36
        STORE4 m4[esi+156], t3/l
        LOADINDX_4 t4, t1, #32
        STORE4 m4[esi+160], t4/l
        LOADINDX_4 t5, t1/l, #24
        STORE4 m4[esi+164], t5/l
        LINE #30
        C_PARAM L20
        C_PARAM #40
        C_PARAM L1031
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+48]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+4]
        C_PARAM m4[esi+68]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+8]
        C_PARAM m4[esi+88]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+12]
        C_PARAM m4[esi+108]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+16]
        C_PARAM m4[esi+128]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_PARAM &[edi+20]
        C_PARAM m4[esi+148]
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
L21:
        WAIT L22
L22:
        SIM_REENTRY
        JUMP L21
        RETURN
