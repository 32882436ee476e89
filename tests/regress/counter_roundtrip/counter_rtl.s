; A clock generator and a counter: architecture rtl of entity counter.
.library lib/work
.unit A counter rtl
.pattr V 1001
.pattr F counter.vhd
.attr V 1002
.attr F counter.vhd
.attr D std standard 77

; Constant area: the names, the initial values, and the value record of clk.
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "count"
STATIC_LABEL L102            ; initial value of clk: one byte, '0'
STATIC_DATA raw:02000000/1
STATIC_DATA fill:3
STATIC_LABEL L103            ; initial value of count: a 32-bit zero
.word 0
STATIC_LABEL L104            ; value record of clk: declared type, initial value
STATIC_DATA #0
STATIC_DATA L102

L3:
        SIM_ENTRY
        C_PARAM #64                      ; data size of the region
        C_PARAM #0                       ; full type
        C_PARAM #0                       ; no debug entry
        C_CALL @init_arch, t0/l
        C_PARAM L100
        C_PARAM L104
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+8], t1/l
        C_PARAM L20
        C_PARAM #16
        C_PARAM L100
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t2/l
        RETURN

; The clock process: clk <= not clk after 5 ns; wait for 5 ns.
L20:
        SIM_ENTRY
        LINE #12, #1
        LOADVAL1 t3, m4[esi+8]
        XOR t4, t3/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t4/l
        C_PARAM 5ns
        C_PARAM #0
        C_PARAM 0fs
        C_CALL_PROC @tarok_drive_char
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L21
L21:
        SIM_REENTRY
        LINE #13, #1
        C_CALL @tarok_test_timeout, t5
        BEQ t5/l, #0, L20
        C_CALL_PROC @tarok_clear_timeout
        JUMP L20
