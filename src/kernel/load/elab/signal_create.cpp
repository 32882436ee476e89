// create_signal and the signal records it makes.
#include "kernel/load/elab/signal_create.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/core_message.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/startup/options.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

signal_create_state_t signal_create_state;

// NOT-BUILT: the end-of-elaboration signal list belongs to the elaboration
// driver, which sets this hook.
static void elab_signal_list_push_not_built(hier_rec *) { routine_not_built("elab_signal_list_push"); }

// NOT-BUILT: ports under a Verilog scope are the Verilog connection code's.
static signal_rec *vl_create_vhdl_port_signal_not_built(hier_desc *, signal_value_record *,
                                                        type_desc *, int, uint32_t)
{
    routine_not_built("vl_create_vhdl_port_signal");
    return nullptr;
}

// NOT-BUILT: the waveform log's side of a logged signal that is split.
static void log_add_signal_not_built(signal_rec *) { routine_not_built("log_add_signal"); }

signal_create_hooks_t signal_create_hooks;

void signal_create_hooks_reset(void)
{
    signal_create_hooks.elab_signal_list_push = elab_signal_list_push_not_built;
    signal_create_hooks.vl_create_vhdl_port_signal = vl_create_vhdl_port_signal_not_built;
    signal_create_hooks.log_add_signal = log_add_signal_not_built;
}

static struct signal_create_hooks_init {
    signal_create_hooks_init() { signal_create_hooks_reset(); }
} signal_create_hooks_initialised;

void signal_create_reset(void)
{
    port_map_reset();
    reset_signal_tds();
    signal_create_state = {};
    signal_create_state.noatomic = elab_options.noatomic;
    signal_create_state.nocollapse = elab_options.nocollapse;
}

uint16_t signal_kept_flags(uint32_t flags)
{
    uint32_t kept = flags & SIGNAL_KEPT_FLAGS;
    if ((flags & FLAG_USE_BRF) && (flags & FLAG_BRF_1164))
        kept |= FLAG_BRF_1164;
    return (uint16_t)kept;
}

static void *value_buffer(const type_desc *type)
{
    return core_nofree_alloc((size_t)(type->size > 0 ? type->size : 1));
}

// ------------------------------------------------------ new_signal

static hier_rec *new_signal_node(hier_desc *desc, signal_rec *s, uint32_t flags)
{
    signal_node *n = (signal_node *)ui_alloc(sizeof(signal_node));
    memset(n, 0, sizeof *n);
    n->desc = desc;
    n->signal = s;
    hier_rec *node = (hier_rec *)n;
    if ((flags & FLAG_HIDDEN_SIGNAL) && s->port_mode == PORT_INTERNAL) {
        n->parent = current_region;
        signal_create_hooks.elab_signal_list_push(node);
    } else {
        hier_link_child(current_region, node, 0);
    }
    return node;
}

