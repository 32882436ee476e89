// The access routines that read and change the delays of primitives:
// delays in the unit of the primitive's module, passed as arguments or as
// min:typ:max triples, the turn-off delay formed by accToHiZDelay.
#include "kernel/foreign/acc_untraced.h"
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_delays.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_mipd.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_tchk.h"
#include "shared/text/time_values.h"

// A primitive handle: the handle head, then the gate record.
struct primitive_handle_view {
    // A primitive's handle is cast to this view, so the head must stay first and the gate pointer
    // directly after it.
    acc_handle_head head;
    vl_gate_rec *gate;
};

// Tells the primitives that have a turn-off delay besides rise and fall. The result decides how
// many arguments acc_delay_count lets the routines read.
static int three_delay_type(int32_t full)
{
    switch (full) {
    case 160: case 162: case 164: case 166:                 // bufif0 bufif1 notif0 notif1
    case 168: case 170: case 172: case 174: case 176: case 178:   // the MOS switches
    case ACC_MIPD_GATE: case ACC_REFD_GATE: case ACC_DATD_GATE: case ACC_CONT_ASSIGN_GATE:
        return 1;
    default:
        return 0;
    }
}

// The count is also the number of values the callers take from the argument list, so a wrong one
// would read arguments that were never passed. Zero marks an object without delays.
int acc_delay_count(const void *object)
{
    switch (acc_kind_of(object)) {
    case ACC_PRIMITIVE:
        return three_delay_type(acc_full_type_of(object)) ? 3 : 2;
    case accPort: case ACC_PORT_BIT: case ACC_WIRE_PATH:
        return 3;   // rise, fall and turn-off of each bit's port delay
    case ACC_PATH:
        // For a path the configuration decides, not the path's own record, which may hold more or
        // fewer delays.
        return acc_config.path_delay_count;
    case ACC_TCHK: {
        int32_t full = acc_full_type_of(object);
        // These three kinds have two limits, the other checks one.
        return full == VL_TCHK_RECREM || full == VL_TCHK_NOCHANGE || full == VL_TCHK_SETUPHOLD ? 2 : 1;
    }
    default:
        return 0;
    }
}

// The unit index of the module a handle lies in (the resolution when it
// has no timescale).
static int unit_index_of(const void *object)
{
    hier_rec *scope = acc_parent_of(object);
    du_rec *u = scope ? hier_du_of(hier_instance_region(scope)) : nullptr;
    if (u) {
        // The design unit keeps its timescale as raw storage, read here through the vl_timescale
        // layout. A timescale that is not set, or whose unit is negative, falls through to the
        // resolution.
        const vl_timescale *t = reinterpret_cast<const vl_timescale *>(&u->timescale);
        if (t->set && t->unit >= 0)
            return t->unit;
    }
    return vl_time_precision();
}

// Signed ticks of a delay in the module's unit; 0 for NaN (refused).
static int signed_ticks(const char *routine, double value, const void *object, int64_t *ticks)
{
    int64_t t = 0;
    // The conversion is given the magnitude and the sign is put back afterwards, so -2.5 gives
    // exactly the negative of the ticks for 2.5. On failure the output is not written.
    if (!acc_time_to_ticks(routine, std::fabs(value), acc_parent_of(object), &t))
        return 0;
    *ticks = value < 0 ? -t : t;
    return 1;
}

static double to_unit(int64_t ticks, const void *object)
{
    // Ticks count in the simulator's resolution, and the result is in the unit of the module that
    // holds the object, the same unit in which delays are passed in.
    return vl_time_convert((double)ticks, time_resolution, unit_index_of(object));
}

