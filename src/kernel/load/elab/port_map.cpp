// Port maps: the entries posted for the actuals of an instance, port
// collapsing, the connections between formals and actuals, intermediate
// signals of conversion functions and the multiple-driver check.
#include <cstring>

#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/signal_create.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

port_map_entry *pending_port_entries = nullptr;
static port_map_entry *free_port_entries = nullptr;

int pending_port_entry_count(void)
{
    int n = 0;
    for (port_map_entry *e = pending_port_entries; e; e = e->next)
        n++;
    return n;
}

// The intermediate copies of resolved composites made for the ports of the
// region being elaborated (see connect_port_nets).
struct resolved_copy {
    signal_rec *composite;
    signal_rec *copy;
    resolved_copy *next;
};
static hier_rec *copies_region = nullptr;
static resolved_copy *region_copies = nullptr;

void port_map_reset(void)
{
    pending_port_entries = nullptr;
    free_port_entries = nullptr;
    copies_region = nullptr;
    region_copies = nullptr;
}

static port_map_entry *new_entry(const char *formal, type_desc *formal_type, uint32_t word)
{
    port_map_entry *e = free_port_entries;
    if (e)
        free_port_entries = e->next;
    else
        e = (port_map_entry *)ui_alloc(sizeof(port_map_entry));
    memset(e, 0, sizeof *e);
    e->formal_name = formal;
    e->formal_type = formal_type;
    e->formal_type_word = word;
    e->next = pending_port_entries;
    pending_port_entries = e;
    return e;
}

port_map_entry *take_port_entry(const char *name)
{
    for (port_map_entry **p = &pending_port_entries; *p; p = &(*p)->next) {
        port_map_entry *e = *p;
        if (e->formal_name && strcmp(e->formal_name, name) == 0) {
            *p = e->next;
            e->next = nullptr;
            return e;
        }
    }
    return nullptr;
}

void release_port_entry(port_map_entry *e)
{
    if (!e)
        return;
    e->next = free_port_entries;
    free_port_entries = e;
}

static int is_composite(const type_desc *t) { return t->kind == TD_ARRAY || t->kind == TD_RECORD; }

// post_item_record: a signal association.
static port_map_entry *post_item_record(const char *formal, type_desc *formal_type, uint32_t word,
                                        signal_rec *actual, type_desc *actual_type,
                                        signal_rec **elements, void *formal_conversion,
                                        void *actual_conversion)
{
    if (actual && is_composite(actual->type) && !actual->elements &&
        (formal_conversion || actual_conversion))
        granulate_signal(actual);
    port_map_entry *e = new_entry(formal, formal_type, word);
    e->association = 1;
    e->actual = actual;
    e->actual_type = actual ? actual->type : actual_type;
    e->actual_elements = actual ? actual->elements : elements;
    e->formal_conversion = formal_conversion;
    e->actual_conversion = actual_conversion;
    return e;
}

// post_value_record: a value association.
static port_map_entry *post_value_record(const char *formal, type_desc *formal_type, uint32_t word,
                                         uint32_t word1, uint32_t word2)
{
    port_map_entry *e = new_entry(formal, formal_type, word);
    e->association = 0;
    e->value_word1 = word1;
    e->value_word2 = word2;
    return e;
}

extern "C" port_map_entry *post_scalar_item(const char *formal, type_desc *formal_type,
                                            uint32_t word, signal_rec *actual,
                                            void *formal_conversion, void *actual_conversion)
{
    return post_item_record(formal, formal_type, word, actual, nullptr, nullptr, formal_conversion,
                            actual_conversion);
}

extern "C" port_map_entry *post_array_item(const char *formal, type_desc *formal_type,
                                           uint32_t word, type_desc *actual_type,
                                           signal_rec **elements, void *formal_conversion,
                                           void *actual_conversion)
{
    return post_item_record(formal, formal_type, word, nullptr, actual_type, elements,
                            formal_conversion, actual_conversion);
}

extern "C" port_map_entry *post_value_64(const char *formal, type_desc *formal_type, uint32_t word,
                                         uint32_t low, uint32_t high)
{
    return post_value_record(formal, formal_type, word, low, high);
}

extern "C" port_map_entry *post_value_32(const char *formal, type_desc *formal_type, uint32_t word,
                                         uint32_t value)
{
    return post_value_record(formal, formal_type, word, value, 0);
}

