// Gate and switch evaluation.
#include "kernel/verilog/vl_gate_eval.h"

#include "kernel/verilog/vl_gate_tables.h"

// Computes output bytes from input bytes without touching any net; only the two switch functions
// at the end change state. Logic gates fold their inputs pairwise through a four-by-four table,
// indexed by the running value times 4 plus the next value, and use the result to pick one of the
// driver's four drive bytes. MOS switches pass the data byte on instead, strength included,
// reducing it first and then applying the control. For a bidirectional switch, a control change
// stores new_control and schedules a wake-up, and waking makes it current and queues both nets.
static unsigned fold(const vl_strength *in, unsigned n, const uint8_t *table, unsigned start)
{
    unsigned r = start;
    for (unsigned i = 0; i < n; i++)
        r = table[r * 4 + vl_value_of(in[i])];
    return r;
}

// The start value is neutral for the operation, 1 for and, 0 for or and xor, so it does not affect
// the result.
vl_strength vl_gate_and(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[fold(in, n, vl_and_table, VL_V1)]; }
vl_strength vl_gate_or(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[fold(in, n, vl_or_table, VL_V0)]; }
vl_strength vl_gate_xor(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[fold(in, n, vl_xor_table, VL_V0)]; }
// Starting the xor fold from 1 inverts the parity: inputs 1 and 1 step through 0 back to 1, the
// xnor result.
vl_strength vl_gate_xnor(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[fold(in, n, vl_xor_table, VL_V1)]; }
// Inversion comes after the whole fold; inverting at each step would give a different function for
// three or more inputs.
vl_strength vl_gate_nand(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[vl_not_table[fold(in, n, vl_and_table, VL_V1)]]; }
vl_strength vl_gate_nor(const vl_strength *in, unsigned n, const vl_strength d[4]) { return d[vl_not_table[fold(in, n, vl_or_table, VL_V0)]]; }

vl_strength vl_gate_buf(const vl_strength *in, unsigned n, const vl_strength d[4])
{
    // A gate without inputs evaluates as if its input were x.
    return d[vl_buf_table[n ? vl_value_of(in[0]) : (unsigned)VL_VX]];
}

vl_strength vl_gate_not(const vl_strength *in, unsigned n, const vl_strength d[4])
{
    return d[vl_not_table[n ? vl_value_of(in[0]) : (unsigned)VL_VX]];
}

vl_strength vl_gate_pullup(const vl_strength *, unsigned, const vl_strength d[4]) { return d[VL_V1]; }
vl_strength vl_gate_pulldown(const vl_strength *, unsigned, const vl_strength d[4]) { return d[VL_V0]; }

// Tristate buffers: data through buf or not, control through buf or not.
static vl_strength tristate(const vl_strength *in, unsigned n, const vl_strength d[4], int invert_data, int invert_control)
{
    unsigned data = n > 0 ? vl_value_of(in[0]) : (unsigned)VL_VX;
    unsigned control = n > 1 ? vl_value_of(in[1]) : (unsigned)VL_VX;
    data = invert_data ? vl_not_table[data] : vl_buf_table[data];
    control = invert_control ? vl_not_table[control] : vl_buf_table[control];
    if (control == VL_V0)
        return VL_STRENGTH_HIZ;
    if (control == VL_V1)
        return d[data];
    // With the control at x or z the buffer may be on or off, so a 0 becomes x whose range runs
    // from the strength of the 0 drive to nothing. A 1 does the same on the other side, and
    // unknown data gives the full x drive.
    if (data == VL_V0)
        return vl_make_strength(VL_VX, 0, vl_high_field(d[VL_V0]));
    if (data == VL_V1)
        return vl_make_strength(VL_VX, vl_low_field(d[VL_V1]), 0);
    return d[VL_VX];
}

vl_strength vl_gate_bufif0(const vl_strength *in, unsigned n, const vl_strength d[4]) { return tristate(in, n, d, 0, 1); }
vl_strength vl_gate_bufif1(const vl_strength *in, unsigned n, const vl_strength d[4]) { return tristate(in, n, d, 0, 0); }
vl_strength vl_gate_notif0(const vl_strength *in, unsigned n, const vl_strength d[4]) { return tristate(in, n, d, 1, 1); }
vl_strength vl_gate_notif1(const vl_strength *in, unsigned n, const vl_strength d[4]) { return tristate(in, n, d, 1, 0); }

vl_strength vl_mos_apply_control(vl_strength reduced, unsigned control)
{
    // The mask allows a whole strength byte or a bare value as control.
    control &= 3u;
    if (control == VL_V0)
        return VL_STRENGTH_HIZ;
    if (control == VL_V1)
        return reduced;
    // The range is taken from the reduced data byte, not from a driver, so a weak 0 under an
    // unknown control stays weak. Data of x or z goes through unchanged.
    switch (vl_value_of(reduced)) {
    case VL_V0: return vl_make_strength(VL_VX, 0, vl_high_field(reduced));
    case VL_V1: return vl_make_strength(VL_VX, vl_low_field(reduced), 0);
    default: return reduced;
    }
}