// The given delays: rise, fall and turn-off in that order, count values.
static int collect(const char *routine, const void *object, va_list ap, int count, double *out)
{
    if (acc_config.min_typ_max_delays) {
        // In this mode the caller passes one pointer to 3 * count doubles instead of separate
        // values.
        const double *triples = va_arg(ap, const double *);
        if (!triples) {
            acc_error_flag = 1;
            return 0;
        }
        // The selector picks the minimum, typical or maximum of each triple, and one outside 0 to
        // 2 means typical. With pick 1, the third delay is triples[7]. The turn-off delay comes
        // from its own triple here, and accToHiZDelay has no say.
        int pick = vl_delay_selector < 0 || vl_delay_selector > 2 ? 1 : vl_delay_selector;
        for (int i = 0; i < count; i++)
            out[i] = triples[3 * i + pick];
    } else {
        // Three values mean rise, fall and turn-off only for primitives and ports. A path set to
        // three delays also has a count of 3, but its third value is an ordinary transition delay
        // and must be read.
        int hiz = count == 3 && acc_kind_of(object) != ACC_PATH && acc_kind_of(object) != ACC_TCHK;
        // A turn-off delay that is to be computed is not taken from the argument list; the caller
        // passes just two values then.
        for (int i = 0; i < count; i++)
            out[i] = i < 2 || !hiz || acc_config.to_hiz_delay == ACC_HIZ_FROM_USER ? va_arg(ap, double) : 0.0;
        if (hiz && acc_config.to_hiz_delay != ACC_HIZ_FROM_USER) {
            double r = out[0], f = out[1];
            // With rise 4 and fall 6 the turn-off delay becomes 5 for the average, 4 for the
            // minimum and 6 for the maximum.
            out[2] = acc_config.to_hiz_delay == ACC_HIZ_AVERAGE ? (r + f) / 2
                     : acc_config.to_hiz_delay == ACC_HIZ_MIN   ? (r < f ? r : f)
                                                                : (r > f ? r : f);
        }
    }
    // All values are checked before the caller stores any of them, so a NaN leaves the object
    // unchanged.
    for (int i = 0; i < count; i++)
        if (std::isnan(out[i])) {
            acc_error(routine, "invalid delay value: %g", out[i]);
            return 0;
        }
    return 1;
}

// A compact record from rise, fall and turn-off ticks (count values); it
// lives as long as the design, as the compiled ones do.
static vl_delay_rec *compact_record(int count, const int64_t *v)
{
    vl_delay_rec *r = static_cast<vl_delay_rec *>(core_nofree_alloc(sizeof(vl_delay_rec)));
    memset(r, 0, sizeof *r);
    r->count = (uint8_t)count;
    // A single value serves as both rise and fall.
    int64_t rise = v[0], fall = count > 1 ? v[1] : v[0];
    // Without a turn-off value the smaller of rise and fall stands in for it.
    int64_t off = count > 2 ? v[2] : (rise < fall ? rise : fall);
    int64_t to_x = rise < fall ? rise : fall;
    if (count > 2 && off < to_x)
        to_x = off;
    // The record keeps fall before rise, the reverse of the argument order, and the last slot
    // takes the smallest delay. Rise 5 and fall 3 give the slots 3, 5, 3, 3; with a turn-off of 2
    // they are 3, 5, 2, 2.
    int64_t slots[4] = {fall, rise, off, to_x};
    for (int i = 0; i < 4; i++) {
        r->slot[i].lo = (uint32_t)slots[i];
        r->slot[i].hi = (int32_t)(slots[i] >> 32);
    }
    return r;
}

static int64_t slot_ticks(const vl_delay_rec *r, int slot)
{
    // The high half is made unsigned before the shift, so that a negative time is put together
    // without shifting a negative number. A missing record reads as zero.
    return r ? (int64_t)(((uint64_t)(uint32_t)r->slot[slot].hi << 32) | r->slot[slot].lo) : 0;
}

// The present rise, fall and turn-off ticks of a compact record.
static void present(const vl_delay_rec *r, int64_t *v)
{
    // Slots 1 and 0 are swapped back into rise and fall, the reverse of compact_record. All three
    // outputs are written, even for an object with two delays.
    v[0] = slot_ticks(r, 1);
    v[1] = slot_ticks(r, 0);
    v[2] = slot_ticks(r, 2);
}

static int64_t time_ticks(const tvrTime64T &t) { return (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo); }

