; Architecture rtl of entity composites (composites.vhd beside this file):
; signals of composite types with their initial values, for the kernel's
; examine of elements, slices and fields: a std_logic_vector(7 downto 0),
; a (0 to 3) vector, a record, an array of records, an array of arrays,
; an integer subtype, an enumeration, an extended identifier and a
; for-generate of two instances with a signal each; a block without a
; name holding a signal; and a process with integer, record and array
; variables, which the unit's debug code reports.
.unit A composites rtl
.pattr V 1001
.pattr F composites.vhd
.attr V 1002
.attr F composites.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

; Type descriptors, filled by the elaboration code: std_ulogic, the two
; vectors, the record, the array of records, the row, the matrix, the
; enumeration and the integer subtype.
STATIC_LABEL L10
STATIC_DATA fill:48
STATIC_LABEL L11
STATIC_DATA fill:48
STATIC_LABEL L12
STATIC_DATA fill:48
STATIC_LABEL L13
STATIC_DATA fill:48
STATIC_LABEL L14
STATIC_DATA fill:48
STATIC_LABEL L15
STATIC_DATA fill:48
STATIC_LABEL L16
STATIC_DATA fill:48
STATIC_LABEL L17
STATIC_DATA fill:48
STATIC_LABEL L18
STATIC_DATA fill:48

; Initial values and value records (declared type, initial value).
STATIC_LABEL L110             ; v8
.word 0x02030203 0x03020302
STATIC_LABEL L111             ; up
.word 0x02030302
STATIC_LABEL L112             ; r
.word 0x0000002A 0x00000001
STATIC_LABEL L113             ; ra
.word 0x0000000A 0x00000000 0x0000000B 0x00000001 0x0000000C 0x00000000
STATIC_LABEL L114             ; m
.word 0x00000001 0x00000002 0x00000003 0x00000004 0x00000005 0x00000006
STATIC_LABEL L115             ; small
.word 0x00000005
STATIC_LABEL L116             ; colour
.word 0x00000001
STATIC_LABEL L130
.word 0
STATIC_DATA L110
STATIC_LABEL L131
.word 0
STATIC_DATA L111
STATIC_LABEL L132
.word 0
STATIC_DATA L112
STATIC_LABEL L133
.word 0
STATIC_DATA L113
STATIC_LABEL L134
.word 0
STATIC_DATA L114
STATIC_LABEL L135
.word 0
STATIC_DATA L115
STATIC_LABEL L136
.word 0
STATIC_DATA L116

; Object descriptors of the signals: kind, file, line, name, unit, child
; count, inlined.
STATIC_LABEL L150
.word 1100 0 17
STATIC_DATA L170
.word 0 0 0
STATIC_LABEL L151
.word 1100 0 18
STATIC_DATA L171
.word 0 0 0
STATIC_LABEL L152
.word 1100 0 19
STATIC_DATA L172
.word 0 0 0
STATIC_LABEL L153
.word 1100 0 20
STATIC_DATA L173
.word 0 0 0
STATIC_LABEL L154
.word 1100 0 21
STATIC_DATA L174
.word 0 0 0
STATIC_LABEL L155
.word 1100 0 22
STATIC_DATA L175
.word 0 0 0
STATIC_LABEL L156
.word 1100 0 23
STATIC_DATA L176
.word 0 0 0

; Literal tables of std_ulogic and of the enumeration.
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
STATIC_LABEL L31
.word 3
STATIC_DATA L310
STATIC_DATA L311
STATIC_DATA L312

; Names.
STATIC_LABEL L170
.asciz "v8"
STATIC_LABEL L171
.asciz "up"
STATIC_LABEL L172
.asciz "r"
STATIC_LABEL L173
.asciz "ra"
STATIC_LABEL L174
.asciz "m"
STATIC_LABEL L175
.asciz "small"
STATIC_LABEL L176
.asciz "colour"
.asciz ""                      ; two bytes more: the words below
.asciz ""                      ; start on a word boundary
STATIC_LABEL L117             ; \odd Name\
.word 3
STATIC_LABEL L137
.word 0
STATIC_DATA L117
STATIC_LABEL L157
.word 1100 0 24
STATIC_DATA L177
.word 0 0 0
STATIC_LABEL L177
.asciz "\\odd Name\\"
.asciz ""                      ; the words below on a word boundary
STATIC_LABEL L118             ; s of g__0 and of g__1
.word 1
STATIC_LABEL L119
.word 11
STATIC_LABEL L138
.word 0
STATIC_DATA L118
STATIC_LABEL L139
.word 0
STATIC_DATA L119
STATIC_LABEL L158
.word 1100 0 55
STATIC_DATA L178
.word 0 0 0
STATIC_LABEL L178
.asciz "s"
STATIC_LABEL L179
.asciz "g"
STATIC_LABEL L140             ; bs of the unnamed block
.word 77
STATIC_LABEL L141
.word 0
STATIC_DATA L140
STATIC_LABEL L159             ; the block: no name
.word 67503110 0 60 0 0 0 0   ; kind and full type 1030
STATIC_LABEL L160
.word 1100 0 61
STATIC_DATA L180
.word 0 0 0
STATIC_LABEL L180
.asciz "bs"
STATIC_LABEL L195
.asciz "av"
.asciz ""                      ; the words below on a word boundary
STATIC_LABEL L192
.asciz "worker"
STATIC_LABEL L193
.asciz "n"
STATIC_LABEL L194
.asciz "rv"
STATIC_LABEL L190
.asciz "f"
STATIC_LABEL L191
.asciz "g"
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
STATIC_LABEL L310
.asciz "red"
STATIC_LABEL L311
.asciz "green"
STATIC_LABEL L312
.asciz "blue"

