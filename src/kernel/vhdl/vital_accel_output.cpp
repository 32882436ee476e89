// The accelerated cells' outputs: initVitalPathDelay and the path set-ups,
// the zero-delay, simple and path handlers, and the scheduling of output
// events straight onto the wheel with the two-event glitch step.
#include <cstdarg>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_accel_delay.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_timing.h"
#include "shared/base/messages.h"

// Turns each new output value into a driver change after the right delay. Set-up calls build an
// output record, then its paths, and choose the cheapest handler that the delays allow. When the
// cell runs, each output's handler gets its byte from the value buffer, picks a delay by the class
// of the old and new value, and hands both to the scheduler. The scheduler keeps at most two
// pending events per output: the next change, and the final value behind an 'X' pulse. The calls
// that describe paths must follow the call that creates their output, as they share its set-up
// state.
static void *zalloc(size_t n)
{
    void *p = core_nofree_alloc(n ? n : 1);
    memset(p, 0, n ? n : 1);
    return p;
}

static uint8_t driver_value(const vital_output_rec *o) { return *(const uint8_t *)o->pd.driver->driving_value; }

// ------------------------------------------------------ scheduling

static void cancel(QvEvent **e)
{
    // The slot is cleared together with the event, because a non-null slot is what the handlers
    // take as a pending change.
    if (*e) {
        cancel_event(*e);
        *e = nullptr;
    }
}

static QvEvent *put(vital_output_rec *o, uint8_t v, int64_t delay)
{
    QvEvent *e = alloc_event(action_address(ACT_qvkeVitalPD), &o->pd);
    e->pending_value = v;
    // The near insert takes only delays from 1 to WHEEL_SLOTS - 1. Others go through the general
    // call, which takes the 64-bit delay as low and high halves.
    if (delay < WHEEL_SLOTS && delay > 0)
        wheel_insert_near(e, (uint32_t)delay);
    else
        schedule_event_delay(e, (uint32_t)delay, (int32_t)(delay >> 32));
    return e;
}

static int64_t event_at(const QvEvent *e)
{
    tvrTime64T t;
    event_time(e, &t);
    return t64(t);
}

static void schedule_plain(vital_output_rec *o, uint8_t v, int64_t delay)
{
    if (delay <= 0) {
        // Nothing can go into the current wheel slot: the driver takes the
        // value in this delta.
        if (v != driver_value(o))
            drive_char_zero_delay(o->pd.driver, v);
        return;
    }
    // The slot is overwritten without a look, so the caller must have emptied both slots first or
    // an event would be lost.
    o->pd.pending[0] = put(o, v, delay);
}

