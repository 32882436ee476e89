// The records that the accelerated VITAL cells' triggers and output events
// work on: wire records with their embedded event and input trigger, path
// records, path-delay output records, the process argument fields the
// triggers write, and the transition tables. The VHDL run time builds the
// records (its set-up built-ins) and supplies the bodies the triggers call
// (through vital_hooks); the kernel owns the layouts and the actions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"

// The wire class of a std_logic code: 1 '0' 'L', 2 '1' 'H', 3 'Z', 0 for
// 'U' 'X' 'W' '-'.
inline uint32_t vital_wire_class(uint8_t code)
{
    return (0x9390u >> (2 * (code > 8 ? 8 : code))) & 3;
}

// The transition tables, filled once at start-up by the VHDL run time:
// the transition index of (new class << 4) | (old class << 2) | delay mode,
// and for 01Z wires of (new class << 10) | (old class << 8) | delay mode.
constexpr int VITAL_TRANSITION_01_SIZE = 64;
constexpr int VITAL_TRANSITION_01Z_SIZE = 4096;
extern uint8_t vital_transition_01[VITAL_TRANSITION_01_SIZE];
extern uint8_t vital_transition_01z[VITAL_TRANSITION_01Z_SIZE];

inline uint32_t vital_transition_01_index(uint32_t new_class, uint32_t old_class, uint8_t mode)
{
    return ((new_class << 4) | (old_class << 2) | mode) & (VITAL_TRANSITION_01_SIZE - 1);
}
inline uint32_t vital_transition_01z_index(uint32_t new_class, uint32_t old_class, uint8_t mode)
{
    return ((new_class << 10) | (old_class << 8) | mode) & (VITAL_TRANSITION_01Z_SIZE - 1);
}

// One queued transport transaction of a wire.
struct vital_transport_cell {
    vital_transport_cell *next;
    tvrTime64T time;
    uint8_t value;
    uint8_t pad[3];
};
static_assert(offsetof(vital_transport_cell, time) == 4);
static_assert(sizeof(vital_transport_cell) == 16);

// A wire (or signal) delay. The event's action is qvkeVitalTransport and
// its object the output driver; its static-scheduled byte is 1 while it is
// on the wheel, its pending-value byte the value it applies. The input
// trigger comes last, so its action finds the record from its own address.
struct vital_wire_rec {
    QvEvent event;
    uint8_t wire_class;         // wire class of the latest input value
    uint8_t latest;             // the latest input value
    uint8_t delay_mode;         // the transition table's column
    uint8_t transition;         // transition index of the latest change
    const tvrTime64T *delays;   // one delay per transition index
    vital_transport_cell *transport;
    trigger_rec trigger;        // data: the wire process
};
static_assert(offsetof(vital_wire_rec, event) == 0);
static_assert(offsetof(vital_wire_rec, wire_class) == 20);
static_assert(offsetof(vital_wire_rec, transition) == 23);
static_assert(offsetof(vital_wire_rec, delays) == 24);
static_assert(offsetof(vital_wire_rec, transport) == 28);
static_assert(offsetof(vital_wire_rec, trigger) == 32);
static_assert(sizeof(vital_wire_rec) == 44);

inline vital_wire_rec *wire_of_trigger(trigger_rec *t)
{
    return (vital_wire_rec *)((uint8_t *)t - offsetof(vital_wire_rec, trigger));
}

// An accelerated path: the triggers set its condition flag; the rest of
// the record is the VHDL run time's.
struct vital_path_rec {
    uint8_t condition;
};

// The output of an accelerated path delay, scheduled with qvkeVitalPD.
struct vital_pd_output_rec {
    QvEvent *pending[2];        // the event clears the first that is set
    driver_rec *driver;
};
static_assert(offsetof(vital_pd_output_rec, driver) == 8);

// The fields of an accelerated process's argument record that the triggers
// write.
struct vital_process_args {
    uint8_t *inputs;            // one byte per input (qvktVitalTableTrig)
    uint8_t *values;            // the value buffer
    uint32_t input_classes;     // two bits per input
    uint32_t class_high;        // high bit of each input's class
    uint32_t class_low;         // low bit of each input's class
    uint32_t state_classes;     // two bits per state input
};
static_assert(offsetof(vital_process_args, input_classes) == 8);
static_assert(offsetof(vital_process_args, state_classes) == 20);

