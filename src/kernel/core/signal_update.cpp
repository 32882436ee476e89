// The signal-update phase: queueing, the update-action choice, the
// general update and the firing of a signal's chains.
#include "kernel/core/signal_update.h"

#include "kernel/core/lookup_1164.h"

#include <cstdlib>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/value_bytes.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"

signal_rec *resolving_signal = nullptr;
signal_rec *gen_update_signal = nullptr;
uint32_t *current_uplevel_table = nullptr;

// NOT-BUILT: the waveform log, the fast lookup processes and the Verilog
// connection code. Each is reached only when a design has what needs it (a
// logged atomic array, a fast lookup driver, a Verilog connection).
// Resolution and conversion functions are called through the kernel's own
// value-function calls by default.
static void log_value_change_not_built(uint32_t, int32_t, const void *, const type_desc *)
{
    routine_not_built("log_value_change");
}
static uint8_t vl_reader_not_built(signal_connection *)
{
    routine_not_built("vl_net_value_for_reader");
    return 0;
}
static void vl_to_verilog_not_built(signal_rec *, signal_connection *, int)
{
    routine_not_built("vl_vhdl_to_verilog_update");
}
static void vl_select_not_built(signal_rec *) { routine_not_built("vl_net_select_update"); }
static void vl_force_not_built(signal_rec *) { routine_not_built("vl_force_update"); }

static const signal_update_hooks_t signal_update_hooks_defaults = {
    call_value_function,    call_char_function,     log_value_change_not_built,
    lookup_use_general_form, vl_reader_not_built,   vl_to_verilog_not_built,
    vl_select_not_built,    vl_force_not_built,
};
signal_update_hooks_t signal_update_hooks = signal_update_hooks_defaults;

void signal_update_hooks_reset(void) { signal_update_hooks = signal_update_hooks_defaults; }

uint8_t resolve_1164(uint8_t a, uint8_t b) { return std_logic_resolve(a, b); }

// ------------------------------------------------------ queueing

int signal_element_count(const signal_rec *s)
{
    if (!s->elements)
        return 0;
    if (s->elements[0] && s->elements[0]->type && s->elements[0]->type->kind == TD_ARRAY)
        return 1;
    return s->image_type ? s->image_type->size / 4 : 0;
}

void queue_signal_update(signal_rec *s) { queue_signal_chain(s, 0, &signal_update_list); }

signal_head **queue_signal_chain(signal_rec *s, int force, signal_head **slot)
{
    signal_head *continuation = *slot;
    if (s && s->update_link)
        return slot;
    while (s && !s->update_link) {
        if (!force && (s->flags & FLAG_ELEMENT_OF_PARENT)) {
            s = s->parent;
            continue;
        }
        if (s->flags & FLAG_QUEUE_ELEMENTS_BEFORE)
            slot = queue_signal_elements(s, slot);
        *slot = (signal_head *)s;
        // Non-null while queued: the continuation is written at the end.
        s->update_link = (signal_rec *)continuation;
        slot = (signal_head **)&s->update_link;
        if (s->flags & FLAG_QUEUE_ELEMENTS_AFTER)
            slot = queue_signal_elements(s, slot);
        force = 0;
        s = s->upward;
    }
    *slot = continuation;
    return slot;
}

signal_head **queue_signal_elements(signal_rec *s, signal_head **slot)
{
    int count = signal_element_count(s);
    signal_head **remembered = nullptr;
    for (int i = 0; i < count; i++) {
        signal_rec *e = s->elements[i];
        if (!e)
            continue;
        int was_queued = e->update_link != nullptr;
        signal_head **end = queue_signal_chain(e, 1, slot);
        if (!was_queued && e->update_link) {
            slot = (signal_head **)&e->update_link;
            if (end != slot && !remembered)
                remembered = end;
        }
    }
    return remembered ? remembered : slot;
}

void link_signal_list_entry(void)
{
    if (signal_update_list != automata->signal_sentinel)
        return;
    signal_head *n = automata->null_signal;
    n->update_link = signal_update_list;
    signal_update_list = n;
}

// ------------------------------------------------------ update-action choice

static int is_sentinel_chain(const trigger_rec *chain)
{
    return !chain || chain == automata->trigger_sentinel;
}

static int single_driven(const signal_rec *s)
{
    return signal_driver_count(s) == 1 && !(s->flags & FLAG_IS_GUARDED_BUS);
}

