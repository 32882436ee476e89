; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L1100
.word 17039385 1
STATIC_DATA L1000
.word 65536
STATIC_LABEL L1200
STATIC_DATA fill:48
STATIC_LABEL L1300
STATIC_DATA fill:48
STATIC_LABEL L1101
.word 17039385 2
STATIC_DATA L1001
.word 65536
STATIC_LABEL L1201
STATIC_DATA fill:48
STATIC_LABEL L1301
STATIC_DATA fill:48
STATIC_LABEL L1102
.word 17039385 3
STATIC_DATA L1002
.word 65536
STATIC_LABEL L1202
STATIC_DATA fill:48
STATIC_LABEL L1302
STATIC_DATA fill:48
STATIC_LABEL L1103
.word 17039385 4
STATIC_DATA L1003
.word 0
STATIC_LABEL L1203
STATIC_DATA fill:48
STATIC_LABEL L1303
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L235
.word 13107420 1
STATIC_DATA L234
STATIC_LABEL L238
.word 13107420 2
STATIC_DATA L237
STATIC_LABEL L236
.word 5 0
STATIC_LABEL L239
.word 12 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L204
.word 30 0 0
STATIC_DATA L203
.word 0 0 0
STATIC_LABEL L205
STATIC_DATA fill:48
STATIC_LABEL L207
.word 281 0 0
STATIC_DATA L206
.word 0 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 30 0 0
STATIC_DATA L209
.word 0 0 0
STATIC_LABEL L211
STATIC_DATA fill:48
STATIC_LABEL L215
.word 1 0
STATIC_LABEL L216
STATIC_DATA fill:48
STATIC_LABEL L217
.word 2684354561 0
STATIC_LABEL L218
STATIC_DATA fill:48
STATIC_LABEL L219
.word 4294967293 0
STATIC_LABEL L220
.word 1 0 128 0
STATIC_LABEL L221
STATIC_DATA fill:48
STATIC_LABEL L223
.word 12 5
STATIC_LABEL L224
.word 3 0
STATIC_LABEL L225
.word 2147483648 2147483649 129 0
STATIC_LABEL L227
.word 6 0
STATIC_LABEL L228
.word 2147483651 0
STATIC_LABEL L229
.word 12 0
STATIC_LABEL L230
.word 0 0 1 0
STATIC_LABEL L232
.word 0 15
STATIC_LABEL L233
.word 2147483648 2147483648
STATIC_LABEL L1000
.asciz "k"
STATIC_LABEL L1001
.asciz "kw"
STATIC_LABEL L1002
.asciz "kb"
STATIC_LABEL L1003
.asciz "b"
STATIC_LABEL L234
.asciz "P"
STATIC_LABEL L237
.asciz "Q"
STATIC_LABEL L200
.asciz "r"
STATIC_LABEL L203
.asciz "w"
STATIC_LABEL L206
.asciz "i"
STATIC_LABEL L209
.asciz "big"

