; Architecture rtl of entity split (split.vhd beside this file): a
; std_logic_vector(3 downto 0) kept whole (one record, one driver for its
; four bits), driven by the shifter process at 5, 15 and 25 ns, and a
; watcher process waiting on the whole vector that reports its elements 1
; and 2 through tables of texts.
.unit A split rtl
.pattr V 1001
.pattr F split.vhd
.attr V 1002
.attr F split.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

; Type descriptors: std_ulogic and the vector.
STATIC_LABEL L10
STATIC_DATA fill:48
STATIC_LABEL L11
STATIC_DATA fill:48

; Values of w in index order (3 downto 0): "0000", "0011", "0110", "1100".
STATIC_LABEL L110
.word 0x02020202
STATIC_LABEL L111
.word 0x03030202
STATIC_LABEL L112
.word 0x02030302
STATIC_LABEL L113
.word 0x02020303
STATIC_LABEL L120             ; the value record: declared type, initial value
.word 0
STATIC_DATA L110

; The signal's object descriptor: kind, file, line, name, unit, child
; count, inlined.
STATIC_LABEL L130
.word 1100 0 10
STATIC_DATA L100
.word 0 0 0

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

; The watcher's texts, by value code.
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
STATIC_LABEL L251
STATIC_DATA L210
STATIC_DATA L211
STATIC_DATA L212
STATIC_DATA L213
STATIC_DATA L214
STATIC_DATA L215
STATIC_DATA L216
STATIC_DATA L217
STATIC_DATA L218

STATIC_LABEL L100
.asciz "w"
STATIC_LABEL L101
.asciz "shifter"
STATIC_LABEL L102
.asciz "watcher"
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
.asciz "w(1)='U'"
STATIC_LABEL L201
.asciz "w(1)='X'"
STATIC_LABEL L202
.asciz "w(1)='0'"
STATIC_LABEL L203
.asciz "w(1)='1'"
STATIC_LABEL L204
.asciz "w(1)='Z'"
STATIC_LABEL L205
.asciz "w(1)='W'"
STATIC_LABEL L206
.asciz "w(1)='L'"
STATIC_LABEL L207
.asciz "w(1)='H'"
STATIC_LABEL L208
.asciz "w(1)='-'"
STATIC_LABEL L210
.asciz "w(2)='U'"
STATIC_LABEL L211
.asciz "w(2)='X'"
STATIC_LABEL L212
.asciz "w(2)='0'"
STATIC_LABEL L213
.asciz "w(2)='1'"
STATIC_LABEL L214
.asciz "w(2)='Z'"
STATIC_LABEL L215
.asciz "w(2)='W'"
STATIC_LABEL L216
.asciz "w(2)='L'"
STATIC_LABEL L217
.asciz "w(2)='H'"
STATIC_LABEL L218
.asciz "w(2)='-'"

L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        C_PARAM L10                      ; std_ulogic: 'U' to '-'
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM L30
        C_PARAM #0
        C_CALL @init_enum_desc, t9/l
        C_PARAM L11                      ; (3 downto 0) of std_ulogic
        C_PARAM #0
        C_PARAM #3
        C_PARAM #0
        C_PARAM #-1
        C_PARAM L10
        C_CALL_PROC @init_array_desc
        LINE #10
        C_PARAM L130
        C_PARAM L120
        C_PARAM L11
        C_PARAM #0
        C_PARAM #1                       ; kept whole
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1/l, #28         ; the signal's value
        STORE4 m4[esi+4], t2/l
        LINE #12
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        C_PARAM &[edi+0]                 ; one driver for the whole vector
        C_PARAM m4[esi+0]
        C_PARAM L11
        C_PARAM L110
        C_PARAM #1
        C_CALL_PROC @create_atomic_driver
        LINE #20
        C_PARAM L40
        C_PARAM #16
        C_PARAM L102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t6/l
        RETURN

; shifter: wait for 5 ns; w <= "0011"; wait for 10 ns; w <= "0110";
; wait for 10 ns; w <= "1100"; wait.
L20:
        SIM_ENTRY
        LINE #14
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
        C_PARAM m4[edi+0]
        C_PARAM L11
        C_PARAM L111
        C_CALL_PROC @drive_atomic_signal
        LINE #15
        C_PARAM 10ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L503
L503:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L504
        WAIT L503
L504:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]
        C_PARAM L11
        C_PARAM L112
        C_CALL_PROC @drive_atomic_signal
        LINE #16
        C_PARAM 10ns
        C_CALL_PROC @tarok_set_timeout
        WAIT L506
L506:
        SIM_REENTRY
        C_CALL @tarok_test_timeout, t3
        BNEQ t3/l, #0, L507
        WAIT L506
L507:
        C_CALL_PROC @tarok_clear_timeout
        C_PARAM m4[edi+0]
        C_PARAM L11
        C_PARAM L113
        C_CALL_PROC @drive_atomic_signal
        LINE #17
L508:
        WAIT L509
L509:
        SIM_REENTRY
        JUMP L508
        RETURN

; watcher: wait on w; report w(1) and w(2) (bytes 2 and 1 of the value).
L40:
        SIM_ENTRY
L42:
        LINE #22
        C_PARAM m4[esi+0]
        C_PARAM L11
        C_CALL_PROC @trigger_process
        WAIT L41
L41:
        SIM_REENTRY
        C_CALL_PROC @tarok_clear_triggers
        LINE #23
        ADD t1, m4[esi+4], #0
        LOADINDX_1 t2, t1, #2
        BOUNDS_CHECK t2, #0, #8
        INT_SHIFT_LEFT t3, t2/l, #2
        LOADINDX_4 t4, L250, t3/l
        C_PARAM #0                       ; Note
        C_PARAM t4/l
        C_CALL_PROC @assert_msg
        LINE #24
        ADD t5, m4[esi+4], #0
        LOADINDX_1 t6, t5, #1
        BOUNDS_CHECK t6, #0, #8
        INT_SHIFT_LEFT t7, t6/l, #2
        LOADINDX_4 t8, L251, t7/l
        C_PARAM #0
        C_PARAM t8/l
        C_CALL_PROC @assert_msg
        JUMP L42
        RETURN
