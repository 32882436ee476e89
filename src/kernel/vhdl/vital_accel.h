// The accelerated VITAL cells: the set-up built-ins that compiled cells
// call at elaboration in place of process code, and the run-time bodies
// the kernel's triggers, events and process actions reach through
// vital_hooks and vital_mt_hooks.
#pragma once
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/core/vital_triggers.h"
#include "kernel/load/elab/signal_create.h"

// -strictvital: no alias for a zero wire delay, no condition analysis.
struct vital_accel_settings_t {
    int strict;
};
extern vital_accel_settings_t vital_accel_settings;

// ------------------------------------------------------ wires

// Single-delay wire and signal delays; the five words after the delay are
// create_signal's arguments for the delayed signal (its descriptor, value
// record, type, mode and flags). The initial value is written at the value
// record's value address.
extern "C" void initVitalWireDelay(void *context, void *region, signal_rec *input, signal_rec **slot,
                                   int32_t no_alias, uint32_t initial, int64_t delay, hier_desc *desc,
                                   signal_value_record *record, type_desc *type, int32_t mode, uint32_t flags);
extern "C" void initVitalSignalDelay(void *context, void *region, signal_rec *input, signal_rec **slot,
                                     int32_t no_alias, uint32_t initial, int64_t delay, hier_desc *desc,
                                     signal_value_record *record, type_desc *type, int32_t mode, uint32_t flags);
// Two or six delays (tr01, tr10[, tr0z, trz1, tr1z, trz0]); the array is
// copied unless in_place is set.
extern "C" void initVitalWireDelay01Z(void *context, void *region, signal_rec *input, signal_rec **slot,
                                      int32_t no_alias, uint32_t initial, const type_desc *delay_td,
                                      const int64_t *delays, int32_t in_place, hier_desc *desc,
                                      signal_value_record *record, type_desc *type, int32_t mode,
                                      uint32_t flags);

// The wire process and the transport queue's next transaction.
void vital_wire_process(vital_wire_rec *wire);
void vital_transport_next(vital_wire_rec *wire);
// Transport cells taken from the free list and not yet given back, and
// cells allocated since the last restart (100 at a time).
int32_t vital_transport_cells_in_use(void);
int32_t vital_transport_cells_made(void);

// Binds the run time's bodies into the kernel's hooks and the restart
// step into the restart list.
void vital_accel_bind(void);
// The restart step: the set-up state, the delay tables and the free list
// of transport cells are forgotten.
void vital_transport_reset(int full);