void choose_byte_update_action(signal_rec *s)
{
    int fast = (s->flags & FLAG_IGNORE_ACTIVITY) &&
               !(s->flags & (FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE));
    int action = -1;
    if (!s->resolution_function)
        action = fast ? ACT_qvksBYTE_ETRIGGER : ACT_qvksBYTE_ATTRIB;
    else if (s->flags & FLAG_BRF_1164)
        action = single_driven(s) ? (fast ? ACT_qvksBYTE_ETRIGGER : ACT_qvksBYTE_ATTRIB)
                                  : (fast ? ACT_qvks1164_ETRIGGER : -1);
    else if (single_driven(s) && resolution_is_identity(s->resolution_function, s->type))
        action = fast ? ACT_qvksBYTE_ETRIGGER : ACT_qvksBYTE_ATTRIB;
    if (action >= 0)
        s->update_action = action_address(action);
}

void choose_int_update_action(signal_rec *s)
{
    if ((s->flags & FLAG_IGNORE_ACTIVITY) &&
        !(s->flags & (FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE)) && !s->resolution_function)
        s->update_action = action_address(ACT_qvksINT_ETRIGGER);
}

void choose_signal_update_action(signal_rec *s)
{
    s->update_mode = UPDATE_NORMAL;
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    if (s->type->kind == TD_ARRAY) {
        // The atomic update copies the one driver's value and fires the
        // event chain; a port's connections need the general update.
        if ((s->flags & FLAG_IS_ATOMIC) && s->drivers && !s->connections && !s->port_sources &&
            !s->upward)
            s->update_action = action_address(ACT_qvksATOMIC_ARRAY);
    } else if (s->drivers && is_sentinel_chain(s->activity_chain) && !s->port_sources &&
               !s->upward && !s->connections &&
               !(s->flags & (FLAG_ELEMENT_OF_PARENT | FLAG_PORT_ACTUAL))) {
        if (s->type->size == 1)
            choose_byte_update_action(s);
        else if (s->type->size == 4)
            choose_int_update_action(s);
    }
    if (s->update_action != action_address(ACT_qvksBYTE_ETRIGGER))
        init_driver_fast_paths(s);
    copy_elide_to_drivers(s);
}

static void *identity_yes = nullptr;
static void *identity_no = nullptr;

void reset_resolution_identity_cache(void)
{
    identity_yes = nullptr;
    identity_no = nullptr;
}

int resolution_is_identity(void *function, const type_desc *type)
{
    if (function && function == identity_no)
        return 0;
    if (function && function == identity_yes)
        return 1;
    if (type->kind != TD_ENUM || type->size != 1)
        return 0;
    int answer = 1;
    uint32_t low = (uint32_t)type->low.w.lo, high = (uint32_t)type->high.w.lo;
    for (uint32_t v = low; v <= high && v <= 0xFF; v++) {
        type_desc one = {};
        one.kind = TD_ARRAY;
        one.direction = 1;
        one.size = 1;
        one.element = (void *)type;
        uint8_t byte = (uint8_t)v;
        uint8_t r = signal_update_hooks.call_char_function(function, (uint32_t)(uintptr_t)&one,
                                                            (uint32_t)(uintptr_t)&byte, nullptr);
        if (r != byte) {
            answer = 0;
            break;
        }
    }
    if (answer)
        identity_yes = function;
    else
        identity_no = function;
    return answer;
}

void init_driver_fast_paths(signal_rec *s)
{
    for (driver_rec *d = (driver_rec *)s->drivers; d; d = d->next) {
        if (!d->owner)
            continue;
        EvalActTable *t = walker_find_address(d->owner->action);
        if (t && t->fast_form)
            signal_update_hooks.lookup_use_general_form(d->owner);
    }
}

void copy_elide_to_drivers(signal_rec *s)
{
    for (driver_rec *d = (driver_rec *)s->drivers; d; d = d->next)
        d->elide = (uint8_t)(s->flags & FLAG_IGNORE_ACTIVITY);
}

void mark_signal_net(signal_rec *s)
{
    if (s->flags & FLAG_IGNORE_ACTIVITY) {
        int kept = 1;
        for (signal_connection *c = (signal_connection *)s->connections; c; c = c->next) {
            if (c->kind != CONNECTION_VHDL_PORT)
                continue;
            mark_signal_net(c->other);
            if (!(c->other->flags & FLAG_IGNORE_ACTIVITY)) {
                s->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
                kept = 0;
                break;
            }
        }
        if (kept)
            return;
    }
    for (signal_connection *c = (signal_connection *)s->port_sources; c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT)
            c->other->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
}

void signal_reselect_update(signal_rec *s)
{
    if (s->flags & FLAG_IGNORE_ACTIVITY) {
        s->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
        mark_signal_net(s);
    }
    choose_signal_update_action(s);
}

// ------------------------------------------------------ the general update

static void *workspace(void)
{
    if (!resolution_workspace)
        resolution_workspace =
            core_nofree_alloc(resolution_workspace_size ? resolution_workspace_size : 4);
    return resolution_workspace;
}

