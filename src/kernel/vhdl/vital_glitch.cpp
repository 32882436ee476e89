/*
 * Schedules output changes for the VITAL timing procedures and runs the wire and signal delay
 * processes. The procedures with input paths turn the path ages and delays into one remaining
 * delay, then hand it to glitch_one or path_delay. Those two compare the new arrival with the
 * pending one in the caller's vital_glitch_data, choose between a plain change and an X followed
 * by the value, and write the record back for the next call. The record must therefore survive
 * between calls and belong to one output. The wire processes keep no such record: an init function
 * picks a body, and that body drives the output from the input.
 */
#include "kernel/vhdl/vital_glitch.h"

#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_timing.h"
#include "shared/base/messages.h"

static int64_t now64(void) { return t64(now); }
static int64_t after(int64_t delay) { return time_after(delay); }
static int64_t min64(int64_t a, int64_t b) { return a < b ? a : b; }

// Splits the 64-bit delay into the two 32-bit halves that tarok_drive_char takes: 5000000000 goes
// out as low 705032704 and high 1. A negative delay becomes 0, which also covers a glitch time
// that has already passed.
static void drive(driver_rec *d, uint8_t v, int64_t delay, uint32_t mode)
{
    if (delay < 0)
        delay = 0;
    tarok_drive_char(d, v, (uint32_t)delay, (int32_t)(delay >> 32), mode, 0, 0);
}

static uint8_t current_value(const driver_rec *d) { return vital_code(*(const uint8_t *)d->driving_value); }

// The scalar glitch routine; index is the element of a vector call, or -1.
static void glitch_one(int32_t on_event, driver_rec *out, const type_desc *n_td, const char *n, int32_t index,
                       vital_glitch_data *gd, uint8_t value, int64_t delay, int32_t mode, int64_t offset)
{
    // All times in the record are absolute, so a delay becomes an arrival time through after()
    // before it is compared. In this routine modes 0 and 1 report a glitch, modes 0 and 2 drive X,
    // and mode 3 turns glitch handling off. path_delay gives the same numbers other meanings.
    int64_t t_now = now64();
    int same = value == gd->sched_value;
    // A negative delay schedules nothing and leaves the record as it was. The warning appears only
    // when the value would have changed.
    if (delay < 0) {
        if (!same) {
            vtext t;
            vtext_init(&t);
            vtext_add(&t, "Signal scheduling error, -delay for change on: ");
            vtext_add_string(&t, n_td, n);
            if (index >= 0)
                vtext_addf(&t, "(%ld)", (long)index);
            vital_report(SEV_WARNING, t.p);
            vtext_done(&t);
        }
        return;
    }
    gd->last_value = current_value(out);
    int64_t s = gd->sched_time, g = gd->glitch_time, t = after(delay);
    // A scheduled time equal to now counts as already delivered, not as pending.
    int pending = s > t_now;
    int on = vital_glitch_generation && mode != 3;
    int to_schedule = 0, glitch = 0, x_driven = 0;
    if (on && pending) {
        // The same value is driven again only if it would now arrive earlier than the pending one.
        to_schedule = !same || t < s;
        // A glitch time before the scheduled time means an earlier call already found a glitch on
        // this pending change.
        if (g < s) {
            if (g <= t_now) {
                g = t;
            } else if (offset > 0 && offset < delay && after(offset) < g) {
                g = after(offset);
                glitch = 1;
            }
            // An inertial drive of the final value would remove the X still waiting in the driver,
            // so that X is driven again first and the value follows in transport mode.
            if (!glitch && to_schedule && on_event && (mode == 0 || mode == 2)) {
                drive(out, VL_X, g - t_now, DRIVE_INERTIAL);
                x_driven = 1;
            }
        } else if (offset > 0) {
            if (offset < delay)
                g = min64(g, after(offset));
            // An example with mode 0, on-event, at time 10 without offset: '1' is pending for 15
            // with glitch time 15, and '0' comes with delay 8. The arrival is 18 and 15 < 18, so X
            // is driven at 15 and '0' at 18. With delay 3 the arrival would be 13, no glitch is
            // found, and '0' simply replaces the pending '1'.
            glitch = g < t;
        } else if (same) {
            if (!to_schedule)
                return;
            g = t;
        } else {
            glitch = g < t;
        }
    } else if (on) {
        // With nothing pending, an unchanged value still glitches if the offset is positive and
        // shorter than the delay: X starts at the offset and the value returns at the delay.
        if (same && offset > 0 && offset < delay) {
            g = after(offset);
            glitch = 1;
        } else if (same && offset <= 0) {
            return;
        } else {
            g = t;
            to_schedule = !same;
        }
    } else {
        // With glitch handling off, only a changed value or an earlier arrival reaches the driver.
        if (same && offset <= 0)
            return;
        to_schedule = !same || (pending && t < s);
        g = t;
    }
    if (glitch) {
        if (vital_switches.glitch_messages && (mode == 0 || mode == 1)) {
            vtext m;
            vtext_init(&m);
            vital_glitch_text(&m, on_event ? "VitalGlitchOnEvent" : "VitalGlitchOnDetect", n_td, n, index,
                              gd->sched_value, g, value, t);
            vital_report(SEV_WARNING, m.p);
            vtext_done(&m);
        }
        if (mode == 0 || mode == 2) {
            // The on-event form puts X at the glitch time, the on-detect form puts it out at once.
            if (on_event) {
                drive(out, VL_X, g - t_now, DRIVE_INERTIAL);
                x_driven = 1;
            } else if (g < t) {
                drive(out, VL_X, 0, DRIVE_INERTIAL);
                x_driven = 1;
            }
        }
        // Even an unchanged value must be driven after a glitch, or the output would stay at X.
        to_schedule = 1;
    }
    // Transport mode keeps the X just queued before the value; an inertial drive would delete it.
    // Without an X, inertial mode clears the superseded transaction.
    if (to_schedule)
        drive(out, value, delay, x_driven ? DRIVE_TRANSPORT : DRIVE_INERTIAL);
    // The record is updated even when nothing was driven, since the next call measures against
    // these times.
    gd->glitch_time = g;
    gd->sched_time = t;
    gd->sched_value = value;
}