// The present transition delays of a path, 0 where it has none.
static void path_present(vl_path_rec *path, int64_t *v)
{
    // Twelve entries are written whatever the path's own count is, so the caller's array must have
    // room for them.
    for (int i = 0; i < 12; i++)
        v[i] = path->delays ? time_ticks(*vl_delay_slot(path->delays, i)) : 0;
}

// The present limits of a check in the caller's order.
static void tchk_present(const vl_tchk_rec *c, int64_t *v)
{
    // The kind of check is in the upper half of the first descriptor word.
    uint32_t kind = c->descriptor[0] >> 16;
    // The record of a one-limit kind may end before its second limit.
    int two = kind == VL_TCHK_RECREM || kind == VL_TCHK_NOCHANGE || kind == VL_TCHK_SETUPHOLD;
    int reversed = kind == VL_TCHK_RECREM;
    // A VL_TCHK_RECREM check stores its two limits the other way round from the caller's order, so
    // they are swapped here, and swapped again when change_timing stores them.
    v[0] = reversed ? c->limit2 : c->limit;
    v[1] = !two ? 0 : reversed ? c->limit : c->limit2;
}

// Stores count transition delays of a path as a new expanded record.
static void path_store(vl_path_rec *path, int count, const int64_t *v)
{
    // The values go into a new record, and the path is switched to it only once it has been
    // expanded.
    vl_delay_rec *r = vl_delay_create(1, 0, 0, nullptr);
    r->count = (uint8_t)count;
    for (int i = 0; i < count; i++) {
        tvrTime64T *slot = vl_delay_slot(r, i);
        slot->lo = (uint32_t)v[i];
        slot->hi = (int32_t)(v[i] >> 32);
    }
    vl_expand_delay(r);
    path->delays = r;
}

// Common to paths and timing checks. Every value is read and converted before anything is stored,
// so a refused one leaves the object as it was.
static int change_timing(const char *routine, handle object, va_list ap, int append, int count)
{
    double given[12];
    if (!collect(routine, object, ap, count, given))
        return 0;
    int64_t now[12], v[12];
    int is_path = acc_kind_of(object) == ACC_PATH;
    vl_path_rec *path = is_path ? reinterpret_cast<vl_path_rec *>(object) : nullptr;
    vl_tchk_rec *check = is_path ? nullptr : reinterpret_cast<vl_tchk_rec *>(object);
    if (path)
        path_present(path, now);
    else
        tchk_present(check, now);
    // Paths never take a negative delay; of the checks, only those that vl_tchk_allows_negative
    // accepts do.
    int negative_ok = check && vl_tchk_allows_negative(check);
    for (int i = 0; i < count; i++) {
        int64_t t = 0;
        if (!signed_ticks(routine, given[i], object, &t))
            return 0;
        // Appending adds a signed amount. A present 5 with -8 given makes -3, which becomes 0
        // unless negative limits are allowed.
        v[i] = append ? now[i] + t : t;
        if (v[i] < 0 && !negative_ok)
            v[i] = 0;
    }
    if (path) {
        int n = count;
        // The path may hold more delays than the configuration counts. With 12 present and 6
        // given, the first six are added to and the other six are copied over, since the new
        // record would otherwise lose them.
        if (append && path->delays && path->delays->count > n) {
            n = path->delays->count;
            for (int i = count; i < n; i++)
                v[i] = now[i];
        }
        path_store(path, n, v);
        return 1;
    }
    int reversed = (check->descriptor[0] >> 16) == VL_TCHK_RECREM;
    // Only the first limit is written, because the record of a one-limit check may not have a
    // second.
    if (count == 1)
        check->limit = v[0];
    else {
        check->limit = reversed ? v[1] : v[0];
        check->limit2 = reversed ? v[0] : v[1];
    }
    // Called once the new limits are in place.
    vl_tchk_enable(check, 0);
    return 1;
}