; Elaboration: the types, then the signals; the region's data holds each
; signal's record at [esi+8k].
L3:
        SIM_ENTRY
        C_PARAM #64
        C_PARAM #0
        C_PARAM L9                       ; the debug code
        C_CALL @init_arch, t0/l
        LINE #8
        C_PARAM L10
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM L30
        C_PARAM #0
        C_CALL @init_enum_desc, t1/l
        C_PARAM L11
        C_PARAM #0
        C_PARAM #7
        C_PARAM #0
        C_PARAM #-1
        C_PARAM L10
        C_CALL_PROC @init_array_desc
        C_PARAM L12
        C_PARAM #0
        C_PARAM #0
        C_PARAM #3
        C_PARAM #1
        C_PARAM L10
        C_CALL_PROC @init_array_desc
        C_PARAM L13
        C_PARAM #0
        C_PARAM #2
        C_PARAM @unit1#4                 ; f : INTEGER
        C_PARAM L190
        C_PARAM @unit1#2                 ; g : BIT
        C_PARAM L191
        C_CALL @init_record_desc, t1/l
        C_PARAM L14
        C_PARAM #0
        C_PARAM #0
        C_PARAM #2
        C_PARAM #1
        C_PARAM L13
        C_CALL_PROC @init_array_desc
        C_PARAM L15
        C_PARAM #0
        C_PARAM #0
        C_PARAM #2
        C_PARAM #1
        C_PARAM @unit1#4
        C_CALL_PROC @init_array_desc
        C_PARAM L16
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM L15
        C_CALL_PROC @init_array_desc
        C_PARAM L17
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM #2
        C_PARAM #1
        C_PARAM L31
        C_PARAM #0
        C_CALL @init_enum_desc, t1/l
        C_PARAM L18                      ; small_t: 0 to 7
        C_PARAM #0
        C_PARAM #4
        C_PARAM #0
        C_PARAM #7
        C_PARAM #1
        C_CALL @init_scalar_desc, t1/l
        LINE #17
        C_PARAM L150
        C_PARAM L130
        C_PARAM L11
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+0], t2
        LINE #18
        C_PARAM L151
        C_PARAM L131
        C_PARAM L12
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+8], t2
        LINE #19
        C_PARAM L152
        C_PARAM L132
        C_PARAM L13
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+16], t2
        LINE #20
        C_PARAM L153
        C_PARAM L133
        C_PARAM L14
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+24], t2
        LINE #21
        C_PARAM L154
        C_PARAM L134
        C_PARAM L16
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+32], t2
        LINE #22
        C_PARAM L155
        C_PARAM L135
        C_PARAM L18
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+40], t2
        LINE #23
        C_PARAM L156
        C_PARAM L136
        C_PARAM L17
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+48], t2
        LINE #24
        C_PARAM L157
        C_PARAM L137
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        STORE4 m4[esi+56], t2
        LINE #54
        C_PARAM L179
        C_PARAM #0
        C_PARAM #-1                      ; no data area of its own
        C_PARAM #0
        C_PARAM #54
        C_CALL @for_generate, t3
        LINE #55
        C_PARAM L158
        C_PARAM L138
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        C_CALL_PROC @block_close
        LINE #54
        C_PARAM L179
        C_PARAM #1
        C_PARAM #-1                      ; no data area of its own
        C_PARAM #0
        C_PARAM #54
        C_CALL @for_generate, t3
        LINE #55
        C_PARAM L158
        C_PARAM L139
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        C_CALL_PROC @block_close
        LINE #60
        C_PARAM L159
        C_CALL_PROC @block_open
        LINE #61
        C_PARAM L160
        C_PARAM L141
        C_PARAM @unit1#4
        C_PARAM #0
        C_PARAM #0
        C_CALL @create_signal, t2
        C_CALL_PROC @block_close
        LINE #67
        C_PARAM L40
        C_PARAM #48
        C_PARAM L192
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        RETURN

; worker: a process with a variable n := 7 in word 1 of its frame, a
; record variable rv := (5, '1') in words 2 and 3 and an array variable
; av := (7, 8, 9) of row_t: its {type, data} pair in words 4 and 5, its
; data in words 6 to 8; it waits for ever.
L40:
        SIM_ENTRY
        LINE #53
        STORE4 m4[edi+4], #7
        STORE4 m4[edi+8], #5             ; rv: f = 5, g = '1'
        STORE4 m4[edi+12], #1
        STORE4 m4[edi+16], L15           ; av: the pair, then the data
        STORE4 m4[edi+20], &[edi+24]
        STORE4 m4[edi+24], #7
        STORE4 m4[edi+28], #8
        STORE4 m4[edi+32], #9
L41:
        WAIT L42
L42:
        SIM_REENTRY
        JUMP L41
L49:
        RETURN

; The debug code: the variables of the worker process while it stands in
; its code.
L9:
        SIM_ENTRY
        C_PARAM L40
        C_PARAM L49
        C_PARAM #1070
        C_PARAM L192
        C_CALL @start_region, t1
        BNEQ t1/l, #1, L8
        C_PARAM #1110
        C_PARAM @unit1#4
        C_PARAM &[edi+4]
        C_PARAM L193
        C_CALL @debug_object, t2
        C_PARAM #1110
        C_PARAM L13
        C_PARAM &[edi+8]
        C_PARAM L194
        C_CALL @debug_object, t3
        C_PARAM #1110
        C_PARAM L15
        C_PARAM &[edi+16]
        C_PARAM L195
        C_CALL @debug_object, t4
L8:
        RETURN

