; Architecture rtl of entity rising (rising.vhd beside this file): a
; std_logic register toggled on each rising edge of a clock that passes
; through 'L', 'H', 'X', 'Z' and 'U', the edge found by the built-in
; stdlogic_rising_edge; a process reports every new value of the register.
.unit A rising rtl
.pattr V 1001
.pattr F rising.vhd
.attr V 1002
.attr F rising.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

; The type std_ulogic: its descriptor, filled by the elaboration code.
STATIC_LABEL L10
STATIC_DATA fill:48

; Initial values and value records: clk and q are '0' (position 2).
STATIC_LABEL L110
.word 2
STATIC_LABEL L111
.word 2
STATIC_LABEL L112             ; clk: declared type, initial value
.word 0
STATIC_DATA L110
STATIC_LABEL L113             ; q
.word 0
STATIC_DATA L111

; Object descriptors of the two signals: kind, file, line, name, unit,
; child count, inlined.
STATIC_LABEL L120
.word 1100 0 8
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L121
.word 1100 0 9
STATIC_DATA L101
.word 0 0 0

; The literal table of std_ulogic.
STATIC_LABEL L30
.word 9
STATIC_DATA L300
STATIC_DATA L301
STATIC_DATA L302
STATIC_DATA L303
STATIC_DATA L304
STATIC_DATA L305
STATIC_DATA L306
STATIC_DATA L307
STATIC_DATA L308

; The report texts by the position of q's value.
STATIC_LABEL L250
STATIC_DATA L200
STATIC_DATA L201
STATIC_DATA L202
STATIC_DATA L203
STATIC_DATA L204
STATIC_DATA L205
STATIC_DATA L206
STATIC_DATA L207
STATIC_DATA L208

; Names.
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "q"
STATIC_LABEL L102
.asciz "clock"
STATIC_LABEL L103
.asciz "reg"
STATIC_LABEL L104
.asciz "reporter"

; The literals and the report texts.
STATIC_LABEL L300
.asciz "'U'"
STATIC_LABEL L301
.asciz "'X'"
STATIC_LABEL L302
.asciz "'0'"
STATIC_LABEL L303
.asciz "'1'"
STATIC_LABEL L304
.asciz "'Z'"
STATIC_LABEL L305
.asciz "'W'"
STATIC_LABEL L306
.asciz "'L'"
STATIC_LABEL L307
.asciz "'H'"
STATIC_LABEL L308
.asciz "'-'"
STATIC_LABEL L200
.asciz "q='U'"
STATIC_LABEL L201
.asciz "q='X'"
STATIC_LABEL L202
.asciz "q='0'"
STATIC_LABEL L203
.asciz "q='1'"
STATIC_LABEL L204
.asciz "q='Z'"
STATIC_LABEL L205
.asciz "q='W'"
STATIC_LABEL L206
.asciz "q='L'"
STATIC_LABEL L207
.asciz "q='H'"
STATIC_LABEL L208
.asciz "q='-'"

; Elaboration. The region's data: [esi+0] clk's signal, [esi+4] the address
; of its value, [esi+8] q's signal, [esi+12] the address of its value.
; Each process keeps its driver in word 0 of its frame.
L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        C_PARAM L10                      ; std_ulogic: 'U' to '-'
        C_PARAM #0                       ; no resolution function
        C_PARAM #1                       ; one byte
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1                       ; ascending
        C_PARAM L30
        C_PARAM #0
        C_CALL @init_enum_desc, t9/l
        LINE #8
        C_PARAM L120
        C_PARAM L112
        C_PARAM L10
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1/l, #28         ; the signal's value
        STORE4 m4[esi+4], t2/l
        LINE #9
        C_PARAM L121
        C_PARAM L113
        C_PARAM L10
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t3
        STORE4 m4[esi+8], t3
        LOADINDX_4 t4, t3/l, #28
        STORE4 m4[esi+12], t4/l
        LINE #13
        C_PARAM L20
        C_PARAM #16
        C_PARAM L102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM L10
        C_PARAM #2                       ; the driver starts at '0'
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #29
        C_PARAM L40
        C_PARAM #16
        C_PARAM L103
        C_PARAM #2
        C_PARAM #1                       ; sensitivity list (clk)
        C_PARAM #0
        C_CALL @init_process, t6/l
        C_PARAM m4[esi+0]
        C_PARAM L10
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+8]
        C_PARAM L10
        C_PARAM #2
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #36
        C_PARAM L60
        C_PARAM #16
        C_PARAM L104
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t7/l
        RETURN

