// Verilog delays: timescales, conversion to ticks, shared delay records.
#include "kernel/verilog/vl_delay.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "shared/base/messages.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/vreg/vreg.h"

// Entry i is ten to the power i. Units and precisions are indexes into this table, so a larger
// index is a coarser unit.
const double vl_unit_power[VL_UNIT_INDEX_COUNT] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
};

// Maps a delay's position in the argument list to its full slot, which is 4 times the old value
// plus the new one, with 0, 1, z, x counted 0 to 3. Position 3 gives 9 = 2 * 4 + 1, the change
// from z to 1. The remainder by 4 is the new value, which is the compact slot.
const uint8_t vl_transition_slot[12] = {1, 4, 2, 9, 6, 8, 3, 13, 7, 12, 14, 11};

// ---------------------------------------------------------------- hooks

// NOT-BUILT: the module of the running thread or scope (elaboration binds it).
static vl_timescale *not_built_current_module(const char **name, uint32_t *elab_count)
{
    // Both outputs are filled even so, because vl_set_timescale prints the name and tests the
    // count.
    routine_not_built("vl_current_module_timescale");
    *name = "";
    *elab_count = 0;
    return nullptr;
}
static void plain_elab_error(const char *text) { rt_report(SEV_ERROR, "%s\n", text); }
static void plain_warning(const char *text) { rt_report(SEV_WARNING, "%s\n", text); }

static const vl_delay_hooks_t default_hooks = {not_built_current_module, plain_elab_error, plain_warning};
vl_delay_hooks_t vl_delay_hooks = default_hooks;
void vl_delay_hooks_reset(void) { vl_delay_hooks = default_hooks; }

// ---------------------------------------------------------------- state

int vl_design_precision = -1;
// Set at the end of vl_set_timescale; the missing-timescale warnings need it, as they compare a
// module with earlier ones.
int vl_module_seen = 0;
// 0 picks the minimum, 2 the maximum and other values the typical delay.
int vl_delay_selector = 1;
int vl_warn_tscale = 1;
vl_delay_counters vl_delay_stats;
// Shared records, ordered by compare_records. Created by the first intern after start or reset.
static rbt_tree *delay_tree;

// The high word passes through uint32_t so that a negative one is shifted as plain bits and joins
// the low word unchanged.
static inline int64_t v64(tvrTime64T t) { return (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo); }
static inline tvrTime64T m64(int64_t v)
{
    tvrTime64T t;
    t.lo = (uint32_t)v;
    t.hi = (int32_t)((uint64_t)v >> 32);
    return t;
}

// Until some module has given a precision, the simulator's own resolution stands in for it.
int vl_time_precision(void) { return vl_design_precision >= 0 ? vl_design_precision : time_resolution; }

double vl_time_convert(double value, int from_unit, int to_unit)
{
    // An index outside the power table leaves the value unscaled instead of reading past the
    // array.
    if (from_unit < 0 || from_unit >= VL_UNIT_INDEX_COUNT || to_unit < 0 || to_unit >= VL_UNIT_INDEX_COUNT)
        return value;
    return value * vl_unit_power[from_unit] / vl_unit_power[to_unit];
}

// A real as a signed 64-bit count: NaN 0, beyond the range the largest.
static tvrTime64T ticks_of(double t)
{
    if (std::isnan(t))
        return m64(0);
    // As a double this literal is 2 to the 63rd, one above the largest count, so the test has to
    // include equality.
    if (t >= 9223372036854775807.0)
        return m64(INT64_MAX);
    return int64_from_real(t);
}

// Rounds to the module's precision first and scales to the resolution afterwards, so digits finer
// than the precision are lost even where the resolution could hold them. With unit 12, precision
// 11 and resolution 9, a delay of 1.26 becomes 12.6, rounds to 13, goes back to 1.3 and ends as
// 1300 ticks.
tvrTime64T vl_delay_to_ticks(double d, int unit, int precision, int resolution)
{
    if (std::isnan(d))
        return m64(0);
    if (unit != precision) {
        double x = vl_time_convert(d, unit, precision);
        x = std::floor(x + 0.5);
        d = vl_time_convert(x, precision, unit);
    } else {
        d = std::floor(d + 0.5);
    }
    return ticks_of(vl_time_convert(d, unit, resolution));
}

tvrTime64T vl_real_delay_to_ticks(double value, int keep_negative)
{
    // NaN and negative values (the infinite one too) warn and become zero.
    if (std::isnan(value) || (value < 0 && !keep_negative)) {
        vl_delay_stats.negative_warnings++;
        rt_report(SEV_WARNING, "Setting negative delay to zero.\n");
        return m64(0);
    }
    const char *name;
    uint32_t count;
    vl_timescale *ts = vl_delay_hooks.current_module(&name, &count);
    // Without a timescale in effect the number is already taken as ticks and is only rounded,
    // halves upward: 2.5 gives 3.
    if (ts && ts->unit >= 0)
        return vl_delay_to_ticks(value, ts->unit, ts->precision, time_resolution);
    return ticks_of(std::floor(value + 0.5));
}