extern "C" port_map_entry *post_value_array(const char *formal, type_desc *formal_type,
                                            uint32_t word, type_desc *array_type, void *data)
{
    return post_value_record(formal, formal_type, word, (uint32_t)(uintptr_t)array_type,
                             (uint32_t)(uintptr_t)data);
}

// ------------------------------------------------------ collapsing

static void *formal_resolution(const type_desc *t, uint32_t flags)
{
    return (flags & FLAG_USE_BRF) ? (void *)(uintptr_t)t->resolution : nullptr;
}

// A scalar leaf: an in port always shares; out and inout ports when the
// resolution functions agree, or the formal has none and the actual's is
// the 1164 one.
// The resolved composite an element signal belongs to, or null.
static signal_rec *resolved_composite_of(const signal_rec *s)
{
    signal_rec *p = s->parent;
    return (s->flags & FLAG_ELEMENT_OF_PARENT) && p && (p->flags & FLAG_SPLIT_PARENT) ? p : nullptr;
}

static int leaf_collapses(void *formal_res, const signal_rec *actual, void *actual_res, int mode)
{
    if (mode == PORT_IN)
        return 1;
    // A formal that drives an element of a resolved composite is one
    // source of the composite, not a driver of the element.
    if (actual && resolved_composite_of(actual))
        return 0;
    if (formal_res == actual_res)
        return 1;
    void *r1164 = signal_create_state.brf_1164;
    int actual_1164 = (actual && (actual->flags & FLAG_BRF_1164)) || (r1164 && actual_res == r1164);
    return !formal_res && actual_1164;
}

static int levels_unresolved(const type_desc *t)
{
    for (; t; t = t->kind == TD_ARRAY ? td_element(t) : nullptr) {
        if (t->resolution && is_composite(t))
            return 0;
        if (t->kind != TD_ARRAY)
            break;
    }
    return 1;
}

static int bounds_agree(const type_desc *f, const type_desc *a)
{
    while (f && a && f->kind == TD_ARRAY && a->kind == TD_ARRAY) {
        if (f->direction != 0 && (f->direction != a->direction || f->left.w.lo != a->left.w.lo ||
                                  f->right.w.lo != a->right.w.lo))
            return 0;
        f = td_element(f);
        a = td_element(a);
    }
    return 1;
}

// The leaves of the actual's table lie one after another in its value and
// each collapses.
static int elements_collapse(signal_rec **table, int count, const type_desc *formal_leaf,
                             uint32_t flags, int mode)
{
    const uint8_t *expected = nullptr;
    for (int i = 0; i < count; i++) {
        signal_rec *e = table[i];
        if (!e)
            return 0;
        if (expected && (const uint8_t *)e->value != expected)
            return 0;
        expected = (const uint8_t *)e->value + e->type->size;
        if (!leaf_collapses(formal_resolution(formal_leaf, flags), e, e->resolution_function, mode))
            return 0;
    }
    return 1;
}

static const type_desc *array_leaf(const type_desc *t)
{
    while (t->kind == TD_ARRAY)
        t = td_element(t);
    return t;
}

static int records_match(const type_desc *f, const type_desc *a, uint32_t flags, int mode)
{
    if (f->kind != a->kind)
        return 0;
    if (f->kind == TD_RECORD) {
        if (f->resolution || a->resolution || td_member_count(f) != td_member_count(a))
            return 0;
        for (int32_t i = 0; i < td_member_count(f); i++)
            if (!records_match(td_members(f)[i].type, td_members(a)[i].type, flags, mode))
                return 0;
        return 1;
    }
    if (f->kind == TD_ARRAY)
        return levels_unresolved(f) && levels_unresolved(a) && bounds_agree(f, a);
    void *fr = formal_resolution(f, flags);
    void *ar = (void *)(uintptr_t)a->resolution;
    return leaf_collapses(fr, nullptr, ar, mode);
}

// The element signals lie where the type puts its members, counted from
// the first one's value: a record of the port's own over them sees each
// element's value. The walk only computes the places.
static int place_visit(const type_desc *, signal_rec **cell, const type_desc *, void *place, void *)
{
    return *cell && (*cell)->value == place;
}

static int elements_in_place(const type_desc *type, signal_rec **table)
{
    return table[0] && td_walk_signal_value(find_signal_td(type), table, type, table[0]->value,
                                            place_visit, nullptr);
}