signal_rec *new_signal(hier_desc *desc, void *value, void *last, const void *initial,
                       type_desc *type, const type_desc *layout, uint32_t flags)
{
    signal_create_state_t &st = signal_create_state;
    signal_rec *s = (signal_rec *)core_nofree_alloc(sizeof(signal_rec));
    size_t n = (size_t)(type->size > 0 ? type->size : 0);
    st.signal_records++;
    s->type = type;
    s->value = value ? value : value_buffer(type);
    s->driving_value_type = type;
    // An element of a resolved composite keeps its driving value at its
    // place in the composite's driving value, where the composite's update
    // leaves the resolved value.
    signal_rec *resolved = st.building_parent;
    ptrdiff_t offset = resolved && value ? (uint8_t *)value - (uint8_t *)resolved->value : -1;
    int aliased = resolved && (resolved->flags & FLAG_SPLIT_PARENT) && offset >= 0 &&
                  offset + (ptrdiff_t)n <= (ptrdiff_t)resolved->type->size;
    s->driving_value = aliased ? (uint8_t *)resolved->driving_value + offset : value_buffer(type);
    s->last_value_type = type;
    s->last_value = last ? last : value_buffer(type);
    st.signal_bytes += (uint32_t)(n > 0 ? n : 1) * ((uint32_t)!aliased + !value + !last);
    s->image_type = (type_desc *)layout;
    s->port_mode = (uint8_t)st.port_mode;
    s->flags = signal_kept_flags(flags);
    s->update_action = action_address(ACT_qvksGEN_SIGNAL);
    s->event_chain = automata->trigger_sentinel;
    s->activity_chain = automata->trigger_sentinel;
    s->last_active = {SIGNAL_NEVER_TIME, 0};
    s->last_event = {SIGNAL_NEVER_TIME, 0};
    if (flags & FLAG_USE_BRF) {
        // A composite kept whole remembers the choice for the elements it
        // may be split into later.
        s->flags2 |= SIGNAL_ELEMENTS_RESOLVED;
        s->resolution_function = (void *)(uintptr_t)type->resolution;
        if (flags & FLAG_BRF_1164)
            st.brf_1164 = s->resolution_function;
    }
    st.signal_bytes += (uint32_t)sizeof(signal_rec);
    if (type->kind != TD_ARRAY && type->kind != TD_RECORD) {
        if (st.building_parent) {
            s->parent = st.building_parent;
            s->flags |= FLAG_ELEMENT_OF_PARENT;
        }
        st.signal_count++;
        if (initial && s->value != initial)
            memcpy(s->value, initial, n);
        memcpy(s->driving_value, s->value, n);
        memcpy(s->last_value, s->value, n);
    } else if (initial && s->value != initial) {
        memcpy(s->value, initial, n);
    }
    if (desc)
        s->hier_node = new_signal_node(desc, s, flags);
    else
        s->hier_node = st.building_node;
    return s;
}

// ------------------------------------------------------ composites

static int is_composite(const type_desc *t) { return t->kind == TD_ARRAY || t->kind == TD_RECORD; }

void *alloc_value_for_type(const type_desc *type) { return value_buffer(type); }

void init_signal_value(signal_rec *s, const void *value)
{
    size_t n = (size_t)(s->type->size > 0 ? s->type->size : 0);
    if (value != s->value)
        memmove(s->value, value, n);
    memcpy(s->driving_value, s->value, n);
    memcpy(s->last_value, s->value, n);
}

// One scalar signal per leaf of the type, whose value lives at the leaf's
// place in the composite's buffers and whose pointer goes to the leaf's
// place in the element table.
static void make_element_signals(const type_desc *type, const type_desc *layout, uint8_t *value,
                                 uint8_t *last, signal_rec **table, uint32_t flags)
{
    if (type->kind == TD_ARRAY) {
        const type_desc *e = td_element(type);
        const type_desc *le = td_element(layout);
        int32_t count = td_length(type);
        for (int32_t i = 0; i < count; i++)
            make_element_signals(e, le, value + (size_t)i * e->size, last + (size_t)i * e->size,
                                 (signal_rec **)((uint8_t *)table + (size_t)i * le->size), flags);
        return;
    }
    if (type->kind == TD_RECORD) {
        const td_member *vm = td_members(type);
        const td_member *lm = td_members(layout);
        for (int32_t i = 0; i < td_member_count(type); i++)
            make_element_signals(vm[i].type, lm[i].type, value + vm[i].offset, last + vm[i].offset,
                                 (signal_rec **)((uint8_t *)table + lm[i].offset), flags);
        return;
    }
    *table = new_signal(nullptr, value, last, nullptr, (type_desc *)type, layout, flags);
}