// The result of a port source's conversion function on its signal's
// driving value, with the connection's enclosing frames current meanwhile.
static void convert_source(signal_connection *c, const type_desc *result_type, value_desc *out,
                           signal_rec *resolving)
{
    signal_rec *saved_resolving = resolving_signal;
    uint32_t *saved_table = current_uplevel_table;
    if (resolving)
        resolving_signal = resolving;
    current_uplevel_table = c->uplevel_frames;
    out->type = (type_desc *)result_type;
    signal_update_hooks.call_value_function(c->conversion, out, c->other->driving_value_type,
                                            c->other->driving_value, c->frame);
    current_uplevel_table = saved_table;
    resolving_signal = saved_resolving;
}

static uint8_t port_source_byte(signal_rec *s, signal_connection *c, int use_resolving)
{
    if (c->kind == CONNECTION_VHDL_PORT) {
        if (!c->conversion)
            return *(const uint8_t *)c->other->driving_value;
        value_desc r = {};
        convert_source(c, s->type, &r, use_resolving ? s : nullptr);
        uint8_t b = r.value ? *(const uint8_t *)r.value : 0;
        pop_heap();
        return b;
    }
    return signal_update_hooks.vl_net_value_for_reader(c);
}

static int driver_contributes(const driver_rec *d) { return !(d->current->flags & WF_NULL); }

// The drivers that take part: with flag 0x0400 an own driver contributes
// when the first element's driver at the same place is connected.
struct contribution_walk {
    driver_rec *own;
    driver_rec *element;
    int paired;
};

static void walk_start(contribution_walk *w, signal_rec *s)
{
    w->own = (driver_rec *)s->drivers;
    w->paired = (s->flags & FLAG_SPLIT_PARENT) && s->elements && s->elements[0];
    w->element = w->paired ? (driver_rec *)s->elements[0]->drivers : nullptr;
}

static driver_rec *walk_next(contribution_walk *w)
{
    while (w->own) {
        driver_rec *d = w->own;
        w->own = d->next;
        if (w->paired) {
            driver_rec *e = w->element;
            if (e)
                w->element = e->next;
            if (e && driver_contributes(e))
                return d;
            continue;
        }
        if (driver_contributes(d))
            return d;
    }
    return nullptr;
}

// An element whose composite is resolved: the composite's update has
// written the element's part of the resolved value into the element's
// driving-value buffer.
static int from_resolved_parent(const signal_rec *s)
{
    return s->parent && (s->parent->flags & FLAG_SPLIT_PARENT);
}

static int is_array_or_record(const type_desc *t) { return t->kind == TD_ARRAY || t->kind == TD_RECORD; }