int apply_port_map_entry(port_map_entry *e, const type_desc *formal, int mode, uint32_t flags,
                         int *atomic)
{
    if (signal_create_state.nocollapse || (flags & FLAG_DONT_COLLAPSE) || e->formal_conversion ||
        e->actual_conversion)
        return 0;
    const type_desc *at = e->actual ? e->actual->type : e->actual_type;
    if (!at || (formal->kind == TD_RECORD) != (at->kind == TD_RECORD) ||
        (formal->kind == TD_ARRAY) != (at->kind == TD_ARRAY))
        return 0;
    if (formal->kind == TD_RECORD) {
        if (!records_match(formal, at, flags, mode))
            return 0;
        if (e->actual && !e->actual->elements)
            return 1;
        signal_rec **table = e->actual ? e->actual->elements : e->actual_elements;
        return table && elements_in_place(at, table);
    }
    if (formal->kind == TD_ARRAY) {
        signal_rec **table = e->actual ? e->actual->elements : e->actual_elements;
        if (e->actual && !table) {
            if (*atomic && (e->actual->flags & FLAG_IS_ATOMIC)) {
                return levels_unresolved(formal) && levels_unresolved(at) &&
                       bounds_agree(formal, at) &&
                       leaf_collapses(formal_resolution(array_leaf(formal), flags), e->actual,
                                      e->actual->resolution_function, mode);
            }
            granulate_signal(e->actual);
            table = e->actual->elements;
            e->actual_elements = table;
        }
        *atomic = 0;
        if (!table || !levels_unresolved(formal) || !levels_unresolved(at) || !bounds_agree(formal, at))
            return 0;
        const type_desc *layout = e->actual ? e->actual->image_type : find_signal_td(at);
        return elements_collapse(table, layout->size / 4, array_leaf(formal), flags, mode);
    }
    signal_rec *a = e->actual;
    if (!a)
        return 0;
    return leaf_collapses(formal_resolution(formal, flags), a, a->resolution_function, mode);
}

// ------------------------------------------------------ connections

static signal_connection *new_connection(signal_rec *other, void *conversion)
{
    signal_connection *c = (signal_connection *)core_nofree_alloc(sizeof(signal_connection));
    c->kind = CONNECTION_VHDL_PORT;
    c->other = other;
    c->conversion = conversion;
    c->frame = process_hooks.current_static_link();
    uint32_t n = process_hooks.uplevel_frame_count();
    const uint32_t *frames = process_hooks.uplevel_frames();
    if (n && frames) {
        c->uplevel_frames = (uint32_t *)core_nofree_alloc(n * sizeof(uint32_t));
        memcpy(c->uplevel_frames, frames, n * sizeof(uint32_t));
    }
    return c;
}

// Runs a conversion function on a value; the result's value pointer.
static const void *convert_value(void *function, const type_desc *type, const void *value,
                                 const type_desc *result_type, void *frame)
{
    value_desc r = {(type_desc *)result_type, nullptr};
    signal_update_hooks.call_value_function(function, &r, type, value, frame);
    return r.value;
}

void add_port_connection(signal_rec *formal, signal_rec *actual, void *conversion)
{
    signal_connection *c = new_connection(formal, conversion);
    c->next = (signal_connection *)actual->connections;
    actual->connections = c;
    formal->port_feed |= PORT_FED_BY_ACTUAL;
    if (conversion) {
        const void *v = convert_value(conversion, actual->type, actual->value, formal->type, c->frame);
        if (v)
            init_signal_value(formal, v);
        pop_heap();
    } else {
        init_signal_value(formal, actual->value);
    }
}

hier_rec *signal_hier_node(const signal_rec *s)
{
    while (s && !s->hier_node)
        s = s->parent;
    return s ? (hier_rec *)s->hier_node : nullptr;
}

void check_multiple_drivers(signal_rec *s)
{
    if (!s->drivers && !s->port_sources)
        return;
    if (s->resolution_function)
        return;
    if (s->parent && (s->parent->flags & FLAG_SPLIT_PARENT))
        return;
    hier_rec *node = signal_hier_node(s);
    if (node && node == signal_create_state.last_multiple_driver_node)
        return;
    signal_create_state.last_multiple_driver_node = node;
    rt_report(SEV_FAILURE, "Signal %s has multiple drivers but is not a resolved signal.",
              node ? hier_full_path(node, nullptr, 0) : "<anonymous>");
    load_failed++;
}

