// Driver events and the embedded and reusable output events of the
// specialised processes.
#include "kernel/core/time_wheel.h"

#include "kernel/core/action_table.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signals.h"
#include "kernel/core/wheel_state.h"
#include "kernel/core/std_logic_tables.h"

// The real drivers: the hooks stay so that tests and foreign drivers can
// stand in for them.
static const driver_hooks_t driver_hooks_defaults = {
    driver_value_size, driver_current_value, driver_driving_value, driver_drive_now};
// Calls go through this writable copy, so replacing one entry redirects every use below. The
// constant defaults stay intact for driver_hooks_reset.
driver_hooks_t driver_hooks = driver_hooks_defaults;

void driver_hooks_reset(void) { driver_hooks = driver_hooks_defaults; }

// ------------------------------------------------------ driver events

void schedule_byte_driver_near(void *driver, uint32_t delay)
{
    wheel_insert_near(alloc_event(action_address(ACT_qvkeBYTE), driver), delay);
}

void schedule_byte_driver_delay(void *driver, uint32_t delay_lo, int32_t delay_hi)
{
    schedule_event_delay(alloc_event(action_address(ACT_qvkeBYTE), driver), delay_lo, delay_hi);
}

void schedule_byte_driver_at(void *driver, uint32_t time_lo, int32_t time_hi)
{
    schedule_event_at(alloc_event(action_address(ACT_qvkeBYTE), driver), time_lo, time_hi);
}

void schedule_driver_event(void *driver, uint32_t time_lo, int32_t time_hi)
{
    int32_t value_size = driver_hooks.value_size(driver);
    // The value's size in bytes picks the action: 1 gives ACT_qvkeBYTE, 4 gives ACT_qvkeINT, and
    // every other size, for example 8, takes ACT_qvkeGEN_VHDL.
    int index = value_size == 1 ? ACT_qvkeBYTE : value_size == 4 ? ACT_qvkeINT : ACT_qvkeGEN_VHDL;
    schedule_event_at(alloc_event(action_address(index), driver), time_lo, time_hi);
}

// ------------------------------------------------------ output events

static void schedule_after(QvEvent *e, tvrTime64T delay)
{
    // An embedded event is used again and again, so a link left from an earlier trip through the
    // long-delay list must be gone before it is scheduled anew.
    e->long_delay = nullptr;
    schedule_event_delay(e, delay.lo, delay.hi);
}

// The record owns one event, so at most one change can be pending. With current value 2 and a
// pending 3, a new 2 cancels the change, a new 3 leaves it at its first due time, and a new 1
// takes the event off and schedules it again with the full delay.
void schedule_static_driver_event(static_driver_head *record, uint8_t value)
{
    QvEvent *e = &record->event;
    if (e->static_scheduled) {
        // This test comes before the one on the pending value: going back to the current value
        // means that no change is left to make.
        if (value == driver_hooks.current_value(record->driver)) {
            unschedule_event(e);
            e->static_scheduled = 0;
            return;
        }
        if (value == e->pending_value)
            return;
        unschedule_event(e);
    }
    e->static_scheduled = 1;
    e->pending_value = value;
    schedule_after(e, record->delay);
}

// Shared by the priority encoders and the one-byte if/else processes.
static void schedule_output(uint8_t value, uint8_t *pending_value, int delayed, void *driver,
                            QvEvent **pending_event, tvrTime64T delay, void *action)
{
    if (!delayed) {
        // A change still pending would fire later and overwrite the value driven here, so it is
        // cancelled first.
        if (*pending_event) {
            cancel_event(*pending_event);
            *pending_event = nullptr;
        }
        driver_hooks.drive_now(driver, value);
        return;
    }
    // The driver already drives this value, so a pending change away from it is dropped and
    // nothing new is scheduled.
    if (value == driver_hooks.driving_value(driver)) {
        if (*pending_event) {
            cancel_event(*pending_event);
            *pending_event = nullptr;
        }
        return;
    }
    if (*pending_event) {
        tvrTime64T at;
        event_time(*pending_event, &at);
        if (*pending_value == value && t64(at) >= time_after(t64(delay)))
            return;
        *pending_value = value;
        cancel_event(*pending_event);
    }
    QvEvent *e = alloc_event(action, driver);
    *pending_event = e;
    *pending_value = value;
    // The value is kept twice: in the caller's record for the next comparison here, and in the
    // event that carries it.
    e->pending_value = value;
    schedule_after(e, delay);
}

void schedule_1164_priority_output(priority_output_head *record, uint8_t value, int delayed)
{
    schedule_output(value, &record->pending_value, delayed, record->driver, &record->pending_event,
                    record->delay, action_address(ACT_qvkeCharPE));
    // The second driver gets the complement here only for an immediate output; with a delay this
    // routine leaves it alone.
    if (!delayed && record->second_driver)
        driver_hooks.drive_now(record->second_driver, std_logic_not(value));
}

void schedule_char_if_output(uint8_t value, uint8_t *pending_value, int delayed, void *driver,
                             QvEvent **pending_event, const tvrTime64T *delay, void *action)
{
    schedule_output(value, pending_value, delayed, driver, pending_event, *delay, action);
}

