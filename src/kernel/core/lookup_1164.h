// std_logic lookup processes: a one-byte std_logic target takes a truth
// table's function of std_logic inputs. A process with at most five inputs,
// a near delay, no clock and a plain target runs in the fast form, where the
// inputs' classes and the output state are bits of its action pointer into
// a precomputed transition table; any other runs in the general form, which
// matches the row table on every run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/core/signals.h"
#include "kernel/core/vhdl_triggers.h"

// The argument of a lookup process: the head, then the n input triggers
// (gen1164_trigger in the general form or with a clock, trigger_rec in the
// fast form).
struct lookup_1164_rec {
    lookup_1164_head head;
};
static_assert(sizeof(lookup_1164_rec) == 40);

// Bits of a fast-form action pointer.
enum {
    LOOKUP_PENDING_BIT = 2,      // an output event is pending
    LOOKUP_OUTPUT_SHIFT = 3,     // class of the current output, two bits
    LOOKUP_INPUT_SHIFT = 5,      // class of input k at 5 + 2k, two bits
};
constexpr int LOOKUP_FAST_MAX_INPUTS = 5;

// The number of inputs of a row table (its second word).
inline uint32_t lookup_table_inputs(const void *table) { return ((const uint32_t *)table)[1]; }

// The row-table and transition-table routines of the user-defined
// primitives' run time.
struct lookup_table_hooks_t {
    // 0 no row matched, 1 '0', 2 '1'; *out_flag set when "no row" means 'U'.
    uint32_t (*bitslice_table_match)(const void *table, const uint8_t *inputs, uint32_t n,
                                     int *out_flag);
    // The first entry of the table's transition table (aligned to its
    // size, fast_form set), for a delayed or zero-delay process; null when
    // the row table has none (the process then keeps the general form).
    void **(*udp_table_lookup)(const char *process_name, const void *table, int delayed);
};
extern lookup_table_hooks_t lookup_table_hooks;
void lookup_table_hooks_reset(void);

// 1 when a lookup process on the target may run in the fast form: no
// upward connection, no resolution function, at most one driver, and of
// the flags 0x0004, 0x0008, 0x0010 and 0x0200 only 0x0004.
int lookup_fast_form_allowed(const signal_rec *target);

// Built-in slot 330: line, name, delay, placement, clock or null, clock
// edge, initial driving value, target, row table, n, then n input signals.
process_rec *init_1164_custom_lookup(uint32_t line, const char *name, uint32_t delay_lo,
                                     int32_t delay_hi, int placement, signal_rec *clock,
                                     uint32_t edge, uint32_t initial, signal_rec *target,
                                     const void *table, uint32_t n, ...);
// Same, the inputs as an array.
process_rec *make_1164_lookup(const char *name, uint32_t delay_lo, int32_t delay_hi,
                              int placement, signal_rec *clock, uint32_t edge, uint32_t initial,
                              signal_rec *target, const void *table, uint32_t n,
                              signal_rec *const *inputs);
void init_1164_lookup_input(trigger_rec *trigger, process_rec *process, lookup_1164_rec *record,
                            signal_rec *input, uint32_t index, int fast, uintptr_t *action_word);
// The transition table of a fast-form process, or null when the row table
// has none (udp_table_lookup refused it, or gave a table without the
// fast-form mark).
void **lookup_fast_table(const char *process_name, const void *table, int delayed);
// The process's first action word: in the fast table at the class of the
// driver's current value, or the general table when there is none.
uintptr_t init_1164_lookup_slot(void **fast_table, driver_rec *driver);
// Turns a fast-form lookup process into the general form, keeping its
// pending output event and its input classes; nothing for one already
// general.
void lookup_use_general_form(process_rec *process);
// 1 while the process runs in the fast form.
int lookup_is_fast(const process_rec *process);