// The copy of a resolved composite through which the ports of the current
// region drive its elements, made on first use: its elements lie over its
// value and driving value at the places of the composite's, each driven
// from below by the formals connected to it; queued, it updates its
// elements first and then stands as one whole source of the composite.
static signal_rec *resolved_copy_of(signal_rec *r)
{
    if (copies_region != current_region) {
        copies_region = current_region;
        region_copies = nullptr;
    }
    for (resolved_copy *c = region_copies; c; c = c->next)
        if (c->composite == r)
            return c->copy;
    signal_create_state_t &st = signal_create_state;
    signal_rec *saved_parent = st.building_parent;
    hier_rec *saved_node = st.building_node;
    st.building_parent = nullptr;
    st.building_node = (hier_rec *)r->hier_node;
    signal_rec *m = new_signal(nullptr, nullptr, nullptr, nullptr, r->type, r->image_type, 0);
    init_signal_value(m, r->driving_value);
    m->flags |= FLAG_QUEUE_ELEMENTS_BEFORE | FLAG_PORT_ACTUAL;
    int count = r->image_type->size / 4;
    m->elements =
        (signal_rec **)core_nofree_alloc((size_t)(count > 0 ? count : 1) * sizeof(signal_rec *));
    for (int i = 0; i < count; i++) {
        signal_rec *re = r->elements[i];
        if (!re)
            continue;
        size_t offset = (size_t)((uint8_t *)re->value - (uint8_t *)r->value);
        signal_rec *me = new_signal(nullptr, (uint8_t *)m->value + offset,
                                    (uint8_t *)m->last_value + offset, nullptr, re->type,
                                    re->image_type, 0);
        me->driving_value = (uint8_t *)m->driving_value + offset;
        me->parent = m;
        me->flags |= FLAG_ELEMENT_OF_PARENT | FLAG_PORT_ACTUAL;
        m->elements[i] = me;
    }
    st.building_parent = saved_parent;
    st.building_node = saved_node;
    connect_port_nets(m, r, nullptr);
    resolved_copy *c = (resolved_copy *)ui_alloc(sizeof(resolved_copy));
    c->composite = r;
    c->copy = m;
    c->next = region_copies;
    region_copies = c;
    return m;
}

void connect_port_nets(signal_rec *formal, signal_rec *actual, void *conversion)
{
    signal_rec *resolved = resolved_composite_of(actual);
    if (resolved)
        actual = resolved_copy_of(resolved)->elements[find_child_signal(resolved, actual) / 4];
    check_multiple_drivers(actual);
    signal_connection *c = new_connection(formal, conversion);
    c->next = (signal_connection *)actual->port_sources;
    actual->port_sources = c;
    formal->upward = actual;
    update_max_driver_size(actual);
}

void connect_formal_actual(signal_rec *formal, signal_rec *actual, void *conversion, int mode)
{
    if (!((formal->flags & FLAG_IGNORE_ACTIVITY) && (actual->flags & FLAG_IGNORE_ACTIVITY))) {
        formal->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
        actual->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
    }
    if (mode & PORT_OUT)
        connect_port_nets(formal, actual, conversion);
    if (mode & PORT_IN)
        add_port_connection(formal, actual, conversion);
    // An inout formal drives its actual and takes its effective value from
    // it: its own update computes only the driving value.
    if (mode == PORT_INOUT)
        formal->flags |= FLAG_PORT_ACTUAL;
}

// Pairs of scalar leaves, the formal's table against the actual's.
static void connect_composite_elements(signal_rec **formal, signal_rec **actual, int count,
                                       int mode)
{
    for (int i = 0; i < count; i++)
        if (formal[i] && actual[i])
            connect_formal_actual(formal[i], actual[i], nullptr, mode);
}