// Decides what a new value does to the changes still pending. Slot 0 is the next change; slot 1 is
// used only for the value that follows an 'X'. Each branch either keeps what is pending and
// returns, or cancels it before putting anything new.
static void schedule(vital_output_rec *o, uint8_t v, int64_t delay)
{
    int64_t t_now = t64(now), t = t_now + delay;
    // These are references to the record's slots, so cancelling or assigning here changes the
    // record itself.
    QvEvent *&e = o->pd.pending[0], *&e2 = o->pd.pending[1];
    if (e || e2) {
        // A change due no later than the first pending one replaces everything: with an event at
        // 120, a new one at 115 cancels both slots and is then scheduled plainly.
        if (e && t <= event_at(e)) {
            cancel(&e);
            cancel(&e2);
        } else if (!e) {
            // Slot 0 is empty while slot 1 waits, for instance after an 'X' driven at once. The
            // final value stays if it is the same and due no later than the new time; otherwise
            // the new value takes its place in slot 1.
            if (v == e2->pending_value && event_at(e2) <= t)
                return;
            cancel(&e2);
            if (delay > 0)
                e2 = put(o, v, delay);
            else if (v != driver_value(o))
                drive_char_zero_delay(o->pd.driver, v);
            // The value has been dealt with here; going on would put it a second time into slot 0.
            return;
        } else if (v == e->pending_value && !e2) {
            // The same value is already due earlier, so the earlier event stands and the new one
            // is dropped.
            return;
        } else if (o->glitch_mode != 2) {
            // The time is read now because cancelling clears the slot before the time is used for
            // the 'X'.
            int64_t s = event_at(e);
            uint8_t ve = e2 ? e2->pending_value : e->pending_value;
            // Message and 'X' are independent: each needs its own flag bit of the output and its
            // global switch, so a glitch may be reported without an 'X'.
            if (vital_switches.glitch_messages && (o->flags & 2)) {
                vtext m;
                vtext_init(&m);
                vital_glitch_text(&m, "VitalGlitch", &o->name_td, o->name, -1, ve, s, v, t);
                vital_report(o->severity, m.p);
                vtext_done(&m);
            }
            if (vital_glitch_generation && (o->flags & 1)) {
                cancel(&e);
                cancel(&e2);
                // Mode 0 puts the 'X' where the cancelled event would have come, mode 1 drives it
                // now. At time 100, with an event at 110 and the new value due at 130, the 'X'
                // comes at 110 or at 100, and the value follows at 130 in both modes.
                int64_t xd = o->glitch_mode == 0 ? s - t_now : 0;
                if (xd > 0)
                    e = put(o, VL_X, xd);
                else if (driver_value(o) != VL_X)
                    drive_char_zero_delay(o->pd.driver, VL_X);
                e2 = put(o, v, delay);
                return;
            }
            cancel(&e);
            cancel(&e2);
        } else {
            cancel(&e);
            cancel(&e2);
        }
    }
    schedule_plain(o, v, delay);
}

// ------------------------------------------------------ handlers

static int64_t select(const int64_t *d, int form, uint8_t bits, uint32_t new_class, uint32_t old_class)
{
    // Form 0 has one delay for all transitions, form 1 two and form 2 six. The bits must have been
    // computed from this same array, since the table entry is an index that is right only for that
    // ordering of the delays.
    if (form == 0)
        return d[0];
    if (form == 1)
        return d[vital_transition_01[vital_transition_01_index(new_class, old_class, bits)]];
    return d[vital_transition_01z[vital_transition_01z_index(new_class, old_class, bits)]];
}

static uint8_t take(vital_output_rec *o, uint8_t value)
{
    // The result map is applied before the comparison with the driver and before the class is
    // taken, so both see the value that will be driven.
    uint8_t v = vital_code(value);
    return o->has_map ? o->map[v] : v;
}

// 1 when there is nothing to do: no pending event and the value is the
// driver's.
static int quiet(vital_output_rec *o, uint8_t v)
{
    if (o->pd.pending[0] || o->pd.pending[1] || v != driver_value(o))
        return 0;
    // An event condition is good for one run only. It has to be cleared even when nothing is
    // scheduled, or this run's event would still enable the path in a later run.
    if (o->event_paths)
        for (int i = 0; i < o->path_count; i++)
            if (o->paths[i].reset_after_use)
                o->paths[i].condition = 0;
    return 1;
}

// Chosen only when there is no result map and all delays are zero. It never schedules an event, so
// it has none to cancel.
static void zero_handler(vital_output_rec *o, uint8_t value)
{
    uint8_t v = vital_code(value);
    if (v != driver_value(o))
        drive_char_zero_delay(o->pd.driver, v);
}

static void simple_handler(vital_output_rec *o, uint8_t value)
{
    uint8_t v = take(o, value);
    if (quiet(o, v))
        return;
    uint32_t c = vital_accel_class(v);
    // The delay is picked with the class of the last scheduled value, so last_class may be updated
    // only after this.
    int64_t d = select(o->defaults, o->form, o->default_bits, c, o->last_class);
    o->last_class = (uint8_t)c;
    schedule(o, v, d);
}