static void byte_update(signal_rec *s)
{
    uint8_t r;
    int has_sources = s->drivers || s->port_sources;
    if (s->resolution_function && has_sources) {
        int count = 0;
        if (s->flags & FLAG_BRF_1164) {
            r = STD_Z;
            for (driver_rec *d = (driver_rec *)s->drivers; d; d = d->next) {
                if (!driver_contributes(d))
                    continue;
                uint8_t v = *(const uint8_t *)d->driving_value;
                r = count++ ? std_logic_resolve(r, v) : v;
            }
            for (signal_connection *c = (signal_connection *)s->port_sources; c; c = c->next) {
                uint8_t v = port_source_byte(s, c, 0);
                r = count++ ? std_logic_resolve(r, v) : v;
            }
            if (!count && (s->flags & FLAG_IS_REGISTER))
                r = *(const uint8_t *)s->driving_value;
        } else {
            uint8_t *ws = (uint8_t *)workspace();
            contribution_walk w;
            walk_start(&w, s);
            for (driver_rec *d = walk_next(&w); d; d = walk_next(&w))
                ws[count++] = *(const uint8_t *)d->driving_value;
            for (signal_connection *c = (signal_connection *)s->port_sources; c; c = c->next)
                ws[count++] = port_source_byte(s, c, 1);
            if (!count && (s->flags & FLAG_IS_REGISTER)) {
                r = *(const uint8_t *)s->driving_value;
            } else {
                type_desc arg = {};
                arg.kind = TD_ARRAY;
                arg.direction = 1;
                arg.right.w.lo = count - 1;
                arg.high.w.lo = count - 1;
                arg.size = count;
                arg.element = s->type;
                r = signal_update_hooks.call_char_function(
                    s->resolution_function, (uint32_t)(uintptr_t)&arg, (uint32_t)(uintptr_t)ws,
                    nullptr);
                pop_heap();
            }
        }
    } else if (from_resolved_parent(s)) {
        r = *(const uint8_t *)s->driving_value;
    } else if (s->drivers) {
        r = *(const uint8_t *)((driver_rec *)s->drivers)->driving_value;
    } else if (s->port_sources) {
        r = port_source_byte(s, (signal_connection *)s->port_sources, 0);
    } else {
        r = *(const uint8_t *)s->driving_value;
    }
    if (s->port_feed & PORT_SHARES_VERILOG_NET) {
        // An inout port on a Verilog net: its drivers' value goes to the
        // net, whose new value comes back to the port as its value.
        uint8_t *dv = (uint8_t *)s->driving_value;
        int changed = *dv != r;
        *dv = r;
        signal_connection *net = nullptr;
        for (signal_connection *c = (signal_connection *)s->connections; c; c = c->next) {
            if (c->kind == CONNECTION_VHDL_PORT)
                continue;
            net = c;
            if (changed)
                signal_update_hooks.vl_vhdl_to_verilog_update(s, c, 0);
        }
        if (s->update_mode == UPDATE_INPUT_OTHER) {
            // Released: the port takes the net's value as the net now has
            // it, an event when it differs from the value the force left.
            choose_signal_update_action(s);
            uint8_t *value = (uint8_t *)s->value;
            uint8_t v = net ? signal_update_hooks.vl_net_value_for_reader(net) : *value;
            if (v != *value) {
                *(uint8_t *)s->last_value = *value;
                *value = v;
                run_signal_triggers(s, 0);
            }
        }
        // A port below it released from a freeze waits for this update to
        // pass the value down, which the net's event has not done.
        for (signal_connection *c = (signal_connection *)s->connections; c; c = c->next)
            if (c->kind == CONNECTION_VHDL_PORT && (c->other->flags2 & SIGNAL_AWAITS_ACTUAL)) {
                run_signal_triggers(s, 1);
                break;
            }
        return;
    }
    if (s->flags & (FLAG_PORT_ACTUAL | FLAG_SPLIT_PARENT)) {
        *(uint8_t *)s->driving_value = r;
        if (s->update_mode == UPDATE_INPUT_OTHER) {
            run_signal_triggers(s, 0);
            choose_signal_update_action(s);
        }
        return;
    }
    uint8_t *value = (uint8_t *)s->value;
    int equal = r == *value;
    if (!equal) {
        // A signal without sources of its own (an element of a resolved
        // composite, an in port that reads a Verilog net) finds its new
        // value already in its driving-value buffer: the value before is
        // the old value.
        *(uint8_t *)s->last_value =
            from_resolved_parent(s) || !has_sources ? *value : *(const uint8_t *)s->driving_value;
        *value = r;
    }
    *(uint8_t *)s->driving_value = r;
    run_signal_triggers(s, equal);
}

static void general_update(signal_rec *s)
{
    int32_t n = s->type->size;
    value_desc result = {s->driving_value_type, s->driving_value};
    int has_sources = s->drivers || s->port_sources;
    if (s->resolution_function && has_sources) {
        uint8_t *ws = (uint8_t *)workspace();
        int count = 0;
        contribution_walk w;
        walk_start(&w, s);
        for (driver_rec *d = walk_next(&w); d; d = walk_next(&w))
            memcpy(ws + (size_t)count++ * n, d->driving_value, (size_t)n);
        for (signal_connection *c = (signal_connection *)s->port_sources; c; c = c->next) {
            if (c->conversion) {
                value_desc r = {};
                convert_source(c, s->type, &r, nullptr);
                memcpy(ws + (size_t)count * n, r.value, (size_t)n);
            } else {
                memcpy(ws + (size_t)count * n, c->other->driving_value, (size_t)n);
            }
            count++;
        }
        if (count || !(s->flags & FLAG_IS_REGISTER)) {
            type_desc arg = {};
            arg.kind = TD_ARRAY;
            arg.direction = 1;
            arg.right.w.lo = count - 1;
            arg.high.w.lo = count - 1;
            arg.size = count * n;
            arg.element = s->type;
            result.type = s->type;
            signal_update_hooks.call_value_function(s->resolution_function, &result, &arg, ws,
                                                    nullptr);
        }
    } else if (from_resolved_parent(s)) {
        // the driving-value buffer stands
    } else if (s->drivers) {
        driver_rec *d = (driver_rec *)s->drivers;
        result.type = d->type;
        result.value = d->driving_value;
    } else if (s->port_sources) {
        signal_connection *c = (signal_connection *)s->port_sources;
        if (c->conversion) {
            convert_source(c, s->type, &result, s);
        } else {
            result.type = c->other->driving_value_type;
            result.value = c->other->driving_value;
        }
    }
    int32_t rn = result.type ? result.type->size : n;
    if (s->flags & (FLAG_PORT_ACTUAL | FLAG_SPLIT_PARENT)) {
        if (s->update_mode == UPDATE_INPUT_OTHER) {
            run_signal_triggers(s, 0);
            choose_signal_update_action(s);
        }
        if (result.value != s->driving_value)
            value_bytes_move(s->driving_value, result.value, (size_t)rn);
    } else {
        int equal = value_bytes_equal(s->value, result.value, (size_t)rn);
        if (!equal) {
            value_bytes_move(s->last_value, from_resolved_parent(s) ? s->value : s->driving_value, (size_t)n);
            if (result.value != s->driving_value)
                value_bytes_move(s->driving_value, result.value, (size_t)rn);
            value_bytes_move(s->value, result.value, (size_t)rn);
        }
        run_signal_triggers(s, equal);
    }
    pop_heap();
}