static double value_as_real(const vreg *value, const type_desc *type)
{
    // A missing value counts as a delay of zero, without a warning.
    if (!value)
        return 0.0;
    return vl_reg_to_real(value, type);
}

void vl_scale_delay(tvrTime64T *result, const vreg *value, const type_desc *type)
{
    *result = vl_real_delay_to_ticks(value_as_real(value, type), 0);
}

uintptr_t vl_get_mintypmax(uintptr_t min, uintptr_t typ, uintptr_t max)
{
    return vl_delay_selector == 0 ? min : vl_delay_selector == 2 ? max : typ;
}

// ---------------------------------------------------------------- timescales

static int index_ok(int i) { return i < VL_UNIT_INDEX_COUNT; }

// Records the current module's timescale and folds it into the design precision. A negative unit
// and precision together mean that the module has none; one without the other is refused.
void vl_set_timescale(int unit, int precision, int delay_mode, int pass_through, int drive_flag)
{
    const char *name = "";
    uint32_t elab_count = 0;
    vl_timescale *ts = vl_delay_hooks.current_module(&name, &elab_count);
    char text[512];
    // An index past the power table cannot be converted with: the module is
    // refused.
    if ((unit >= 0 && !index_ok(unit)) || (precision >= 0 && !index_ok(precision)) || (unit >= 0) != (precision >= 0)) {
        snprintf(text, sizeof text, "Module '%s' has an invalid timescale (unit %d, precision %d)", name, unit, precision);
        vl_delay_hooks.elab_error(text);
        // After the error the module goes on as one without a timescale, so the -1 pair is what
        // gets stored below.
        unit = precision = -1;
    }
    // Both comparisons need the design precision as earlier modules left it, so they come before
    // it is updated. Afterwards the second condition could not hold.
    if (vl_module_seen && elab_count <= 1) {
        if (precision < 0 && vl_design_precision >= 0) {
            snprintf(text, sizeof text,
                     "[TSCALE] - Module '%s' does not have a `timescale directive in effect, but previous modules do",
                     name);
            vl_delay_hooks.warning(text);
        } else if (precision >= 0 && vl_design_precision < 0) {
            snprintf(text, sizeof text,
                     "[TSCALE] - Module '%s' has a `timescale directive in effect, but previous modules do not", name);
            vl_delay_hooks.warning(text);
        }
    }
    // The design precision only moves down, to the finest index met so far, and does so even when
    // the hook returned no record to fill in.
    if (precision >= 0 && (vl_design_precision < 0 || precision < vl_design_precision))
        vl_design_precision = precision;
    if (ts) {
        ts->unit = (int16_t)unit;
        ts->precision = (int16_t)precision;
        ts->delay_mode = (uint8_t)delay_mode;
        ts->pass_through = (uint8_t)pass_through;
        ts->drive_flag = (uint8_t)drive_flag;
        ts->set = 1;
    }
    // With vl_warn_tscale at 0 this stays 0, which keeps the two warnings off for the modules that
    // follow.
    vl_module_seen = vl_warn_tscale;
}

// ---------------------------------------------------------------- records

static unsigned record_bytes(int full) { return full ? VL_DELAY_FULL_BYTES : VL_DELAY_COMPACT_BYTES; }

tvrTime64T *vl_delay_slot(vl_delay_rec *record, int transition)
{
    if (transition < 0 || transition > 11)
        return nullptr;
    unsigned s = vl_transition_slot[transition];
    // A compact record keeps one delay per new value, so changes that end in the same value share
    // a slot: positions 0 and 3 both lead to slot 1.
    return &vl_delay_slots(record)[record->full ? s : s % 4];
}

tvrTime64T vl_delay_for_value(const vl_delay_rec *record, unsigned value)
{
    // No record means no delay. Otherwise the low two bits of the new value pick one of the first
    // four slots, the compact layout.
    if (!record)
        return m64(0);
    return record->slot[value & 3];
}

static int64_t get(const vl_delay_rec *r, unsigned s) { return v64(vl_delay_slots(r)[s]); }
static void put(vl_delay_rec *r, unsigned s, int64_t v) { vl_delay_slots(r)[s] = m64(v); }
static int64_t min2(int64_t a, int64_t b) { return a < b ? a : b; }
static int64_t max2(int64_t a, int64_t b) { return a > b ? a : b; }

