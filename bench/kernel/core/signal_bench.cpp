// Signal updates and assignments, each measured against its general form
// in the same run, printed as rates and ratios:
// - updates per second of single-driver std_logic signals on their fast
//   update action against the same signals forced to qvksGEN_SIGNAL;
// - one-byte inertial assignments through tarok_drive_char against the
//   same through drive_sized_value.
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

namespace {

using clock_type = std::chrono::steady_clock;

type_desc std_logic_td = [] {
    type_desc t = {};
    t.kind = TD_ENUM;
    t.direction = 1;
    t.size = 1;
    t.right.w.lo = 8;
    t.high.w.lo = 8;
    return t;
}();

void fresh_kernel(void)
{
    signals_reset();
    reset_process_globals();
    scheduler_reset();
    dispatcher_reset();
    reset_eval_act_tables();
    init_scheduler();
    qv_actions(nullptr, 0, nullptr);   // the initialisation run
}

signal_rec *new_signal(uint16_t flags)
{
    signal_rec *s = (signal_rec *)core_nofree_alloc(sizeof(signal_rec));
    s->flags = flags;
    s->type = &std_logic_td;
    s->value = core_nofree_alloc(1);
    s->driving_value_type = &std_logic_td;
    s->driving_value = core_nofree_alloc(1);
    s->last_value_type = &std_logic_td;
    s->last_value = core_nofree_alloc(1);
    s->event_chain = automata->trigger_sentinel;
    s->activity_chain = automata->trigger_sentinel;
    s->last_active = {SIGNAL_NEVER_TIME, 0};
    s->last_event = {SIGNAL_NEVER_TIME, 0};
    *(uint8_t *)s->value = *(uint8_t *)s->driving_value = STD_0;
    return s;
}

// Each round writes every driver at zero delay and runs the update phase.
double updates_per_second(int count, int rounds, int general)
{
    fresh_kernel();
    std::vector<driver_rec *> drivers;
    drivers.reserve((size_t)count);
    for (int i = 0; i < count; i++) {
        signal_rec *s = new_signal(FLAG_IGNORE_ACTIVITY);
        uint8_t zero = STD_0;
        drivers.push_back(new_signal_driver(s, &std_logic_td, &zero, nullptr));
        choose_signal_update_action(s);
        if (general)
            s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    }
    auto start = clock_type::now();
    for (int r = 0; r < rounds; r++) {
        uint8_t v = (r & 1) ? STD_0 : STD_1;
        for (driver_rec *d : drivers)
            drive_char_zero_delay(d, v);
        tvrTime64T end = mk64(t64(now) + 1);
        schedule_run_end(end.lo, end.hi);
        qv_actions(nullptr, 0, nullptr);
    }
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    return (double)count * rounds / secs;
}

// Inertial one-byte assignments with a pending transaction to reject.
double assignments_per_second(int count, int general)
{
    fresh_kernel();
    signal_rec *s = new_signal(0);
    uint8_t zero = STD_0;
    driver_rec *d = new_signal_driver(s, &std_logic_td, &zero, nullptr);
    auto start = clock_type::now();
    for (int i = 0; i < count; i++) {
        uint8_t v = (i & 1) ? STD_0 : STD_1;
        if (general)
            drive_sized_value(d, &v, 10, DRIVE_INERTIAL, 0);
        else
            tarok_drive_char(d, v, 10, 0, DRIVE_INERTIAL, 0, 0);
    }
    double secs = std::chrono::duration<double>(clock_type::now() - start).count();
    return count / secs;
}

}   // namespace

int main(int argc, char **argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 100000;
    int rounds = argc > 2 ? atoi(argv[2]) : 20;
    double fast = updates_per_second(count, rounds, 0);
    double general = updates_per_second(count, rounds, 1);
    printf("signal updates of %d std_logic signals: fast %.0f/s, qvksGEN_SIGNAL %.0f/s, ratio %.2f\n",
           count, fast, general, fast / general);
    int n = count * rounds;
    double byte = assignments_per_second(n, 0);
    double sized = assignments_per_second(n, 1);
    printf("one-byte inertial assignments: tarok_drive_char %.0f/s, drive_sized_value %.0f/s, ratio %.2f\n",
           byte, sized, byte / sized);
    return 0;
}