// Makes the element signals of s (a composite) with s as the composite
// being built: they share its node and, for a resolved composite, point to
// it as their parent.
static void make_elements_of(signal_rec *s, uint32_t flags)
{
    signal_create_state_t &st = signal_create_state;
    signal_rec *saved_composite = st.building_composite;
    signal_rec *saved_parent = st.building_parent;
    hier_rec *saved_node = st.building_node;
    int saved_mode = st.port_mode;
    st.building_composite = s;
    st.building_node = (hier_rec *)s->hier_node;
    st.building_parent = (s->flags & FLAG_SPLIT_PARENT) ? s : nullptr;
    const type_desc *layout = s->image_type;
    s->elements = (signal_rec **)core_nofree_alloc((size_t)(layout->size > 0 ? layout->size : 4));
    uint32_t element_flags = flags & ~(FLAG_IS_ATOMIC | FLAG_HIDDEN_SIGNAL);
    // The composite's resolution decides its elements' values: resolution
    // functions of the element type take no part.
    if (s->flags & FLAG_SPLIT_PARENT)
        element_flags &= ~(FLAG_USE_BRF | (uint32_t)FLAG_BRF_1164);
    make_element_signals(s->type, layout, (uint8_t *)s->value, (uint8_t *)s->last_value,
                         s->elements, element_flags);
    st.building_composite = saved_composite;
    st.building_parent = saved_parent;
    st.building_node = saved_node;
    st.port_mode = saved_mode;
}

// A composite signal with fresh buffers and, unless atomic, its element
// signals. A resolved composite type taken with FLAG_USE_BRF makes the
// record the parent of its elements.
static signal_rec *create_signal_body(hier_desc *desc, const void *initial, type_desc *type,
                                      uint32_t flags, int atomic)
{
    signal_rec *s = new_signal(desc, nullptr, nullptr, initial, type, find_signal_td(type), flags);
    init_signal_value(s, s->value);
    if (!atomic && is_composite(type)) {
        if (type->resolution && (flags & FLAG_USE_BRF))
            s->flags |= FLAG_RESOLVED_COMPOSITE;
        make_elements_of(s, flags);
    }
    return s;
}

// ------------------------------------------------------ granulate

// Replaces each driver of a whole signal by drivers on its new elements,
// each with a driver base of its own.
static void split_drivers(signal_rec *s)
{
    driver_rec *d = (driver_rec *)s->drivers;
    s->drivers = nullptr;
    int n = s->image_type->size / 4;
    for (; d; d = d->next) {
        driver_rec **base = (driver_rec **)sim_alloc((size_t)(n > 0 ? n : 1) * sizeof(driver_rec *));
        memset(base, 0, (size_t)(n > 0 ? n : 1) * sizeof(driver_rec *));
        d->element_image = s->image_type;
        d->element_drivers = base;
        create_element_drivers(base, s->image_type, s->elements, s->type, d->driving_value);
        for (int i = 0; i < n; i++)
            if (base[i])
                base[i]->owner = d->owner;
        // A resolved composite has a composite driver again for the process.
        if ((s->flags & FLAG_SPLIT_PARENT) && s->drivers)
            ((driver_rec *)s->drivers)->owner = d->owner;
    }
}

// What watched the whole signal (its trigger chains, the ports it feeds)
// now follows its elements: a process sensitive to every element fires the
// signal's own triggers and connections when any of them changes. When
// something observes the signal's transactions (its activity chain, or
// ports below it while the signal is not marked as observed by events
// only), the process wakes on every transaction of an element, so that a
// transaction that changes no value still reaches them.
void split_signal_triggers(signal_rec *s)
{
    int activity = s->activity_chain != automata->trigger_sentinel;
    if (s->event_chain == automata->trigger_sentinel && !activity && !s->connections)
        return;
    if (s->connections && !(s->flags & FLAG_IGNORE_ACTIVITY))
        activity = 1;
    process_rec *p = new_process("composite", (void (*)(void *))composite_signal_triggers, s, 0);
    set_process_priority(p, 1);
    sensitize_process_composite(p, s->elements, s->image_type, activity);
}

