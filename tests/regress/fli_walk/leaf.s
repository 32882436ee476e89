; Architecture rtl of entity leaf (fli_top.vhd): an in port clk and a
; process that waits on it.
.unit A leaf rtl
.pattr V 3301
.pattr F fli_top.vhd
.attr V 3302
.attr F fli_top.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L110
.word 0
STATIC_LABEL L130             ; clk: declared type, initial value
.word 0
STATIC_DATA L110
STATIC_LABEL L120             ; port clk
.word 1100 0 3
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "watch"

L3:
        SIM_ENTRY
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #3
        C_PARAM L120
        C_PARAM L130
        C_PARAM @unit1#2
        C_PARAM #1                       ; in
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LINE #8
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t2/l
        RETURN

; watch: wait on clk.
L20:
        SIM_ENTRY
L22:
        LINE #10
        C_PARAM m4[esi+0]
        C_PARAM @unit1#2
        C_CALL_PROC @trigger_process
        WAIT L21
L21:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        JUMP L22
        RETURN
