// Deferred and forced writes of the access routines (acc_set_value) and
// the conversion of delays given in a module's unit to ticks.
#pragma once
#include <cstdint>

struct type_desc;
struct hier_rec;
struct vreg;
struct vl_net_rec;

// Form 1 inertial, 2 modified transport, 3 pure transport; time in ticks.
// Every entry a write removes releases its value as a written one does.
// A net is queued by its net object (vl_net_object) and its bits driven at
// once when due; a select index names one element.
void acc_pending_write_add(void *object, const vreg *select_index, const type_desc *select_type, int64_t time,
                           void *value, const type_desc *value_type, void (*release)(void *), int form);
// Drives count bits of a net object from element first (first -1: every
// bit) at once with the bytes of the value's bits, element 0 from bit 0.
void acc_net_write_now(void *net_object, const vreg *value, const type_desc *value_type, int first, int count);
// The list step alone (no serving process, no wake-up).
void acc_pending_write_insert(void *object, const vreg *select_index, const type_desc *select_type, int64_t time,
                              void *value, const type_desc *value_type, void (*release)(void *), int form);
// Drops every pending write, releasing its value (restart).
void acc_pending_writes_forget(void);
// A restore: the restart hooks of pending writes and forces go back on the
// restart list when the checkpoint's process had put them there.
void acc_value_restart_hooks_restore(void);
// Kind 1 force, 0 assign.
void acc_force_start(void *object, void *value, const type_desc *value_type, void (*release)(void *), int kind);
// The process of a forced write: forces the record's value again.
void acc_value_driver_eval(void *force_record);
// A delay in the unit of the scope's module as ticks: NaN is refused
// through acc_error naming the routine (0); values beyond the time range
// saturate (1).
int acc_time_to_ticks(const char *routine, double value, hier_rec *scope, int64_t *ticks);

// Writes a sequential user-defined primitive's output at once (its node's
// handle; the value's low bit with its x/z bit: 0, 1, 2 z, 3 x): a pending
// output event is cancelled, the state kept, the output driven without the
// primitive's delay.
void acc_udp_set_output(void *primitive, const vreg *value);
// Forces (force set) or releases one bit of a net: code 0, 1, 2 (z), 3 (x).
void acc_net_bit_force(vl_net_rec *n, int force, int code);