void granulate_signal(signal_rec *s)
{
    if (s->elements || !is_composite(s->type))
        return;
    s->flags &= (uint16_t)~FLAG_IS_ATOMIC;
    // A resolved composite kept whole until now becomes the parent of its
    // elements, as when it is made split.
    if (s->resolution_function)
        s->flags |= FLAG_RESOLVED_COMPOSITE;
    make_elements_of(s, s->flags | ((s->flags2 & SIGNAL_ELEMENTS_RESOLVED) ? FLAG_USE_BRF : 0));
    if (find_trigger(s->event_chain, ACT_qvktATOMIC_ARCHIVE))
        signal_create_hooks.log_add_signal(s);
    if (s->port_mode == PORT_IN) {
        // An in port follows its actual, which it cannot reach: its value
        // arrives whole and its elements take their parts from it, each
        // with an event when its own part changes; its own triggers fire
        // with the whole value as before.
        follow_composite_value(s);
    } else {
        split_signal_triggers(s);
    }
    split_drivers(s);
    split_port_connections(s);
    if (s->update_link) {
        // Queued as a whole: its elements are updated in its place.
        queue_signal_elements(s, (signal_head **)&s->update_link);
        s->update_action = action_address(ACT_qvksNULL);
    }
    if (signals_initialised) {
        int n = signal_element_count(s);
        for (int i = 0; i < n; i++)
            if (s->elements[i])
                choose_signal_update_action(s->elements[i]);
    }
}

// The composite's last-value buffer becomes the copy against which its
// elements' changes are detected (it is overwritten with the whole value
// before each event), so an element's value before its own latest change,
// which may be older, goes to a buffer of the element's own.
void follow_composite_value(signal_rec *s)
{
    if (s->flags & FLAG_UPDATE_ELEMENTS)
        return;
    s->flags |= FLAG_UPDATE_ELEMENTS;
    uint8_t *whole = (uint8_t *)s->last_value;
    int32_t size = s->type->size;
    int n = signal_element_count(s);
    for (int i = 0; i < n; i++) {
        signal_rec *e = s->elements[i];
        if (!e || !whole || is_composite(e->type))
            continue;
        int32_t en = e->type->size;
        ptrdiff_t at = (uint8_t *)e->last_value - whole;
        if (at < 0 || at + en > size)
            continue;
        void *own = value_buffer(e->type);
        memcpy(own, e->last_value, (size_t)(en > 0 ? en : 0));
        e->last_value = own;
        signal_create_state.signal_bytes += (uint32_t)(en > 0 ? en : 1);
    }
}

extern "C" void granulate(signal_rec *s)
{
    if (s)
        granulate_signal(s);
}

int32_t find_child_signal(signal_rec *composite, signal_rec *element)
{
    int n = composite && composite->image_type ? composite->image_type->size / 4 : 0;
    for (int i = 0; composite && composite->elements && i < n; i++)
        if (composite->elements[i] == element)
            return i * 4;
    core_printf("find_child_signal:  Could not find kid\n");
    return 0;
}

// ------------------------------------------------------ types of ports

static int unconstrained(const type_desc *t) { return t->kind == TD_ARRAY && t->direction == 0; }

type_desc *constrain_td_from_actual(const type_desc *formal, const type_desc *actual)
{
    if (formal->kind != TD_ARRAY || !actual || actual->kind != TD_ARRAY)
        return (type_desc *)formal;
    type_desc *t = (type_desc *)core_nofree_alloc(sizeof(type_desc));
    *t = *formal;
    const type_desc *fe = td_element(formal);
    const type_desc *ae = td_element(actual);
    type_desc *e = fe->kind == TD_ARRAY ? constrain_td_from_actual(fe, ae) : (type_desc *)fe;
    if (formal->direction == 0) {
        t->direction = actual->direction;
        t->left = actual->left;
        t->right = actual->right;
        t->low = actual->low;
        t->high = actual->high;
    }
    t->element = e;
    t->size = td_length(actual) * e->size;
    if (td_length(actual) == 0)
        t->size = 0;
    return t;
}

// ------------------------------------------------------ create_signal

static const char *region_path(void) { return hier_full_path(current_region, nullptr, 0); }


// The element-signal table and layout an entry's actual offers.
static signal_rec **entry_elements(const port_map_entry *e)
{
    return e->actual ? e->actual->elements : e->actual_elements;
}
static const type_desc *entry_actual_type(const port_map_entry *e)
{
    return e->actual ? e->actual->type : e->actual_type;
}

