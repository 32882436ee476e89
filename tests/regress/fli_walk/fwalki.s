; Architecture foreign of entity fwalki (fli_top.vhd): an in port clk, an
; out port q and an inout port io (both left open by the instances), and
; the generics width INTEGER 8, flag BOOLEAN true, ratio REAL 2.5 and
; period TIME 7 ns, and vec, a BIT array (0 to 3) "1010", posted for the
; foreign architecture's routine.
.unit A fwalki foreign
.pattr V 3401
.pattr F fli_top.vhd
.attr V 3402
.attr F fli_top.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L110
.word 0
STATIC_LABEL L113             ; width
.word 8
STATIC_LABEL L116             ; flag
.word 1
STATIC_LABEL L117             ; ratio: 2.5 as a double, low word first
.word 0 1074003968
STATIC_LABEL L118             ; period: 7 ns in fs, low word first
.word 7000000 0
STATIC_LABEL L140             ; vec's type: array (0 to 3) of BIT
STATIC_DATA fill:48
STATIC_LABEL L141             ; vec's elements 1, 0, 1, 0
.word 65537
STATIC_LABEL L119             ; vec: its type and its data
STATIC_DATA L140
STATIC_DATA L141
STATIC_LABEL L130
.word 0
STATIC_DATA L110
STATIC_LABEL L120             ; port clk
.word 1100 0 15
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L121             ; port q
.word 1100 0 15
STATIC_DATA L101
.word 0 0 0
STATIC_LABEL L122             ; port io
.word 1100 0 15
STATIC_DATA L102
.word 0 0 0
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "q"
STATIC_LABEL L102
.asciz "io"
STATIC_LABEL L103
.asciz "vec"
STATIC_LABEL L104
.asciz "width"
STATIC_LABEL L107
.asciz "flag"
STATIC_LABEL L105
.asciz "ratio"
STATIC_LABEL L106
.asciz "period"
STATIC_LABEL L108
.asciz "walk_init fli_walk.so; mode=full"

L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #15
        C_PARAM L120
        C_PARAM L130
        C_PARAM @unit1#2
        C_PARAM #1                       ; in
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        C_PARAM L121
        C_PARAM L130
        C_PARAM @unit1#2
        C_PARAM #2                       ; out
        C_PARAM #0
        C_CALL @create_signal, t3
        STORE4 m4[esi+4], t3
        C_PARAM L122
        C_PARAM L130
        C_PARAM @unit1#2
        C_PARAM #3                       ; inout
        C_PARAM #0
        C_CALL @create_signal, t4
        STORE4 m4[esi+8], t4
        C_PARAM L104
        C_PARAM @unit1#4
        C_PARAM L113
        C_CALL_PROC @post_foreign_generic
        C_PARAM L107
        C_PARAM @unit1#1
        C_PARAM L116
        C_CALL_PROC @post_foreign_generic
        C_PARAM L105
        C_PARAM @unit1#5
        C_PARAM L117
        C_CALL_PROC @post_foreign_generic
        C_PARAM L106
        C_PARAM @unit1#6
        C_PARAM L118
        C_CALL_PROC @post_foreign_generic
        C_PARAM L140
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1                       ; ascending
        C_PARAM @unit1#2
        C_CALL_PROC @init_array_desc
        C_PARAM L103
        C_PARAM L140
        C_PARAM L119
        C_CALL_PROC @post_foreign_generic
        C_PARAM m4[esi+0]
        C_PARAM L100
        C_PARAM #1
        C_CALL @post_foreign_port, t2
        C_PARAM m4[esi+4]
        C_PARAM L101
        C_PARAM #2
        C_CALL @post_foreign_port, t5
        C_PARAM m4[esi+8]
        C_PARAM L102
        C_PARAM #3
        C_CALL @post_foreign_port, t6
        C_PARAM L108
        C_CALL_PROC @elab_foreign_arch
        RETURN