static trigger_rec *atomic_archive_trigger(signal_rec *s)
{
    trigger_rec *t = s->event_chain;
    if (!t)
        return nullptr;
    if (t->action == action_address(ACT_qvktATOMIC_ARCHIVE))
        return t;
    return find_trigger(t, ACT_qvktATOMIC_ARCHIVE);
}

// The log words of an archive trigger: its first item number and the log
// word; a negative log word is an object that is not logged.
struct archive_words {
    uint32_t first_item;
    int32_t log_word;
};

static const archive_words *archive_of(trigger_rec *t) { return (const archive_words *)&t->data; }

static void deposited_update(signal_rec *s)
{
    if (s->update_mode == UPDATE_DEPOSITED && !s->update_link)
        s->update_mode = UPDATE_RECHOOSE;
    int32_t n = s->driving_value_type ? s->driving_value_type->size : s->type->size;
    if (s->type->kind == TD_ARRAY && (s->flags & FLAG_IS_ATOMIC)) {
        trigger_rec *t = atomic_archive_trigger(s);
        if (t && archive_of(t)->log_word >= 0) {
            const uint8_t *v = (const uint8_t *)s->value;
            const uint8_t *dv = (const uint8_t *)s->driving_value;
            for (int32_t i = 0; i < n; i++)
                if (v[i] != dv[i])
                    signal_update_hooks.log_value_change(archive_of(t)->first_item + (uint32_t)i,
                                                         archive_of(t)->log_word, v + i, nullptr);
        }
    }
    int equal = value_bytes_equal(s->value, s->driving_value, (size_t)n);
    if (!equal) {
        value_bytes_move(s->last_value, s->driving_value, (size_t)n);
        value_bytes_move(s->driving_value, s->value, (size_t)n);
    }
    run_signal_triggers(s, equal);
}

static void run_connected_triggers(signal_rec *s, int no_event);

// ------------------------------------------------------ frozen in ports

// An in port (or an element of one) that a freeze holds keeps its value
// while its actual's values arrive. The latest of them waits here, one
// record per port, so that a release can give it to the port; the port's
// own buffers stay as the freeze left them, as a later deposit or freeze
// compares with them. A freeze or a drive of an in port fed by its actual
// starts the record with the port's driving value (the actual's value as
// it last arrived), which the force is about to overwrite: a release with
// no arrival in between still gives the port its actual's value. A driven
// port takes the arrivals itself, and its record follows them. The records
// come from the kernel's pool, like the signals they belong to, so that a
// checkpoint carries them and a restore finds the list it saved.
struct held_arrival {
    held_arrival *next;
    signal_rec *signal;
    int32_t size;   // the value's bytes follow the record
};
static held_arrival *held_arrivals = nullptr;
// Set by the first freeze (or drive of an in port) since the start or the
// last restart: until then no port is held and the updates do not look.
static int freezes_seen = 0;

static int is_frozen(const signal_rec *s)
{
    return s->update_mode == UPDATE_FROZEN && s->update_action == action_address(ACT_qvksGEN_SIGNAL);
}

static held_arrival **find_held_arrival(const signal_rec *s)
{
    held_arrival **p = &held_arrivals;
    while (*p && (*p)->signal != s)
        p = &(*p)->next;
    return p;
}

static void forget_held_arrival(const signal_rec *s)
{
    held_arrival **p = find_held_arrival(s);
    if (held_arrival *h = *p) {
        *p = h->next;
        core_free(h);
    }
}

static void hold_arrival(signal_rec *s, const void *value, int32_t n)
{
    held_arrival *h = *find_held_arrival(s);
    if (h && h->size != n) {
        forget_held_arrival(s);
        h = nullptr;
    }
    if (!h) {
        h = (held_arrival *)core_free_alloc(sizeof(held_arrival) + (size_t)(n > 0 ? n : 0));
        if (!h)
            return;   // the port takes what it had at its release
        h->signal = s;
        h->size = n;
        h->next = held_arrivals;
        held_arrivals = h;
    }
    memcpy(h + 1, value, (size_t)(n > 0 ? n : 0));
}

