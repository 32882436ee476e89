; Every opcode once and every operand kind at least once, in forms a
; compiler would write. It is not meant to run.
.unit P coverage

STATIC_LABEL L200
STATIC_DATA raw:61626364/4
STATIC_DATA raw:65000000/1
STATIC_DATA fill:7
STATIC_DATA fill:4/0xff
STATIC_DATA #-1
STATIC_DATA &[const+0]
STATIC_DATA L3
STATIC_DATA @STDLOGIC_AND
STATIC_DOUBLE #0x3ff00000, #0

L3:
        SIM_ENTRY
        CANCELLED
        C_PARAM #1
        C_CALL @init_arch, t0/l
        C_PARAM m1[fp-8]
        C_PARAM m4[const+4]
        C_PARAM m8[edi+16]
        C_CALL_PROC @check_bounds
        VHDL_PARAM &[fp-12]
        VHDL_PARAM &[0x1000]
        VHDL_CALL L40, t1
        VHDL_PARAM t1/l
        VHDL_CALL_PROC @foreign#2
        ASSIGN4 t2, m4[esi+4]
        LABEL L4/0x100
        LOADINDX_1 t3, &[edi+0], #4
        LOADINDX_2 t4, t3/l, #2
        LOADINDX_4 t5, m4@&now, #0
        LOADINDX_8 t6/w, m4[esi+12], t4/l
        LOADINDX_16 t7, &[edi+0], #0
        LOADVAL1 t8, m1@STDLOGIC_NOT
        LOADVAL4 t9, m4@unit1#3
        LOADVAL8 t10/w, m8@&now
        LOADVAL16 t11, &[edi+0]
        BNEQ t2, #0, L4
        BEQ t5, t8, L5
        BLT t9, #10, L5
        BGT m4up1[+8], #3, L5
        BLEQ m8up2[+16], t10/w, L5
        BGEQ m1up1[-4], #1, L5
        JUMP L5
L5:
        ADD t12, t2/l, #1
        SUB t13, t12, m4fn-1[-8]
        NEG t14, t13/l
        ABS t15, t14/l
        XOR t16, t15, #0xff
        NOT t17, t16/l
        NEQ t18, t17, #0
        EQ t19, t18, #1
        LT t20, t19, t15
        GT t21, t20/l, t15/l
        LEQ t22, m1fn-2[+12], #4
        GEQ t23, m8fn-1[-16], t6/lw
        STORE1 m1[edi+1], t21/l
        STORE4 m4[fp-4], t22/l
        STORE8 m8[esi+24], 2.5ns
        STORE16 m8[esi+32], t10/lw
        RETURN
L40:
        ENTER_FUNC _, #1, #24
        LINE #30
        ADJUST_PTR t24, &up1[+20]
        LOWORD t25, 100ps
        HIWORD t26, 1.5e3us
        INT_SHIFT_LEFT t27, t25/l, #3
        INT_SHIFT_RIGHT t28, t27/l, t26/l
        FOREIGN_CALL @foreign#1
        DIV_POWER_2 t29, t28/l, #2
        AND t30, t29/l, #7
        OR t31, t30/l, #8
        MULT t32, t31/l, #3
        MAKE_DOUBLE t33/w, t24/l, t32/l
        BOUNDS_CHECK t33/lw, #0, #9, L41
        RETURN_VALUE &fn-1[+8]
        SAVE_AND_WAIT
        CARG2ARCHPTR
        FREEREG t34/k
        SWITCH t35/l, #2
        JUMP L41
        JUMP L42
L41:
        TRINARY t36, t37/l, 1sec, 2min
        VL_CALL @unit0#5
        VL_RETURN
L42:
        ENTER_VLFUNC
        ENTER_VLTASK
        EXIT_FUNC #1
        LINE #31, #2, {0:0:0x0}
        C_PARAM 3ms
        C_PARAM 1hr
        C_PARAM -7fs
        C_PARAM {4:7:0x1234}
        C_CALL_PROC @#189
        RETURN