// New delays of a port delay: appended to its present ones, or replacing
// them by accMapToMipd once it has any.
static void mipd_store(vl_mipd_rec *m, const int64_t *given, int append)
{
    vl_gate_rec *g = &m->gate;
    int64_t now[3] = {0, 0, 0}, v[3];
    if (g->delay)
        present(g->delay, now);
    // A port delay whose values are all zero counts as not yet set, so the first replacement takes
    // the given values even under ACC_MIPD_MAX or ACC_MIPD_MIN.
    int has = now[0] || now[1] || now[2];
    for (int i = 0; i < 3; i++) {
        // Each of the three delays is settled on its own. With 5 present and 3 given, appending
        // makes 8, the latest and the minimum rule make 3, and the maximum rule keeps 5.
        if (append)
            v[i] = now[i] + given[i];
        else if (!has || acc_config.map_to_mipd == ACC_MIPD_LATEST)
            v[i] = given[i];
        else if (acc_config.map_to_mipd == ACC_MIPD_MIN)
            v[i] = given[i] < now[i] ? given[i] : now[i];
        else
            v[i] = given[i] > now[i] ? given[i] : now[i];
        if (v[i] < 0)
            v[i] = 0;
    }
    g->delay = compact_record(3, v);
    // The gate's inputs are refreshed after the new record is attached, as they are for a
    // primitive in change.
    vl_prim_refresh_inputs(g);
}

static int change_port(const char *routine, handle object, va_list ap, int append)
{
    double given[3];
    // Ports always have rise, fall and turn-off, so the count is fixed at 3. The values are read
    // once and then applied to every bit, since an argument list cannot be read twice.
    if (!collect(routine, object, ap, 3, given))
        return 0;
    int64_t t[3];
    for (int i = 0; i < 3; i++)
        if (!signed_ticks(routine, given[i], object, &t[i]))
            return 0;
    int zero = !t[0] && !t[1] && !t[2];
    // An inter-module path stands for its port; a vector port for each bit.
    const void *port = acc_kind_of(object) == ACC_WIRE_PATH ? ((acc_intermod_path_rec *)object)->input_port : object;
    int whole = acc_kind_of(port) == accPort;
    int vector = whole && acc_full_type_of(port) != ACC_SCALAR_PORT;
    // A scalar port and a single port bit count as one element; a vector port is walked over its
    // full width.
    uint32_t bits = vector ? ((const acc_port_rec *)port)->port->width : 1;
    for (uint32_t k = 0; k < bits; k++) {
        vl_port_bit *e = vector ? acc_port_element_at(port, k) : acc_port_element(port);
        // A port given all zero delays changes only the delays it has.
        vl_mipd_rec *m = !e ? nullptr : zero && whole ? acc_port_mipd(e) : acc_port_mipd_make(e);
        // A bit without an element, or without a port delay when all zeros are given to a whole
        // port, is passed over. The call still succeeds.
        if (m)
            mipd_store(m, t, append);
    }
    return 1;
}