// An inout port's actual resolves the port's own drivers with its other
// sources: what arrives while the port is frozen is the actual's answer to
// the frozen value. The release resolves the port's drivers again and the
// actual's next update passes its value down, changed or not, so nothing
// waits for it.
static inline int arrival_waits(const signal_rec *s) { return s->port_mode != 3; }

// The record of a port that is not frozen (a driven one) takes the value
// that has just arrived, as the port does.
__attribute__((noinline)) static void follow_held_arrival(signal_rec *s, const void *value, int32_t n)
{
    if (held_arrivals && *find_held_arrival(s))
        hold_arrival(s, value, n);
}

void hold_in_port_value(signal_rec *s, int port_mode, int driven)
{
    // A record left by a force that has ended since is stale; the record
    // of a force that goes on already holds the actual's latest value.
    held_arrival *h = *find_held_arrival(s);
    if (h && (driven || is_frozen(s)))
        return;
    if (h)
        forget_held_arrival(s);
    // Only a port whose driving value is its own copy of what arrives from
    // above: not an inout port, nor one that reads a Verilog net (a port
    // source of its own, or the net's bit, which its release reads again).
    if (port_mode != 1 || (s->flags & FLAG_PORT_ACTUAL) || s->driving_value == s->value || s->port_sources ||
        (s->port_feed & PORT_READS_VERILOG_NET))
        return;
    freezes_seen = 1;
    hold_arrival(s, s->driving_value, s->type->size);
}

int take_held_arrival(signal_rec *s, int driven)
{
    held_arrival **p = find_held_arrival(s);
    held_arrival *h = *p;
    if (!h)
        return 0;
    int taken = driven || is_frozen(s);
    if (taken)
        memcpy(s->value, h + 1, (size_t)(h->size > 0 ? h->size : 0));
    *p = h->next;
    core_free(h);
    return taken;
}

void forget_all_held_arrivals(void)
{
    while (held_arrival *h = held_arrivals) {
        held_arrivals = h->next;
        core_free(h);
    }
    freezes_seen = 0;
}

// Where an element's value lies inside its composite's value block, in
// bytes from its start, or -1 for an element whose value lies elsewhere.
static inline ptrdiff_t element_part(const signal_rec *s, const signal_rec *e)
{
    ptrdiff_t at = (const uint8_t *)e->value - (const uint8_t *)s->value;
    return at >= 0 && at + e->type->size <= s->type->size ? at : -1;
}

// The frozen elements of a composite in port whose value has just arrived
// whole: each keeps its part of the value before (in the last-value
// buffer, which the elements' changes are detected against) and its part
// of the new value waits for its release. A driven element takes its part,
// and so does its record.
static void keep_frozen_parts(signal_rec *s)
{
    uint8_t *value = (uint8_t *)s->value;
    uint8_t *before = (uint8_t *)s->last_value;
    int count = signal_element_count(s);
    for (int i = 0; i < count; i++) {
        signal_rec *e = s->elements[i];
        ptrdiff_t at = e ? element_part(s, e) : -1;
        if (at < 0)
            continue;
        int32_t en = e->type->size;
        if (!is_frozen(e)) {
            follow_held_arrival(e, value + at, en);
            continue;
        }
        if (arrival_waits(e))
            hold_arrival(e, value + at, en);
        memcpy(value + at, before + at, (size_t)en);
    }
}

// An in port's driving value is the copy of its value that a deposit
// compares with and a release falls back to: it follows a value that
// arrives from the actual or as an input value. An inout port's is its own
// drivers' contribution and stays, also when a Verilog input below it has
// marked it as read only. port_mode is the port's (a composite's for its
// elements).
static void follow_in_port_value(signal_rec *s, int port_mode, int32_t n)
{
    if (port_mode == 1 && !(s->flags & FLAG_PORT_ACTUAL) && s->driving_value != s->value)
        memcpy(s->driving_value, s->value, (size_t)n);
}

// The stamps, the activity and event chains, then (when there are any) the
// connections and elements; inlined into the plain scalar update.
__attribute__((always_inline)) static inline void signal_triggers(signal_rec *s, int no_event)
{
    signal_stamp stamp = {now, delta_count};
    if (!no_event)
        s->last_event = stamp;
    s->last_active = stamp;
    if (!is_sentinel_chain(s->activity_chain))
        qv_actions(s->activity_chain, 0, s->value);
    if (!no_event && !is_sentinel_chain(s->event_chain))
        qv_actions(s->event_chain, 0, s->value);
    if (s->connections || ((s->flags & FLAG_UPDATE_ELEMENTS) && s->elements))
        run_connected_triggers(s, no_event);
}

