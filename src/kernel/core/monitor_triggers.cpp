#include "kernel/core/monitor_triggers.h"

#include "kernel/core/action_table.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/wheel_state.h"

// NOT-BUILT: the checks' report of a float that outlasted its limit, the
// VCD writer, the contention check and the port range check. Each is
// reached only from a trigger its own code attached. The power counters'
// defaults stand until the kernel program's command layer binds its own.
static void float_report_not_built(float_trigger *, int) { routine_not_built("float_check_report"); }
static void vcd_net_not_built(void *) { routine_not_built("vcd_net_event"); }
static void vcd_bit_not_built(void *) { routine_not_built("vcd_bit_event"); }
static void vcd_std_logic_not_built(void *) { routine_not_built("vcd_std_logic_event"); }
static void power_bit_not_built(void *, uint8_t) { routine_not_built("power_count_bit"); }
static void power_std_logic_not_built(void *, uint8_t) { routine_not_built("power_count_std_logic"); }
static void power_net_not_built(void *, uint8_t) { routine_not_built("power_count_net"); }
static void contention_not_built(void *, int) { routine_not_built("contention_check"); }
static void range_check_not_built(trigger_rec *) { routine_not_built("run_signal_range_check"); }
static const monitor_hooks_t monitor_defaults = {
    float_report_not_built,  vcd_net_not_built,         vcd_bit_not_built,
    vcd_std_logic_not_built, power_bit_not_built,       power_std_logic_not_built,
    power_net_not_built,     contention_not_built,      range_check_not_built,
};
monitor_hooks_t monitor_hooks = monitor_defaults;
void monitor_hooks_reset(void) { monitor_hooks = monitor_defaults; }

void float_start_limit(float_trigger *t)
{
    QvEvent *e = alloc_event(action_address(ACT_qvkeFloatCheck), t);
    t->start = now;
    t->pending = e;
    e->long_delay = nullptr;
    schedule_event_delay(e, t->limit.lo, t->limit.hi);
}

void float_end(float_trigger *t)
{
    if (t->pending) {
        // Shorter than the limit: nothing to report.
        cancel_event(t->pending);
        t->pending = nullptr;
        return;
    }
    monitor_hooks.float_check_report(t, 1);
}

void calc_driving_value(calc_driving_trigger *t)
{
    signal_rec *s = t->signal;
    if (s->update_link)
        return;
    uint8_t r = STD_Z;
    for (int i = 0; t->sources[i]; i++)
        r = i ? std_logic_resolve(r, *t->sources[i]) : std_logic_code(*t->sources[i]);
    *(uint8_t *)s->driving_value = r;
    queue_driver_signal(s);
}