// Index -1 keeps the element number out of the messages.
extern "C" void VitalGlitch_scalar(int32_t on_event, driver_rec *out, const type_desc *n_td, const char *n,
                                   vital_glitch_data *gd, uint32_t value, int64_t delay, int32_t mode, int64_t offset)
{
    glitch_one(on_event, out, n_td, n, -1, gd, vital_code(value), delay, mode, offset);
}

extern "C" void VitalGlitch_vector(int32_t on_event, const type_desc *out_td, driver_rec **outs,
                                   const type_desc *n_td, const char *n, const type_desc *v_td,
                                   const uint8_t *values, const type_desc *g_td, vital_glitch_data *gd,
                                   const type_desc *d_td, const int64_t *delays, int32_t mode,
                                   const type_desc *o_td, const int64_t *offsets)
{
    int32_t len = vital_length(out_td);
    if (vital_length(v_td) != len || vital_length(g_td) != len || vital_length(d_td) != len ||
        vital_length(o_td) != len) {
        // Nothing is scheduled, and nothing past the shortest array read.
        vital_report(SEV_FAILURE, on_event ? "VitalGlitchOnEvent (std_logic_vector):  All vectors passed to this "
                                             "procedure must have same length."
                                           : "VitalGlitchOnDetect (std_logic_vector):  All vectors passed to this "
                                             "procedure must have same length.");
        return;
    }
    // Each element has its own driver, record, delay and offset, so one element's glitch does not
    // touch its neighbours; only the mode is shared.
    for (int32_t i = 0; i < len; i++)
        glitch_one(on_event, outs[i], n_td, n, i, &gd[i], vital_code(values[i]), vital_time_at(delays, i), mode,
                   vital_time_at(offsets, i));
}

// Reduces the paths to one delay and uses glitch_one without an offset. The change is measured
// from the last scheduled value, so a repeat of that value ends the call even while it is still
// pending.
extern "C" void VitalPropagatePathDelay(driver_rec *out, const type_desc *n_td, const char *n, uint32_t value,
                                        const type_desc *p_td, const vital_path_rec01z *paths, vital_glitch_data *gd,
                                        int32_t mode, int32_t on_detect)
{
    uint8_t v = vital_code(value);
    if (v == gd->sched_value)
        return;
    int32_t count = vital_length(p_td);
    int found = 0;
    int64_t best_age = 0, best_delay = 0;
    for (int32_t i = 0; i < count; i++) {
        if (!paths[i].condition)
            continue;
        int64_t d = vital_calc_delay(paths[i].path_delay, 6, gd->sched_value, v);
        // Despite its name the field is used as an age, the time elapsed since the input changed,
        // and is later subtracted from the delay.
        int64_t age = paths[i].input_change_time;
        // The most recently changed input wins, and the smaller delay breaks a tie. With ages 3
        // and 5 and delays 10 and 6 the first path wins and leaves 10 - 3 = 7.
        if (!found || age < best_age || (age == best_age && d < best_delay)) {
            found = 1;
            best_age = age;
            best_delay = d;
        }
    }
    // No enabled path, or a path whose delay has already run out, gives an immediate change.
    int64_t delay = !found || best_age >= best_delay ? 0 : best_delay - best_age;
    glitch_one(!on_detect, out, n_td, n, -1, gd, v, delay, mode, 0);
}

