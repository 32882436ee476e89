// The value-change-link triggers: the report record the kernel fills, the
// trigger that watches one scalar piece of an object, the logic-value
// table, and what the core asks of the foreign interface (the call of the
// consumer, the report of a driver change).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"

// The report record: the fields the consumer receives (reason, time high
// word, time low word, user data, value), then the consumer. The foreign
// interface's registration record begins with these.
struct vcl_report {
    int32_t reason;
    int32_t hightime;
    int32_t lowtime;
    void *user_data;
    union {
        uint8_t bytes[8];        // logic value, then strength1 and strength2
        double real;
        void *handle;
    } value;
    int32_t (*consumer)(void *record);
};
static_assert(offsetof(vcl_report, value) == 16);
static_assert(offsetof(vcl_report, consumer) == 24);

// One trigger of a link: its data word is the report record; object is
// what it watches (a net bit's record, a variable object, a driver).
struct vcl_trigger {
    trigger_rec head;
    void *object;
};
static_assert(sizeof(vcl_trigger) == 16);

// The link codes of a net's two value bits: 0, 1, z (2) -> 3, x (3) -> 2.
extern const uint8_t vcl_logic_table[4];

// What the core asks of the foreign interface.
struct vcl_hooks_t {
    // Calls the record's consumer (its time is set).
    void (*report)(vcl_report *record);
    // The report step of a driver link: compares the driver's value with
    // the record's and reports a change.
    void (*value_update)(vcl_trigger *trigger);
};
extern vcl_hooks_t vcl_hooks;
void vcl_hooks_reset(void);

// The record's time := now, then the consumer.
void vcl_report_now(vcl_report *record);
// The strength form of a value byte into the record: the logic value and
// its two strengths (swapped for x).
void vcl_store_strengths(vcl_report *record, uint8_t value);
