// Monitor triggers: the ones the kernel works itself (toggle counters, the
// float check's Begin/End switching with its limit event, the resolved
// one-byte driving value, the VCD net filter, the archive dispatch) and the
// records of those that call their monitor's routine. The routines belong
// to the VCD writer, the checks and counters and the range checks, and are
// reached through monitor_hooks; the waveform log through
// signal_update_hooks.log_value_change.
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

// qvktVcdNet: the VCD item and the two-bit value last dumped.
// qvktVcdBit and qvktVcdStdLogic are plain trigger_recs (data: the item).
struct vcd_net_trigger {
    trigger_rec head;           // data: the VCD item
    uint8_t last_dumped;
    uint8_t pad[3];
};
static_assert(sizeof(vcd_net_trigger) == 16);
// last_dumped of a port in the extended dump of ports: every change is
// passed on, strength changes included.
enum : uint8_t { VCD_NET_EVERY_CHANGE = 4 };

// qvktARCHIVE and qvktARCHIVE_NET: the log index (negative while the
// object is not logged) and the logged object.
struct archive_trigger {
    trigger_rec *next;
    void *action;
    int32_t log_index;
    void *object;
};
static_assert(offsetof(archive_trigger, log_index) == 8);
static_assert(sizeof(archive_trigger) == 16);

// qvktARCHIVE_VREG: also the value pointer and the value's extra word.
struct archive_vreg_trigger {
    trigger_rec *next;
    void *action;
    int32_t log_index;
    void *object;
    const void *value;
    const void *extra;
};
static_assert(offsetof(archive_vreg_trigger, value) == 16);
static_assert(sizeof(archive_vreg_trigger) == 24);

// The power class of a std_logic code: 1 'U' 'X' 'Z' 'W' '-', 2 '0' 'L',
// 3 '1' 'H'.
inline uint32_t power_class(uint8_t code) { return (0x1E5E5u >> (2 * (code > 8 ? 8 : code))) & 3; }

struct monitor_hooks_t {
    // Reports the beginning (ending 0) or the end (ending 1) of a float.
    void (*float_check_report)(float_trigger *trigger, int ending);
    // The VCD writer: one value change of a net, a bit or a std_logic item.
    void (*vcd_net_event)(void *item);
    void (*vcd_bit_event)(void *item);
    void (*vcd_std_logic_event)(void *item);
    // The power counters; the record is inside the trigger from its third
    // word on. Bit: the new value byte; std_logic: the power class; net:
    // the two-bit net value.
    void (*power_count_bit)(void *record, uint8_t value);
    void (*power_count_std_logic)(void *record, uint8_t power_class);
    void (*power_count_net)(void *record, uint8_t value);
    // The contention check: 0 on a change, 1 from its limit event.
    void (*contention_check)(void *record, int limit);
    // The port range check of a qvktSignalRangeck trigger.
    void (*run_signal_range_check)(trigger_rec *record);
};
extern monitor_hooks_t monitor_hooks;
void monitor_hooks_reset(void);

// The float trigger's two steps.
void float_start_limit(float_trigger *trigger);
void float_end(float_trigger *trigger);
// Resolves the sources' driving values into the signal's driving value and
// queues the signal (nothing when it is queued already).
void calc_driving_value(calc_driving_trigger *trigger);