static int change(const char *routine, handle object, va_list ap, int append)
{
    // The flag is cleared first, so after the call it tells of this call alone. A null object sets
    // it without a message.
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    int count = acc_delay_count(object);
    if (!count) {
        acc_error(routine, "%s", "invalid object_handle type");
        return 0;
    }
    // Timing objects and ports have their own storage, so they branch off before any argument is
    // read; each branch then reads the list from its start.
    if (acc_kind_of(object) == ACC_PATH || acc_kind_of(object) == ACC_TCHK)
        return change_timing(routine, object, ap, append, count);
    if (acc_kind_of(object) != ACC_PRIMITIVE)
        return change_port(routine, object, ap, append);
    double given[3];
    if (!collect(routine, object, ap, count, given))
        return 0;
    vl_gate_rec *g = reinterpret_cast<primitive_handle_view *>(object)->gate;
    int64_t now[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    // A gate without a delay record starts from zeros, so appending to it gives the same values as
    // replacing.
    if (g->delay)
        present(g->delay, now);
    for (int i = 0; i < count; i++) {
        int64_t t = 0;
        if (!signed_ticks(routine, given[i], object, &t))
            return 0;
        // A negative amount can shorten a primitive's delay when appended, but never below zero.
        v[i] = append ? now[i] + t : t;
        if (v[i] < 0)
            v[i] = 0;
    }
    int n = count;
    if (append && g->delay && g->delay->count > n)
        n = g->delay->count;
    g->delay = compact_record(n < 3 ? n : 3, v);
    vl_prim_refresh_inputs(g);
    return 1;
}

extern "C" PLI_INT32 acc_append_delays(handle object, ...)
{
    va_list ap;
    va_start(ap, object);
    // The values must be passed as doubles, since collect reads them with va_arg(ap, double): an
    // integer literal such as 3 would not be converted and would be misread.
    int r = change("acc_append_delays", object, ap, 1);
    va_end(ap);
    return r;
}

extern "C" PLI_INT32 acc_replace_delays(handle object, ...)
{
    va_list ap;
    va_start(ap, object);
    // The final 0 selects replacement. For ports that still goes through the accToMipd rule in
    // mipd_store, so the given value need not be the one that ends up stored.
    int r = change("acc_replace_delays", object, ap, 0);
    va_end(ap);
    return r;
}

extern "C" PLI_INT32 acc_fetch_delays(handle object, ...)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    int count = acc_delay_count(object);
    if (!count) {
        acc_error("acc_fetch_delays", "%s", "invalid object_handle type");
        return 0;
    }
    // Room for the largest count, the twelve transitions of a path.
    int64_t v[12];
    if (acc_kind_of(object) == ACC_PATH)
        path_present(reinterpret_cast<vl_path_rec *>(object), v);
    else if (acc_kind_of(object) == ACC_TCHK)
        tchk_present(reinterpret_cast<vl_tchk_rec *>(object), v);
    else if (acc_kind_of(object) != ACC_PRIMITIVE) {
        // A port bit its port delay's, a port its first bit's; zeros when
        // there is none.
        const void *port =
            acc_kind_of(object) == ACC_WIRE_PATH ? ((acc_intermod_path_rec *)object)->input_port : object;
        // A whole port is represented by its bit 0, even when the bits differ after changes made
        // one by one.
        vl_port_bit *e = acc_kind_of(port) == accPort ? acc_port_element_at(port, 0) : acc_port_element(port);
        vl_mipd_rec *m = e ? acc_port_mipd(e) : nullptr;
        if (m && m->gate.delay)
            present(m->gate.delay, v);
        else
            v[0] = v[1] = v[2] = 0;
    } else
        present(reinterpret_cast<primitive_handle_view *>(object)->gate->delay, v);
    va_list ap;
    va_start(ap, object);
    if (acc_config.min_typ_max_delays) {
        // The caller's array must hold 3 * count doubles. Only one value of each delay is kept, so
        // minimum, typical and maximum all receive the same number.
        double *triples = va_arg(ap, double *);
        if (!triples) {
            va_end(ap);
            acc_error_flag = 1;
            return 0;
        }
        for (int i = 0; i < count; i++)
            triples[3 * i] = triples[3 * i + 1] = triples[3 * i + 2] = to_unit(v[i], object);
    } else {
        for (int i = 0; i < count; i++) {
            // Each argument is a pointer to a double. A null one skips that delay but still takes
            // its place in the list.
            double *out = va_arg(ap, double *);
            if (out)
                *out = to_unit(v[i], object);
        }
    }
    va_end(ap);
    return 1;
}

// ---------------------------------------------------------------------------
// Pulse limits as fractions of a path's delays (acc_set_pulsere's rule; the
// kernel applies +pulse_r and +pulse_e to new paths through it).

