; Module other, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
.unit v other
.attr V 2001
.attr F top.v

STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L200
.word 2 0
STATIC_LABEL L201
.asciz "top"
STATIC_LABEL L202
.asciz "P"

L3:
        SIM_ENTRY
        C_PARAM #0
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
        BNEQ m4@vl_init_phase, #1, L10
        C_PARAM #0
        C_PARAM #0
        C_PARAM #100
        C_PARAM #32
        C_PARAM L201
        C_PARAM L202
        C_PARAM #0
        C_CALL @vl_obj_lookup, t10
        LOADINDX_4 t11, t10/l, #20
        C_PARAM t11/l
        C_PARAM L998
        C_PARAM L200
        C_PARAM #1
        C_PARAM #2
        C_CALL_PROC @vl_param_assign
        RETURN
L10:
        BNEQ m4@vl_init_phase, #2, L9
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
L9:
        RETURN