// Among the paths whose condition holds, the one whose input changed last gives the delay, and a
// tie goes to the shorter delay. The delay counts from that input change, not from the moment the
// cell runs.
static void path_handler(vital_output_rec *o, uint8_t value)
{
    uint8_t v = take(o, value);
    if (quiet(o, v))
        return;
    uint32_t c = vital_accel_class(v);
    int64_t t_now = t64(now);
    // Starting one above the never-changed mark makes a tracked path that still holds the mark
    // fail both the later and the equal test below.
    int64_t best_time = VITAL_TIME_NEVER + 1, best = VITAL_TIME_HIGH;
    int found = 0;
    vital_cell_rec *cell = o->cell;
    for (int i = 0; i < o->path_count; i++) {
        vital_path *p = &o->paths[i];
        int condition;
        if (p->expression) {
            // The expression is evaluated afresh in each run over the cell's current values, so it
            // sees what the cell's functions have just computed.
            condition = vital_eval_expr(p->expression, cell->args.values, cell->const_tables, cell->const_count) != 0;
            p->condition = (uint8_t)condition;
        } else {
            condition = p->condition;
        }
        // Cleared before the skip below, with the condition already taken into the local variable,
        // so the event counts for this run and not for the next.
        if (p->reset_after_use)
            p->condition = 0;
        if (!condition)
            continue;
        int64_t d = select(p->delays, o->form, p->bits, c, o->last_class);
        if (p->tracked) {
            // A path whose input never changed is not chosen: alone it
            // leaves the default delay, as the plain routines do.
            if (p->change_time > best_time) {
                best_time = p->change_time;
                best = d;
                found = 1;
            } else if (p->change_time == best_time && d < best) {
                best = d;
            }
        } else {
            // An untracked path counts as changed now.
            if (d < best)
                best = d;
            best_time = t_now;
            found = 1;
        }
    }
    int64_t delay;
    int64_t fallback = select(o->defaults, o->form, o->default_bits, c, o->last_class);
    if (!found) {
        delay = fallback;
    } else if (best_time < t_now) {
        // The time already passed since the input change is taken off. With a change at 100 and a
        // path delay of 5, a run at 103 schedules 2 ahead; at 107 the path's time is over and the
        // default delay is used in full.
        int64_t since = t_now - best_time;
        delay = since > best ? fallback : best - since;
    } else {
        delay = best;
    }
    o->last_class = (uint8_t)c;
    schedule(o, v, delay);
}

void vital_outputs_run(vital_cell_rec *cell)
{
    for (int i = 0; i < cell->output_count; i++) {
        vital_output_rec *o = &cell->outputs[i];
        // A record without a handler, such as one whose set-up has not been completed, is skipped.
        if (o->handler)
            o->handler(o, cell->args.values[o->pos]);
    }
}

// ------------------------------------------------------ set-up

// A delay of the output's form from the argument list: one 64-bit delay,
// or an array descriptor and its data; then the in-place flag.
static void read_delay(va_list *ap, int form, int64_t *d)
{
    // All six entries are cleared whatever the form, because the set-up later compares all six
    // with the defaults.
    memset(d, 0, 6 * sizeof *d);
    if (form == 0) {
        d[0] = va_arg(*ap, int64_t);
    } else {
        const type_desc *td = va_arg(*ap, const type_desc *);
        const void *data = va_arg(*ap, const void *);
        int32_t n = vital_length(td), want = form == 1 ? 2 : 6;
        // A longer array is cut to the form's size, and a shorter one leaves zero delays at the
        // end.
        for (int32_t i = 0; i < n && i < want; i++)
            d[i] = vital_time_at(data, i);
    }
    (void)va_arg(*ap, int32_t);
}

static uint8_t bits_of(int form, const int64_t *d)
{
    return form == 1 ? vital_compare_bits2(d) : form == 2 ? vital_compare_bits6(d) : 0;
}

