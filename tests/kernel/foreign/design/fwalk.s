; Architecture foreign of entity fwalk: what a compiler makes of an
; architecture whose body is C code. The elaboration code creates the
; ports (clk in, q out, io inout), posts them and the generics (width
; INTEGER 8, ratio REAL 2.5, period TIME 7 ns, flag BOOLEAN true, vec
; an array of 4 bytes "1011"), then calls elab_foreign_arch with the
; foreign attribute's text; its debug code reports the generics again. A stimulus
; process stands in for the actual that drives clk from outside: every
; 5 ns it assigns clk, in turn its inverse (an event) and its own value
; (a transaction without an event).
.unit A fwalk foreign
.pattr V 3001
.pattr F fwalk.vhd
.attr V 3002
.attr F fwalk.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

; Initial values: clk '0', q 0, io '1'; the generics' values.
STATIC_LABEL L110
.word 0
STATIC_LABEL L111
.word 0
STATIC_LABEL L112
.word 1
STATIC_LABEL L113             ; width
.word 8
STATIC_LABEL L114             ; ratio, 2.5 as a double (low word first)
.word 0 0x40040000
STATIC_LABEL L115             ; period, 7 ns
.word 7 0
STATIC_LABEL L116             ; flag
.word 1
STATIC_LABEL L140             ; vec's type: an ascending array 0 to 3 of 4 bytes
.word 65537 4 0 0 3 0 0 0 0 0 0 0
STATIC_LABEL L141             ; vec's data, bytes 1 0 1 1
.word 16842753
STATIC_LABEL L142             ; vec's value: its {type, data} pair
STATIC_DATA L140
STATIC_DATA L141
STATIC_LABEL L130             ; clk: declared type, initial value
.word 0
STATIC_DATA L110
STATIC_LABEL L131             ; q
.word 0
STATIC_DATA L111
STATIC_LABEL L132             ; io
.word 0
STATIC_DATA L112

; Object descriptors of the ports: kind, file, line, name, unit, child
; count, inlined.
STATIC_LABEL L120
.word 1100 0 3
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L121
.word 1100 0 4
STATIC_DATA L101
.word 0 0 0
STATIC_LABEL L122
.word 1100 0 5
STATIC_DATA L102
.word 0 0 0

STATIC_LABEL L100
.asciz "clk"
STATIC_LABEL L101
.asciz "q"
STATIC_LABEL L102
.asciz "io"
STATIC_LABEL L103
.asciz "stim"
STATIC_LABEL L104
.asciz "width"
STATIC_LABEL L105
.asciz "ratio"
STATIC_LABEL L106
.asciz "period"
STATIC_LABEL L107
.asciz "flag"
STATIC_LABEL L108
.asciz "walk_init fli_walk.so; mode=full"
STATIC_LABEL L118
.asciz "vec"

STATIC_LABEL L109
.asciz "fwalk"

; Elaboration. The region's data: [esi+0] clk, [esi+4] the address of its
; value, [esi+8] q, [esi+12] io.
L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM L9
        C_CALL @init_arch, t0/l
        LINE #3
        C_PARAM L120
        C_PARAM L130
        C_PARAM @unit1#2                 ; BIT
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t1
        STORE4 m4[esi+0], t1
        LOADINDX_4 t2, t1/l, #28
        STORE4 m4[esi+4], t2/l
        LINE #4
        C_PARAM L121
        C_PARAM L131
        C_PARAM @unit1#4                 ; INTEGER
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t3
        STORE4 m4[esi+8], t3
        LINE #5
        C_PARAM L122
        C_PARAM L132
        C_PARAM @unit1#2
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t4
        STORE4 m4[esi+12], t4
        LINE #9
        C_PARAM L20
        C_PARAM #16
        C_PARAM L103
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM @unit1#2
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        ; The foreign architecture: generics, ports, then its routine.
        C_PARAM L104
        C_PARAM @unit1#4
        C_PARAM L113
        C_CALL_PROC @post_foreign_generic
        C_PARAM L105
        C_PARAM @unit1#5                 ; REAL
        C_PARAM L114
        C_CALL_PROC @post_foreign_generic
        C_PARAM L106
        C_PARAM @unit1#6                 ; TIME
        C_PARAM L115
        C_CALL_PROC @post_foreign_generic
        C_PARAM L107
        C_PARAM @unit1#1                 ; BOOLEAN
        C_PARAM L116
        C_CALL_PROC @post_foreign_generic
        C_PARAM L118
        C_PARAM L140
        C_PARAM L142
        C_CALL_PROC @post_foreign_generic
        C_PARAM m4[esi+0]
        C_PARAM L100
        C_PARAM #1                       ; in
        C_CALL @post_foreign_port, t6
        C_PARAM m4[esi+8]
        C_PARAM L101
        C_PARAM #2                       ; out
        C_CALL @post_foreign_port, t7
        C_PARAM m4[esi+12]
        C_PARAM L102
        C_PARAM #3                       ; inout
        C_CALL @post_foreign_port, t8
        C_PARAM L108
        C_CALL_PROC @elab_foreign_arch
        RETURN

; stim: clk <= not clk after 5 ns; wait for 5 ns; clk <= clk after 5 ns;
; wait for 5 ns.
L20:
        SIM_ENTRY
L22:
        LINE #11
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
        LINE #12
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

; Debug code: the architecture's generics (kind 1120) with their values.
L9:
        SIM_ENTRY
        C_PARAM L3
        C_PARAM L3
        C_PARAM #1010
        C_PARAM L109
        C_CALL @start_region, t1
        BEQ t1/l, #0, L91
        C_PARAM #1120
        C_PARAM @unit1#4
        C_PARAM L113
        C_PARAM L104
        C_CALL @debug_object, t2/l
        C_PARAM #1120
        C_PARAM @unit1#5
        C_PARAM L114
        C_PARAM L105
        C_CALL @debug_object, t3/l
        C_PARAM #1120
        C_PARAM @unit1#6
        C_PARAM L115
        C_PARAM L106
        C_CALL @debug_object, t4/l
        C_PARAM #1120
        C_PARAM @unit1#1
        C_PARAM L116
        C_PARAM L107
        C_CALL @debug_object, t5/l
L91:
        RETURN