// ------------------------------------------------------ path delays

namespace {
// The common form of the three path record layouts, with the delay for the current transition
// already chosen, so path_delay needs no knowledge of the layouts.
struct path_view {
    int64_t age;
    int condition;
    int64_t delay;
};
}  // namespace

// Picks a path as VitalPropagatePathDelay does, but falls back on the default delay. Modes 2 and 3
// are plain inertial and transport drives. In the other modes X starts at the previous glitch
// time, or at once in mode 1.
static void path_delay(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n, uint8_t value,
                       const path_view *paths, int32_t count, int64_t default_delay, int32_t mode, int32_t x_on,
                       int32_t msg_on, int32_t severity)
{
    int64_t t_now = now64();
    // An unchanged value goes on while a change is pending, because it may now arrive sooner:
    // pending for 105, a new arrival at 103 moves it to 103.
    if (gd->sched_time <= t_now && value == gd->sched_value)
        return;
    int found = 0;
    int64_t age = 0, delay = 0;
    for (int32_t i = 0; i < count; i++) {
        if (!paths[i].condition)
            continue;
        if (!found || paths[i].age < age || (paths[i].age == age && paths[i].delay < delay)) {
            found = 1;
            age = paths[i].age;
            delay = paths[i].delay;
        }
    }
    // The default delay is used whole, without taking off an age. It applies when no path is
    // enabled or the chosen one is older than its delay; an age equal to the delay gives 0. Only
    // the default can therefore make the result negative.
    delay = found && delay >= age ? delay - age : default_delay;
    // Stored before the negative-delay exit, so the next VitalPathDelay01 or VitalPathDelay01Z
    // call selects its delay from this value even if nothing was scheduled.
    gd->last_value = value;
    if (delay < 0) {
        if (value != gd->sched_value) {
            vtext t;
            vtext_init(&t);
            vtext_add(&t, "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: ");
            vtext_add_string(&t, n_td, n);
            vital_report(SEV_WARNING, t.p);
            vtext_done(&t);
        }
        return;
    }
    if (mode == 2 || mode == 3) {
        // These modes leave glitch_time alone and update only the scheduled time and value.
        drive(out, value, delay, mode == 3 ? DRIVE_TRANSPORT : DRIVE_INERTIAL);
    } else {
        int64_t s = gd->sched_time, g = gd->glitch_time, t = after(delay);
        int glitch = 0;
        if (s <= t_now) {
            if (value == gd->sched_value)
                return;
            // Arriving no later than both recorded times, the new change replaces the pending one
            // without a glitch.
            g = t;
        } else if (t <= g && t <= s) {
            g = t;
        } else if (g <= t_now) {
            // The glitch time has passed but the final value is still pending; if it is the same
            // value, the earlier of the two arrivals is kept.
            if (value == gd->sched_value && s - t_now < delay)
                delay = s - t_now;
        } else if (value == gd->sched_value && s == g) {
            // The same value is already on its way without a glitch, so its arrival stands:
            // pending for 105 at time 100, a new delay of 8 is cut to 5.
            delay = s - t_now;
            g = after(delay);
        } else {
            // For example at time 100, with '1' pending for 105 and '0' due at 108: mode 0 gives X
            // at 105, mode 1 gives X at 100, and both give '0' at 108.
            glitch = 1;
        }
        if (glitch) {
            t = after(delay);
            if (vital_switches.glitch_messages && msg_on && g <= t) {
                vtext m;
                vtext_init(&m);
                vital_glitch_text(&m, "VitalGlitch", n_td, n, -1, gd->sched_value, g, value, t);
                vital_report(severity, m.p);
                vtext_done(&m);
            }
            if (mode == 1)
                g = t_now;
            if (vital_glitch_generation && x_on) {
                drive(out, VL_X, g - t_now, DRIVE_INERTIAL);
                // Transport mode, so that the X queued on the line before survives.
                drive(out, value, delay, DRIVE_TRANSPORT);
            } else {
                drive(out, value, delay, DRIVE_INERTIAL);
            }
        } else {
            drive(out, value, delay, DRIVE_INERTIAL);
        }
        gd->glitch_time = g;
    }
    // Computed again because the branches above may have shortened the delay.
    gd->sched_time = after(delay);
    gd->sched_value = value;
}