// A formal split into elements and joined to its actual as a whole
// (through a conversion function). Driving (mode bit 2): the actual reads
// the formal's whole driving value, so the elements keep theirs inside it
// and queueing one queues the formal after them, which then queues the
// actual. Reading (mode bit 1): the whole value arrives in the formal,
// whose elements take their parts from it; an inout formal's elements then
// compute only their driving values.
static void follow_whole_connection(signal_rec *s, int mode)
{
    if (!s->elements || (s->flags & FLAG_SPLIT_PARENT))
        return;
    if (mode & PORT_IN)
        follow_composite_value(s);
    if (!(mode & PORT_OUT)) {
        // The elements were made before the whole value arrived: their
        // driving values, which their initial update takes as their value,
        // are set to the parts of it.
        int count = signal_element_count(s);
        for (int i = 0; i < count; i++) {
            signal_rec *e = s->elements[i];
            if (e && e->driving_value != e->value)
                memcpy(e->driving_value, e->value, (size_t)(e->type->size > 0 ? e->type->size : 0));
        }
        return;
    }
    int count = s->image_type ? s->image_type->size / 4 : 0;
    for (int i = 0; i < count; i++) {
        signal_rec *e = s->elements[i];
        if (!e || (e->flags & FLAG_ELEMENT_OF_PARENT))
            continue;
        uint8_t *place = (uint8_t *)s->driving_value + ((uint8_t *)e->value - (uint8_t *)s->value);
        memcpy(place, e->driving_value, (size_t)(e->type->size > 0 ? e->type->size : 0));
        e->driving_value = place;
        e->parent = s;
        e->flags |= FLAG_ELEMENT_OF_PARENT;
        if (mode & PORT_IN)
            e->flags |= FLAG_PORT_ACTUAL;
    }
    s->flags |= FLAG_QUEUE_ELEMENTS_BEFORE | FLAG_PORT_ACTUAL;
}

// Takes the connection record whose other signal is other, without a
// conversion, out of a list; 1 when there was one.
static int take_plain_connection(void **list, const signal_rec *other)
{
    for (signal_connection **c = (signal_connection **)list; *c; c = &(*c)->next) {
        if ((*c)->kind == CONNECTION_VHDL_PORT && (*c)->other == other && !(*c)->conversion) {
            *c = (*c)->next;
            return 1;
        }
    }
    return 0;
}

// Joins the elements of a formal to those of its actual in place of the
// whole connection between them, splitting the other side too.
static void connect_split(signal_rec *formal, signal_rec *actual, int mode)
{
    if (!formal->elements)
        granulate_signal(formal);
    if (!actual->elements)
        granulate_signal(actual);
    if (!formal->elements || !actual->elements)
        return;
    connect_composite_elements(formal->elements, actual->elements, formal->image_type->size / 4,
                               mode);
    // An in port split while its value still came whole now gets it by
    // elements: what watches it as a whole follows them.
    if ((mode & PORT_IN) && (formal->flags & FLAG_UPDATE_ELEMENTS)) {
        formal->flags &= (uint16_t)~FLAG_UPDATE_ELEMENTS;
        split_signal_triggers(formal);
    }
}

void split_port_connections(signal_rec *s)
{
    int count = s->image_type ? s->image_type->size / 4 : 0;
    // s as the formal of an actual joined to it as a whole.
    signal_rec *a = s->upward;
    if (a && a->image_type && a->image_type->size / 4 == count &&
        take_plain_connection(&a->port_sources, s)) {
        int mode = PORT_OUT | (take_plain_connection(&a->connections, s) ? PORT_IN : 0);
        s->upward = nullptr;
        connect_split(s, a, mode);
    } else if (a) {
        // Joined through a conversion: the whole value crosses.
        follow_whole_connection(s, s->port_mode & PORT_INOUT);
    }
    for (signal_connection *c = (signal_connection *)s->connections; c;) {
        signal_connection *next = c->next;
        signal_rec *f = c->other;
        if (c->kind == CONNECTION_VHDL_PORT && !c->conversion && f->upward != s && f->image_type &&
            f->image_type->size / 4 == count && take_plain_connection(&s->connections, f))
            connect_split(f, s, PORT_IN);
        c = next;
    }
    // s as the actual of formals joined to it as a whole.
    for (signal_connection *c = (signal_connection *)s->port_sources; c;) {
        signal_connection *next = c->next;
        signal_rec *f = c->other;
        if (c->kind == CONNECTION_VHDL_PORT && !c->conversion && f->upward == s && f->image_type &&
            f->image_type->size / 4 == count && take_plain_connection(&s->port_sources, f)) {
            int mode = PORT_OUT | (take_plain_connection(&s->connections, f) ? PORT_IN : 0);
            f->upward = nullptr;
            connect_split(f, s, mode);
        }
        c = next;
    }
}