// Trigger records. The gate triggers (qvktVitalGateTrig0..3) are a plain
// trigger_rec whose data is the process.

// qvktVitalTableTrig.
struct vital_table_trigger {
    trigger_rec head;           // data: the process
    uint32_t index;
};
static_assert(sizeof(vital_table_trigger) == 16);

// qvktVitalByteUpdate and the three state-vector triggers. The code word:
// bits 0-7 the input's bit position in the class word(s), bits 8-15 its
// index in the value buffer, bits 16-22 its bit position in the state-class
// word, bit 23 set when the state-class word is to be updated.
struct vital_state_trigger {
    trigger_rec head;           // data: the process
    uint32_t code;
};
static_assert(sizeof(vital_state_trigger) == 16);
constexpr uint32_t VITAL_STATE_UPDATE = 1u << 23;
inline uint32_t vital_state_code(uint32_t class_bit, uint32_t value_index, uint32_t state_bit,
                                 int update_state)
{
    return (class_bit & 0xFF) | ((value_index & 0xFF) << 8) | ((state_bit & 0x7F) << 16) |
           (update_state ? VITAL_STATE_UPDATE : 0);
}

// qvktVitalEdgePath.
struct vital_edge_path_trigger {
    trigger_rec head;           // data: the path record
    const uint8_t *edge_table;  // one row per previous value
    uint32_t row_width;
    uint8_t previous;
    uint8_t pad[3];
};
static_assert(offsetof(vital_edge_path_trigger, previous) == 20);

// qvktVitalComparePath.
struct vital_compare_path_trigger {
    trigger_rec head;           // data: the path record
    uint32_t word;
    uint8_t compare;
    uint8_t pad[3];
};
static_assert(offsetof(vital_compare_path_trigger, compare) == 16);

// qvktVitalLastEventPath: data is the 64-bit time cell. qvktVitalEventPath:
// data is the path record. Both are plain trigger_recs.

// The timing-check triggers (42-46) keep their check record in the trigger
// from its third word on (period/pulse and test triggers) or point to it
// from the third word (reference triggers).
inline void *vital_check_embedded(trigger_rec *t) { return &t->data; }
inline void *vital_check_pointed(trigger_rec *t) { return t->data; }

// The VHDL run time's routines that the triggers and the transport event
// call. vital_wire_process is the routine of every wire process (a
// function-parameter process whose argument is the wire record).
struct vital_hooks_t {
    void (*vital_wire_process)(vital_wire_rec *wire);
    void (*vital_transport_next)(vital_wire_rec *wire);
    void (*vital_period_pulse_trigger)(void *check, uint8_t value);
    void (*vital_ref_trigger)(void *check, uint8_t value);
    void (*vital_test_trigger)(void *check, uint8_t value);
    void (*vital_rr_ref_trigger)(void *check, uint8_t value);
    void (*vital_rr_test_trigger)(void *check, uint8_t value);
};
extern vital_hooks_t vital_hooks;
// The wire process the fast wire triggers are evaluating, null outside
// them (the profiler names the samples they take by it).
extern void *profile_vital_wire_process;
void vital_hooks_reset(void);

// The fast trigger of a wire schedules its embedded event: pending with
// the value, after the delay (near on the wheel below 4096 ticks, else
// through the long-delay list).
void vital_wire_schedule(vital_wire_rec *wire, uint8_t value, tvrTime64T delay);

// The wire kinds the set-up asks for.
enum vital_wire_kind { VITAL_WIRE_SINGLE, VITAL_WIRE_01, VITAL_WIRE_01Z };

// The input trigger's action for a wire of the kind: a fast variant only
// when every one of the delays lies between 1 and 4095 ticks.
void *vital_wire_trigger_action(vital_wire_kind kind, const tvrTime64T *delays, int count);

// The kernel's part of the wire set-up: lays out the record with its event
// on the output driver and its input trigger linked into the input
// signal's event chain, and makes the wire process (run through
// vital_hooks.vital_wire_process). The record comes from the "no free
// pool"; count is the number of delays in the table.
vital_wire_rec *vital_wire_create(const char *name, signal_rec *input, driver_rec *output,
                                  vital_wire_kind kind, uint8_t delay_mode,
                                  const tvrTime64T *delays, int count);
