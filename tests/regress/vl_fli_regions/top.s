; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L217
.word 14811156 0 2
STATIC_DATA L215
.word 0 0 0
STATIC_LABEL L220
.word 14811156 0 3
STATIC_DATA L218
.word 0 0 0
STATIC_LABEL L223
.word 14811156 0 4
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L206
.word 0 0
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L210
.word 36700668 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L1000
.asciz "a"
STATIC_LABEL L215
.asciz "u1"
STATIC_LABEL L216
.asciz "sub"
STATIC_LABEL L218
.asciz "u2"
STATIC_LABEL L219
.asciz "sub"
STATIC_LABEL L221
.asciz "e1"
STATIC_LABEL L222
.asciz "vleaf"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L204
.asciz "main"
STATIC_LABEL L208
.asciz "$where"
STATIC_LABEL L209
.asciz "blk"
STATIC_LABEL L214
.asciz "$where"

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
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM L217
        C_PARAM L216
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+24], t80/l
        C_PARAM #0
        C_PARAM L220
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t81
        STORE4 m4[esi+28], t81/l
        C_PARAM #0
        C_PARAM L223
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t82
        STORE4 m4[esi+32], t82/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+292]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+328]
        C_CALL_PROC @vl_init_var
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
        C_PARAM #0
        C_PARAM &[esi+340]
        C_PARAM L210
        C_CALL_PROC @vl_block_open
        C_CALL_PROC @vl_scope_exit
        C_PARAM L204
        C_PARAM L203
        C_CALL @vl_create_initial, t201/l
        C_PARAM L207
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L208
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #11
        C_CALL @vl_systf_create_instance, t203
        STORE4 m4[esi+336], t203/l
        C_PARAM L214
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #13
        C_CALL @vl_systf_create_instance, t205
        STORE4 m4[esi+380], t205/l
        C_PARAM L212
        C_CALL_PROC @vl_set_rtnEntry
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+24]
        C_PARAM L216
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+28]
        C_PARAM L219
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+32]
        C_PARAM L222
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN

; The threads, one routine.
L203:
        SIM_ENTRY
L205:
        LINE #10
        C_PARAM &[esi+328]
        C_PARAM L202
        C_PARAM L206
        C_PARAM L207
        C_PARAM m4[esi+312]
        C_CALL @vl_reg_asgn, t202/l
        LINE #11
        C_PARAM m4[esi+336]
        C_CALL @vl_systf_calltf, t204/l
        LINE #12
        C_PARAM &[esi+376]
        C_PARAM L211
        C_CALL_PROC @vl_push_return
        LINE #13
        C_PARAM #1
        C_PARAM #0
        C_PARAM L213
        C_CALL_PROC @vl_delay_thread
        WAIT L213
L213:
        SIM_REENTRY
        C_PARAM m4[esi+380]
        C_CALL @vl_systf_calltf, t206/l
        VL_RETURN
L211:
        C_CALL_PROC @vl_end_thread
        WAIT
L212:
        SIM_ENTRY
        VL_RETURN
        RETURN
