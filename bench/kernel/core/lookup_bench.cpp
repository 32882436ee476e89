// Input events per second through a ring of 10^4 std_logic lookup
// processes (one inverter, the rest buffers, each with a delay of one
// tick), in the fast form against the same ring turned to the general form,
// in one run; prints the rates, their ratio and the waveform pool counts
// before and after each timed run (a warm ring allocates nothing).
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "lookup_fakes.h"

namespace {

using clock_type = std::chrono::steady_clock;

uint8_t buffer_fn(const uint8_t *c) { return c[0] == 0 ? STD_U : c[0] == 1 ? STD_X : c[0] == 2 ? STD_0 : STD_1; }
uint8_t invert_fn(const uint8_t *c) { return c[0] == 0 ? STD_U : c[0] == 1 ? STD_X : c[0] == 2 ? STD_1 : STD_0; }
const fake_row_table BUFFER = {0, 1, buffer_fn};
const fake_row_table INVERT = {0, 1, invert_fn};

void fresh_kernel(void)
{
    kit_reset();
    signals_reset();
    signal_update_hooks_reset();
    lookup_table_hooks_reset();
    reset_process_globals();
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    install_lookup_fakes();
}

uint32_t event_free_count(void)
{
    uint32_t n = 0;
    for (QvEvent *e = automata->event_free_list; e; e = e->next)
        n++;
    return n;
}

struct result {
    double rate;
    uint32_t pool_before, pool_after, free_before, free_after;
};

// Each tick one process takes an input event: the ring has one event in
// flight.
result ring_rate(int stages, int64_t ticks, int general)
{
    fresh_kernel();
    std::vector<signal_rec *> x;
    for (int i = 0; i < stages; i++)
        x.push_back(kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0));
    std::vector<process_rec *> processes;
    for (int i = 0; i < stages; i++) {
        signal_rec *in[] = {x[(size_t)((i + stages - 1) % stages)]};
        processes.push_back(make_1164_lookup("stage", 1, 0, 1, nullptr, 0, STD_0, x[(size_t)i],
                                             i == 0 ? &INVERT : &BUFFER, 1, in));
    }
    if (general)
        for (process_rec *p : processes)
            lookup_use_general_form(p);
    kit_finish();
    kit_run_until(4 * stages);   // warm: every record has been used
    result r;
    r.pool_before = waveform_pool_taken.elements + waveform_pool_taken.blocks;
    r.free_before = event_free_count();
    clock_type::time_point start = clock_type::now();
    kit_run_until(4 * stages + ticks);
    double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    r.pool_after = waveform_pool_taken.elements + waveform_pool_taken.blocks;
    r.free_after = event_free_count();
    r.rate = (double)ticks / seconds;
    return r;
}

}   // namespace

int main()
{
    const int stages = 10000;
    const int64_t ticks = 2000000;
    result fast = ring_rate(stages, ticks, 0);
    result general = ring_rate(stages, ticks, 1);
    printf("lookup ring of %d stages, %lld input events per form\n", stages, (long long)ticks);
    printf("  fast form:    %12.0f events/s  pool %u -> %u, free events %u -> %u\n", fast.rate,
           fast.pool_before, fast.pool_after, fast.free_before, fast.free_after);
    printf("  general form: %12.0f events/s  pool %u -> %u, free events %u -> %u\n", general.rate,
           general.pool_before, general.pool_after, general.free_before, general.free_after);
    printf("  fast / general: %.2f\n", fast.rate / general.rate);
    return 0;
}
