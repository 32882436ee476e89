; Architecture rtl of entity fres (fres.vhd): a signal s of a resolved
; two-valued type declared in the block blk, driven by the block's
; processes p1 ('1' after 10 ns) and p0 ('1' after 5 ns). The type's
; resolution function hands its arguments to a foreign function, the
; unit's foreign pointer 1, which answers their "or".
.unit A fres rtl
.pattr V 3601
.pattr F fres.vhd
.attr V 3602
.attr F fres.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr f 1 res_or fli_res.so

STATIC_LABEL L140             ; type rbit: resolved, '0' and '1'
STATIC_DATA fill:48
STATIC_LABEL L141
.asciz "'0'"
STATIC_LABEL L142
.asciz "'1'"
STATIC_LABEL L143             ; its literal table
STATIC_DATA #2
STATIC_DATA L141
STATIC_DATA L142
STATIC_LABEL L110             ; initial value '0'
.word 0
STATIC_LABEL L130
.word 0
STATIC_DATA L110
STATIC_LABEL L120             ; signal s
.word 1100 0 13
STATIC_DATA L100
.word 0 0 0
STATIC_LABEL L210             ; block blk
.word 66847740 0 12
STATIC_DATA L211
.word 0 0 0
STATIC_LABEL L100
.asciz "s"
STATIC_LABEL L101
.asciz "p0"
STATIC_LABEL L102
.asciz "p1"
STATIC_LABEL L211
.asciz "blk"

L3:
        SIM_ENTRY
        C_PARAM #8
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #10
        C_PARAM L140
        C_PARAM L92                      ; resolved by res
        C_PARAM #1
        C_PARAM #0
        C_PARAM #1
        C_PARAM #1
        C_PARAM L143
        C_PARAM #0
        C_CALL @init_enum_desc, t1/l
        LINE #12
        C_PARAM L210
        C_CALL_PROC @block_open
        LINE #13
        C_PARAM L120
        C_PARAM L130
        C_PARAM L140
        C_PARAM #0
        C_PARAM #65536                   ; the type's resolution function
        C_CALL @create_signal, t2
        STORE4 m4[esi+0], t2
        LOADINDX_4 t3, t2/l, #28
        STORE4 m4[esi+4], t3/l
        LINE #15
        C_PARAM L22
        C_PARAM #16
        C_PARAM L102
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t4/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM L140
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        LINE #21
        C_PARAM L20
        C_PARAM #16
        C_PARAM L101
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t5/l
        C_PARAM &[edi+0]
        C_PARAM m4[esi+0]
        C_PARAM L140
        C_PARAM #0
        C_CALL_PROC @tarok_create_scalar_driver
        C_CALL_PROC @block_close
        RETURN

; p0: s <= '1' after 5 ns; wait.
L20:
        SIM_ENTRY
        LINE #23
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 5ns
        C_PARAM #0
        C_PARAM 5ns
        C_CALL_PROC @tarok_drive_char
        WAIT L21
L21:
        SIM_REENTRY
        WAIT L21
        RETURN

; p1: s <= '1' after 10 ns; wait.
L22:
        SIM_ENTRY
        LINE #17
        C_PARAM m4[edi+0]
        C_PARAM #1
        C_PARAM 10ns
        C_PARAM #0
        C_PARAM 10ns
        C_CALL_PROC @tarok_drive_char
        WAIT L23
L23:
        SIM_REENTRY
        WAIT L23
        RETURN

; res: the values' type and data to the foreign function, its answer
; returned.
L92:
        ENTER_FUNC _, #1, #0
        LINE #8
        C_PARAM m4[fp+0]
        C_PARAM m4[fp+4]
        C_CALL @foreign#1, t1
        RETURN_VALUE t1/l
        EXIT_FUNC #0
