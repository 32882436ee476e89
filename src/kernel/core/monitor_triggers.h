// Monitor triggers that the kernel works itself: toggle counters, the float
// check's Begin/End switching with its limit event, and the resolved
// one-byte driving value. The float report belongs to the checks' code and
// is reached through monitor_hooks.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/time_wheel.h"

// qvktToggleBit, qvktToggleStdLogic (object: the signal_rec) and
// qvktToggleNet (object: the net's value byte).
struct toggle_trigger {
    trigger_rec *next;
    void *action;
    uint32_t to_zero;
    uint32_t to_one;
    void *object;
};
static_assert(sizeof(toggle_trigger) == 20);

// The float triggers (object: the signal_rec, or the net's value byte).
struct float_trigger {
    trigger_rec *next;
    void *action;
    tvrTime64T limit;
    tvrTime64T start;
    void *object;
    void *report;               // what the float report reads
    QvEvent *pending;           // the limit event, null when none
};
static_assert(offsetof(float_trigger, pending) == 32);

// qvktCALC_DRIVING_VALUE: the signal, then its sources' one-byte driving
// values, null-terminated.
struct calc_driving_trigger {
    trigger_rec *next;
    void *action;
    signal_rec *signal;
    const uint8_t *sources[1];
};
static_assert(offsetof(calc_driving_trigger, sources) == 12);

struct monitor_hooks_t {
    // Reports the beginning (ending 0) or the end (ending 1) of a float.
    void (*float_check_report)(float_trigger *trigger, int ending);
};
extern monitor_hooks_t monitor_hooks;
void monitor_hooks_reset(void);

// The float trigger's two steps.
void float_start_limit(float_trigger *trigger);
void float_end(float_trigger *trigger);
// Resolves the sources' driving values into the signal's driving value and
// queues the signal (nothing when it is queued already).
void calc_driving_value(calc_driving_trigger *trigger);
