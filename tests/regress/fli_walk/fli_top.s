; Architecture rtl of entity fli_top (fli_top.vhd): a clock signal and
; its stimulus (in turn an event and a transaction without one, 5 ns
; apart), an instance of the foreign architecture, a block holding a VHDL
; instance, and a for-generate of two more foreign instances.
.unit A fli_top rtl
.pattr V 3501
.pattr F fli_top.vhd
.attr V 3502
.attr F fli_top.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L110
.word 0
STATIC_LABEL L130
.word 0
STATIC_DATA L110
STATIC_LABEL L120             ; signal clk
.word 1100 0 22
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L200             ; instance u_f0
.word 66192370 0 26
STATIC_DATA L201
.word 0 0 0
STATIC_LABEL L210             ; block blk
.word 66847740 0 27
STATIC_DATA L211
.word 0 0 0
STATIC_LABEL L220             ; instance u_leaf
.word 66192370 0 28
STATIC_DATA L221
.word 0 0 0
STATIC_LABEL L230             ; instance u_f
.word 66192370 0 31
STATIC_DATA L231
.word 0 0 0
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "stim"
STATIC_LABEL L201
.asciz "u_f0"
STATIC_LABEL L211
.asciz "blk"
STATIC_LABEL L221
.asciz "u_leaf"
STATIC_LABEL L231
.asciz "u_f"
STATIC_LABEL L240
.asciz "gen"
STATIC_LABEL L250
.asciz "work"
STATIC_LABEL L251
.asciz "fwalki"
STATIC_LABEL L252
.asciz "foreign"
STATIC_LABEL L253
.asciz "leaf"
STATIC_LABEL L254
.asciz "rtl"

L3:
        SIM_ENTRY
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #22
        C_PARAM L120
        C_PARAM L130
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1/l, #28
        STORE4 m4[esi+4], t2/l
        LINE #24
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t3/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit1#2
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        ; u_f0: entity work.fwalki(foreign) port map (clk)
        LINE #26
        C_PARAM L100
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t4/l
        C_PARAM L200
        C_PARAM L250
        C_PARAM L251
        C_PARAM L252
        C_CALL_PROC @instantiate
        ; blk: block; u_leaf: entity work.leaf(rtl) port map (clk)
        LINE #27
        C_PARAM L210
        C_CALL_PROC @block_open
        LINE #28
        C_PARAM L100
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t5/l
        C_PARAM L220
        C_PARAM L250
        C_PARAM L253
        C_PARAM L254
        C_CALL_PROC @instantiate
        C_CALL_PROC @block_close
        ; gen: for i in 0 to 1 generate u_f: entity work.fwalki(foreign)
        LINE #30
        C_PARAM L240
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #30
        C_CALL @for_generate, t6/l
        LINE #31
        C_PARAM L100
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t7/l
        C_PARAM L230
        C_PARAM L250
        C_PARAM L251
        C_PARAM L252
        C_CALL_PROC @instantiate
        C_CALL_PROC @block_close
        LINE #30
        C_PARAM L240
        C_PARAM #1
        C_PARAM #1
        C_PARAM #0
        C_PARAM #30
        C_CALL @for_generate, t8/l
        LINE #31
        C_PARAM L100
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM m4[esi+0]
        C_PARAM #0
        C_PARAM #0
        C_CALL @post_scalar_item, t9/l
        C_PARAM L230
        C_PARAM L250
        C_PARAM L251
        C_PARAM L252
        C_CALL_PROC @instantiate
        C_CALL_PROC @block_close
        RETURN

; stim: clk <= not clk after 5 ns; wait for 5 ns; clk <= clk after 5 ns;
; wait for 5 ns.
L20:
        SIM_ENTRY
L22:
        LINE #36
        LOADVAL1 t1, m4[esi+4]
        XOR t2, t1/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t2/l
        C_PARAM 5ns
        C_PARAM #0
        C_PARAM 5ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L21
L21:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L23
        WAIT L21
L23:
        C_CALL_PROC @tarok_clear_timeout
        LINE #38
        LOADVAL1 t4, m4[esi+4]
        C_PARAM m4[edi+0]
        C_PARAM t4/l
        C_PARAM 5ns
        C_PARAM #0
        C_PARAM 5ns
        C_CALL_PROC @tarok_drive_char
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L24
L24:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t5
        BNEQ t5/l, #0, L25
        WAIT L24
L25:
        C_CALL_PROC @tarok_clear_timeout
        JUMP L22
        RETURN