// A scalar of 4 or 8 bytes (an integer, a time, a real) with drivers, no
// resolution function, no composite around it and no port role: the new
// value is the first driver's, as in the general update, with the copies
// and the comparison at a fixed size.
template <size_t N>
__attribute__((always_inline)) static inline void plain_scalar_update(signal_rec *s, const void *v)
{
    int equal = value_bytes_equal(s->value, v, N);
    if (!equal) {
        value_bytes_move(s->last_value, s->driving_value, N);
        if (v != s->driving_value)
            value_bytes_move(s->driving_value, v, N);
        value_bytes_move(s->value, v, N);
    }
    signal_triggers(s, equal);
    pop_heap_if_due();
}

static void other_signal_update(signal_rec *s);

void gen_signal_update(signal_rec *s)
{
    if (s->update_mode == UPDATE_NORMAL && !s->resolution_function && s->drivers && !s->parent &&
        !(s->flags & (FLAG_PORT_ACTUAL | FLAG_SPLIT_PARENT)) && !is_array_or_record(s->type)) {
        const driver_rec *d = (const driver_rec *)s->drivers;
        int32_t n = s->type->size;
        if (!d->type || d->type->size == n) {
            if (n == 4) {
                plain_scalar_update<4>(s, d->driving_value);
                return;
            }
            if (n == 8) {
                plain_scalar_update<8>(s, d->driving_value);
                return;
            }
        }
    }
    other_signal_update(s);
}

// Every other update, kept out of line so that the plain path saves no
// registers it does not use.
__attribute__((noinline)) static void other_signal_update(signal_rec *s)
{
    if (s->update_mode == UPDATE_RECHOOSE)
        choose_signal_update_action(s);
    switch (s->update_mode) {
    case UPDATE_DEPOSITED:
    case UPDATE_FROZEN:
        deposited_update(s);
        return;
    case UPDATE_INPUT_IN_PORT:
        // An input value given by foreign code is what a release keeps.
        if (freezes_seen)
            forget_held_arrival(s);
        follow_in_port_value(s, s->port_mode, s->type->size);
        run_signal_triggers(s, 0);
        choose_signal_update_action(s);
        return;
    default:
        break;
    }
    if (s->type->size == 1 && !is_array_or_record(s->type))
        byte_update(s);
    else
        general_update(s);
}