// The intermediate composite of an in port with a conversion over an
// actual split into elements: the actual's elements feed its elements,
// and a process sensitive to all of them fires the composite's triggers,
// so that the conversion runs again on any change.
static signal_rec *create_actual_signal(signal_rec **actual_elements, const type_desc *actual_type,
                                        int activity)
{
    signal_create_state_t &st = signal_create_state;
    hier_rec *saved_node = st.building_node;
    signal_rec *m = new_signal(nullptr, nullptr, nullptr, nullptr, (type_desc *)actual_type,
                               find_signal_td(actual_type), 0);
    m->flags |= FLAG_PORT_ACTUAL;
    st.building_node = saved_node;
    signal_rec **table = (signal_rec **)core_nofree_alloc((size_t)m->image_type->size + 4);
    int count = m->image_type->size / 4;
    // Element signals over the intermediate's value, parented to it.
    signal_rec *saved_parent = st.building_parent;
    st.building_parent = m;
    for (int i = 0, offset = 0; i < count; i++) {
        signal_rec *ae = actual_elements[i];
        if (!ae)
            continue;
        table[i] = new_signal(nullptr, (uint8_t *)m->value + offset,
                              (uint8_t *)m->last_value + offset, ae->value, ae->type,
                              ae->image_type, 0);
        offset += ae->type->size;
        add_port_connection(table[i], ae, nullptr);
    }
    st.building_parent = saved_parent;
    m->elements = table;
    init_signal_value(m, m->value);
    process_rec *p = new_process("composite", (void (*)(void *))composite_signal_triggers, m, 0);
    set_process_priority(p, 1);
    sensitize_process_composite(p, table, m->image_type, activity);
    return m;
}

// The intermediate composite of an out port with a conversion over an
// actual split into elements: the formal drives it through the function;
// its elements, whose driving values lie in its own, drive the actual's
// elements, and queueing it queues them after it.
static signal_rec *create_conversion_signal(signal_rec **actual_elements,
                                            const type_desc *actual_type)
{
    signal_rec *m = new_signal(nullptr, nullptr, nullptr, nullptr, (type_desc *)actual_type,
                               find_signal_td(actual_type), 0);
    m->flags |= FLAG_QUEUE_ELEMENTS_AFTER;
    int count = m->image_type->size / 4;
    signal_rec **table = (signal_rec **)core_nofree_alloc((size_t)m->image_type->size + 4);
    for (int i = 0, offset = 0; i < count; i++) {
        signal_rec *ae = actual_elements[i];
        if (!ae)
            continue;
        int32_t n = ae->type->size;
        signal_rec *me = new_signal(nullptr, (uint8_t *)m->value + offset,
                                    (uint8_t *)m->last_value + offset, ae->value, ae->type,
                                    ae->image_type, 0);
        me->driving_value = (uint8_t *)m->driving_value + offset;
        memcpy(me->driving_value, ae->value, (size_t)n);
        offset += n;
        table[i] = me;
        connect_port_nets(me, ae, nullptr);
    }
    m->elements = table;
    return m;
}

void connect_port_elements(port_map_entry *e, signal_rec *formal, int mode)
{
    signal_rec *a = e->actual;
    signal_rec **table = a ? a->elements : e->actual_elements;
    void *conversion = nullptr;
    if (mode & PORT_IN)
        conversion = e->actual_conversion;
    if (!conversion && (mode & PORT_OUT))
        conversion = e->formal_conversion;
    if (!e->formal_conversion && !e->actual_conversion) {
        if (formal->elements || table) {
            if (!formal->elements)
                granulate_signal(formal);
            if (!table && a) {
                granulate_signal(a);
                table = a->elements;
            }
            connect_composite_elements(formal->elements, table, formal->image_type->size / 4, mode);
        } else if (a) {
            connect_formal_actual(formal, a, nullptr, mode);
        }
        return;
    }
    // With conversions the whole values meet: an actual split into elements
    // is seen through intermediate composites of its type.
    if (table && (!a || a->elements)) {
        const type_desc *at = a ? a->type : e->actual_type;
        if (mode & PORT_OUT) {
            signal_rec *out = create_conversion_signal(table, at);
            out->hier_node = formal->hier_node;
            connect_port_nets(formal, out, e->formal_conversion);
        }
        if (mode & PORT_IN) {
            // The formal's transactions may be observed: the process then
            // wakes on every transaction of an element.
            signal_rec *in =
                create_actual_signal(table, at, !(formal->flags & FLAG_IGNORE_ACTIVITY));
            in->hier_node = formal->hier_node;
            add_port_connection(formal, in, e->actual_conversion);
        }
        if (mode == PORT_INOUT)
            formal->flags |= FLAG_PORT_ACTUAL;
        follow_whole_connection(formal, mode);
        return;
    }
    signal_rec *actual = a;
    if (!actual)
        return;
    if (mode & PORT_OUT)
        connect_port_nets(formal, actual, e->formal_conversion);
    if (mode & PORT_IN)
        add_port_connection(formal, actual, e->actual_conversion);
    if (mode == PORT_INOUT)
        formal->flags |= FLAG_PORT_ACTUAL;
    follow_whole_connection(formal, mode);
}

