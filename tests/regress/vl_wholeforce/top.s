; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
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
STATIC_LABEL L998
STATIC_DATA fill:48
STATIC_LABEL L999
STATIC_DATA fill:48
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
STATIC_LABEL L209
.word 1 0
STATIC_LABEL L210
STATIC_DATA fill:48
STATIC_LABEL L211
.word 10 0
STATIC_LABEL L217
.word 7 0
STATIC_LABEL L219
.word 6 0
STATIC_LABEL L224
.word 9 5
STATIC_LABEL L227
.word 3 0
STATIC_LABEL L1000
.asciz "w"
STATIC_LABEL L200
.asciz "rv"
STATIC_LABEL L203
.asciz "src"

L3:
        SIM_ENTRY
        C_PARAM #408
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
        RETURN
L8:
        BNEQ m4@vl_init_phase, #2, L9
        C_PARAM L202
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+280]
        C_PARAM L201
        C_PARAM L202
        C_PARAM &[esi+316]
        C_CALL_PROC @vl_init_var
        C_PARAM L205
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L204
        C_PARAM L205
        C_PARAM &[esi+360]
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
        C_PARAM #1
        C_PARAM &[esi+16]
        C_PARAM L1200
        C_PARAM &[esi+280]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L206
        C_CALL @vl_create_initial, t201/l
        C_PARAM L210
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L206:
        SIM_ENTRY
L208:
        LINE #9
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L209
        C_PARAM L210
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t202/l
        LINE #10
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L211
        C_PARAM L210
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t203/l
        LINE #11
        C_PARAM #2
        C_PARAM #0
        C_PARAM L212
        C_CALL_PROC @vl_delay_thread
        WAIT L212
L212:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+368]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+368]
        C_PARAM L213
        C_PARAM L215
        C_CALL_PROC @vl_run_force
        LINE #12
        C_PARAM #2
        C_PARAM #0
        C_PARAM L216
        C_CALL_PROC @vl_delay_thread
        WAIT L216
L216:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L217
        C_PARAM L210
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t204/l
        LINE #13
        C_PARAM #1
        C_PARAM #0
        C_PARAM L218
        C_CALL_PROC @vl_delay_thread
        WAIT L218
L218:
        SIM_REENTRY
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM L219
        C_PARAM L210
        C_PARAM m4[esi+344]
        C_CALL @vl_reg_asgn, t205/l
        LINE #14
        C_PARAM #2
        C_PARAM #0
        C_PARAM L220
        C_CALL_PROC @vl_delay_thread
        WAIT L220
L220:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+388]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+388]
        C_PARAM L221
        C_PARAM L223
        C_CALL_PROC @vl_run_force
        LINE #15
        C_PARAM #2
        C_PARAM #0
        C_PARAM L225
        C_CALL_PROC @vl_delay_thread
        WAIT L225
L225:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #16
        C_PARAM #2
        C_PARAM #0
        C_PARAM L226
        C_CALL_PROC @vl_delay_thread
        WAIT L226
L226:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L227
        C_PARAM L210
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t206/l
        C_CALL_PROC @vl_end_thread
        WAIT
L213:
        SIM_ENTRY
L214:
        C_PARAM &[esi+0]
        C_PARAM &[esi+360]
        C_PARAM L205
        C_PARAM &[esi+368]
        C_CALL_PROC @vl_force
        C_PARAM &[esi+324]
        C_PARAM #255
        C_CALL_PROC @vl_queue_var
        WAIT L215
L215:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L214
L221:
        SIM_ENTRY
L222:
        C_PARAM &[esi+0]
        C_PARAM L224
        C_PARAM L210
        C_PARAM &[esi+388]
        C_CALL_PROC @vl_force
        WAIT L223
L223:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L222
        RETURN
