// Making a user-defined primitive instance: its definition, delays, state
// pointer, terminal connections, value bytes and input triggers.
#pragma once
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_udp.h"

// What the creator asks of the instantiation: the instance record that
// instantiation made (its definition record, room for its value bytes),
// the delay values given with the instance, and its drive strengths.
struct vl_udp_hooks_t {
    udp_inst_rec *(*current_instance)(void);
    void (*instance_delays)(const double **values, int *count);
    void (*instance_strengths)(int *strength0, int *strength1);
};
extern vl_udp_hooks_t vl_udp_hooks;
void vl_udp_hooks_reset(void);

// Built-in routine: kind 140 or 142, the two placement words, the initial
// value, input count, row count and row table.
udp_inst_rec *vl_create_udp(int kind, void *place1, void *place2, int initial, int inputs, int row_count,
                            const uint32_t *rows);
// delay mode 3: the unit delay; 1 and 4: none; else from the values (at
// most two used).
void udp_set_delays(udp_inst_rec *inst, int delay_mode, const void *values, int count);
// The terminals from the connection list (freed in every case).
void vl_connect_udp_terminals(udp_inst_rec *inst, void *connections);

struct vl_udp_counters {
    uint32_t combinational, sequential;
};
extern vl_udp_counters vl_udp_stats;
void vl_udp_restart_reset(void);
