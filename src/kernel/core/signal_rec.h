// The run-time record of a signal (one signal, or one element signal of a
// split composite). Only the layout lives here: the routines that create,
// drive and update signals belong to the signal code. The first four words
// are the signal_head the update phase walks.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"
#include "shared/text/time_values.h"

struct type_desc;
struct trigger_rec;

// Bits of signal_rec::port_feed: where a port's value comes from.
enum {
    PORT_FED_BY_ACTUAL = 0x01,      // a port with an actual (a signal or a value), not open nor at the top
    PORT_READS_VERILOG_NET = 0x02,  // an in port (or its element) whose value comes from a Verilog net bit
    PORT_SHARES_VERILOG_NET = 0x04, // an inout port (or its element) on a Verilog net bit: its drivers' value
                                    // (its driving value) goes to the net, and its value is the net's
};

// Bits of signal_rec::flags2. Each reader tests its own bit: a port that
// foreign code declared connected is no more resolved than it was.
enum {
    SIGNAL_ELEMENTS_RESOLVED = 0x01,    // a composite whose element signals take their types' resolution
    SIGNAL_DECLARED_CONNECTED = 0x02,   // an inout port that foreign code declared connected
    SIGNAL_AWAITS_ACTUAL = 0x04,        // an inout port released from a freeze: its actual's next update
                                        // passes its value down, event or not
};

// Bits of signal_rec::flags as the kernel core reads them.
enum {
    FLAG_IS_ATOMIC = 0x0001,         // array kept and updated as a whole
    FLAG_BRF_1164 = 0x0002,          // resolved by the std_logic_1164 resolution function
    FLAG_IGNORE_ACTIVITY = 0x0004,   // only events are observed, not transactions
    FLAG_USES_LAST_EVENT = 0x0008,
    FLAG_USES_LAST_VALUE = 0x0010,
    FLAG_IS_REGISTER = 0x0020,
    FLAG_IS_GUARDED_BUS = 0x0080,
    FLAG_PORT_ACTUAL = 0x0200,       // port actuals, conversions, Verilog connections
    FLAG_SPLIT_PARENT = 0x0400,      // parent of the element signals it was split into
    FLAG_UPDATE_ELEMENTS = 0x1000,   // elements follow the composite's value after an event
    FLAG_QUEUE_ELEMENTS_BEFORE = 0x2000,
    FLAG_QUEUE_ELEMENTS_AFTER = 0x4000,
    FLAG_ELEMENT_OF_PARENT = 0x8000,
};

// A time with its delta count (last active, last event).
struct signal_stamp {
    tvrTime64T time;
    uint32_t delta;
};
static_assert(sizeof(signal_stamp) == 12);

struct signal_rec {
    uint8_t port_mode;              // 0 not a port, else the port's mode code
    uint8_t update_mode;
    uint16_t flags;
    void *hier_node;                // the signal's node in the design hierarchy
    signal_rec *update_link;        // non-null exactly while the signal is queued
    void *update_action;            // qvksGEN_SIGNAL at creation
    signal_rec *upward;             // the actual of a port, null at the top
    void *port_sources;
    type_desc *type;
    void *value;                    // the effective value generated code reads
    type_desc *image_type;          // layout of the driver image
    signal_rec **elements;          // element signals of a split composite
    signal_rec *parent;             // the composite of an element (FLAG_ELEMENT_OF_PARENT)
    void *drivers;                  // driver_rec list, new drivers at the head
    trigger_rec *event_chain;
    trigger_rec *activity_chain;
    void *reading_processes;        // cells (process, next)
    uint8_t logged;                 // an archive trigger was taken for the log
    uint8_t flags2;                 // SIGNAL_ELEMENTS_RESOLVED, SIGNAL_DECLARED_CONNECTED, SIGNAL_AWAITS_ACTUAL
    uint8_t mode_from_verilog;      // the port mode is a Verilog port's direction, not a declared one
    uint8_t port_feed;              // PORT_FED_BY_ACTUAL, PORT_READS_VERILOG_NET
    void *connections;
    void *resolution_function;
    type_desc *driving_value_type;  // value_desc pair: the driving value
    void *driving_value;
    type_desc *last_value_type;     // value_desc pair: the value before the latest event
    void *last_value;
    signal_stamp last_active;
    signal_stamp last_event;
};
static_assert(offsetof(signal_rec, update_link) == offsetof(signal_head, update_link));
static_assert(offsetof(signal_rec, update_action) == offsetof(signal_head, update_action));
static_assert(offsetof(signal_rec, event_chain) == 48);
static_assert(offsetof(signal_rec, activity_chain) == 52);
static_assert(offsetof(signal_rec, last_active) == 88);
static_assert(sizeof(signal_rec) == 112);

// The never time of a signal created and not yet active: high word
// 0x80000000, low word 1.
constexpr tvrTime64T SIGNAL_NEVER_TIME = {1, (int32_t)0x80000000};
