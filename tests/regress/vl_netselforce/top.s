; Module top, written by make_vl_design.py (top.v is its twin): its net
; objects in the region's data, six words each, in declaration order.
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
STATIC_LABEL L201
.word 30 0 0
STATIC_DATA L200
.word 0 0 0
STATIC_LABEL L202
STATIC_DATA fill:48
STATIC_LABEL L206
.word 0 0
STATIC_LABEL L207
STATIC_DATA fill:48
STATIC_LABEL L209
.word 1 0
STATIC_LABEL L213
.word 1 0
STATIC_LABEL L214
STATIC_DATA fill:48
STATIC_LABEL L216
.word 15 0
STATIC_LABEL L218
.word 1 0
STATIC_LABEL L222
.word 0 0
STATIC_LABEL L224
STATIC_DATA fill:48
STATIC_LABEL L228
.word 2 0
STATIC_LABEL L229
STATIC_DATA fill:48
STATIC_LABEL L231
.word 1 0
STATIC_LABEL L233
.word 1 0
STATIC_LABEL L235
STATIC_DATA fill:48
STATIC_LABEL L237
.word 0 0
STATIC_LABEL L241
.word 0 1
STATIC_LABEL L246
.word 5 0
STATIC_LABEL L249
.word 3 0
STATIC_LABEL L1000
.asciz "v"
STATIC_LABEL L200
.asciz "rv"

L3:
        SIM_ENTRY
        C_PARAM #424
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
        C_PARAM L1200
        C_PARAM #11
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
        C_PARAM #0
        C_PARAM m4[esi+16]
        C_PARAM L1200
        C_PARAM &[esi+280]
        C_PARAM L200
        C_PARAM #6
        C_PARAM #6
        C_PARAM #0
        C_PARAM #2
        C_CALL_PROC @vl_create_contasgn_fast
        C_PARAM #0
        C_PARAM L203
        C_CALL @vl_create_initial, t201/l
        C_PARAM L207
        C_PARAM #10
        C_PARAM #3
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L214
        C_PARAM #10
        C_PARAM #0
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L224
        C_PARAM #10
        C_PARAM #3
        C_PARAM #2
        C_CALL_PROC @vl_init_type
        C_PARAM L229
        C_PARAM #10
        C_PARAM #1
        C_PARAM #0
        C_CALL_PROC @vl_init_type
        C_PARAM L235
        C_PARAM #10
        C_PARAM #3
        C_PARAM #2
        C_CALL_PROC @vl_init_type
L9:
        RETURN

; The threads, one routine.
L203:
        SIM_ENTRY
L205:
        LINE #8
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L206
        C_PARAM L207
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t202/l
        LINE #9
        C_PARAM #2
        C_PARAM #0
        C_PARAM L208
        C_CALL_PROC @vl_delay_thread
        WAIT L208
L208:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L209
        C_PARAM &[esi+324]
        C_CALL_PROC @vl_start_index_force
        C_PARAM #0
        C_PARAM &[esi+324]
        C_PARAM L210
        C_PARAM L212
        C_CALL_PROC @vl_run_force
        LINE #10
        C_PARAM #2
        C_PARAM #0
        C_PARAM L215
        C_CALL_PROC @vl_delay_thread
        WAIT L215
L215:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L216
        C_PARAM L207
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t203/l
        LINE #11
        C_PARAM #1
        C_PARAM #0
        C_PARAM L217
        C_CALL_PROC @vl_delay_thread
        WAIT L217
L217:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L218
        C_PARAM &[esi+344]
        C_CALL_PROC @vl_start_index_force
        C_PARAM #0
        C_PARAM &[esi+344]
        C_PARAM L219
        C_PARAM L221
        C_CALL_PROC @vl_run_force
        LINE #12
        C_PARAM #2
        C_PARAM #0
        C_PARAM L223
        C_CALL_PROC @vl_delay_thread
        WAIT L223