int acc_path_set_pulsere(vl_path_rec *path, double reject, double error)
{
    static const char *const routine = "acc_set_pulsere";
    acc_error_flag = 0;
    if (!path) {
        acc_error_flag = 1;
        return 0;
    }
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(reject >= 0.0 && reject <= 1.0)) {
        acc_error(routine, "%s", "reject_percentage must not be less than 0.0 or greater than 1.0");
        return 0;
    }
    // The error fraction may equal the reject fraction but not lie below it: reject 0.5 with error
    // 0.3 is refused. The reject value was checked first, so this also keeps the error fraction
    // from being negative.
    if (!(error >= reject && error <= 1.0)) {
        acc_error(routine, "%s", "e_percentage must not be less than reject_percentage or greater than 1.0");
        return 0;
    }
    if (!path->delays)
        return 1;   // a path without delays keeps its limits
    // Limits that exist are overwritten in place, and new arrays are allocated only the first
    // time. Both always hold 16 entries, one for each slot of a full delay record.
    int64_t *r = path->reject ? path->reject : static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    int64_t *e = path->error ? path->error : static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    const tvrTime64T *slots = vl_delay_slots(path->delays);
    // A compact record has four slots, which are repeated to fill the 16 limits; entry 6 then
    // takes slot 2.
    int n = path->delays->full ? 16 : 4;
    for (int i = 0; i < 16; i++) {
        const tvrTime64T &s = slots[i % n];
        double d = (double)(int64_t)(((uint64_t)(uint32_t)s.hi << 32) | s.lo);
        // Adding 0.5 before the cut rounds to the nearest tick. A delay of 15 ticks with a
        // fraction of 0.5 gives 8, and with 1.0 it gives 15.
        r[i] = (int64_t)(d * reject + 0.5);
        e[i] = (int64_t)(d * error + 0.5);
    }
    path->reject = r;
    path->error = e;
    return 1;
}

// The slot of transition i (0..11) in a full record and in the 16 limits.
static int full_slot(int transition)
{
    // A full record of the design's memory would not outlive a restart.
    alignas(8) uint8_t area[VL_DELAY_FULL_BYTES] = {};
    // A zeroed block on the stack serves as a record just long enough to ask where a transition
    // lies in the full layout. The distance from the first slot is the index, so the mapping stays
    // the one that vl_delay_slot uses.
    vl_delay_rec *shape = reinterpret_cast<vl_delay_rec *>(area);
    shape->full = 1;
    return (int)(vl_delay_slot(shape, transition) - vl_delay_slots(shape));
}

// Shared entry check of the fetching, appending and replacing routines. A null path only sets the
// error flag, while another kind of object also gets a message.
static vl_path_rec *pulse_path(const char *routine, handle path)
{
    acc_error_flag = 0;
    if (!path) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(path) != ACC_PATH) {
        acc_error(routine, "%s", "path argument is not a module path");
        return nullptr;
    }
    return reinterpret_cast<vl_path_rec *>(path);
}

extern "C" PLI_INT32 acc_fetch_pulsere(handle path, double *val1r, double *val1e, ...)
{
    vl_path_rec *p = pulse_path("acc_fetch_pulsere", path);
    if (!p)
        return 0;
    int count = acc_config.path_delay_count;
    va_list ap;
    va_start(ap, val1e);
    for (int i = 0; i < count; i++) {
        // The arguments come in pairs, reject then error. The first pair are named parameters and
        // the rest come from the list, so both must be read in this order in every round, even
        // when a pointer is null.
        double *r = i ? va_arg(ap, double *) : val1r;
        double *e = i ? va_arg(ap, double *) : val1e;
        // The limits are stored by slot of the full record, not by transition number, so the index
        // has to be translated.
        int k = full_slot(i);
        // A null pointer skips the value, and a path without limits reports zero.
        if (r)
            *r = to_unit(p->reject ? p->reject[k] : 0, path);
        if (e)
            *e = to_unit(p->error ? p->error[k] : 0, path);
    }
    va_end(ap);
    return 1;
}

// The 16 limits of count given transitions, expanded as a delay record.
static void expand_limits(int count, const int64_t *v, int64_t *out)
{
    // The limits are expanded by way of a delay record, so they spread over the transitions by the
    // same rule as the path's delays. The record is used only for this, and the 16 results are
    // copied out.
    vl_delay_rec *r = vl_delay_create(1, 0, 0, nullptr);
    r->count = (uint8_t)count;
    for (int i = 0; i < count; i++) {
        tvrTime64T *slot = vl_delay_slot(r, i);
        slot->lo = (uint32_t)v[i];
        slot->hi = (int32_t)(v[i] >> 32);
    }
    vl_expand_delay(r);
    const tvrTime64T *slots = vl_delay_slots(r);
    for (int k = 0; k < 16; k++)
        out[k] = time_ticks(slots[k]);
}

