; Architecture rtl of entity fsub: a process that calls a foreign
; procedure twice, with two integer arguments each time (cdecl), 10 ns
; apart. The procedure's foreign attribute is the unit's foreign pointer 1.
.unit A fsub rtl
.pattr V 3101
.pattr F fsub.vhd
.attr V 3102
.attr F fsub.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard
.attr f 1 sub_add fli_sub.so

STATIC_LABEL L100
.asciz "caller"

L3:
        SIM_ENTRY
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #8
        C_PARAM L20
        C_PARAM #16
        C_PARAM L100
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        RETURN

; caller: add(3, 4); wait for 10 ns; add(30, 40); wait.
L20:
        SIM_ENTRY
        LINE #10
        C_PARAM #3
        C_PARAM #4
        C_CALL_PROC @foreign#1
        C_PARAM 10ns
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
        C_PARAM #30
        C_PARAM #40
        C_CALL_PROC @foreign#1
        WAIT L24
L24:
        SIM_REENTRY
        WAIT L24
        RETURN
