// The restart reset of the Verilog run time.
#include "kernel/verilog/vl_restart.h"

#include "kernel/verilog/systf_restart.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_udp_create.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/core/vl_thread.h"
#include "kernel/verilog/vl_hazard.h"

static void precision_step(int) { vl_delay_precision_reset(); }
static void counters_step(int)
{
    vl_net_restart_reset();
    vl_net_object_restart_reset();
    vl_driver_restart_reset();
}
static void delay_tree_step(int) { vl_delay_tree_reset(); }
static void threads_step(int) { vl_thread_reset(); }
static void hazard_step(int) { hzrd_reset(); }
static void connection_nodes_step(int) { vl_ports_restart_reset(); }
static void systf_step(int) { systf_restart_reset(); }
static void primitive_counters_step(int)
{
    vl_net_values_restart_reset();
    vl_contasgn_restart_reset();
    vl_gate_restart_reset();
    vl_udp_restart_reset();
    // The tables' records go with the pools a restart releases.
    vl_gate_tables_reset();
}

// The steps whose owners are not built yet stay named and empty: PLI task
// instances, the VCD writer,
// timing checks and the instance counter are filled in by their owners.
static const vl_restart_step default_steps[VL_RESTART_STEP_COUNT] = {
    {"design precision", precision_step},
    {"statistics counters", counters_step},
    {"hazard records", hazard_step},
    {"threads", threads_step},
    {"delay records", delay_tree_step},
    {"connection nodes", connection_nodes_step},
    {"PLI task instances", nullptr},
    {"system tasks", systf_step},
    {"VCD writer", nullptr},
    {"timing checks", nullptr},
    {"primitive and assignment counters", primitive_counters_step},
    {"instance counter", nullptr},
};
vl_restart_step vl_restart_steps[VL_RESTART_STEP_COUNT] = {
    default_steps[0], default_steps[1], default_steps[2],  default_steps[3],
    default_steps[4], default_steps[5], default_steps[6],  default_steps[7],
    default_steps[8], default_steps[9], default_steps[10], default_steps[11],
};

void vl_restart_steps_default(void)
{
    for (int i = 0; i < VL_RESTART_STEP_COUNT; i++)
        vl_restart_steps[i] = default_steps[i];
}

void vl_restart_reset(int full)
{
    for (int i = 0; i < VL_RESTART_STEP_COUNT; i++)
        if (vl_restart_steps[i].reset)
            vl_restart_steps[i].reset(full);
}