// The connections and the elements of an updated signal, after its own
// chains: the lower side of each port connection and each element of a
// composite whose elements follow it.
static void run_connected_triggers(signal_rec *s, int no_event)
{
    for (signal_connection *c = (signal_connection *)s->connections; c; c = c->next) {
        if (c->kind != CONNECTION_VHDL_PORT) {
            signal_update_hooks.vl_vhdl_to_verilog_update(s, c, no_event);
            continue;
        }
        signal_rec *lower = c->other;
        if (no_event && !(lower->flags2 & SIGNAL_AWAITS_ACTUAL)) {
            run_signal_triggers(lower, 1);
            continue;
        }
        int32_t ln = lower->type->size;
        if (ln == 1 && !c->conversion && s->type->size == 1 && !freezes_seen &&
            !((lower->flags & FLAG_UPDATE_ELEMENTS) && lower->elements)) {
            // The common case, a one-byte scalar passed down as it stands
            // while no port has been frozen: one compare and two byte
            // stores, as the byte update does.
            uint8_t *lv = (uint8_t *)lower->value;
            uint8_t v = *(const uint8_t *)s->value;
            int equal = *lv == v;
            if (!equal) {
                *(uint8_t *)lower->last_value = *lv;
                *lv = v;
                follow_in_port_value(lower, lower->port_mode, 1);
            }
            run_signal_triggers(lower, equal);
            continue;
        }
        const void *next = s->value;
        int32_t nn = s->type->size;
        if (c->conversion) {
            value_desc r = {};
            uint32_t *saved_table = current_uplevel_table;
            current_uplevel_table = c->uplevel_frames;
            r.type = lower->type;
            signal_update_hooks.call_value_function(c->conversion, &r, s->type, s->value,
                                                    c->frame);
            current_uplevel_table = saved_table;
            next = r.value;
            nn = r.type ? r.type->size : ln;
        }
        if (freezes_seen && is_frozen(lower)) {
            // A frozen port keeps its value: the new one waits for the
            // release, and the port is only active.
            if (arrival_waits(lower))
                hold_arrival(lower, next, nn);
            if (c->conversion)
                pop_heap();
            run_signal_triggers(lower, 1);
            continue;
        }
        if (freezes_seen) {
            follow_held_arrival(lower, next, nn);
            lower->flags2 &= (uint8_t)~SIGNAL_AWAITS_ACTUAL;
        }
        // A value that arrives as it stands (a conversion that gives the
        // same result for the old and the new value of the actual, or a
        // port that a deposit or force has already set to it) is no event
        // of the port. A composite whose elements follow it still has its
        // copy of the parts brought up to date, which is its value; its
        // frozen elements keep their parts, and what is left of the new
        // value decides whether it changed.
        int changed;
        if ((lower->flags & FLAG_UPDATE_ELEMENTS) && lower->elements) {
            memcpy(lower->last_value, lower->value, (size_t)ln);
            memcpy(lower->value, next, (size_t)nn);
            if (freezes_seen)
                keep_frozen_parts(lower);
            changed = !value_bytes_equal(lower->value, lower->last_value, (size_t)nn);
        } else {
            changed = !value_bytes_equal(lower->value, next, (size_t)nn);
            if (changed) {
                memcpy(lower->last_value, lower->value, (size_t)ln);
                memcpy(lower->value, next, (size_t)nn);
            }
        }
        if (c->conversion)
            pop_heap();
        if (changed)
            follow_in_port_value(lower, lower->port_mode, ln);
        run_signal_triggers(lower, !changed);
    }
    if ((s->flags & FLAG_UPDATE_ELEMENTS) && s->elements) {
        // The composite's last-value buffer holds each part as it was when
        // last compared: an element that changed keeps that part as its
        // last value (in its own buffer) and the part becomes the new value,
        // which an in port's element also takes as its driving value.
        uint8_t *seen = (uint8_t *)s->last_value;
        int count = signal_element_count(s);
        for (int i = 0; i < count; i++) {
            signal_rec *e = s->elements[i];
            if (!e)
                continue;
            int32_t en = e->type->size;
            ptrdiff_t at = element_part(s, e);
            uint8_t *before = at >= 0 ? seen + at : (uint8_t *)e->last_value;
            if (memcmp(e->value, before, (size_t)en) == 0) {
                run_signal_triggers(e, 1);
            } else {
                if (before != e->last_value)
                    memcpy(e->last_value, before, (size_t)en);
                memcpy(before, e->value, (size_t)en);
                follow_in_port_value(e, s->port_mode, en);
                run_signal_triggers(e, 0);
            }
        }
    }
}

void run_signal_triggers(signal_rec *s, int no_event) { signal_triggers(s, no_event); }

void composite_signal_triggers(void *argument)
{
    signal_rec *s = (signal_rec *)argument;
    int count = signal_element_count(s);
    for (int i = 0; i < count; i++) {
        signal_rec *e = s->elements[i];
        if (e && tick_event(e)) {
            run_signal_triggers(s, 0);
            return;
        }
    }
    run_signal_triggers(s, 1);
}

// ------------------------------------------------------ setters

static void deposit_like(signal_rec *s, uint8_t mode)
{
    signal_reselect_update(s);
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->update_mode = mode;
    if (s->upward) {
        queue_signal_update(s);
    } else {
        gen_signal_update(s);
        link_signal_list_entry();
    }
}

void signal_deposit_update(signal_rec *s) { deposit_like(s, UPDATE_DEPOSITED); }
void signal_freeze_update(signal_rec *s)
{
    freezes_seen = 1;
    deposit_like(s, UPDATE_FROZEN);
}

void set_signal_value_update(signal_rec *s)
{
    signal_reselect_update(s);
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->update_mode = UPDATE_DEPOSITED;
    queue_signal_update(s);
}

void set_input_value_update(signal_rec *s)
{
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->update_mode = s->port_mode == 1 ? UPDATE_INPUT_IN_PORT : UPDATE_INPUT_OTHER;
    copy_elide_to_drivers(s);
    init_driver_fast_paths(s);
    queue_signal_update(s);
}

static void vl_force_like(signal_rec *net, int action)
{
    signal_update_hooks.vl_net_select_update(net);
    net->update_action = action_address(action);
    if (net->upward) {
        queue_signal_update(net);
    } else {
        signal_update_hooks.vl_force_update(net);
        link_signal_list_entry();
    }
}

void vl_net_force_update(signal_rec *net) { vl_force_like(net, ACT_qvksVlTempForce); }
void vl_net_freeze_update(signal_rec *net) { vl_force_like(net, ACT_qvksVlFreezeForce); }

void signals_reset(void)
{
    reset_waveform_free_lists();
    forget_all_held_arrivals();
    reset_resolution_workspace();
    reset_resolution_identity_cache();
    reset_signal_tds();
    resolving_signal = nullptr;
    gen_update_signal = nullptr;
    current_uplevel_table = nullptr;
}