// ------------------------------------------------------ driver bases

extern "C" uint32_t create_driver_base(void **record, type_desc *type)
{
    const type_desc *layout = find_signal_td(type);
    if (type->kind == TD_ARRAY) {
        void *area = sim_alloc((size_t)(layout->size > 0 ? layout->size : 4));
        memset(area, 0, (size_t)(layout->size > 0 ? layout->size : 4));
        record[0] = (void *)layout;
        record[1] = area;
        return 0;
    }
    if (type->kind == TD_RECORD) {
        void *area = sim_alloc((size_t)(layout->size > 0 ? layout->size : 4));
        memset(area, 0, (size_t)(layout->size > 0 ? layout->size : 4));
        record[0] = area;
        return 0;
    }
    return (uint32_t)(type->kind - 2);
}

extern "C" void compress_driver_base(void **record, type_desc *type)
{
    if (type->kind != TD_ARRAY && type->kind != TD_RECORD)
        return;
    const type_desc *layout = find_signal_td(type);
    void **slot = type->kind == TD_ARRAY ? &record[1] : &record[0];
    void **area = (void **)*slot;
    int n = layout->size / 4;
    if (!area || n <= 0)
        return;
    int first = 0, last = n - 1;
    while (first < n && !area[first])
        first++;
    while (last >= first && !area[last])
        last--;
    int kept = last >= first ? last - first + 1 : 0;
    void **copy = (void **)temp_heap_alloc((uint32_t)((kept > 0 ? kept : 1) * sizeof(void *)));
    if (kept)
        memcpy(copy, area + first, (size_t)kept * sizeof(void *));
    // Addressed so that the old word indices still apply.
    *slot = (void *)(copy - first);
    sim_free(area);
}

// ------------------------------------------------------ intermediate signals

// The current value of an actual given only by its element signals,
// gathered into a buffer of its value type.
static int gather_element_value(const type_desc *, signal_rec **cell, const type_desc *value_type,
                                void *place, void *)
{
    if (*cell)
        memcpy(place, (*cell)->value, (size_t)(value_type->size > 0 ? value_type->size : 0));
    return 1;
}

const void *elements_value(const type_desc *type, signal_rec **elements)
{
    void *value = alloc_value_for_type(type);
    td_walk_signal_value(find_signal_td(type), elements, type, value, gather_element_value, nullptr);
    return value;
}

// The path an error names for an actual: the signal's, or for an
// aggregate that of its first element.
static const char *actual_path(signal_rec *actual, signal_rec **elements, const type_desc *type)
{
    signal_rec *named = actual;
    int n = !named && elements ? find_signal_td(type)->size / 4 : 0;
    for (int i = 0; i < n && !named; i++)
        named = elements[i];
    hier_rec *node = named ? signal_hier_node(named) : nullptr;
    const char *path = node ? hier_full_path(node, nullptr, 0) : nullptr;
    return path ? path : "";
}

