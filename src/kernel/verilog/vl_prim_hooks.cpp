// Defaults of the primitives' neighbours.
#include "kernel/verilog/vl_prim_hooks.h"

#include "kernel/core/fail_guard.h"
#include "kernel/verilog/vl_vhdl_link.h"

// NOT-BUILT: vl_schedule_output (gate outputs with delay).
static void not_built_schedule_output(vl_driver_rec *, vl_strength, void *) { routine_not_built("vl_schedule_output"); }
// NOT-BUILT: switch attaching (and the tran warning).
static void not_built_attach_switch(vl_switch_rec *, vl_net_rec *) { routine_not_built("vl_attach_switch"); }
// NOT-BUILT: vl_create_mipd.
static void *not_built_create_mipd(vl_net_rec *, vl_net_rec *, unsigned)
{
    routine_not_built("vl_create_mipd");
    return nullptr;
}
// NOT-BUILT: vl_prim_refresh_inputs.
static void not_built_prim_refresh_inputs(void *) { routine_not_built("vl_prim_refresh_inputs"); }
// NOT-BUILT: udp_set_delays.
static void not_built_udp_set_delays(udp_inst_rec *, int, const void *, int) { routine_not_built("udp_set_delays"); }
// NOT-BUILT: vl_connect_udp_terminals.
static void not_built_connect_udp_terminals(udp_inst_rec *, void *) { routine_not_built("vl_connect_udp_terminals"); }

// Absent: nobody lists the primitives of a region.
static void no_primitive_list(void *, vl_gate_rec *) {}

// The entries are positional, so their order must follow the members of vl_prim_hooks_t. Only the
// last one, primitive_made, does nothing when called; the others report a routine that is not
// built.
static const vl_prim_hooks_t default_hooks = {
    not_built_schedule_output,     not_built_attach_switch,  not_built_create_mipd,
    not_built_prim_refresh_inputs, not_built_udp_set_delays, not_built_connect_udp_terminals,
    no_primitive_list,
};

vl_prim_hooks_t vl_prim_hooks = default_hooks;

void vl_prim_hooks_reset(void) { vl_prim_hooks = default_hooks; }

// A null delay drives the output at once through vl_gate_output. Any other value goes to the
// schedule_output hook, which is looked up at the call, so a hook bound later takes effect here.
void vl_gate_output_delayed(vl_driver_rec *driver, vl_strength b, void *delay)
{
    if (delay)
        vl_prim_hooks.schedule_output(driver, b, delay);
    else
        vl_gate_output(driver, b);
}

#include "kernel/verilog/vl_gate_tables.h"

// Runs as part of the restart's primitive counter step. vl_net_restart_reset is also called by the
// statistics counter step, so with the default steps it runs twice in one restart and has to bear
// that.
void vl_net_values_restart_reset(void)
{
    vl_net_restart_reset();
    vl_deferred_nets_reset();
    vl_vhdl_readers_reset();
    // Only the two statistics are cleared here; the gate tables themselves are dropped by
    // vl_gate_tables_reset, which the restart step calls afterwards.
    vl_gate_table_stats.tables_built = 0;
    vl_gate_table_stats.tables_reused = 0;
}