// Shares the actual's buffers and element table: a record of the port's
// own over the actual's value.
static signal_rec *create_port_signal(hier_desc *desc, port_map_entry *e, type_desc *type,
                                      uint32_t flags)
{
    signal_rec *a = e->actual;
    signal_rec **table = entry_elements(e);
    void *value, *last;
    if (a) {
        value = a->value;
        last = a->last_value;
    } else {
        // create_port_signal_indirect: the elements lie one after another.
        value = table && table[0] ? table[0]->value : nullptr;
        last = table && table[0] ? table[0]->last_value : nullptr;
    }
    signal_rec *s = new_signal(desc, value, last, nullptr, type, find_signal_td(type), flags);
    s->elements = table;
    memcpy(s->driving_value, s->value, (size_t)(type->size > 0 ? type->size : 0));
    return s;
}

// A collapsed scalar or atomic port is the actual itself; its node names
// the actual when the actual has none, else an alias.
static signal_rec *collapse_onto(hier_desc *desc, signal_rec *a, uint32_t flags, int mode)
{
    if (desc) {
        signal_node *n = (signal_node *)ui_alloc(sizeof(signal_node));
        memset(n, 0, sizeof *n);
        n->desc = desc;
        if (!a->hier_node) {
            n->signal = a;
            a->hier_node = n;
        } else {
            port_alias *alias = (port_alias *)ui_alloc(sizeof(port_alias));
            memset(alias, 0, sizeof *alias);
            alias->port_mode = (uint8_t)mode;
            alias->alias_flag = 1;
            alias->node = (hier_rec *)n;
            alias->actual = a;
            n->signal = (signal_rec *)(void *)alias;
        }
        hier_link_child(current_region, (hier_rec *)n, 0);
    }
    if (!((flags & FLAG_IGNORE_ACTIVITY) && (a->flags & FLAG_IGNORE_ACTIVITY)))
        a->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
    a->flags |= (uint16_t)(flags & (FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE));
    return a;
}

static signal_rec *port_not_constrained(hier_desc *desc)
{
    elab_error = 1;
    rt_report(SEV_FATAL, "Error: Port %s is not constrained", desc && desc->name ? desc->name : "");
    return nullptr;
}

// The formal's type with bounds taken from its entry or value record.
static type_desc *port_type(hier_desc *desc, port_map_entry *e, signal_value_record *v,
                            type_desc *type, int mode, int *failed)
{
    *failed = 0;
    if (!e) {
        if (v && v->type && !unconstrained(v->type))
            return v->type;
        *failed = 1;
        port_not_constrained(desc);
        return type;
    }
    if (!e->association) {
        type_desc *vt = (type_desc *)(uintptr_t)e->value_word1;
        if (vt && vt->kind == TD_ARRAY && !unconstrained(vt))
            return vt;
        *failed = 1;
        port_not_constrained(desc);
        return type;
    }
    const type_desc *at = entry_actual_type(e);
    signal_rec **elements = entry_elements(e);
    if ((mode & PORT_IN) && e->actual_conversion && (e->actual || elements)) {
        value_desc r = {nullptr, nullptr};
        const void *v = e->actual ? e->actual->value : elements_value(at, elements);
        signal_update_hooks.call_value_function(e->actual_conversion, &r, at, v, nullptr);
        type_desc *sized = r.type && !unconstrained(r.type) ? constrain_td_from_actual(type, r.type)
                                                            : nullptr;
        pop_heap();
        if (sized)
            return sized;
        *failed = 1;
        port_not_constrained(desc);
        return type;
    }
    if (mode == PORT_OUT && e->formal_conversion) {
        *failed = 1;
        port_not_constrained(desc);
        return type;
    }
    if (at && at->kind == TD_ARRAY && !unconstrained(at))
        return constrain_td_from_actual(type, at);
    *failed = 1;
    port_not_constrained(desc);
    return type;
}

