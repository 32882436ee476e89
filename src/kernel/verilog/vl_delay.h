// Verilog delays: module timescales and the design precision, conversion of
// delay values to resolution ticks, the shared delay records with their
// transition slots and expansion, and the min/typ/max selector.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

struct vreg;

// Unit and precision indices: i stands for 10^(i-15) seconds, 0 (1 fs) to
// 17 (100 s). A negative index: the module has no timescale.
constexpr int VL_UNIT_INDEX_COUNT = 18;
extern const double vl_unit_power[VL_UNIT_INDEX_COUNT];   // 10^0 .. 10^17

// A delay set. Compact (full 0): 4 slots by the new value (0 fall, 1 rise,
// 2 turn-off or the trireg decay time, 3 to x). Full (full 1, path delays):
// 16 slots, old value * 4 + new value (0, 1, z = 2, x = 3).
struct vl_delay_rec {
    uint8_t count;               // values given: 1, 2, 3, 6 or 12
    uint8_t full;
    uint8_t pad[6];
    tvrTime64T slot[4];          // 16 in a full record
};
static_assert(sizeof(vl_delay_rec) == 40);
constexpr unsigned VL_DELAY_COMPACT_BYTES = 40;
// The slots of either form (a full record runs past the declared four).
inline tvrTime64T *vl_delay_slots(vl_delay_rec *r)
{
    return reinterpret_cast<tvrTime64T *>(reinterpret_cast<uintptr_t>(r) + 8);
}
inline const tvrTime64T *vl_delay_slots(const vl_delay_rec *r)
{
    return reinterpret_cast<const tvrTime64T *>(reinterpret_cast<uintptr_t>(r) + 8);
}
constexpr unsigned VL_DELAY_FULL_BYTES = 8 + 16 * 8;

// The full-record slot of the given transitions in their standard order
// (0-1, 1-0, 0-z, z-1, 1-z, z-0, 0-x, x-1, 1-x, x-0, x-z, z-x); the compact
// slot is that number modulo 4.
extern const uint8_t vl_transition_slot[12];

// A module's timescale, as vl_set_timescale stores it.
struct vl_timescale {
    int16_t unit;                // index, negative: none
    int16_t precision;
    uint8_t delay_mode;
    uint8_t pass_through;
    uint8_t drive_flag;
    uint8_t set;                 // vl_set_timescale has run for the module
};

// What the delay code asks of elaboration and messages.
struct vl_delay_hooks_t {
    // The timescale record of the module of the running thread, else of the
    // current scope; its name and how often its elaboration code has run.
    vl_timescale *(*current_module)(const char **name, uint32_t *elab_count);
    // An elaboration error (sets the error flag) and a Verilog warning.
    void (*elab_error)(const char *text);
    void (*warning)(const char *text);
};
extern vl_delay_hooks_t vl_delay_hooks;
void vl_delay_hooks_reset(void);

// Design-wide state.
extern int vl_design_precision;      // finest module precision, -1 while none
extern int vl_module_seen;
extern int vl_delay_selector;        // 0 min, 1 typ (default), 2 max
extern int vl_warn_tscale;           // cleared by +nowarnTSCALE
struct vl_delay_counters {
    uint32_t records;                // distinct shared records
    uint32_t negative_warnings;
};
extern vl_delay_counters vl_delay_stats;

// Built-in routines.
void vl_set_timescale(int unit, int precision, int delay_mode, int pass_through, int drive_flag);
void vl_scale_delay(tvrTime64T *result, const vreg *value, const type_desc *type);
uintptr_t vl_get_mintypmax(uintptr_t min, uintptr_t typ, uintptr_t max);
vl_delay_rec *vl_create_unit_delay(void);
vl_delay_rec *vl_create_driver_delay(int count, ...);
vl_delay_rec *vl_create_spath_delay(int count, ...);
vl_delay_rec *vl_create_var_delay(int count, ...);
void vl_set_delay(vl_delay_rec *record, int index, const vreg *value, const type_desc *type);
void vl_expand_delay(vl_delay_rec *record);

// The same from values already read as reals (the routines above read each
// value as a real first); `keep_negative` keeps negative values.
tvrTime64T vl_real_delay_to_ticks(double value, int keep_negative);
vl_delay_rec *vl_delay_create(int full, int share, int count, const double *values);

// The delay of transition i (0..11) in a record.
tvrTime64T *vl_delay_slot(vl_delay_rec *record, int transition);
// The compact slot for a new value (0, 1, z, x); zero without a record.
tvrTime64T vl_delay_for_value(const vl_delay_rec *record, unsigned value);
// The resolution index the design asks for: the finest module precision,
// or the simulator resolution when no module has a timescale.
int vl_time_precision(void);
// value * 10^from / 10^to (indices outside 0..17 leave the value alone).
double vl_time_convert(double value, int from_unit, int to_unit);
// Rounds d in unit u at precision p, then to ticks of resolution r;
// clamped to the largest time, NaN gives 0.
tvrTime64T vl_delay_to_ticks(double d, int unit, int precision, int resolution);

// Restart steps: the design precision and the module-seen flag; the
// counters and the intern tree; both.
void vl_delay_precision_reset(void);
void vl_delay_tree_reset(void);
void vl_delay_restart_reset(void);