// Calls with more paths than this take their view from the never-freed
// pool.
constexpr int32_t PATH_VIEW_ROOM = 64;

// One delay serves every transition here, so the view takes it straight from the record.
extern "C" void VitalPathDelay(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n,
                               uint32_t value, const type_desc *p_td, const vital_path_rec0 *paths,
                               int64_t default_delay, int32_t mode, int32_t x_on, int32_t msg_on, int32_t msg_severity)
{
    int32_t count = vital_length(p_td);
    path_view small[PATH_VIEW_ROOM];
    path_view *view = count <= PATH_VIEW_ROOM ? small : (path_view *)core_nofree_alloc(sizeof(path_view) * (size_t)count);
    for (int32_t i = 0; i < count; i++)
        view[i] = {paths[i].input_change_time, paths[i].condition, paths[i].path_delay};
    path_delay(out, gd, n_td, n, vital_code(value), view, count, default_delay, mode, x_on, msg_on, msg_severity);
}

// Chooses each path's delay and the default by the transition from last_value to the new value.
// This must come before path_delay, which overwrites last_value. The default's descriptor is
// ignored, so the array must hold two times.
extern "C" void VitalPathDelay01(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n,
                                 uint32_t value, const type_desc *p_td, const vital_path_rec01 *paths,
                                 const type_desc *, const int64_t *default_delay, int32_t mode, int32_t x_on,
                                 int32_t msg_on, int32_t msg_severity, uint32_t)
{
    uint8_t v = vital_code(value);
    int32_t count = vital_length(p_td);
    path_view small[PATH_VIEW_ROOM];
    path_view *view = count <= PATH_VIEW_ROOM ? small : (path_view *)core_nofree_alloc(sizeof(path_view) * (size_t)count);
    for (int32_t i = 0; i < count; i++)
        view[i] = {paths[i].input_change_time, paths[i].condition,
                   vital_select_delay2(paths[i].path_delay, gd->last_value, v)};
    int64_t d[2] = {vital_time_at(default_delay, 0), vital_time_at(default_delay, 1)};
    path_delay(out, gd, n_td, n, v, view, count, vital_select_delay2(d, gd->last_value, v), mode, x_on, msg_on,
               msg_severity);
}

// Works as VitalPathDelay01 with six delays per path, and the default array must hold six times.
extern "C" void VitalPathDelay01Z(driver_rec *out, vital_glitch_data *gd, const type_desc *n_td, const char *n,
                                  uint32_t value_index, const type_desc *p_td, const vital_path_rec01z *paths,
                                  const type_desc *, const int64_t *default_delay, int32_t mode, int32_t x_on,
                                  int32_t msg_on, int32_t msg_severity, const type_desc *map_td,
                                  const uint8_t *output_map)
{
    // The result map is applied first, so that delays, comparisons and the driver all see the
    // mapped value. An index past the end of the map is used as the value itself.
    uint8_t v = (int32_t)value_index < vital_length(map_td) ? vital_code(output_map[value_index]) : vital_code(value_index);
    int32_t count = vital_length(p_td);
    path_view small[PATH_VIEW_ROOM];
    path_view *view = count <= PATH_VIEW_ROOM ? small : (path_view *)core_nofree_alloc(sizeof(path_view) * (size_t)count);
    for (int32_t i = 0; i < count; i++)
        view[i] = {paths[i].input_change_time, paths[i].condition,
                   vital_select_delay6(paths[i].path_delay, gd->last_value, v)};
    int64_t d[6];
    for (int i = 0; i < 6; i++)
        d[i] = vital_time_at(default_delay, i);
    path_delay(out, gd, n_td, n, v, view, count, vital_select_delay6(d, gd->last_value, v), mode, x_on, msg_on,
               msg_severity);
}

// ---------------------------------------------- wire and signal delays

