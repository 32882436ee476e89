// Gate primitives and continuous assignments evaluated as gates: the gate
// definition and record, their creation with drivers, tables and input
// triggers, and the per-kind evaluation of gates that evaluate themselves.
#pragma once
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"

// The definition: type word (210 primitive, the full type 144..198 in the
// high half), source line, name, input count, terminal count.
struct vl_gate_def {
    uint32_t type_word;
    uint32_t line;
    const char *name;
    uint32_t input_count;
    uint32_t terminal_count;
};

struct vl_gate_rec {
    vl_gate_def *def;
    vl_delay_rec *delay;
    vl_net_rec ***terminals;     // net bit slots: outputs first, then inputs
    process_rec *process;
    vl_driver_rec drivers[1];    // one per output
};

// The gate kind (vl_gate_kind) of a full type; 0 outside 144..198.
unsigned vl_gate_kind_of(unsigned full_type, unsigned outputs);

// Built-in routines: the terminal slots follow as further arguments.
vl_gate_rec *vl_create_primitive(void *region, vl_gate_def *def, vl_delay_rec *delay, int strength0, int strength1,
                                 int switch_flag, ...);
vl_gate_rec *vl_create_contasgn_prim(vl_gate_def *def, int strength0, int strength1, vl_delay_rec *delay,
                                     const char *expression, vl_net_rec **output, ...);

// The body of a gate that evaluates itself: its output bytes from its
// inputs' bytes, driven with the gate's delay.
void vl_gate_evaluate(unsigned kind, vl_gate_rec *gate);

// Switches: attaching one to a net (its switch list, its resolution, the
// tran warning), and the warning switch (+nowarnTRAN clears it).
void vl_attach_switch(vl_switch_rec *sw, vl_net_rec *net);
// A net with switches that meets a VHDL signal: the [TRAN] warning.
void vl_check_tran_vhdl(vl_net_rec *net);
extern int vl_warn_tran;
// A net bit's declared name with its "[%d]" bit suffix (empty for a scalar).
const char *vl_net_bit_name(const vl_net_rec *net, char *buffer, int size);
// The source file, line and name of a net bit where no hierarchy is at
// hand (the kernel binds the form that gives the net's path).
void vl_net_describe(vl_net_rec *net, const char **file, long *line, const char **path);
// The switch record of a switch gate (in the place of a gate's drivers).
inline vl_switch_rec *vl_gate_switch(vl_gate_rec *g) { return (vl_switch_rec *)(void *)g->drivers; }

// Module input port delays: a one-input gate named "MIPD" driving the
// port's net from the input net with strengths (6, 6), its delays in a
// private record the annotators change (all four zero at creation).
struct vl_mipd_rec {
    vl_gate_rec gate;            // one output driver
    QvEvent event;
    trigger_rec *input_trigger;
};
vl_mipd_rec *vl_create_mipd(vl_net_rec **port_net, vl_net_rec **input_net, unsigned full_type);
// What the scheduler reads of a port delay.
void vl_mipd_view_of(void *record, vl_mipd_view *view);
// After a gate's delays or connections changed: the state pointer takes
// the inputs' values again, and a port delay's input trigger its kind.
void vl_prim_refresh_inputs(void *gate);


struct vl_gate_counters {
    uint32_t primitives, switches, table_gates, assignment_gates, port_delays;
};
extern vl_gate_counters vl_gate_stats;
void vl_gate_restart_reset(void);