static vl_strength mos(const vl_strength *in, unsigned n, int resistive, int invert)
{
    // Data keeps its whole byte because its strength passes through; the control counts by value
    // only.
    vl_strength data = n > 0 ? in[0] : (vl_strength)VL_STRENGTH_STX;
    unsigned control = n > 1 ? vl_value_of(in[1]) : (unsigned)VL_VX;
    if (invert)
        control = vl_not_table[control];
    vl_strength reduced = resistive ? vl_reduce_resistive(data) : vl_reduce_supply(data);
    return vl_mos_apply_control(reduced, control);
}

static vl_strength cmos(const vl_strength *in, unsigned n, int resistive)
{
    vl_strength data = n > 0 ? in[0] : (vl_strength)VL_STRENGTH_STX;
    unsigned nc = n > 1 ? vl_value_of(in[1]) : (unsigned)VL_VX;
    unsigned pc = n > 2 ? vl_value_of(in[2]) : (unsigned)VL_VX;
    // The pair conducts if either half does: the n control is 1 or the p control is 0. Controls 0
    // and 0 give 0 or 1, which passes; 0 and 1 give 0 or 0, which cuts.
    unsigned control = vl_or_table[nc * 4 + vl_not_table[pc]];
    vl_strength reduced = resistive ? vl_reduce_resistive(data) : vl_reduce_supply(data);
    return vl_mos_apply_control(reduced, control);
}

vl_strength vl_gate_nmos(const vl_strength *in, unsigned n, const vl_strength *) { return mos(in, n, 0, 0); }
vl_strength vl_gate_pmos(const vl_strength *in, unsigned n, const vl_strength *) { return mos(in, n, 0, 1); }
vl_strength vl_gate_rnmos(const vl_strength *in, unsigned n, const vl_strength *) { return mos(in, n, 1, 0); }
vl_strength vl_gate_rpmos(const vl_strength *in, unsigned n, const vl_strength *) { return mos(in, n, 1, 1); }
vl_strength vl_gate_cmos(const vl_strength *in, unsigned n, const vl_strength *) { return cmos(in, n, 0); }
vl_strength vl_gate_rcmos(const vl_strength *in, unsigned n, const vl_strength *) { return cmos(in, n, 1); }

vl_gate_body_fn vl_gate_body(unsigned kind)
{
    // The order must follow vl_gate_kind, as the kind is the index. The six nulls are the
    // bidirectional switches, which vl_gate_evaluate recognises by them.
    static const vl_gate_body_fn bodies[VL_GK_COUNT] = {
        vl_gate_and, vl_gate_nand, vl_gate_nor, vl_gate_or, vl_gate_xor, vl_gate_xnor,
        vl_gate_bufif0, vl_gate_bufif1, vl_gate_notif0, vl_gate_notif1,
        vl_gate_nmos, vl_gate_pmos, vl_gate_cmos, vl_gate_rnmos, vl_gate_rpmos, vl_gate_rcmos,
        vl_gate_pullup, vl_gate_pulldown,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        vl_gate_buf, vl_gate_buf, vl_gate_buf, vl_gate_not, vl_gate_not,
    };
    return kind < VL_GK_COUNT ? bodies[kind] : nullptr;
}

unsigned vl_switch_control(unsigned kind, unsigned control_input)
{
    switch (kind) {
    case VL_GK_TRAN:
    case VL_GK_RTRAN: return VL_V1;
    case VL_GK_TRANIF0:
    // The if0 kinds conduct on 0, so inverting here lets later code treat 1 as on for every kind.
    case VL_GK_RTRANIF0: return vl_not_table[control_input & 3u];
    default: return control_input & 3u;
    }
}

vl_strength vl_switch_pass(unsigned kind, vl_strength b, unsigned control)
{
    // Even a fully conducting switch goes through a reduction; the non-resistive kinds use the
    // supply reduction.
    int resistive = kind == VL_GK_RTRAN || kind == VL_GK_RTRANIF0 || kind == VL_GK_RTRANIF1;
    return vl_mos_apply_control(resistive ? vl_reduce_resistive(b) : vl_reduce_supply(b), control);
}

#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_net.h"

int vl_switch_control_change(vl_switch_rec *sw, unsigned control_input, uint32_t delay_lo, int32_t delay_hi)
{
    sw->new_control = (uint8_t)vl_switch_control(sw->kind, control_input);
    // The comparison is with the current control, not the last requested one. If control is 1 and
    // the input goes to 0 and back to 1, the second call schedules nothing, yet new_control is 1
    // again, so a wake-up still pending applies 1.
    if (sw->new_control == sw->control)
        return 0;
    schedule_wakeup(sw->process, delay_lo, delay_hi);
    return 1;
}

void vl_switch_woken(vl_switch_rec *sw)
{
    // The latest new_control is taken, whatever it was when the wake-up was scheduled.
    sw->control = sw->new_control;
    for (vl_net_rec *n : sw->nets)
        if (n)
            vl_net_queue(n);
}