// Builds one output record. Records are taken from the last to the first, so the calls must come
// in reverse order of the outputs. The variable arguments are read strictly in sequence: the
// default delay, the result map for form 2 only, then one delay for each path.
extern "C" void initVitalPathDelay(int32_t form, signal_rec *out, uint32_t initial, const type_desc *name_td,
                                   const char *name, int32_t position, int32_t glitch_mode, int32_t x_on,
                                   int32_t msg_on, int32_t severity, int32_t path_count, uint32_t, uint32_t last_fixed, ...)
{
    vital_cell_rec *cell = vital_setup_cell("initVitalPathDelay");
    if (!cell || !vital_position_ok("initVitalPathDelay", position))
        return;
    if (vital_setup.output_index <= 0) {
        rt_report(SEV_FATAL, "initVitalPathDelay: more outputs than the cell's %ld", (long)cell->output_count);
        return;
    }
    if (form < 0 || form > 2) {
        rt_report(SEV_FATAL, "initVitalPathDelay: delay form %ld is not 0, 1 or 2", (long)form);
        return;
    }
    vital_output_rec *o = &cell->outputs[--vital_setup.output_index];
    o->cell = cell;
    o->form = (uint8_t)form;
    o->pos = (uint8_t)position;
    // A mode outside 0 to 2 becomes 2, which replaces pending events without an 'X' or a message.
    o->glitch_mode = (uint8_t)(glitch_mode < 0 || glitch_mode > 2 ? 2 : glitch_mode);
    o->flags = (uint8_t)((x_on ? 1 : 0) | (msg_on ? 2 : 0));
    o->severity = (uint8_t)(severity < 0 ? 0 : severity > 4 ? 4 : severity);
    o->name_td = *name_td;
    int32_t len = vital_length(name_td);
    // The extra byte is zero from the allocation and ends the copied name.
    o->name = (char *)zalloc((size_t)len + 1);
    memcpy(o->name, name, (size_t)len);
    new_signal_driver(&o->pd.driver, out, out->type, nullptr, nullptr, 1);
    *(uint8_t *)o->pd.driver->driving_value = vital_code(initial);
    o->pd.driver->owner = cell->process;
    va_list ap;
    va_start(ap, last_fixed);
    read_delay(&ap, form, o->defaults);
    o->default_bits = bits_of(form, o->defaults);
    if (form == 2) {
        const type_desc *map_td = va_arg(ap, const type_desc *);
        const uint8_t *map = va_arg(ap, const uint8_t *);
        int32_t n = map ? vital_length(map_td) : 0;
        for (int i = 0; i < 16; i++)
            o->map[i] = (uint8_t)(i < 9 ? i : VL_D);
        for (int32_t i = 0; i < n && i < 9; i++) {
            o->map[i] = vital_code(map[i]);
            // has_map is set only when some entry differs from the identity, so a map that changes
            // nothing costs no look-up and still allows the zero-delay handler.
            if (o->map[i] != i)
                o->has_map = 1;
        }
    }
    int all_zero = !o->has_map;
    for (int i = 0; i < 6; i++)
        if (o->defaults[i])
            all_zero = 0;
    // With no paths at all this stays 1, and the output uses the simple handler with its default
    // delay.
    int same = 1;
    vital_path *paths = path_count > 0 ? (vital_path *)zalloc(sizeof(vital_path) * (size_t)path_count) : nullptr;
    for (int32_t k = 0; k < path_count; k++) {
        read_delay(&ap, form, paths[k].delays);
        paths[k].bits = bits_of(form, paths[k].delays);
        paths[k].change_time = VITAL_TIME_NEVER;
        for (int i = 0; i < 6; i++) {
            if (paths[k].delays[i])
                all_zero = 0;
            if (paths[k].delays[i] != o->defaults[i])
                same = 0;
        }
    }
    va_end(ap);
    o->last_class = (uint8_t)vital_accel_class(vital_code(initial));
    // The order matters: all-zero delays are also equal to each other, so the cheapest case is
    // tested first. Only the path handler receives the path array; for the others o->paths is not
    // set here and the later path calls set up nothing.
    if (all_zero) {
        o->handler = zero_handler;
    } else if (same) {
        o->handler = simple_handler;
    } else {
        o->handler = path_handler;
        o->paths = paths;
        o->path_count = (uint8_t)path_count;
    }
    vital_setup.output = o;
    // Counts down as the path calls arrive, so these describe the paths from the last to the
    // first.
    vital_setup.path_index = path_count;
}

