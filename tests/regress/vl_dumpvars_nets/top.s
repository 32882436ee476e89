; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L1100
.word 17039385 1
STATIC_DATA L1000
.word 0
STATIC_LABEL L1200
STATIC_DATA fill:48
STATIC_LABEL L1300
STATIC_DATA fill:48
STATIC_LABEL L1101
.word 17039385 2
STATIC_DATA L1001
.word 0
STATIC_LABEL L1201
STATIC_DATA fill:48
STATIC_LABEL L1301
STATIC_DATA fill:48
STATIC_LABEL L1102
.word 17039385 3
STATIC_DATA L1002
.word 0
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L1103
.word 17039385 4
STATIC_DATA L1003
.word 0
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L1104
.word 17104921 5
STATIC_DATA L1004
.word 0
STATIC_LABEL L1204
STATIC_DATA fill:48
STATIC_LABEL L1304
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L1500
.word 1 0
STATIC_LABEL L1501
.word 2 1
STATIC_LABEL L1600
STATIC_DOUBLE #0, #1073741824
STATIC_LABEL L1601
STATIC_DOUBLE #0, #1074266112
STATIC_LABEL L1602
STATIC_DOUBLE #0, #1074790400
STATIC_LABEL L1603
STATIC_DOUBLE #0, #1072693248
STATIC_LABEL L206
.word 10354898 1
STATIC_DATA L209
.word 1 2
STATIC_LABEL L207
.word 10223826 2
STATIC_DATA L210
.word 1 2
STATIC_LABEL L208
.word 9437394 3
STATIC_DATA L211
.word 2 3
STATIC_LABEL L1000
.asciz "one"
STATIC_LABEL L1001
.asciz "n1"
STATIC_LABEL L1002
.asciz "n2"
STATIC_LABEL L1003
.asciz "v"
STATIC_LABEL L1004
.asciz "wa"
STATIC_LABEL L209
.asciz "g0"
STATIC_LABEL L210
.asciz "g1"
STATIC_LABEL L211
.asciz "g2"
STATIC_LABEL L203
.asciz "$dumpfile"
STATIC_LABEL L204
.asciz "nets.vcd"
STATIC_LABEL L205
.asciz "$dumpvars"

L3:
        SIM_ENTRY
        C_PARAM #384
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1201
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1202
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1204
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1304
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1100
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM L1203
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L1104
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t2
        LOADINDX_4 t3, t2/l, #20
        LOADINDX_4 t4, t3/l, #12
        C_PARAM t4/l
        C_PARAM L1300
        C_PARAM L1500
        C_PARAM L1300
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #1
        C_PARAM L1600
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t5
        C_PARAM #0
        C_PARAM L206
        C_PARAM t5/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM m4[esi+16]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1601
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t6
        C_PARAM #0
        C_PARAM L207
        C_PARAM t6/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1602
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t7
        C_PARAM #0
        C_PARAM L208
        C_PARAM t7/l
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM m4[esi+112]
        C_PARAM m4[esi+16]
        C_PARAM m4[esi+40]
        C_CALL_PROC @vl_create_primitive
        C_PARAM #1
        C_PARAM L1603
        C_PARAM L999
        C_CALL @vl_create_driver_delay, t8
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM L1203
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM t8/l
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t9
        LOADINDX_4 t10, t9/l, #20
        LOADINDX_4 t11, t10/l, #12
        C_PARAM t11/l
        C_PARAM L1303
        C_PARAM L1501
        C_PARAM L1303
        C_CALL_PROC @vl_reg_asgn_fast
        C_PARAM #0
        C_PARAM L200
        C_CALL @vl_create_initial, t201/l
        C_PARAM L203
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #15
        C_CALL @vl_systf_create_instance, t202
        STORE4 m4[esi+376], t202/l
        C_PARAM m4[esi+376]
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM L204
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_systf_create_param
        C_PARAM L205
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #16
        C_CALL @vl_systf_create_instance, t204
        STORE4 m4[esi+380], t204/l
L9:
        RETURN

; The threads, one routine.
L200:
        SIM_ENTRY
L202:
        LINE #15
        C_PARAM m4[esi+376]
        C_CALL @vl_systf_calltf, t203/l
        LINE #16
        C_PARAM m4[esi+380]
        C_CALL @vl_systf_calltf, t205/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