extern "C" signal_rec *create_signal(hier_desc *desc, signal_value_record *value, type_desc *type,
                                     int mode, uint32_t flags)
{
    signal_create_state_t &st = signal_create_state;
    // After an elaboration error no signal is made. The unit's code would
    // go on with the missing signal: it is left instead (its region stays
    // incomplete, the load fails), where code runs under a guard.
    if (elab_error) {
        if (fail_guard_depth() > 0 && loading_flag)
            fail_guard_raise(FAIL_ELAB_ERROR);
        return nullptr;
    }
    // 1. Atomic arrays.
    if (st.noatomic)
        flags &= ~(uint32_t)FLAG_IS_ATOMIC;
    int atomic = type->kind == TD_ARRAY && (flags & FLAG_IS_ATOMIC);
    // 2. Ports of a unit under a Verilog scope.
    if (mode != PORT_INTERNAL && hier_is_verilog_scope(hier_parent(current_region)))
        return signal_create_hooks.vl_create_vhdl_port_signal(desc, value, type, mode, flags);
    // The value record lies in the unit's constant area, which need not
    // keep it on a word boundary: it is read by bytes.
    signal_value_record record = {};
    if (value)
        memcpy(&record, value, sizeof record);
    signal_value_record *given = value ? &record : nullptr;
    // 3. The port's entry.
    port_map_entry *e = nullptr;
    int collapsed = 0;
    if (mode != PORT_INTERNAL && desc && desc->name)
        e = take_port_entry(desc->name);
    if (e && e->association) {
        if (e->formal_conversion || e->actual_conversion)
            atomic = 0;
        collapsed = apply_port_map_entry(e, type, mode, flags, &atomic);
    }
    // 4. Bounds of unconstrained arrays and the size check.
    const void *initial = given ? given->value : nullptr;
    if (unconstrained(type)) {
        int failed = 0;
        if (mode != PORT_INTERNAL)
            type = port_type(desc, e, given, type, mode, &failed);
        else if (given && given->type && !unconstrained(given->type))
            type = given->type;
        if (failed) {
            release_port_entry(e);
            return nullptr;
        }
    }
    if (e && type->kind == TD_ARRAY && !e->formal_conversion && !e->actual_conversion) {
        // A value is copied over the port's whole size: its length must
        // agree as an actual signal's does.
        const type_desc *at = e->association ? entry_actual_type(e)
                                             : (const type_desc *)(uintptr_t)e->value_word1;
        if (at && td_length(at) != td_length(type)) {
            release_port_entry(e);
            elab_error = 1;
            rt_report(SEV_FATAL, "Port size does not match actual size for port %s/%s.",
                      region_path(), desc && desc->name ? desc->name : "");
            return nullptr;
        }
    }
    // 5. Creation. An array port that may not stay whole does not keep
    // the flag.
    if (type->kind == TD_ARRAY && !atomic)
        flags &= ~(uint32_t)FLAG_IS_ATOMIC;
    int saved_mode = st.port_mode;
    st.port_mode = mode;
    signal_rec *s;
    if (collapsed && e->actual && (!is_composite(type) || atomic || !e->actual->elements)) {
        s = collapse_onto(desc, e->actual, flags, mode);
        st.port_mode = saved_mode;
        release_port_entry(e);
        return s;
    }
    if (collapsed)
        s = create_port_signal(desc, e, type, flags);
    else if (is_composite(type))
        s = create_signal_body(desc, initial, type, flags, atomic);
    else
        s = new_signal(desc, nullptr, nullptr, initial, type, find_signal_td(type), flags);
    st.port_mode = saved_mode;
    // 6. The entry's actual or value.
    if (e && !collapsed) {
        if (e->association) {
            connect_port_elements(e, s, mode);
        } else {
            const void *v = &e->value_word1;
            if (type->kind == TD_ARRAY)
                v = (const void *)(uintptr_t)e->value_word2;
            else if (type->kind == TD_RECORD)
                v = (const void *)(uintptr_t)e->value_word1;
            if (v)
                init_signal_value(s, v);
            // Its actual is the value: a release gives it back.
            s->port_feed |= PORT_FED_BY_ACTUAL;
            int n = signal_element_count(s);
            for (int i = 0; i < n; i++)
                if (s->elements[i])
                    init_signal_value(s->elements[i], s->elements[i]->value);
        }
    }
    release_port_entry(e);
    // 7.
    if (atomic)
        s->flags |= FLAG_IS_ATOMIC;
    return s;
}
