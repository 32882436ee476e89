// The timing package's output scheduling: VitalGlitch (scalar and
// vector), VitalPropagatePathDelay and the path-delay procedures
// VitalPathDelay, VitalPathDelay01 and VitalPathDelay01Z, and the wire and
// signal delay processes.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct driver_rec;
struct signal_rec;

// The caller's VitalGlitchDataType variable.
struct vital_glitch_data {
    // Absolute time at which sched_value reaches the output; later than now means the change is
    // still pending.
    int64_t sched_time;
    // Absolute start of the glitch region. After a plain change from an idle output it equals
    // sched_time; an earlier time marks a glitch.
    int64_t glitch_time;
    // The value last scheduled, which may not have reached the output yet.
    uint8_t sched_value;
    // The VitalGlitch routines store the driver's current value here, the path-delay procedures
    // the value just requested, from which they select the next delay.
    uint8_t last_value;
    uint8_t pad[2];
};
// This size needs a target that aligns int64_t to four bytes; with eight-byte alignment the record
// would be padded to 24.
static_assert(sizeof(vital_glitch_data) == 20);

// Path records as the caller's arrays hold them.
struct vital_path_rec0 {        // VitalPathType
    // Used as the time elapsed since the input changed, not as a point in time; the same holds in
    // the other two records.
    int64_t input_change_time;
    int64_t path_delay;
    // Zero takes the path out of the choice. Here the flag follows the delay, in the other records
    // it precedes the delays.
    uint8_t condition;
    uint8_t pad[7];
};
struct vital_path_rec01 {       // VitalPathType01
    int64_t input_change_time;
    uint8_t condition;
    uint8_t pad[7];
    int64_t path_delay[2];
};
struct vital_path_rec01z {      // VitalPathType01Z
    int64_t input_change_time;
    uint8_t condition;
    uint8_t pad[7];
    int64_t path_delay[6];
};
// The procedures index the caller's arrays directly, so a changed size would misread every record
// after the first.
static_assert(sizeof(vital_path_rec0) == 24);
static_assert(sizeof(vital_path_rec01) == 32);
static_assert(sizeof(vital_path_rec01z) == 64);

// A wire or signal delay process (72 bytes).
struct vital_wire_proc {
    driver_rec *driver;
    signal_rec *input;
    int64_t extra;              // propagate form: added to every delay
    const type_desc *delay_td;  // null for the fixed forms
    int64_t delays[6];
    // 1 for the fixed forms, 2 or 6 for VitalWireDelay01Z, and the caller's array length for the
    // propagate form.
    int32_t count;
};
// Holds with four-byte pointers and int64_t aligned to four bytes.
static_assert(sizeof(vital_wire_proc) == 72);

extern "C" {
void VitalGlitch_scalar(int32_t on_event, driver_rec *out, const type_desc *n_td, const char *n,
                        vital_glitch_data *gd, uint32_t value, int64_t delay, int32_t mode, int64_t offset);
void VitalGlitch_vector(int32_t on_event, const type_desc *out_td, driver_rec **outs, const type_desc *n_td,
                        const char *n, const type_desc *v_td, const uint8_t *values, const type_desc *g_td,
                        vital_glitch_data *gd, const type_desc *d_td, const int64_t *delays, int32_t mode,
                        const type_desc *o_td, const int64_t *offsets);
// on_detect has the opposite sense of on_event above: nonzero asks for X at once.
void VitalPropagatePathDelay(driver_rec *out, const type_desc *n_td, const char *n, uint32_t value,
                             const type_desc *p_td, const vital_path_rec01z *paths, vital_glitch_data *gd,
                             int32_t mode, int32_t on_detect);
void VitalPathDelay(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n, uint32_t value,
                    const type_desc *p_td, const vital_path_rec0 *paths, int64_t default_delay, int32_t mode,
                    int32_t x_on, int32_t msg_on, int32_t msg_severity);
void VitalPathDelay01(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n, uint32_t value,
                      const type_desc *p_td, const vital_path_rec01 *paths, const type_desc *dd_td,
                      const int64_t *default_delay, int32_t mode, int32_t x_on, int32_t msg_on,
                      int32_t msg_severity, uint32_t);
// value_index is looked up in output_map before anything else is done with it.
void VitalPathDelay01Z(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n,
                       uint32_t value_index, const type_desc *p_td, const vital_path_rec01z *paths,
                       const type_desc *dd_td, const int64_t *default_delay, int32_t mode, int32_t x_on,
                       int32_t msg_on, int32_t msg_severity, const type_desc *map_td, const uint8_t *output_map);

// The region argument of these four set-up functions is not used.
void VitalPropagateWireDelay_init(void *region, signal_rec *out, signal_rec *in, const type_desc *d_td,
                                  const int64_t *delays, int64_t x, int64_t y);
void VitalWireDelay_init(void *region, signal_rec *out, signal_rec *in, int64_t delay);
void VitalSignalDelay_init(void *region, signal_rec *out, signal_rec *in, int64_t delay);
void VitalWireDelay01Z_init(void *region, signal_rec *out, signal_rec *in, const type_desc *d_td,
                            const int64_t *delays);
}