// Full slots by transition name.
enum { S00 = 0, S01 = 1, S0Z = 2, S0X = 3, S10 = 4, S11 = 5, S1Z = 6, S1X = 7,
       SZ0 = 8, SZ1 = 9, SZZ = 10, SZX = 11, SX0 = 12, SX1 = 13, SXZ = 14, SXX = 15 };

// Fills the slots that the given delays left open, with slot 1 holding the rise, 0 the fall, 2 the
// change to z and 3 the change to x. A rise of 5 and a fall of 3 put 3 in both slot 2 and slot 3.
static void expand_compact(vl_delay_rec *r)
{
    switch (r->count) {
    case 1:
        put(r, 0, get(r, 1));
        put(r, 2, get(r, 1));
        put(r, 3, get(r, 1));
        break;
    case 2:
        put(r, 2, min2(get(r, 0), get(r, 1)));
        put(r, 3, min2(get(r, 0), get(r, 1)));
        break;
    case 3:
        put(r, 3, min2(min2(get(r, 0), get(r, 1)), get(r, 2)));
        break;
    default:
        break;
    }
}

// Works in stages, each reading what the one before wrote: first the changes among 0, 1 and z,
// then those to and from x, last the four where the value stays the same. Reordering them would
// take minimums over slots that are still zero.
static void expand_full(vl_delay_rec *r)
{
    int n = r->count;
    if (n == 1) {
        int64_t v = get(r, S01);
        put(r, S10, v), put(r, S0Z, v), put(r, SZ1, v), put(r, S1Z, v), put(r, SZ0, v);
    } else if (n == 2) {
        // With two delays, changes to 1 and from 0 to z take the rise, the others the fall.
        put(r, S0Z, get(r, S01)), put(r, SZ1, get(r, S01));
        put(r, S1Z, get(r, S10)), put(r, SZ0, get(r, S10));
    } else if (n == 3) {
        put(r, SZ1, get(r, S01)), put(r, SZ0, get(r, S10));
        put(r, S1Z, get(r, S0Z));
    }
    if (n == 1 || n == 2 || n == 3 || n == 6) {
        // A change to x takes the shorter candidate and one from x the longer. Rise 5 and fall 3
        // give 5 for 0 to x, 3 for z to x and 5 for x to z. With 12 delays these six were given
        // and are left alone.
        put(r, S0X, min2(get(r, S01), get(r, S0Z)));
        put(r, S1X, min2(get(r, S10), get(r, S1Z)));
        put(r, SZX, min2(get(r, SZ1), get(r, SZ0)));
        put(r, SX0, max2(get(r, S10), get(r, SZ0)));
        put(r, SX1, max2(get(r, S01), get(r, SZ1)));
        put(r, SXZ, max2(get(r, S0Z), get(r, S1Z)));
    }
    // The unchanged-value slots have no position in the argument list, so they are derived for
    // every count; rise 5 and fall 3 give 3 here.
    put(r, S00, min2(min2(min2(get(r, S01), get(r, S10)), min2(get(r, S0Z), get(r, SZ0))),
                     min2(get(r, S0X), get(r, SX0))));
    put(r, S11, min2(min2(min2(get(r, S01), get(r, S10)), min2(get(r, S1Z), get(r, SZ1))),
                     min2(get(r, S1X), get(r, SX1))));
    put(r, SZZ, 0);
    put(r, SXX, min2(min2(min2(get(r, S0X), get(r, SX0)), min2(get(r, S1X), get(r, SX1))),
                     min2(get(r, SZX), get(r, SXZ))));
}

void vl_expand_delay(vl_delay_rec *record)
{
    if (record->full)
        expand_full(record);
    else
        expand_compact(record);
}

