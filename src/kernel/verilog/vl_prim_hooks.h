// What gates and UDPs ask of the net, driver and delay code: scheduling an
// output after a delay, attaching a switch to its nets, port delays,
// refreshing a gate after its connections changed, and a UDP's delays and
// terminal connections. Each default reports the routine as not built.
#pragma once
#include "kernel/verilog/vl_net.h"

struct udp_inst_rec;
struct vl_gate_rec;

struct vl_prim_hooks_t {
    void (*schedule_output)(vl_driver_rec *driver, vl_strength b, void *delay);
    void (*attach_switch)(vl_switch_rec *sw, vl_net_rec *net);
    void *(*create_mipd)(vl_net_rec *port_net, vl_net_rec *input_net, unsigned full_type);
    void (*prim_refresh_inputs)(void *gate);
    void (*udp_set_delays)(udp_inst_rec *inst, int delay_mode, const void *values, int count);
    void (*connect_udp_terminals)(udp_inst_rec *inst, void *connections);
    // A gate or switch made in a region (null: the current one), for the
    // access routines' lists of primitives.
    void (*primitive_made)(void *region, vl_gate_rec *gate);
};
extern vl_prim_hooks_t vl_prim_hooks;
void vl_prim_hooks_reset(void);

// A gate output: with a delay record scheduled through the driver code,
// else the plain output without delay.
void vl_gate_output_delayed(vl_driver_rec *driver, vl_strength b, void *delay);