static signal_rec *tc_signal(type_desc *actual_type, type_desc *formal_type, signal_rec *actual,
                             signal_rec **actual_elements, void *formal_conversion,
                             void *actual_conversion, int mode, int split)
{
    type_desc *t = formal_type;
    if (t->kind == TD_ARRAY && t->direction == 0) {
        if ((mode & PORT_IN) && actual_conversion && (actual || actual_elements)) {
            value_desc r = {nullptr, nullptr};
            const void *v = actual ? actual->value : elements_value(actual_type, actual_elements);
            signal_update_hooks.call_value_function(actual_conversion, &r, actual_type, v, nullptr);
            if (r.type && r.type->direction != 0)
                t = constrain_td_from_actual(formal_type, r.type);
            pop_heap();
        } else if (mode == PORT_OUT && formal_conversion) {
            elab_error = 1;
            rt_report(SEV_FATAL, "Error: Unconstrained Output Port connected to %s is not constrained",
                      actual_path(actual, actual_elements, actual_type));
            return nullptr;
        }
        if (t->direction == 0) {
            elab_error = 1;
            rt_report(SEV_FATAL, "Internal error in port map type conversions");
            return nullptr;
        }
    }
    QvProcState *saved = proc_desc;
    signal_rec *s = new_signal(nullptr, nullptr, nullptr, nullptr, t, find_signal_td(t), 0);
    s->flags |= FLAG_PORT_ACTUAL;
    if (is_composite(t) && (split || actual_elements || (actual && actual->elements)))
        granulate_signal(s);
    port_map_entry e = {};
    e.association = 1;
    e.actual = actual;
    e.actual_type = actual_type;
    e.actual_elements = actual ? actual->elements : actual_elements;
    e.formal_conversion = formal_conversion;
    e.actual_conversion = actual_conversion;
    connect_port_elements(&e, s, mode);
    proc_desc = saved;
    return s;
}

// A composite handed back as one 64-bit result: its layout (low word)
// and its element table (high word); 0 after a reported error.
static uint64_t layout_and_table(signal_rec *s)
{
    if (!s)
        return 0;
    return (uint64_t)(uintptr_t)s->image_type | (uint64_t)(uintptr_t)s->elements << 32;
}

// A record signal is handed back as its element table.
static signal_rec *signal_or_table(signal_rec *s)
{
    return s && s->type->kind == TD_RECORD ? (signal_rec *)(void *)s->elements : s;
}

extern "C" signal_rec *tc_sig(type_desc *actual_type, type_desc *formal_type, signal_rec *actual,
                              void *formal_conversion, void *actual_conversion, int mode)
{
    return signal_or_table(
        tc_signal(actual_type, formal_type, actual, nullptr, formal_conversion, actual_conversion,
                  mode, 0));
}

extern "C" uint64_t tc_aggr_sig(type_desc *actual_type, type_desc *formal_type, signal_rec *actual,
                                void *formal_conversion, void *actual_conversion, int mode)
{
    return layout_and_table(tc_signal(actual_type, formal_type, actual, nullptr, formal_conversion,
                                      actual_conversion, mode, 1));
}

extern "C" signal_rec *tc_sig_aggr(type_desc *actual_type, signal_rec **actual_elements,
                                   type_desc *formal_type, void *formal_conversion,
                                   void *actual_conversion, int mode)
{
    return signal_or_table(tc_signal(actual_type, formal_type, nullptr, actual_elements,
                                     formal_conversion, actual_conversion, mode, 0));
}

extern "C" uint64_t tc_aggr_sig_aggr(type_desc *actual_type, signal_rec **actual_elements,
                                     type_desc *formal_type, void *formal_conversion,
                                     void *actual_conversion, int mode)
{
    return layout_and_table(tc_signal(actual_type, formal_type, nullptr, actual_elements,
                                      formal_conversion, actual_conversion, mode, 1));
}

static signal_rec *constant_signal(type_desc *type, uint32_t word1, uint32_t word2)
{
    signal_rec *s = new_signal(nullptr, nullptr, nullptr, nullptr, type, find_signal_td(type), 0);
    uint32_t words[2] = {word1, word2};
    const void *v = words;
    if (type->kind == TD_ARRAY)
        v = (const void *)(uintptr_t)word2;
    else if (type->kind == TD_RECORD)
        v = (const void *)(uintptr_t)word1;
    if (v)
        init_signal_value(s, v);
    if (is_composite(type))
        granulate_signal(s);
    return s;
}

extern "C" signal_rec *tc_const(type_desc *type, uint32_t word1, uint32_t word2)
{
    return signal_or_table(constant_signal(type, word1, word2));
}

extern "C" uint64_t tc_aggr_const(type_desc *type, uint32_t word1, uint32_t word2)
{
    signal_rec *s = constant_signal(type, word1, word2);
    return (uint64_t)(uintptr_t)s->image_type | (uint64_t)(uintptr_t)s->elements << 32;
}

// ------------------------------------------------------ reports

const char *resolving_signal_path(void)
{
    hier_rec *node = resolving_signal ? signal_hier_node(resolving_signal) : nullptr;
    return node ? hier_full_path(node, nullptr, 0) : nullptr;
}