L3:
        SIM_ENTRY
        C_PARAM #600
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_arch, t0/l
        BNEQ m4@vl_init_phase, #0, L8
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_set_timescale
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+96]
        C_PARAM L235
        C_PARAM L998
        C_PARAM L236
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        C_PARAM #0
        C_PARAM &[esi+128]
        C_PARAM L238
        C_PARAM L998
        C_PARAM L239
        C_PARAM #1
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_param
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+416]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+452]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+460]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+496]
        C_CALL_PROC @vl_init_var
        C_PARAM L208
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+504]
        C_PARAM L207
        C_PARAM L208
        C_PARAM &[esi+540]
        C_CALL_PROC @vl_init_var
        C_PARAM L211
        C_PARAM #10
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+548]
        C_PARAM L210
        C_PARAM L211
        C_PARAM &[esi+584]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #16
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1201
        C_PARAM #16
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1301
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1202
        C_PARAM #16
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1302
        C_PARAM #10
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1203
        C_PARAM #11
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1303
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L998
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L999
        C_PARAM #15
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM L1100
        C_PARAM L1200
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+24]
        C_PARAM L1101
        C_PARAM L1201
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+48]
        C_PARAM L1102
        C_PARAM L1202
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM &[esi+72]
        C_PARAM L1103
        C_PARAM L1203
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #1
        C_PARAM &[esi+16]
        C_PARAM L1200
        C_PARAM &[esi+416]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #1
        C_PARAM &[esi+40]
        C_PARAM L1201
        C_PARAM &[esi+460]
        C_PARAM L203
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #1
        C_PARAM &[esi+64]
        C_PARAM L1202
        C_PARAM &[esi+548]
        C_PARAM L209
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM m4[esi+88]
        C_PARAM L1203
        C_PARAM &[esi+416]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L212
        C_CALL @vl_create_initial, t201/l
        C_PARAM L216
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L218
        C_PARAM #10
        C_PARAM #31
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L221
        C_PARAM #10
        C_PARAM #39
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L212:
        SIM_ENTRY
L214:
        LINE #19
        C_PARAM &[esi+452]
        C_PARAM L202
        C_PARAM L215
        C_PARAM L216
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t202/l
        LINE #20
        C_PARAM &[esi+496]
        C_PARAM L205
        C_PARAM L217
        C_PARAM L218
        C_PARAM m4[esi+480]
        C_CALL @vl_reg_asgn, t203/l
        LINE #21
        C_PARAM &[esi+540]
        C_PARAM L208
        C_PARAM L219
        C_PARAM L218
        C_PARAM m4[esi+524]
        C_CALL @vl_reg_asgn, t204/l
        LINE #22
        C_PARAM &[esi+584]
        C_PARAM L211
        C_PARAM L220
        C_PARAM L221
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t205/l
        LINE #23
        C_PARAM #5
        C_PARAM #0
        C_PARAM L222
        C_CALL_PROC @vl_delay_thread
        WAIT L222
L222:
        SIM_REENTRY
        C_PARAM &[esi+452]
        C_PARAM L202
        C_PARAM L223
        C_PARAM L216
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t206/l
        LINE #24
        C_PARAM &[esi+496]
        C_PARAM L205
        C_PARAM L224
        C_PARAM L218
        C_PARAM m4[esi+480]
        C_CALL @vl_reg_asgn, t207/l
        LINE #25
        C_PARAM &[esi+584]
        C_PARAM L211
        C_PARAM L225
        C_PARAM L221
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t208/l
        LINE #26
        C_PARAM #5
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM &[esi+452]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L216
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t209/l
        LINE #27
        C_PARAM &[esi+496]
        C_PARAM L205
        C_PARAM L228
        C_PARAM L218
        C_PARAM m4[esi+480]
        C_CALL @vl_reg_asgn, t210/l
        LINE #28
        C_PARAM &[esi+540]
        C_PARAM L208
        C_PARAM L229
        C_PARAM L218
        C_PARAM m4[esi+524]
        C_CALL @vl_reg_asgn, t211/l
        LINE #29
        C_PARAM &[esi+584]
        C_PARAM L211
        C_PARAM L230
        C_PARAM L221
        C_PARAM m4[esi+568]
        C_CALL @vl_reg_asgn, t212/l
        LINE #30
        C_PARAM #5
        C_PARAM #0
        C_PARAM L231
        C_CALL_PROC @vl_delay_thread
        WAIT L231
L231:
        SIM_REENTRY
        C_PARAM &[esi+452]
        C_PARAM L202
        C_PARAM L232
        C_PARAM L216
        C_PARAM m4[esi+436]
        C_CALL @vl_reg_asgn, t213/l
        LINE #31
        C_PARAM &[esi+496]
        C_PARAM L205
        C_PARAM L233
        C_PARAM L218
        C_PARAM m4[esi+480]
        C_CALL @vl_reg_asgn, t214/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
