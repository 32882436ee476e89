; Architecture foreign of entity fwalki (fli_top.vhd): an in port clk and
; the generics width INTEGER 8 and flag BOOLEAN true, posted for the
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
STATIC_LABEL L130
.word 0
STATIC_DATA L110
STATIC_LABEL L120             ; port clk
.word 1100 0 15
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L104
.asciz "width"
STATIC_LABEL L107
.asciz "flag"
STATIC_LABEL L108
.asciz "walk_init fli_walk.so; mode=full"

L3:
        SIM_ENTRY
        C_PARAM #8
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
        C_PARAM L104
        C_PARAM @unit1#4
        C_PARAM L113
        C_CALL_PROC @post_foreign_generic
        C_PARAM L107
        C_PARAM @unit1#1
        C_PARAM L116
        C_CALL_PROC @post_foreign_generic
        C_PARAM m4[esi+0]
        C_PARAM L100
        C_PARAM #1
        C_CALL @post_foreign_port, t2
        C_PARAM L108
        C_CALL_PROC @elab_foreign_arch
        RETURN
