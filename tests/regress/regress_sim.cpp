// The regression designs' simulator driver: loads a design's top unit from
// a library written with the test kit, elaborates it and runs it, with the
// kernel driven directly (the loader, the code generator, the hierarchy and
// the core), so that a design runs where the kernel program cannot load one
// yet.
//   regress_sim WORK_LIBRARY TOP [STOP [restart]]
// The library "std" is the directory std beside WORK_LIBRARY. STOP is a
// time ("100", "100ns", "1 us"); without it the design is only elaborated.
// With "restart" the kernel is reset after the run, the design elaborated
// again from the units kept in memory, and run again to STOP. With
// REGRESS_TIMING set, the wall time from the load to the end of the first
// run goes to standard error ("elapsed <seconds>").
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <ctime>

#include "kernel/commands/rising_edge.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/units/du_load.h"
#include "shared/base/messages.h"
#include "shared/text/time_values.h"

namespace {

// ---- What the process layer asks of the hierarchy ----
void *region_now() { return current_region; }
void *static_link_now() { return current_region ? current_region->data : nullptr; }
void link_process_to_region(process_rec *, void *) {}

// Gives every signal of the region and its subregions its update action,
// as the end of elaboration does.
void init_region_signals(hier_rec *region)
{
    for (hier_rec *n = hier_next_child(region, nullptr); n; n = hier_next_child(region, n)) {
        if (hier_node_kind(n) == accSignal) {
            signal_rec *s = static_cast<signal_rec *>(hier_signal_of(n));
            mark_signal_net(s);
            choose_signal_update_action(s);
        } else if (hier_is_scope(n)) {
            init_region_signals(n);
        }
    }
}

// The initialisation run at time zero: the processes in placement order,
// before time advances.
void initial_run()
{
    if (initial_run_list) {
        process_rec *tail = initial_run_list;
        while (tail->next)
            tail = tail->next;
        tail->next = process_lists[0];
        process_lists[0] = initial_run_list;
        initial_run_list = nullptr;
        initial_run_mark = nullptr;
    }
    qv_actions(nullptr, 0, nullptr);
}

void kernel_start()
{
    report_hooks_reset();
    scheduler_hooks_reset();
    dispatch_hooks_reset();
    driver_hooks_reset();
    signal_update_hooks_reset();
    process_hooks_reset();
    process_inspect_hooks_reset();
    reset_process_globals();
    signals_reset();
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    process_hooks.current_region = region_now;
    process_hooks.current_static_link = static_link_now;
    process_hooks.region_link_process = link_process_to_region;
    signal_create_reset();
}

int elaborate(const char *work, const char *top)
{
    hier_reset();
    root_region = hier_new_root("/", nullptr);
    current_region = root_region;
    du_rec *unit = du_load(work, top, nullptr);
    if (!unit) {
        out_printf("# Could not load %s\n", top);
        return -1;
    }
    hier_rec *region = hier_new_architecture(top, unit);
    hier_push_region(region, 0);
    int ok = elab_run_unit_code(unit);
    hier_pop_region();
    if (!ok)
        return -1;
    current_region = region;
    init_region_signals(root_region);
    initial_run();
    return 0;
}

int run_to(const char *stop)
{
    tvrTime64T end;
    if (time_parse(stop, &end) != 1) {
        out_printf("# Bad stop time %s\n", stop);
        return -1;
    }
    schedule_run_end(end.lo, end.hi);
    uint32_t status = qv_actions(nullptr, 0, nullptr);
    out_printf("# Run to %s ended with status %u\n", time_to_string(now, 0), status);
    return status == RUN_OK ? 0 : -1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: regress_sim WORK_LIBRARY TOP [STOP [restart]]\n");
        return 2;
    }
    // The loader names libraries by absolute directory.
    char full[4096];
    if (!realpath(argv[1], full)) {
        fprintf(stderr, "regress_sim: no library %s\n", argv[1]);
        return 2;
    }
    std::string work = full;
    std::string std_dir = work.substr(0, work.find_last_of('/') + 1) + "std";
    kernel_builtins_bind();
    rising_edge_bind();
    du_quiet = getenv("REGRESS_LOADING") ? 0 : 1;
    if (!lib_open_at("work", work.c_str()) || !lib_open_at("std", std_dir.c_str()))
        return 1;

    kernel_start();
    timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (elaborate(lib_map_path("work"), argv[2]) != 0)
        return 1;
    if (argc < 4)
        return 0;
    if (run_to(argv[3]) != 0)
        return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (getenv("REGRESS_TIMING"))
        fprintf(stderr, "elapsed %.6f\n", (double)(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9);
    if (argc > 4 && strcmp(argv[4], "restart") == 0) {
        out_printf("# restart\n");
        kernel_start();
        du_reload_changed(0);
        if (elaborate(lib_map_path("work"), argv[2]) != 0 || run_to(argv[3]) != 0)
            return 1;
    }
    return 0;
}
