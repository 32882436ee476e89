; Written by make_port_map.py: do not edit by hand.
; Package twin_types: the port-map design's types and conversions.
.unit P twin_types
.attr V 3001
.attr F port_map.vhd
.attr D std standard 77
.attr DP std standard 77
.attr M1 std standard

STATIC_LABEL L1001        ; type descriptor of STD_LOGIC
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1002        ; type descriptor of BIT_VECTOR(7 DOWNTO 0)
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1003        ; type descriptor of BIT_VECTOR(3 DOWNTO 0)
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1004        ; type descriptor of BIT_VECTOR
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
.word 0
STATIC_LABEL L1014        ; literal table of STD_LOGIC
.word 9
STATIC_DATA L1005
STATIC_DATA L1006
STATIC_DATA L1007
STATIC_DATA L1008
STATIC_DATA L1009
STATIC_DATA L1010
STATIC_DATA L1011
STATIC_DATA L1012
STATIC_DATA L1013
STATIC_LABEL L1015        ; export table
.word 7
STATIC_DATA L1001
STATIC_DATA L1002
STATIC_DATA L1003
STATIC_DATA L1004
STATIC_DATA L90
STATIC_DATA L91
STATIC_DATA L92

STATIC_LABEL L1005
.asciz "'U'"
STATIC_LABEL L1006
.asciz "'X'"
STATIC_LABEL L1007
.asciz "'0'"
STATIC_LABEL L1008
.asciz "'1'"
STATIC_LABEL L1009
.asciz "'Z'"
STATIC_LABEL L1010
.asciz "'W'"
STATIC_LABEL L1011
.asciz "'L'"
STATIC_LABEL L1012
.asciz "'H'"
STATIC_LABEL L1013
.asciz "'-'"

L3:
        SIM_ENTRY
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        LINE #2
        C_PARAM L1001
        C_PARAM L92                      ; resolved
        C_PARAM #1
        C_PARAM #0
        C_PARAM #8
        C_PARAM #1
        C_PARAM L1014
        C_PARAM #0
        C_CALL @init_enum_desc, t1/l
        C_PARAM L1002
        C_PARAM #0
        C_PARAM #7
        C_PARAM #0
        C_PARAM #-1
        C_PARAM @unit1#2
        C_CALL_PROC @init_array_desc
        C_PARAM L1003
        C_PARAM #0
        C_PARAM #3
        C_PARAM #0
        C_PARAM #-1
        C_PARAM @unit1#2
        C_CALL_PROC @init_array_desc
        C_PARAM L1004
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_PARAM #0
        C_PARAM @unit1#2
        C_CALL_PROC @init_array_desc
        C_PARAM L1015
        C_CALL_PROC @set_export_table
        RETURN

; bit_to_int(b): 7 for '1', else 3
L90:
        ENTER_FUNC _, #1, #0
        LINE #18
        AND t1, m4[fp+0], #1
        INT_SHIFT_LEFT t2, t1/l, #2
        ADD t3, t2/l, #3
        RETURN_VALUE t3/l
        EXIT_FUNC #0

; int_to_bit(i): '1' when i > 5, else '0'
L91:
        ENTER_FUNC _, #1, #0
        LINE #22
        GT t1, m4[fp+0], #5
        RETURN_VALUE t1/l
        EXIT_FUNC #0

; The resolution function the descriptor names; resolved std_logic
; signals are resolved by the kernel's own table, so it answers 'X'.
L92:
        ENTER_FUNC _, #1, #0
        RETURN_VALUE #1
        EXIT_FUNC #0
