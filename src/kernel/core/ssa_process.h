// Signal-assignment processes: a one-byte target takes a source signal's
// value, after an optional delay, optionally only on an edge of a clock.
// The whole behaviour is one dispatcher action (qvpScalarSA, qvpScalarSAZD).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/core/signals.h"
#include "shared/text/time_values.h"

// The argument of a signal-assignment process.
struct ssa_rec {
    tvrTime64T delay;
    driver_rec *driver;         // the process's driver on the target
    signal_rec *source;
};
static_assert(offsetof(ssa_rec, driver) == 8);
static_assert(sizeof(ssa_rec) == 16);

// Built-in slot 333.
process_rec *init_sig_assign_char(uint32_t line, const char *name, uint32_t delay_lo,
                                  int32_t delay_hi, int placement, signal_rec *clock,
                                  uint32_t edge, uint32_t initial, signal_rec *target,
                                  signal_rec *source);
// Built-in slot 332: array assignments are not made into processes here.
void init_sig_assign_array(void);
