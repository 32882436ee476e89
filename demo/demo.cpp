// Demonstration of what the suite runs today: the time-arithmetic commands
// in an embedded Tcl interpreter, and a small hand-built design (a clock and
// a counter) run by the kernel's dispatcher over the time wheel, with a VHDL
// style report shaped by the default assertion format.
#include <cstdio>
#include <tcl.h>

#include "kernel/core/assert_msg.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/messages.h"
#include "shared/text/time_commands.h"
#include "shared/text/time_values.h"

static int run_tcl(Tcl_Interp *interp, const char *script)
{
    int code = Tcl_Eval(interp, script);
    out_printf("%% %s\n%s%s\n", script, code == TCL_OK ? "" : "error: ", Tcl_GetStringResult(interp));
    return code;
}

// The design: clk toggles every 5 ns; count goes up on each rising edge of
// clk; when it reaches 5 the counter reports it.
struct demo_design {
    process_rec *clock;
    process_rec *counter;
    int clk;
    int count;
};
static demo_design design;

static void clock_body(void *)
{
    design.clk = !design.clk;
    out_printf("# %8s  clk = %d\n", time_to_string(now, 0), design.clk);
    if (design.clk)
        wake_process(design.counter);
    schedule_wakeup(design.clock, 5, 0);
}

static void counter_body(void *)
{
    design.count++;
    out_printf("# %8s  count = %d (delta %u)\n", time_to_string(now, 0), design.count, delta_count);
    if (design.count == 5)
        assert_msg(SEV_NOTE, "count reached 5");
}

int main(int, char **argv)
{
    out_printf("# Time arithmetic commands\n");
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp *interp = Tcl_CreateInterp();
    register_time_commands(interp);
    run_tcl(interp, "addTime {1 us} {500 ns}");
    run_tcl(interp, "subTime {2 ms} {250 us}");
    run_tcl(interp, "mulTime {3 ns} 7");
    run_tcl(interp, "ltTime {999 ps} {1 ns}");
    Tcl_DeleteInterp(interp);

    out_printf("\n# Kernel: a clock and a counter, run for 60 ns\n");
    report_hooks_reset();
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    run_has_end_time = 1;
    qv_actions(nullptr, 0, nullptr);   // the initialisation run at time zero

    design.clock = make_process(get_func_param_process_table(), clock_body, nullptr);
    design.counter = make_process(get_func_param_process_table(), counter_body, nullptr);
    schedule_wakeup(design.clock, 5, 0);
    schedule_run_end(60, 0);
    uint32_t status = qv_actions(nullptr, 0, nullptr);
    out_printf("# Run ended at %s with status %u after %d rising edges\n",
               time_to_string(now, 0), status, design.count);
    return status == RUN_OK ? 0 : 1;
}