L223:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L224
        C_PARAM &[esi+364]
        C_CALL_PROC @vl_start_slice_force
        C_PARAM #0
        C_PARAM &[esi+364]
        C_PARAM L225
        C_PARAM L227
        C_CALL_PROC @vl_run_force
        LINE #13
        C_PARAM #2
        C_PARAM #0
        C_PARAM L230
        C_CALL_PROC @vl_delay_thread
        WAIT L230
L230:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L231
        C_PARAM L207
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t204/l
        LINE #14
        C_PARAM #2
        C_PARAM #0
        C_PARAM L232
        C_CALL_PROC @vl_delay_thread
        WAIT L232
L232:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L233
        C_CALL_PROC @vl_index_release
        LINE #15
        C_PARAM #2
        C_PARAM #0
        C_PARAM L234
        C_CALL_PROC @vl_delay_thread
        WAIT L234
L234:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L235
        C_CALL_PROC @vl_slice_release
        LINE #16
        C_PARAM #2
        C_PARAM #0
        C_PARAM L236
        C_CALL_PROC @vl_delay_thread
        WAIT L236
L236:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM L237
        C_PARAM &[esi+384]
        C_CALL_PROC @vl_start_index_force
        C_PARAM #0
        C_PARAM &[esi+384]
        C_PARAM L238
        C_PARAM L240
        C_CALL_PROC @vl_run_force
        LINE #17
        C_PARAM #2
        C_PARAM #0
        C_PARAM L242
        C_CALL_PROC @vl_delay_thread
        WAIT L242
L242:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM &[esi+404]
        C_PARAM #1
        C_CALL_PROC @vl_start_force
        C_PARAM #0
        C_PARAM &[esi+404]
        C_PARAM L243
        C_PARAM L245
        C_CALL_PROC @vl_run_force
        LINE #18
        C_PARAM #2
        C_PARAM #0
        C_PARAM L247
        C_CALL_PROC @vl_delay_thread
        WAIT L247
L247:
        SIM_REENTRY
        C_PARAM &[esi+0]
        C_PARAM #1
        C_CALL_PROC @vl_release
        LINE #19
        C_PARAM #1
        C_PARAM #0
        C_PARAM L248
        C_CALL_PROC @vl_delay_thread
        WAIT L248
L248:
        SIM_REENTRY
        C_PARAM &[esi+316]
        C_PARAM L202
        C_PARAM L249
        C_PARAM L207
        C_PARAM m4[esi+300]
        C_CALL @vl_reg_asgn, t205/l
        C_CALL_PROC @vl_end_thread
        WAIT
L210:
        SIM_ENTRY
L211:
        C_PARAM &[esi+0]
        C_PARAM L209
        C_PARAM L213
        C_PARAM L214
        C_PARAM &[esi+324]
        C_CALL_PROC @vl_index_force
        WAIT L212
L212:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L211
L219:
        SIM_ENTRY
L220:
        C_PARAM &[esi+0]
        C_PARAM L218
        C_PARAM L222
        C_PARAM L214
        C_PARAM &[esi+344]
        C_CALL_PROC @vl_index_force
        WAIT L221
L221:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L220
L225:
        SIM_ENTRY
L226:
        C_PARAM &[esi+0]
        C_PARAM L224
        C_PARAM L228
        C_PARAM L229
        C_PARAM &[esi+364]
        C_CALL_PROC @vl_slice_force
        WAIT L227
L227:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L226
L238:
        SIM_ENTRY
L239:
        C_PARAM &[esi+0]
        C_PARAM L237
        C_PARAM L241
        C_PARAM L214
        C_PARAM &[esi+384]
        C_CALL_PROC @vl_index_force
        WAIT L240
L240:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L239
L243:
        SIM_ENTRY
L244:
        C_PARAM &[esi+0]
        C_PARAM L246
        C_PARAM L207
        C_PARAM &[esi+404]
        C_CALL_PROC @vl_force
        WAIT L245
L245:
        SIM_REENTRY
        C_CALL_PROC @vl_clear_triggers
        JUMP L244
        RETURN
