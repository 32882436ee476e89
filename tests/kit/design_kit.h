// A small design builder for kernel tests: typed signals with their
// flags, drivers, port connections with conversion functions, stimulus
// processes that assign at given times, and watcher processes that record
// every event as (time, delta, value). It stands in for elaboration, so the
// records it makes are those the kernel's signal code reads.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "shared/base/type_desc.h"

// Types.
const type_desc *kit_std_logic_type(void);
const type_desc *kit_bit_type(void);            // enum of two values
const type_desc *kit_integer_type(void);        // 4 bytes
const type_desc *kit_std_logic_vector(int32_t length);   // 0 to length-1

// A signal of the type with the flags and an initial value (null: zero).
signal_rec *kit_signal(const type_desc *type, uint16_t flags, const void *initial);
signal_rec *kit_byte_signal(const type_desc *type, uint16_t flags, uint8_t initial);
// A driver on the signal, owned by no process, starting at the signal's
// initial value.
driver_rec *kit_driver(signal_rec *signal);

// One-argument conversion and resolution functions as the kit calls them.
typedef void (*kit_value_function)(const type_desc *argument_type, const void *argument,
                                   uint8_t *result);
typedef uint8_t (*kit_char_function)(int32_t count, const uint8_t *values);
// A port of mode in: the actual passes its value down to the formal
// (through the conversion when there is one).
signal_connection *kit_connect_in(signal_rec *actual, signal_rec *formal,
                                  kit_value_function conversion);
// A port of mode out: the formal drives the actual from below.
signal_connection *kit_connect_out(signal_rec *actual, signal_rec *formal,
                                   kit_value_function conversion);
// A resolution function over one-byte values.
void kit_resolve(signal_rec *signal, kit_char_function function);

// Chooses every signal's update action, as the end of elaboration does.
void kit_finish(void);

// A recorded event.
struct kit_event {
    int64_t time;
    uint32_t delta;
    std::string value;   // one character per byte: value codes as U X 0 1 Z W L H -, else digits
    bool operator==(const kit_event &o) const
    {
        return time == o.time && delta == o.delta && value == o.value;
    }
};
inline void PrintTo(const kit_event &e, std::ostream *os)
{
    *os << "(" << e.time << ", " << e.delta << ", " << e.value << ")";
}
// A process sensitive to the signal's events (or with activity set, its
// transactions) that records the signal's value each time it runs.
std::vector<kit_event> *kit_watch(signal_rec *signal, int activity = 0);
// The time and value of each recorded event, for comparison with lists
// that have no deltas.
std::vector<std::pair<int64_t, std::string>> kit_times(const std::vector<kit_event> &events);

// A stimulus step: at the time, call the routine once.
typedef void (*kit_step_fn)(void *argument);
void kit_at(int64_t time, kit_step_fn step, void *argument);

// Runs until the time (inclusive) and returns the run status.
uint32_t kit_run_until(int64_t time);

// Forgets every signal and process of the kit; called by the fixtures.
void kit_reset(void);

// The text of a value as kit_event keeps it.
std::string kit_value_text(const type_desc *type, const void *value);
