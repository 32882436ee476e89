; Architecture rtl of entity counter (tests/regress/counter/counter.vhd): a clock
; of 10 ns, a counter of its rising edges and a process that reports every
; new count.
.unit A counter rtl
.pattr V 1001
.pattr F counter.vhd
.attr V 1002
.attr F counter.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

; The word-sized data first, the texts after it, so that every word is
; aligned to 4 bytes.

; Initial values and value records: clk is '0', count is 0.
STATIC_LABEL L110
.word 0
STATIC_LABEL L111
.word 0
STATIC_LABEL L112             ; clk: declared type, initial value
.word 0
STATIC_DATA L110
STATIC_LABEL L113             ; count
.word 0
STATIC_DATA L111

; Object descriptors of the two signals: kind, file, line, name, unit,
; child count, inlined.
STATIC_LABEL L120
.word 1100 0 5
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L121
.word 1100 0 6
STATIC_DATA L101
.word 0 0 0

; The table of report texts by count, since the image of an integer is
; not at hand: count=0 to count=20.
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
STATIC_DATA L209
STATIC_DATA L210
STATIC_DATA L211
STATIC_DATA L212
STATIC_DATA L213
STATIC_DATA L214
STATIC_DATA L215
STATIC_DATA L216
STATIC_DATA L217
STATIC_DATA L218
STATIC_DATA L219
STATIC_DATA L220


; Names.
STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "count"
STATIC_LABEL L102
.asciz "clock"
STATIC_LABEL L103
.asciz "incr"
STATIC_LABEL L104
.asciz "reporter"

; The report texts.
STATIC_LABEL L200
.asciz "count=0"
STATIC_LABEL L201
.asciz "count=1"
STATIC_LABEL L202
.asciz "count=2"
STATIC_LABEL L203
.asciz "count=3"
STATIC_LABEL L204
.asciz "count=4"
STATIC_LABEL L205
.asciz "count=5"
STATIC_LABEL L206
.asciz "count=6"
STATIC_LABEL L207
.asciz "count=7"
STATIC_LABEL L208
.asciz "count=8"
STATIC_LABEL L209
.asciz "count=9"
STATIC_LABEL L210
.asciz "count=10"
STATIC_LABEL L211
.asciz "count=11"
STATIC_LABEL L212
.asciz "count=12"
STATIC_LABEL L213
.asciz "count=13"
STATIC_LABEL L214
.asciz "count=14"
STATIC_LABEL L215
.asciz "count=15"
STATIC_LABEL L216
.asciz "count=16"
STATIC_LABEL L217
.asciz "count=17"
STATIC_LABEL L218
.asciz "count=18"
STATIC_LABEL L219
.asciz "count=19"
STATIC_LABEL L220
.asciz "count=20"
; Elaboration. The region's data: [esi+0] clk's signal, [esi+4] the address
; of its value, [esi+8] count's signal, [esi+12] the address of its value.
; Each process keeps its driver in word 0 of its frame.
L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #5
        C_PARAM L120
        C_PARAM L112
        C_PARAM @unit1#2                 ; BIT
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1/l, #28         ; the signal's value
        STORE4 m4[esi+4], t2/l
        LINE #6
        C_PARAM L121
        C_PARAM L113
        C_PARAM @unit1#4                 ; INTEGER
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t3
        STORE4 m4[esi+8], t3
        LOADINDX_4 t4, t3/l, #28
        STORE4 m4[esi+12], t4/l
        LINE #8
        C_PARAM L20
        C_PARAM #16
        C_PARAM L102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit1#2
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #14
        C_PARAM L40
        C_PARAM #16
        C_PARAM L103
        C_PARAM #2
        C_PARAM #1                       ; sensitivity list (clk)
        C_PARAM #0
        C_CALL @init_process, t6/l
        C_PARAM m4[esi+0]
        C_PARAM @unit1#2
        C_CALL_PROC @trigger_process
        C_PARAM &[edi+0]
        C_PARAM m4[esi+8]
        C_PARAM @unit1#4
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #21
        C_PARAM L60
        C_PARAM #16
        C_PARAM L104
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t7/l
        RETURN

; clock: clk <= not clk after 5 ns; wait for 5 ns.
L20:
        SIM_ENTRY
L22:
        LINE #10
        LOADVAL1 t1, m4[esi+4]
        XOR t2, t1/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t2/l
        C_PARAM 5ns
        C_PARAM #0                       ; inertial
        C_PARAM 5ns
        C_CALL_PROC @tarok_drive_char
        LINE #11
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
        JUMP L22
        RETURN

; incr: process (clk): if clk = '1' then count <= count + 1.
L40:
        SIM_ENTRY
L42:
        LINE #16
        LOADVAL1 t1, m4[esi+4]
        BNEQ t1/l, #1, L41
        LINE #17
        LOADVAL4 t2, m4[esi+12]
        ADD t3, t2/l, #1
        C_PARAM m4[edi+0]
        C_PARAM t3/l
        C_CALL_PROC @drive_int32_zero_delay
L41:
        WAIT L43
L43:
        SIM_REENTRY
        JUMP L42
        RETURN

; reporter: wait on count; report "count=" & integer'image(count).
L60:
        SIM_ENTRY
L62:
        LINE #23
        C_PARAM m4[esi+8]
        C_PARAM @unit1#4
        C_CALL_PROC @trigger_process
        WAIT L61
L61:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LINE #24
        LOADVAL4 t1, m4[esi+12]
        BOUNDS_CHECK t1, #0, #20
        INT_SHIFT_LEFT t2, t1/l, #2
        LOADINDX_4 t3, L250, t2/l
        C_PARAM #0                       ; Note
        C_PARAM t3/l
        C_CALL_PROC @assert_msg
        JUMP L62
        RETURN