// The values are times in the module's unit, not fractions as in acc_set_pulsere. Both sets are
// fully checked and converted before either array is touched.
static int pulsere_common(const char *routine, handle path, double r1, double e1, va_list ap, int append)
{
    vl_path_rec *p = pulse_path(routine, path);
    if (!p)
        return 0;
    int count = acc_config.path_delay_count;
    double given[2][12];
    for (int i = 0; i < count; i++) {
        given[0][i] = i ? va_arg(ap, double) : r1;
        given[1][i] = i ? va_arg(ap, double) : e1;
    }
    // When appending, transitions that the path has beyond the configured count are handled too.
    // With 6 configured and 12 present, entries 6 to 11 add nothing and keep their present limits.
    int n = count;
    if (append && p->delays && p->delays->count > n)
        n = p->delays->count;
    int64_t v[2][12];
    for (int which = 0; which < 2; which++) {
        const int64_t *present = which ? p->error : p->reject;
        for (int i = 0; i < n; i++) {
            int64_t t = 0;
            if (i < count) {
                if (std::isnan(given[which][i])) {
                    acc_error(routine, "invalid delay value: %g", given[which][i]);
                    return 0;
                }
                if (!signed_ticks(routine, given[which][i], path, &t))
                    return 0;
            }
            // Replacing, or appending to a path without limits, starts from zero.
            int64_t now = append && present ? present[full_slot(i)] : 0;
            v[which][i] = now + t;
            // A negative amount may lower a limit when appended, but the result stops at zero.
            if (v[which][i] < 0)
                v[which][i] = 0;
        }
    }
    int64_t *r = p->reject ? p->reject : static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    int64_t *e = p->error ? p->error : static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    // The present limits were already read into v, so writing over the path's own arrays here does
    // not disturb the sums.
    expand_limits(n, v[0], r);
    expand_limits(n, v[1], e);
    p->reject = r;
    p->error = e;
    return 1;
}

extern "C" PLI_INT32 acc_append_pulsere(handle path, double val1r, double val1e, ...)
{
    va_list ap;
    va_start(ap, val1e);
    // As with the delays, the further values must be doubles, one reject and error pair for each
    // configured path delay after the first.
    int r = pulsere_common("acc_append_pulsere", path, val1r, val1e, ap, 1);
    va_end(ap);
    return r;
}

extern "C" PLI_INT32 acc_replace_pulsere(handle path, double val1r, double val1e, ...)
{
    va_list ap;
    va_start(ap, val1e);
    int r = pulsere_common("acc_replace_pulsere", path, val1r, val1e, ap, 0);
    va_end(ap);
    return r;
}

extern "C" PLI_INT32 acc_set_pulsere(handle path, double reject_percentage, double e_percentage)
{
    acc_error_flag = 0;
    if (!path) {
        acc_error_flag = 1;
        return 0;
    }
    if (acc_kind_of(path) != ACC_PATH) {
        acc_error("acc_set_pulsere", "%s", "path_handle is not a module path");
        return 0;
    }
    // The range checks and the rounding are in acc_path_set_pulsere, shared with the kernel's own
    // calls through the hook.
    return acc_path_set_pulsere(reinterpret_cast<vl_path_rec *>(path), reject_percentage, e_percentage);
}

// The hook returns nothing, so the result is dropped here; a refused value shows only in the
// message and the error flag.
static void set_pulsere_hook(vl_path_rec *path, double reject, double error)
{
    acc_path_set_pulsere(path, reject, error);
}

// Until this has run, the path code's hook does not lead to the routine above.
void acc_delays_bind(void) { vl_path_hooks.set_pulsere = set_pulsere_hook; }
