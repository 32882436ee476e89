// Binds the coverage, report and switching-activity commands into the
// kernel program (their command rows, the run control's and the restart's
// hooks), and the debug manager and walker into the scheduler's start-up.
#include "kernel/commands/cover_bind.h"

#include "kernel/commands/command_table.h"
#include "kernel/commands/coverage.h"
#include "kernel/commands/debug_walker.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/sim_report.h"
#include "kernel/commands/switching.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/kernel_run.h"

// A full reset frees the units with their line tables: only the tables
// of this layer are let go then.
static void coverage_restart(int full)
{
    if (full)
        coverage_reset(1);
    else
        coverage_reset(0);
}

void cover_commands_bind(void)
{
    debug_walker_bind();
    kernel_command_enable("coverage", coverage_cmd);
    kernel_command_enable("coverage_data", coverage_data_cmd);
    kernel_command_enable("coverage_enabled", coverage_enabled_cmd);
    kernel_command_enable("tvr_write", tvr_write_cmd);
    run_hooks.coverage_tables_stale = coverage_tables_stale;
    restart_resets[RR_COVERAGE].reset = coverage_restart;
    // The counting front ends are not registered as commands; their
    // counters and restart resets are bound.
    restart_resets[RR_TOGGLE].reset = toggle_reset;
    restart_resets[RR_POWER].reset = power_reset;
    monitor_hooks.power_count_bit = power_count_bit;
    monitor_hooks.power_count_std_logic = power_count_std_logic;
    monitor_hooks.power_count_net = power_count_net;
}