// The next path of the output being built, or null when it uses none.
static vital_path *next_path(const char *builtin, signal_rec *input)
{
    vital_output_rec *o = vital_setup.output;
    if (!o) {
        rt_report(SEV_FATAL, "%s: no output is being set up", builtin);
        return nullptr;
    }
    if (vital_setup.path_index <= 0) {
        rt_report(SEV_FATAL, "%s: more paths than the output's", builtin);
        return nullptr;
    }
    // The count goes down even if the output keeps no paths, so each call still uses up its place
    // and surplus calls are noticed.
    int k = --vital_setup.path_index;
    if (!o->paths)
        return nullptr;
    vital_path *p = &o->paths[k];
    // The trigger is given the address of the path's change time. Without an input signal the path
    // stays untracked, and the handler treats it as changed now.
    if (input) {
        trigger_rec *t = insert_trigger(&input->event_chain, 24, nullptr);
        t->action = action_address(ACT_qvktVitalLastEventPath);
        t->data = &p->change_time;
        p->tracked = 1;
    }
    return p;
}

extern "C" void initVitalConstantPath(signal_rec *input, int32_t condition)
{
    vital_path *p = next_path("initVitalConstantPath", input);
    if (p)
        p->condition = condition ? 1 : 0;
}

extern "C" void initVitalExprPath(signal_rec *input, const uint8_t *expression)
{
    vital_path *p = next_path("initVitalExprPath", input);
    // The bytes are not copied, so they must live as long as the cell. A refused expression leaves
    // the condition at its zeroed start value and the path is not chosen.
    if (p && vital_expression_ok("initVitalExprPath", expression))
        p->expression = expression;
}

extern "C" void initVitalFuncPath(signal_rec *input, const uint8_t *expression)
{
    vital_path *p = next_path("initVitalFuncPath", input);
    if (p && vital_expression_ok("initVitalFuncPath", expression))
        p->expression = expression;
}

extern "C" void initVitalEventPath(signal_rec *input, signal_rec *event)
{
    vital_path *p = next_path("initVitalEventPath", input);
    if (!p || !event)
        return;
    // The trigger gets the path itself, because what the event has to affect is the path's
    // condition. The two flags set below make both the path handler and the quiet test clear that
    // condition after use.
    trigger_rec *t = insert_trigger(&event->event_chain, sizeof(trigger_rec), nullptr);
    t->action = action_address(ACT_qvktVitalEventPath);
    t->data = p;
    p->reset_after_use = 1;
    vital_setup.output->event_paths = 1;
}

extern "C" void initVitalEdgePath(signal_rec *input, int32_t factor, const uint8_t *edge_table, signal_rec *edge)
{
    vital_path *p = next_path("initVitalEdgePath", input);
    if (!p || !edge)
        return;
    vital_edge_path_trigger *t = (vital_edge_path_trigger *)insert_trigger(
        &edge->event_chain, sizeof(vital_edge_path_trigger), nullptr);
    t->head.action = action_address(ACT_qvktVitalEdgePath);
    t->head.data = p;
    t->edge_table = edge_table;
    t->row_width = (uint32_t)factor;
    // Starts from the signal's present value, so that the first event already has an old value to
    // form an edge with.
    t->previous = vital_code(*(const uint8_t *)edge->value);
}

extern "C" void initVitalComparePath(signal_rec *input, uint32_t value, signal_rec *compare)
{
    vital_path *p = next_path("initVitalComparePath", input);
    if (!p || !compare)
        return;
    vital_compare_path_trigger *t = (vital_compare_path_trigger *)insert_trigger(
        &compare->event_chain, sizeof(vital_compare_path_trigger), nullptr);
    t->head.action = action_address(ACT_qvktVitalComparePath);
    t->head.data = p;
    t->compare = vital_code(value);
    // The condition is worked out once here, since the trigger acts only on later events; a signal
    // that already has the compared value enables the path from the start.
    p->condition = vital_code(*(const uint8_t *)compare->value) == t->compare;
}
