// Ports of many instances of a small entity (an in port and an out port of
// std_logic, the out port following the in port), made as elaboration
// makes them, with ports collapsed and with -nocollapse. Prints the
// records and bytes signal creation made and the run time per clock cycle
// of each, and the ratios (-nocollapse over collapsed).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "design_kit.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/pools.h"

namespace {

using clock_type = std::chrono::steady_clock;

struct instance {
    signal_rec *a;
    driver_rec *y;
};

struct design {
    std::vector<driver_rec *> inputs;
    std::vector<instance> instances;
    process_rec *clock;
    int cycle;
};
design the;

void follow(void *argument)
{
    instance *i = (instance *)argument;
    tarok_drive_char(i->y, *(uint8_t *)i->a->value, 0, 0, DRIVE_INERTIAL, 0, 0);
}

// Every cycle flips every input and waits for the next cycle.
void clock_body(void *)
{
    uint8_t v = (the.cycle++ & 1) ? STD_0 : STD_1;
    for (driver_rec *d : the.inputs)
        tarok_drive_char(d, v, 1, 0, DRIVE_INERTIAL, 0, 0);
    schedule_wakeup(the.clock, 2, 0);
}

hier_desc *desc(const char *name)
{
    hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    hier_desc_init(d, accSignal, 0, name, nullptr);
    return d;
}

struct result {
    uint32_t records;
    uint32_t bytes;
    double ns_per_cycle;
};

result run(int count, int cycles, int nocollapse)
{
    signals_reset();
    reset_process_globals();
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    kit_reset();
    signal_create_reset();
    signal_create_state.nocollapse = nocollapse;
    hier_reset();
    root_region = hier_new_root("", nullptr);
    current_region = root_region;
    hier_push_region(hier_new_architecture("top", nullptr), 0);
    the = {};
    the.instances.resize((size_t)count);
    const type_desc *sl = kit_std_logic_type();
    uint8_t zero = STD_0;
    signal_value_record v = {nullptr, &zero};
    std::vector<signal_rec *> made;
    for (int i = 0; i < count; i++) {
        signal_rec *d = create_signal(desc("d"), &v, (type_desc *)sl, 0, FLAG_IGNORE_ACTIVITY);
        signal_rec *q = create_signal(desc("q"), &v, (type_desc *)sl, 0, FLAG_IGNORE_ACTIVITY);
        driver_rec *dd = nullptr;
        new_signal_driver(&dd, d, d->type, nullptr, nullptr, 1);
        the.inputs.push_back(dd);
        post_scalar_item("a", (type_desc *)sl, 0, d, nullptr, nullptr);
        post_scalar_item("y", (type_desc *)sl, 0, q, nullptr, nullptr);
        hier_push_region(hier_new_architecture("u", nullptr), 0);
        instance &in = the.instances[(size_t)i];
        in.a = create_signal(desc("a"), &v, (type_desc *)sl, PORT_IN, FLAG_IGNORE_ACTIVITY);
        signal_rec *y = create_signal(desc("y"), &v, (type_desc *)sl, PORT_OUT, FLAG_IGNORE_ACTIVITY);
        new_signal_driver(&in.y, y, y->type, nullptr, nullptr, 1);
        hier_pop_region();
        sensitize_process(new_process("u", follow, &in, 0), in.a, 0);
        for (signal_rec *s : {d, q, in.a, y})
            made.push_back(s);
    }
    for (signal_rec *s : made) {
        mark_signal_net(s);
        choose_signal_update_action(s);
    }
    the.clock = new_process("clock", clock_body, nullptr, 0);
    schedule_wakeup(the.clock, 0, 0);
    kit_finish();
    result r = {signal_create_state.signal_records, signal_create_state.signal_bytes, 0};
    auto t0 = clock_type::now();
    kit_run_until(2 * (int64_t)cycles);
    double ns = std::chrono::duration<double, std::nano>(clock_type::now() - t0).count();
    r.ns_per_cycle = ns / cycles;
    return r;
}

}   // namespace

int main(int argc, char **argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 10000;
    int cycles = argc > 2 ? atoi(argv[2]) : 200;
    result c = run(count, cycles, 0);
    result n = run(count, cycles, 1);
    printf("ports of %d instances, %d clock cycles\n", count, cycles);
    printf("collapsed:   %8u records %10u bytes %12.0f ns/cycle\n", c.records, c.bytes, c.ns_per_cycle);
    printf("-nocollapse: %8u records %10u bytes %12.0f ns/cycle\n", n.records, n.bytes, n.ns_per_cycle);
    printf("ratio -nocollapse/collapsed: records %.2f, bytes %.2f, time per cycle %.2f\n",
           (double)n.records / c.records, (double)n.bytes / c.bytes, n.ns_per_cycle / c.ns_per_cycle);
    return 0;
}