static void wire_zero(void *a)
{
    vital_wire_proc *w = (vital_wire_proc *)a;
    // Passes the input byte on as it is, without vital_code and without a time lookup.
    drive_char_zero_delay(w->driver, *(const uint8_t *)w->input->value);
}
static void wire_fixed(void *a)
{
    vital_wire_proc *w = (vital_wire_proc *)a;
    // Transport mode lets pulses shorter than the delay through, as on a wire.
    drive(w->driver, *(const uint8_t *)w->input->value, w->delays[0], DRIVE_TRANSPORT);
}
static void wire_table(void *a)
{
    vital_wire_proc *w = (vital_wire_proc *)a;
    // The delay depends on the input's transition, so the previous value is needed as well as the
    // new one.
    uint8_t v = vital_code(*(const uint8_t *)w->input->value), old = vital_code(tick_last_value(w->input));
    int64_t d = w->count == 2 ? vital_select_delay2(w->delays, old, v) : vital_select_delay6(w->delays, old, v);
    drive(w->driver, v, d, DRIVE_TRANSPORT);
}
static void wire_propagate(void *a)
{
    vital_wire_proc *w = (vital_wire_proc *)a;
    uint8_t v = vital_code(*(const uint8_t *)w->input->value), old = vital_code(tick_last_value(w->input));
    int64_t d = vital_calc_delay(w->delays, w->count, old, v);
    // The extra time is added after the table lookup and so shifts every transition equally.
    drive(w->driver, v, d + w->extra, DRIVE_TRANSPORT);
}

// Builds the process shared by all wire forms: the record is the body's argument, the process owns
// the driver, and a change of the input wakes it. The caller fills in the delays afterwards.
static vital_wire_proc *wire_create(const char *name, signal_rec *out, signal_rec *in, void (*body)(void *))
{
    vital_wire_proc *w = (vital_wire_proc *)core_nofree_alloc(sizeof(vital_wire_proc));
    // Clearing matters because the fixed forms never set extra or delay_td.
    memset(w, 0, sizeof *w);
    w->input = in;
    process_rec *p = new_process(name, body, w, 1);
    new_signal_driver(&w->driver, out, out->type, nullptr, nullptr, 1);
    w->driver->owner = p;
    sensitize_process(p, in, 0);
    // The bodies read 'LAST_VALUE of the input.
    in->flags |= FLAG_USES_LAST_VALUE;
    return w;
}

// An empty array counts as all zero and so selects the zero-delay body.
static int all_zero(const int64_t *d, int32_t n)
{
    for (int32_t i = 0; i < n; i++)
        if (vital_time_at(d, i) != 0)
            return 0;
    return 1;
}

extern "C" void VitalPropagateWireDelay_init(void *, signal_rec *out, signal_rec *in, const type_desc *d_td,
                                             const int64_t *delays, int64_t x, int64_t y)
{
    int32_t n = vital_length(d_td);
    // The more negative of x and y becomes a positive shift: -3 and 2 give 3, while two values of
    // 0 or more give 0.
    int64_t extra = x < 0 || y < 0 ? -min64(x, y) : 0;
    // A shift rules out the zero-delay body even if every table entry is 0.
    int zero = extra == 0 && all_zero(delays, n);
    vital_wire_proc *w = wire_create("VitalPropagateWireDelay", out, in, zero ? wire_zero : wire_propagate);
    w->delay_td = d_td;
    w->count = n;
    w->extra = extra;
    // The record has room for six delays; further entries are not copied.
    for (int32_t i = 0; i < n && i < 6; i++)
        w->delays[i] = vital_time_at(delays, i);
}

// A zero delay gets its own body, so the choice is made once here and not on every input change.
static void fixed_init(const char *name, signal_rec *out, signal_rec *in, int64_t delay)
{
    vital_wire_proc *w = wire_create(name, out, in, delay == 0 ? wire_zero : wire_fixed);
    w->count = 1;
    w->delays[0] = delay;
}

extern "C" void VitalWireDelay_init(void *, signal_rec *out, signal_rec *in, int64_t delay)
{
    fixed_init("VitalWireDelay", out, in, delay);
}

extern "C" void VitalSignalDelay_init(void *, signal_rec *out, signal_rec *in, int64_t delay)
{
    fixed_init("VitalSignalDelay", out, in, delay);
}

extern "C" void VitalWireDelay01Z_init(void *, signal_rec *out, signal_rec *in, const type_desc *d_td,
                                       const int64_t *delays)
{
    int32_t n = vital_length(d_td);
    int zero = all_zero(delays, n);
    vital_wire_proc *w = wire_create("VitalWireDelay01Z", out, in, zero ? wire_zero : wire_table);
    w->delay_td = d_td;
    // wire_table knows only the two-entry and six-entry lookups. An array of any other length is
    // treated as six entries, all left at zero below.
    w->count = n == 2 ? 2 : 6;
    int64_t six[6] = {};
    if (n == 2 || n == 6) {
        for (int32_t i = 0; i < n; i++)
            six[i] = vital_time_at(delays, i);
    }
    memcpy(w->delays, six, sizeof six);
}
