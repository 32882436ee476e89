// Verilog driver, path-pulse, module-input-port-delay and thread-delay
// events.
#include "kernel/core/time_wheel.h"

#include "kernel/core/action_table.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/core/vl_thread.h"

// ---------------------------------------------------- Verilog events

// NOT-BUILT: the Verilog run time's side of its events.
static void store_scalar_not_built(void *, uint8_t, QvEvent *) { routine_not_built("vl_store_scalar_driver_event"); }
static void store_event_not_built(void *, QvEvent *) { routine_not_built("vl_store_driver_event"); }
static void store_path_pulse_not_built(void *, uint8_t, QvEvent *) { routine_not_built("vl_store_path_pulse_event"); }

// The order follows the fields of the structure. Three entries only report their routine, while
// the last is the real vl_thread_process_resume, so vl_delay_thread works without any binding.
static const vl_schedule_hooks_t vl_schedule_hooks_defaults = {
    store_scalar_not_built, store_event_not_built, store_path_pulse_not_built, vl_thread_process_resume};
vl_schedule_hooks_t vl_schedule_hooks = vl_schedule_hooks_defaults;


static QvEvent *new_event(int action, void *object)
{
    QvEvent *e = alloc_event(action_address(action), object);
    // Cleared at once, so that the event holds no long-delay link while a hook or the scheduler
    // gets hold of it.
    e->long_delay = nullptr;
    return e;
}

void schedule_vl_scalar_driver(void *driver, uint8_t value, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlScalarDriver, driver);
    // The value travels through the hook, not through the event's own fields here. The hook runs
    // before the event is scheduled, so it cannot rely on a due time in it.
    vl_schedule_hooks.store_scalar(driver, value, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_vector_driver(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlVectorDriver, driver);
    vl_schedule_hooks.store_event(driver, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_atomic_driver(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlAtomicDriver, driver);
    vl_schedule_hooks.store_event(driver, e);
    schedule_event_delay(e, delay_lo, delay_hi);
}

void schedule_vl_path_pulse(void *record, uint8_t value, uint32_t time_lo, int32_t time_hi)
{
    QvEvent *e = new_event(ACT_qvkeVlPathPulse, record);
    vl_schedule_hooks.store_path_pulse(record, value, e);
    // A path pulse is given an absolute time, unlike the driver events above, which take a delay
    // from now.
    schedule_event_at(e, time_lo, time_hi);
}

// NOT-BUILT: leaves an empty view, with which nothing is scheduled.
void vl_mipd_view_not_built(void *, vl_mipd_view *view)
{
    *view = vl_mipd_view{};
    routine_not_built("vl_mipd_view");
}
void (*vl_mipd_view_hook)(void *record, vl_mipd_view *view) = vl_mipd_view_not_built;

void vl_schedule_hooks_reset(void)
{
    vl_schedule_hooks = vl_schedule_hooks_defaults;
    vl_mipd_view_hook = vl_mipd_view_not_built;
}

void vl_mipd_schedule(void *record)
{
    vl_mipd_view v;
    vl_mipd_view_hook(record, &v);
    // The default hook leaves the view zeroed, so this test is what stops the other pointers in it
    // from being followed.
    if (!v.embedded_event)
        return;
    uint8_t value = v.source_value;
    // The two low bits of the value choose the delay, one place up: value 2 reads delays[3] and
    // value 3 reads delays[4]. A table therefore needs at least five entries, and entry 0 is not
    // read here. Without a table the delay is zero.
    tvrTime64T delay = v.delays ? v.delays[(value & 3) + 1] : mk64(0);
    if (*v.pending_event) {
        tvrTime64T at;
        event_time(*v.pending_event, &at);
        int64_t due = time_after(t64(delay));
        // Same due time: the new value replaces the pending one in place, and the event need not
        // move on the wheel.
        if (t64(at) == due) {
            (*v.pending_event)->pending_value = value;
            *v.pending_output = value;
            return;
        }
        // The same value is already on its way and arrives sooner, so the earlier event stands.
        if (t64(at) < due && (*v.pending_event)->pending_value == value)
            return;
        unschedule_event(*v.pending_event);
        *v.pending_event = nullptr;
        // The cancelled change was the only difference from the present output, so the port is
        // already right and no event is needed.
        if (value == *v.current_output)
            return;
    }
    *v.pending_output = value;
    v.embedded_event->pending_value = value;
    *v.pending_event = v.embedded_event;
    // The embedded event serves every change of this port. It must be off the wheel at this point,
    // which the unschedule above sees to when one was pending.
    v.embedded_event->long_delay = nullptr;
    schedule_event_delay(v.embedded_event, delay.lo, delay.hi);
}

void vl_delay_thread(uint32_t delay_lo, int32_t delay_hi, uint32_t resume_word)
{
    process_rec *p = vl_schedule_hooks.thread_process_resume(resume_word);
    if (!p)
        return;
    QvEvent *e = new_event(ACT_qvkeWAKEUP, p);
    // The process keeps its wakeup event, so the pending delay can be found from the process as
    // well as from the wheel.
    p->wakeup = e;
    schedule_event_delay(e, delay_lo, delay_hi);
}
