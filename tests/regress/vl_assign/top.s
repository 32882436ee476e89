; Module top (top.v beside this file): continuous assignments from
; constants and from nets, with and without delay, onto scalar, vector and
; whole nets.
.unit v top
.attr V 2001
.attr F top.v

; The region's data: the net objects of a [esi+0], b [esi+24], v
; [esi+48], c [esi+72] and big [esi+96], six words each (declaration,
; scope, packed value, type, bit array or whole-net record, delay record).
; Declarations: type word (25, full type 260 wire), line, name, four bytes.
STATIC_LABEL L110
.word 17039385 5
STATIC_DATA L100
.word 0
STATIC_LABEL L111
.word 17039385 5
STATIC_DATA L101
.word 0
STATIC_LABEL L112
.word 17039385 6
STATIC_DATA L102
.word 0
STATIC_LABEL L113
.word 17039385 6
STATIC_DATA L104
.word 0
; big is kept whole (third byte).
STATIC_LABEL L114
.word 17039385 7
STATIC_DATA L106
.word 65536
; Type descriptors, filled by vl_init_type: v and c [3:0] (net), 1-bit,
; 4-bit and 32-bit registers, big [39:0] (whole net) and a 40-bit register.
STATIC_LABEL L120
STATIC_DATA fill:48
STATIC_LABEL L121
STATIC_DATA fill:48
STATIC_LABEL L122
STATIC_DATA fill:48
STATIC_LABEL L124
STATIC_DATA fill:48
STATIC_LABEL L125
STATIC_DATA fill:48
STATIC_LABEL L126
STATIC_DATA fill:48
; Values: 1'b1, 4'b10z1, 40'h80_0000_0001, the delays 5, 2 and 4.
STATIC_LABEL L130
.word 1 0
STATIC_LABEL L131
.word 9 2
STATIC_LABEL L132
.word 1 0 128 0
STATIC_LABEL L141
.word 5 0
STATIC_LABEL L142
.word 2 0
STATIC_LABEL L143
.word 4 0

; The names, after the word-sized records so that those stay aligned.
STATIC_LABEL L100
.asciz "a"
STATIC_LABEL L101
.asciz "b"
STATIC_LABEL L102
.asciz "v"
STATIC_LABEL L103
.asciz "#ASSIGN#b"
STATIC_LABEL L104
.asciz "c"
STATIC_LABEL L105
.asciz "#ASSIGN#c"
STATIC_LABEL L106
.asciz "big"

L3:
        SIM_ENTRY
        C_PARAM #120
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L9
        LINE #3
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        C_PARAM L120
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L121
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L122
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L124
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L125
        C_PARAM #16
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L126
        C_PARAM #10
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        LINE #5
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L110
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L111
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        LINE #6
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L112
        C_PARAM L120
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L113
        C_PARAM L120
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        LINE #7
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L114
        C_PARAM L125
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        ; assign a = 1'b1;
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t1
        LOADINDX_4 t2, t1/l, #20
        LOADINDX_4 t3, t2/l, #12
        C_PARAM t3/l
        C_PARAM L121
        C_PARAM L130
        C_PARAM L121
        C_CALL_PROC @vl_reg_asgn_fast
        LINE #9
        ; assign #5 b = a;
        C_PARAM #1
        C_PARAM L141
        C_PARAM L124
        C_CALL @vl_create_driver_delay, t4
        C_PARAM #0
        C_PARAM m4[esi+40]
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L103
        C_PARAM #6
        C_PARAM #6
        C_PARAM t4/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        LINE #10
        ; assign (pull0, pull1) v = 4'b10z1;
        C_PARAM #0
        C_PARAM m4[esi+64]
        C_PARAM L120
        C_PARAM #0
        C_PARAM #0
        C_PARAM #5
        C_PARAM #5
        C_PARAM #0
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t5
        LOADINDX_4 t6, t5/l, #20
        LOADINDX_4 t7, t6/l, #12
        C_PARAM t7/l
        C_PARAM L122
        C_PARAM L131
        C_PARAM L122
        C_CALL_PROC @vl_reg_asgn_fast
        LINE #11
        ; assign #2 c = v;
        C_PARAM #1
        C_PARAM L142
        C_PARAM L124
        C_CALL @vl_create_driver_delay, t8
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM L120
        C_PARAM &[esi+48]
        C_PARAM L105
        C_PARAM #6
        C_PARAM #6
        C_PARAM t8/l
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        LINE #12
        ; assign #4 big = 40'h80_0000_0001;
        C_PARAM #1
        C_PARAM L143
        C_PARAM L124
        C_CALL @vl_create_driver_delay, t9
        C_PARAM #1
        C_PARAM &[esi+112]
        C_PARAM L125
        C_PARAM #0
        C_PARAM #0
        C_PARAM #6
        C_PARAM #6
        C_PARAM t9/l
        C_PARAM #2
        C_CALL @vl_create_contasgn_fast, t10
        LOADINDX_4 t11, t10/l, #20
        LOADINDX_4 t12, t11/l, #12
        C_PARAM t12/l
        C_PARAM L126
        C_PARAM L132
        C_PARAM L126
        C_CALL_PROC @vl_reg_asgn_fast
L9:
        RETURN