; clock: twelve steps of 5 ns, each giving clk its next value, then wait.
L20:
        SIM_ENTRY
        LINE #15
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L500
L500:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L501
        WAIT L500
L501:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= '1'
        C_PARAM #3
        C_CALL_PROC @drive_char_zero_delay
        LINE #16
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L503
L503:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L504
        WAIT L503
L504:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'L'
        C_PARAM #6
        C_CALL_PROC @drive_char_zero_delay
        LINE #17
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L506
L506:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L507
        WAIT L506
L507:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'H'
        C_PARAM #7
        C_CALL_PROC @drive_char_zero_delay
        LINE #18
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L509
L509:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L510
        WAIT L509
L510:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'X'
        C_PARAM #1
        C_CALL_PROC @drive_char_zero_delay
        LINE #19
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L512
L512:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L513
        WAIT L512
L513:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= '1'
        C_PARAM #3
        C_CALL_PROC @drive_char_zero_delay
        LINE #20
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L515
L515:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L516
        WAIT L515
L516:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'Z'
        C_PARAM #4
        C_CALL_PROC @drive_char_zero_delay
        LINE #21
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L518
L518:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L519
        WAIT L518
L519:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= '1'
        C_PARAM #3
        C_CALL_PROC @drive_char_zero_delay
        LINE #22
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L521
L521:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L522
        WAIT L521
L522:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= '0'
        C_PARAM #2
        C_CALL_PROC @drive_char_zero_delay
        LINE #23
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L524
L524:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L525
        WAIT L524
L525:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'H'
        C_PARAM #7
        C_CALL_PROC @drive_char_zero_delay
        LINE #24
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L527
L527:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L528
        WAIT L527
L528:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'L'
        C_PARAM #6
        C_CALL_PROC @drive_char_zero_delay
        LINE #25
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L530
L530:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L531
        WAIT L530
L531:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= 'U'
        C_PARAM #0
        C_CALL_PROC @drive_char_zero_delay
        LINE #26
        C_PARAM 5ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L533
L533:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L534
        WAIT L533
L534:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]                ; clk <= '1'
        C_PARAM #3
        C_CALL_PROC @drive_char_zero_delay
        LINE #27
        WAIT L590
L590:
        SIM_REENTRY
        WAIT L590
        RETURN

; reg: process (clk): if rising_edge(clk) then q <= not q ('0' and '1'
; are the positions 2 and 3).
L40:
        SIM_ENTRY
L42:
        LINE #31
        C_PARAM m4[esi+0]
        C_CALL @stdlogic_rising_edge, t1
        BNEQ t1/l, #1, L41
        LINE #32
        LOADVAL1 t2, m4[esi+12]
        XOR t3, t2/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t3/l
        C_CALL_PROC @drive_char_zero_delay
L41:
        WAIT L43
L43:
        SIM_REENTRY
        JUMP L42
        RETURN

; reporter: wait on q; report "q=" & std_logic'image(q).
L60:
        SIM_ENTRY
L62:
        LINE #39
        C_PARAM m4[esi+8]
        C_PARAM L10
        C_CALL_PROC @trigger_process
        WAIT L61
L61:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LINE #40
        LOADVAL1 t1, m4[esi+12]
        BOUNDS_CHECK t1, #0, #8
        INT_SHIFT_LEFT t2, t1/l, #2
        LOADINDX_4 t3, L250, t2/l
        C_PARAM #0                       ; Note
        C_PARAM t3/l
        C_CALL_PROC @assert_msg
        JUMP L62
        RETURN
