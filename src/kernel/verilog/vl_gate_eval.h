// The per-kind evaluation of gates and switches: the output byte of a gate
// from the bytes on its input nets and the drive bytes of its output
// driver, the control of a switch, and what passes through a switch.
#pragma once
#include "shared/vreg/vl_strength.h"

// inputs: the bytes of the input nets (only their value bits count, except
// the data input of the MOS switches); drive: the output driver's bytes for
// 0, 1, z, x.
typedef vl_strength (*vl_gate_body_fn)(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);

vl_strength vl_gate_and(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_nand(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_nor(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_or(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_xor(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_xnor(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_bufif0(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_bufif1(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_notif0(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_notif1(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_nmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_pmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_cmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_rnmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_rpmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_rcmos(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_pullup(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_pulldown(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_buf(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);
vl_strength vl_gate_not(const vl_strength *inputs, unsigned count, const vl_strength drive[4]);

// The body of a gate kind (vl_gate_kind); null for the switches.
vl_gate_body_fn vl_gate_body(unsigned kind);

// A MOS data byte under a control value: 0 cuts (z), 1 passes, z or x
// leave x over the side of the data's value.
vl_strength vl_mos_apply_control(vl_strength reduced, unsigned control);

// The control value of a bidirectional switch kind from its control input's
// value bits (tran and rtran: always 1).
unsigned vl_switch_control(unsigned kind, unsigned control_input);
// The byte that reaches the other side of a switch of that kind.
vl_strength vl_switch_pass(unsigned kind, vl_strength b, unsigned control);

struct vl_switch_rec;
// A switch's control input changed: the new control is stored and, when it
// differs from the current one, the switch process wakes after the delay
// the caller chose for the new control value (zero without a record).
// Returns 1 when a wake-up was scheduled.
int vl_switch_control_change(vl_switch_rec *sw, unsigned control_input, uint32_t delay_lo, int32_t delay_hi);
// The woken switch process: the new control becomes current and both nets
// are queued for their network's resolution.
void vl_switch_woken(vl_switch_rec *sw);
