; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
; Then its parameter objects, eight words each, and a word per instance.
.unit v top
.attr V 2001
.attr F top.v

STATIC_LABEL L1100
.word 17039385 1
STATIC_DATA L1000
.word 0
STATIC_LABEL L1200
STATIC_DATA fill:48
STATIC_LABEL L1300
STATIC_DATA fill:48
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
STATIC_LABEL L225
.word 14811156 0 2
STATIC_DATA L223
.word 0 0 0
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L207
.word 0 0
STATIC_LABEL L208
STATIC_DATA fill:48
STATIC_LABEL L210
.word 1 0
STATIC_LABEL L212
.word 0 1
STATIC_LABEL L214
.word 1 1
STATIC_LABEL L216
.word 0 0
STATIC_LABEL L218
.word 1 0
STATIC_LABEL L220
.word 0 1
STATIC_LABEL L222
.word 0 0
STATIC_LABEL L1000
.asciz "n"
STATIC_LABEL L223
.asciz "e1"
STATIC_LABEL L224
.asciz "iob"
STATIC_LABEL L200
.asciz "r"

L3:
        SIM_ENTRY
        C_PARAM #328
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
        C_PARAM L225
        C_PARAM L224
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL @vl_instantiate, t80
        STORE4 m4[esi+24], t80/l
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+284]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+320]
        C_CALL_PROC @vl_init_var
        C_PARAM L1200
        C_PARAM #11
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L1300
        C_PARAM #10
        C_PARAM #0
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
        C_PARAM #0
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_init_net
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM #0
        C_PARAM &[esi+284]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L203
        C_CALL @vl_create_initial, t201/l
        C_PARAM L208
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        BNEQ m4@vl_init_phase, #3, L11
        C_PARAM #0
        C_PARAM &[esi+0]
        C_PARAM #0
        C_PARAM #1
        C_CALL_PROC @vl_create_conn
        C_PARAM #0
        C_PARAM m4[esi+24]
        C_PARAM L224
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_connect
L11:
        RETURN

; The threads, one routine.
L203:
        SIM_ENTRY
L205:
        LINE #9
        C_PARAM #1
        C_PARAM #0
        C_PARAM L206
        C_CALL_PROC @vl_delay_thread
        WAIT L206
L206:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L207
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM #4
        C_PARAM #0
        C_PARAM L209
        C_CALL_PROC @vl_delay_thread
        WAIT L209
L209:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L210
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t203/l
        LINE #11
        C_PARAM #4
        C_PARAM #0
        C_PARAM L211
        C_CALL_PROC @vl_delay_thread
        WAIT L211
L211:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L212
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t204/l
        LINE #12
        C_PARAM #4
        C_PARAM #0
        C_PARAM L213
        C_CALL_PROC @vl_delay_thread
        WAIT L213
L213:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L214
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t205/l
        LINE #13
        C_PARAM #4
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L216
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t206/l
        LINE #14
        C_PARAM #4
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L218
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t207/l
        LINE #15
        C_PARAM #4
        C_PARAM #0
        C_PARAM L219
        C_CALL_PROC @vl_delay_thread
        WAIT L219
L219:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L220
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t208/l
        LINE #16
        C_PARAM #4
        C_PARAM #0
        C_PARAM L221
        C_CALL_PROC @vl_delay_thread
        WAIT L221
L221:
        SIM_REENTRY
        C_PARAM &[esi+320]
        C_PARAM L202
        C_PARAM L222
        C_PARAM L208
        C_PARAM m4[esi+304]
        C_CALL @vl_reg_asgn, t209/l
        C_CALL_PROC @vl_end_thread
        WAIT
        RETURN
