// The simulation report (write report): when and what was simulated, its
// size, the simulator's settings, the design units in use and, in the long
// form, the statistics of the design's Verilog part.
#pragma once
#include <cstdint>
#include <tcl.h>

// The Verilog elaboration's statistics counters, read by the long form.
// Where two numbers are shown the second is a companion count.
struct vl_design_statistics {
    uint32_t module_instances;
    uint32_t function_instances, task_instances, named_block_instances, system_task_instances;
    uint32_t vector_ports, vector_port_bits, scalar_ports;
    uint32_t unaccelerated_cont_assigns, accel_scalar_cont_assigns, accel_vector_cont_assigns,
             accel_primitive_cont_assigns;
    uint32_t primitives, primitives_companion, switches;
    uint32_t udp_comb_instances, udp_comb_companion, udp_seq_instances, udp_seq_companion;
    uint32_t mipds, initial_constructs, always_constructs;
    uint32_t vector_nets, scalared_vector_nets, scalared_cached, scalared_bits, scalar_nets, implicit_nets;
    uint32_t memories, memory_bytes, registers, register_bytes, registers_with_acc_handles;
    uint32_t accel_nba_targets, simulated_nets, driver_delays, path_delays, timing_checks;
};
extern vl_design_statistics vl_stats;

enum report_form { REPORT_DEFAULT, REPORT_LONG, REPORT_SHORT };

// Writes the report through put (one line a call, without its newline).
struct report_sink {
    void (*put)(report_sink *sink, const char *line);
};
void report_header(report_sink *out);
// One unit's lines; counts unique modules and UDPs.
void report_design_unit(report_sink *out, struct du_rec *unit, int form);
void report_verilog_stats(report_sink *out);
// Takes the Verilog run time's own counts into vl_stats.
void report_collect_verilog_stats(void);
// The project root directory of a project file ("." without one).
void report_project_root(const char *project, char *out, int size);

int tvr_write_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