// Records are equal when their flags, counts and given values are.
static int compare_records(const void *key, const void *item)
{
    const vl_delay_rec *a = (const vl_delay_rec *)key, *b = (const vl_delay_rec *)item;
    if (a->full != b->full)
        return a->full < b->full ? -1 : 1;
    if (a->count != b->count)
        return a->count < b->count ? -1 : 1;
    // Only the given delays are compared, read back through their slots. The derived ones follow
    // from these and the count, so they can't differ on their own.
    for (int i = 0; i < a->count && i < 12; i++) {
        int64_t x = v64(*vl_delay_slot((vl_delay_rec *)a, i)), y = v64(*vl_delay_slot((vl_delay_rec *)b, i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

static vl_delay_rec *intern(const vl_delay_rec *r)
{
    if (!delay_tree)
        delay_tree = rbt_create(compare_records, core_free_alloc, core_free);
    void *found = rbt_find(delay_tree, r);
    if (found)
        return (vl_delay_rec *)found;
    // The argument may sit on the caller's stack, so the tree gets a lasting copy, which serves as
    // key and value at once. Its size follows the full flag, as a compact record has no bytes
    // beyond the compact size.
    vl_delay_rec *copy = (vl_delay_rec *)core_nofree_alloc(record_bytes(r->full));
    memcpy(copy, r, record_bytes(r->full));
    rbt_insert(delay_tree, copy, copy);
    vl_delay_stats.records++;
    return copy;
}

static int valid_count(int count) { return count == 1 || count == 2 || count == 3 || count == 6 || count == 12; }

static void fill_record(vl_delay_rec *r, int full, int count, const double *values)
{
    // Slots that get no value must read as zero, since a record may be kept without expansion.
    memset(r, 0, record_bytes(full));
    r->count = (uint8_t)count;
    r->full = (uint8_t)(full != 0);
    for (int i = 0; i < count; i++)
        *vl_delay_slot(r, i) = vl_real_delay_to_ticks(values[i], 0);
}

vl_delay_rec *vl_delay_create(int full, int share, int count, const double *values)
{
    count = count < 0 ? 0 : count > 12 ? 12 : count;
    // An unshared record belongs to its caller: it is neither expanded nor entered in the tree,
    // and only the slots of the given delays are set.
    if (!share) {
        vl_delay_rec *r = (vl_delay_rec *)core_nofree_alloc(record_bytes(full));
        fill_record(r, full, count, values);
        return r;
    }
    alignas(8) uint8_t area[VL_DELAY_FULL_BYTES];
    vl_delay_rec *r = (vl_delay_rec *)area;
    fill_record(r, full, count, values);
    // Expansion comes before the lookup, so a record is complete by the time others can share it.
    // Other counts are interned as filled.
    if (valid_count(count))
        vl_expand_delay(r);
    return intern(r);
}

static vl_delay_rec *create_from_args(int full, int share, int count, va_list ap)
{
    double values[12];
    int n = count < 0 ? 0 : count > 12 ? 12 : count;
    // Each delay is a pair of arguments, value and type. Pairs past the twelfth are read but
    // dropped, which keeps the array within bounds.
    for (int i = 0; i < count; i++) {
        const vreg *v = va_arg(ap, const vreg *);
        const type_desc *t = va_arg(ap, const type_desc *);
        if (i < n)
            values[i] = value_as_real(v, t);
    }
    return vl_delay_create(full, share, n, values);
}

vl_delay_rec *vl_create_unit_delay(void)
{
    vl_delay_rec r{};
    r.count = 1;
    // One tick of the resolution, whatever the module's timescale; the expansion copies it to the
    // other three slots.
    r.slot[1] = m64(1);
    expand_compact(&r);
    return intern(&r);
}

vl_delay_rec *vl_create_driver_delay(int count, ...)
{
    va_list ap;
    va_start(ap, count);
    vl_delay_rec *r = create_from_args(0, 1, count, ap);
    va_end(ap);
    return r;
}

vl_delay_rec *vl_create_spath_delay(int count, ...)
{
    va_list ap;
    va_start(ap, count);
    vl_delay_rec *r = create_from_args(1, 1, count, ap);
    va_end(ap);
    return r;
}

// Gives each caller a compact record of its own, whose slots vl_set_delay can rewrite later.
vl_delay_rec *vl_create_var_delay(int count, ...)
{
    va_list ap;
    va_start(ap, count);
    vl_delay_rec *r = create_from_args(0, 0, count, ap);
    va_end(ap);
    return r;
}

void vl_set_delay(vl_delay_rec *record, int index, const vreg *value, const type_desc *type)
{
    // A null record or an index outside 0 to 11 is ignored. Just the one slot changes and nothing
    // is expanded again, so the record must be an unshared one: the values of an interned record
    // are its key in the tree.
    tvrTime64T *s = record ? vl_delay_slot(record, index) : nullptr;
    if (s)
        *s = vl_real_delay_to_ticks(value_as_real(value, type), 0);
}

void vl_delay_precision_reset(void)
{
    // Forgets what earlier modules declared, so the next module is treated as the first and lowers
    // the precision from scratch.
    vl_design_precision = -1;
    vl_module_seen = 0;
}

void vl_delay_tree_reset(void)
{
    vl_delay_stats = vl_delay_counters{};
    // The tree's nodes came from the free pool; the records themselves stay
    // with the never-freed pool and are forgotten.
    if (delay_tree)
        rbt_destroy(delay_tree);
    // The null makes the next intern build a new tree, so records handed out earlier are no longer
    // found or shared.
    delay_tree = nullptr;
}

void vl_delay_restart_reset(void)
{
    // The hooks, the min/typ/max selector and the warning switch are settings and keep their
    // values across a restart.
    vl_delay_precision_reset();
    vl_delay_tree_reset();
}
