// Signals and ports for foreign code: finding them, their names, types and
// values, element handles of composites (sub-element signals made on
// demand and cached), deposits, and the ports of a foreign architecture.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/commands/value_text.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// ----------------------------------------------------------- aliases

// A port collapsed onto an actual that has a node of its own stands for
// that actual.
signal_rec *fli_unalias(signal_rec *signal)
{
    const port_alias *a = reinterpret_cast<const port_alias *>(signal);
    if (signal && a->alias_flag == 1 && a->node && a->node->first_child == signal) {
        if (!a->actual)
            transcript_printf("ERROR: NULL signal pointer encountered in foreign language interface\n");
        return a->actual;
    }
    return signal;
}

// The signal as the value routines take it: null (with its line) for a
// null handle or an alias of nothing.
static signal_rec *value_signal(signal_rec *signal, const char *routine)
{
    if (!signal) {
        fli_null_arg("signal ID", routine);
        return nullptr;
    }
    return fli_unalias(signal);
}

static int kind_of(const signal_rec *s)
{
    return s->type ? (int)s->type->kind : (int)TD_SCALAR;
}

static bool is_composite(const type_desc *t)
{
    return t && (t->kind == TD_ARRAY || t->kind == TD_RECORD);
}

// The element signals of a composite, made when they have not been.
static signal_rec **elements_of(signal_rec *s)
{
    if (!s->elements && is_composite(s->type))
        granulate(s);
    return s->elements;
}

// ------------------------------------------------ the signals of a region

static hier_rec *signal_cursor_region;
static hier_rec *signal_cursor;

static signal_rec *next_signal_of(hier_rec *region)
{
    while ((signal_cursor = hier_next_child_of_kind(region, signal_cursor, accSignal)))
        if (signal_rec *s = static_cast<signal_rec *>(hier_signal_of(signal_cursor)))
            return s;
    signal_cursor_region = nullptr;
    return nullptr;
}

extern "C" signal_rec * tvr_FirstSignal(hier_rec *region);
static signal_rec * tvr_FirstSignal_body(hier_rec *region)
{
    signal_cursor = nullptr;
    signal_cursor_region = region;
    if (!region) {
        fli_null_arg("region ID", "tvr_FirstSignal");
        return nullptr;
    }
    return next_signal_of(region);
}

extern "C" signal_rec * tvr_NextSignal(void);
static signal_rec * tvr_NextSignal_body(void)
{
    return signal_cursor_region ? next_signal_of(signal_cursor_region) : nullptr;
}

// ---------------------------------------------------- names, types, modes

static hier_rec *node_of(const signal_rec *s)
{
    // A sub-element signal names itself by its declared object.
    for (; s; s = s->parent)
        if (s->hier_node)
            return static_cast<hier_rec *>(s->hier_node);
    return nullptr;
}

static const char *declared_name(const signal_rec *s)
{
    hier_rec *n = node_of(s);
    return n && n->desc && n->desc->name ? n->desc->name : "";
}

extern "C" const char * tvr_GetSignalName(signal_rec *signal);
static const char * tvr_GetSignalName_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetSignalName");
        return nullptr;
    }
    return declared_name(signal);
}

extern "C" hier_rec * tvr_GetSignalRegion(signal_rec *signal);
static hier_rec * tvr_GetSignalRegion_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetSignalRegion");
        return nullptr;
    }
    hier_rec *n = node_of(signal);
    return n ? n->parent : nullptr;
}

extern "C" int tvr_GetSignalMode(signal_rec *signal);
static int tvr_GetSignalMode_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetSignalMode");
        return 0;
    }
    return signal->port_mode;
}

extern "C" type_desc * tvr_GetSignalType(signal_rec *signal);
static type_desc * tvr_GetSignalType_body(signal_rec *signal)
{
    signal_rec *s = value_signal(signal, "tvr_GetSignalType");
    return s ? s->type : nullptr;
}

// --------------------------------------------------------------- values

static long scalar_of(const type_desc *t, const void *value)
{
    if (!t || !value || is_composite(t) || t->kind == TD_FLOAT || t->kind == TD_TIME || t->kind == TD_REAL)
        return 0;
    return (long)(int32_t)grab_scalar(value, t->size == 1 ? 1 : 4);
}

extern "C" long tvr_GetSignalValue(signal_rec *signal);
static long tvr_GetSignalValue_body(signal_rec *signal)
{
    signal_rec *s = value_signal(signal, "tvr_GetSignalValue");
    return s ? scalar_of(s->type, s->value) : 0;
}

extern "C" void * tvr_GetArraySignalValue(signal_rec *signal, void *buffer);
static void * tvr_GetArraySignalValue_body(signal_rec *signal, void *buffer)
{
    signal_rec *s = value_signal(signal, "tvr_GetArraySignalValue");
    if (!s || !s->type)
        return nullptr;
    size_t n = (size_t)s->type->size;
    if (!buffer)
        buffer = heap_calloc(n ? n : 1);
    if (s->value)
        memcpy(buffer, s->value, n);
    return buffer;
}

extern "C" long tvr_GetDrivingValue(signal_rec *signal);
static long tvr_GetDrivingValue_body(signal_rec *signal)
{
    signal_rec *s = value_signal(signal, "tvr_GetDrivingValue");
    if (!s)
        return 0;
    if (s->port_mode == 3 && s->driving_value)
        return scalar_of(s->type, s->driving_value);
    return scalar_of(s->type, s->value);
}

extern "C" const char * tvr_SignalImage(signal_rec *signal);
static const char * tvr_SignalImage_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_SignalImage");
        return "<NULL>";
    }
    signal_rec *s = fli_unalias(signal);
    if (!s)
        return "<NULL>";
    return fli_value_image(s->value, s->type, RADIX_SYMBOLIC, 0);
}

// Queues a changed signal with the setter: each element signal of a split
// array, or the signal itself.
static void queue_changed(signal_rec *s, void (*setter)(signal_rec *))
{
    if (kind_of(s) == TD_ARRAY && s->elements && !(s->flags & FLAG_IS_ATOMIC)) {
        int n = fli_scalar_count(s->type);
        for (int i = 0; i < n; i++)
            if (s->elements[i])
                setter(s->elements[i]);
        return;
    }
    setter(s);
}

// Scalars travel by value, arrays, reals and times as a pointer.
static const void *value_bytes(const type_desc *t, const long *value)
{
    if (t->kind == TD_ARRAY || t->kind == TD_FLOAT || t->kind == TD_TIME || t->kind == TD_REAL)
        return reinterpret_cast<const void *>(*value);
    return value;
}

static void copy_in(signal_rec *s, const long *value)
{
    const void *from = value_bytes(s->type, value);
    size_t n = (size_t)s->type->size;
    if (!from)
        return;
    if (from == value && n == 1) {
        *(uint8_t *)s->value = (uint8_t)*value;
        return;
    }
    memcpy(s->value, from, n);
}

extern "C" void tvr_SetSignalValue(signal_rec *signal, long value);
static void tvr_SetSignalValue_body(signal_rec *signal, long value)
{
    signal_rec *s = value_signal(signal, "tvr_SetSignalValue");
    if (!s || !s->type || kind_of(s) == TD_RECORD)
        return;
    if (kind_of(s) == TD_ARRAY)
        elements_of(s);
    copy_in(s, &value);
    queue_changed(s, set_signal_value_update);
}

// The input update takes the value again from the signal's sources; a
// signal with none (no driver, no port connection) would fall back to its
// old driving value and report an event with no change. There the value
// is kept as a deposit keeps it.
static void input_update(signal_rec *s)
{
    bool sourced = s->drivers || s->port_sources || s->port_mode == 1 ||
                   (s->flags & (FLAG_PORT_ACTUAL | FLAG_SPLIT_PARENT));
    if (sourced)
        set_input_value_update(s);
    else
        set_signal_value_update(s);
}

// The elements of a split array that keep their last values in buffers of
// their own (an in port whose value arrives whole) take their parts of the
// value before an input value there, as the array's buffer takes it whole.
static void keep_element_last_values(signal_rec *s)
{
    if (kind_of(s) != TD_ARRAY || !s->elements || (s->flags & FLAG_IS_ATOMIC) || !s->last_value)
        return;
    const uint8_t *whole = (const uint8_t *)s->last_value;
    int32_t size = s->type->size;
    int n = fli_scalar_count(s->type);
    for (int i = 0; i < n; i++) {
        signal_rec *e = s->elements[i];
        if (!e || !e->last_value || !e->value || !e->type)
            continue;
        ptrdiff_t at = (const uint8_t *)e->last_value - whole;
        if (at >= 0 && at < size)
            continue;
        memcpy(e->last_value, e->value, (size_t)e->type->size);
    }
}

extern "C" void tvr_SetInputValue(signal_rec *signal, long value);
static void tvr_SetInputValue_body(signal_rec *signal, long value)
{
    signal_rec *s = value_signal(signal, "tvr_SetInputValue");
    if (!s || !s->type)
        return;
    if (kind_of(s) == TD_RECORD) {
        transcript_printf("ERROR: tvr_SetInputValue() does not support records\n");
        return;
    }
    if (s->update_mode == UPDATE_FROZEN)
        return;
    if (kind_of(s) == TD_ARRAY)
        elements_of(s);
    if (s->last_value && s->value)
        memcpy(s->last_value, s->value, (size_t)s->type->size);
    keep_element_last_values(s);
    copy_in(s, &value);
    queue_changed(s, input_update);
}

// ------------------------------------------------------- ports

extern "C" signal_rec * tvr_FindPort(fli_iface_node *ports, const char *name);
static signal_rec * tvr_FindPort_body(fli_iface_node *ports, const char *name)
{
    if (name)
        for (fli_iface_node *n = ports; n; n = n->next)
            if (n->name && strcasecmp(n->name, name) == 0)
                return n->value.port;
    transcript_printf("WARNING: Could not find port \"%s\"\n", name ? name : "");
    return nullptr;
}

extern "C" signal_rec * tvr_GetParentSignal(signal_rec *signal);
static signal_rec * tvr_GetParentSignal_body(signal_rec *signal)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetParentSignal");
        return nullptr;
    }
    if (signal->parent)
        return signal->parent;
    signal_rec *s = fli_unalias(signal);
    return s != signal ? s : nullptr;
}

// ------------------------------------------------ sub-element signals

int fli_scalar_count(const type_desc *t)
{
    if (!t)
        return 1;
    if (t->kind == TD_ARRAY) {
        int n = fli_tick_length(t);
        return n * fli_scalar_count(static_cast<const type_desc *>(t->element));
    }
    if (t->kind == TD_RECORD) {
        int n = 0;
        const td_member *m = td_members(t);
        for (int i = 0; i < td_member_count(t); i++)
            n += fli_scalar_count(m[i].type);
        return n;
    }
    return 1;
}

// The cache: per parent signal the sub-element signals made for it.
struct sub_entry {
    sub_entry *next;
    struct sub_parent *owner;
    signal_rec *signal;
    int index;
};
struct sub_parent {
    sub_parent *next;
    sub_entry *entries;
    signal_rec *parent;
};
static sub_parent *fli_subelement_cache;

static signal_rec *cached(signal_rec *parent, int index)
{
    for (sub_parent *p = fli_subelement_cache; p; p = p->next)
        if (p->parent == parent)
            for (sub_entry *e = p->entries; e; e = e->next)
                if (e->index == index)
                    return e->signal;
    return nullptr;
}

// A signal of its own for an element that is itself composite: a copy of
// the parent's record over the element's part of the parent's buffers,
// without drivers.
static signal_rec *sub_element(signal_rec *parent, int index, type_desc *type, const type_desc *image_type,
                               int offset, int first_scalar)
{
    if (signal_rec *s = cached(parent, index))
        return s;
    signal_rec *s = static_cast<signal_rec *>(nofree_alloc(sizeof(signal_rec)));
    *s = *parent;
    s->hier_node = nullptr;
    s->update_link = nullptr;
    s->type = type;
    // The element table is laid out by the image type (one pointer per
    // scalar), never by the value's type: the walks over the table (the
    // sensitivity of a process, among others) step by it.
    s->image_type = image_type ? const_cast<type_desc *>(image_type) : type;
    s->parent = parent;
    s->drivers = nullptr;
    s->event_chain = s->activity_chain = nullptr;
    s->value = parent->value ? (char *)parent->value + offset : nullptr;
    s->elements = parent->elements ? parent->elements + first_scalar : nullptr;
    s->driving_value_type = type;
    s->driving_value = parent->driving_value ? (char *)parent->driving_value + offset : nullptr;
    s->last_value_type = type;
    s->last_value = parent->last_value ? (char *)parent->last_value + offset : nullptr;
    s->flags = (uint16_t)(s->flags & ~FLAG_IS_ATOMIC);
    sub_parent *p = fli_subelement_cache;
    while (p && p->parent != parent)
        p = p->next;
    if (!p) {
        p = static_cast<sub_parent *>(nofree_alloc(sizeof(sub_parent)));
        p->parent = parent;
        p->entries = nullptr;
        p->next = fli_subelement_cache;
        fli_subelement_cache = p;
    }
    sub_entry *e = static_cast<sub_entry *>(nofree_alloc(sizeof(sub_entry)));
    e->owner = p;
    e->signal = s;
    e->index = index;
    e->next = p->entries;
    p->entries = e;
    return s;
}

// The handle of element i (array position or record field) of s, and
// where it lies in the element table.
static signal_rec *element_handle(signal_rec *s, int i)
{
    const type_desc *t = s->type;
    signal_rec **table = s->elements;
    if (t->kind == TD_ARRAY) {
        type_desc *et = static_cast<type_desc *>(t->element);
        int per = fli_scalar_count(et);
        if (!is_composite(et))
            return table[i];
        const type_desc *it = s->image_type && s->image_type->kind == TD_ARRAY ? td_element(s->image_type) : nullptr;
        return sub_element(s, i, et, it, i * et->size, i * per);
    }
    const td_member *m = td_members(t);
    int first = 0;
    for (int k = 0; k < i; k++)
        first += fli_scalar_count(m[k].type);
    if (!is_composite(m[i].type))
        return table[first];
    const type_desc *it = s->image_type && s->image_type->kind == TD_RECORD &&
                                  td_member_count(s->image_type) == td_member_count(t)
                              ? td_members(s->image_type)[i].type
                              : nullptr;
    return sub_element(s, i, m[i].type, it, m[i].offset, first);
}

extern "C" signal_rec ** tvr_GetSignalSubelements(signal_rec *signal, signal_rec **buffer);
static signal_rec ** tvr_GetSignalSubelements_body(signal_rec *signal, signal_rec **buffer)
{
    signal_rec *s = value_signal(signal, "tvr_GetSignalSubelements");
    if (!s || !is_composite(s->type))
        return nullptr;
    if (!elements_of(s)) {
        transcript_printf("INTERNAL ERROR: tvr_GetSignalSubelements() cannot find subelements of %s\n",
                          declared_name(s));
        return nullptr;
    }
    int n = s->type->kind == TD_ARRAY ? fli_tick_length(s->type) : td_member_count(s->type);
    if (!buffer)
        buffer = static_cast<signal_rec **>(heap_calloc(sizeof(signal_rec *) * (size_t)(n ? n : 1)));
    for (int i = 0; i < n; i++)
        buffer[i] = element_handle(s, i);
    return buffer;
}

// ------------------------------------------------------ indirect names

// Appends text to the buffer, never past its last byte; 0 when cut.
static int put(char *buffer, int length, int *at, const char *text)
{
    while (*text) {
        if (*at >= length - 1) {
            buffer[*at] = 0;
            return 0;
        }
        buffer[(*at)++] = *text++;
    }
    buffer[*at] = 0;
    return 1;
}

static bool contains(signal_rec *s, signal_rec *target)
{
    if (s == target)
        return true;
    if (!is_composite(s->type) || !elements_of(s))
        return false;
    int n = s->type->kind == TD_ARRAY ? fli_tick_length(s->type) : td_member_count(s->type);
    for (int i = 0; i < n; i++)
        if (signal_rec *e = element_handle(s, i))
            if (contains(e, target))
                return true;
    return false;
}

// Writes the suffixes from s down to target (which lies below s); a
// suffix that does not fit is left out whole.
static void suffixes(signal_rec *s, signal_rec *target, char *buffer, int length, int *at)
{
    while (s != target) {
        const type_desc *t = s->type;
        int n = t->kind == TD_ARRAY ? fli_tick_length(t) : td_member_count(t);
        signal_rec *next = nullptr;
        int i = 0;
        for (; i < n && !next; i++)
            if (signal_rec *e = element_handle(s, i))
                if (contains(e, target))
                    next = e;
        if (!next)
            return;
        i--;
        char part[300];
        if (t->kind == TD_ARRAY)
            snprintf(part, sizeof part, "(%d)", i * (t->direction == -1 ? -1 : 1) + td_left(t));
        else
            snprintf(part, sizeof part, ".%s", td_members(t)[i].name ? td_members(t)[i].name : "");
        int mark = *at;
        if (!put(buffer, length, at, part)) {
            *at = mark;
            buffer[mark] = 0;
            return;
        }
        s = next;
    }
}

extern "C" char * tvr_GetSignalNameIndirect(signal_rec *signal, char *buffer, int length);
static char * tvr_GetSignalNameIndirect_body(signal_rec *signal, char *buffer, int length)
{
    if (!signal) {
        fli_null_arg("signal ID", "tvr_GetSignalNameIndirect");
        return nullptr;
    }
    if (!buffer || length <= 0) {
        length = 1024;
        buffer = static_cast<char *>(heap_calloc((size_t)length));
    }
    buffer[0] = 0;
    int at = 0;
    if (!put(buffer, length, &at, declared_name(signal)))
        return buffer;
    hier_rec *n = node_of(signal);
    signal_rec *top = n ? static_cast<signal_rec *>(hier_signal_of(n)) : nullptr;
    if (!top || top == signal)
        return buffer;
    if (contains(top, signal))
        suffixes(top, signal, buffer, length, &at);
    else
        put(buffer, length, &at, "?");
    return buffer;
}

void fli_signals_reset(void)
{
    fli_subelement_cache = nullptr;
    signal_cursor_region = nullptr;
    signal_cursor = nullptr;
}

// ------------------------------------------------------ traced entries

extern "C" signal_rec * tvr_FirstSignal(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_FirstSignal_body(region);
    fli_trace_enter_class("tvr_FirstSignal", TC_CREATE);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    signal_rec * r = tvr_FirstSignal_body(region);
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec * tvr_NextSignal(void)
{
    if (!fli_trace_on)
        return tvr_NextSignal_body();
    fli_trace_enter_class("tvr_NextSignal", TC_CREATE);
    fli_trace_args_done();
    signal_rec * r = tvr_NextSignal_body();
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" const char * tvr_GetSignalName(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetSignalName_body(signal);
    fli_trace_enter_class("tvr_GetSignalName", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    const char * r = tvr_GetSignalName_body(signal);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" hier_rec * tvr_GetSignalRegion(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetSignalRegion_body(signal);
    fli_trace_enter_class("tvr_GetSignalRegion", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    hier_rec * r = tvr_GetSignalRegion_body(signal);
    fli_trace_return_handle(r, TK_REGION);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" int tvr_GetSignalMode(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetSignalMode_body(signal);
    fli_trace_enter_class("tvr_GetSignalMode", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    int r = tvr_GetSignalMode_body(signal);
    fli_trace_return_int(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" type_desc * tvr_GetSignalType(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetSignalType_body(signal);
    fli_trace_enter_class("tvr_GetSignalType", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    type_desc * r = tvr_GetSignalType_body(signal);
    fli_trace_return_handle(r, TK_TYPE);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" long tvr_GetSignalValue(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetSignalValue_body(signal);
    fli_trace_enter_class("tvr_GetSignalValue", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    long r = tvr_GetSignalValue_body(signal);
    fli_trace_return_long(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void * tvr_GetArraySignalValue(signal_rec *signal, void *buffer)
{
    if (!fli_trace_on)
        return tvr_GetArraySignalValue_body(signal, buffer);
    fli_trace_enter_class("tvr_GetArraySignalValue", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_address(buffer, 1);
    fli_trace_args_done();
    void * r = tvr_GetArraySignalValue_body(signal, buffer);
    fli_trace_return_address((const void *)r, "void *");
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" long tvr_GetDrivingValue(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetDrivingValue_body(signal);
    fli_trace_enter_class("tvr_GetDrivingValue", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    long r = tvr_GetDrivingValue_body(signal);
    fli_trace_return_long(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_SignalImage(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_SignalImage_body(signal);
    fli_trace_enter_class("tvr_SignalImage", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    const char * r = tvr_SignalImage_body(signal);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_SetSignalValue(signal_rec *signal, long value)
{
    if (!fli_trace_on)
        return tvr_SetSignalValue_body(signal, value);
    fli_trace_enter_class("tvr_SetSignalValue", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_long((long)value);
    fli_trace_args_done();
    tvr_SetSignalValue_body(signal, value);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" void tvr_SetInputValue(signal_rec *signal, long value)
{
    if (!fli_trace_on)
        return tvr_SetInputValue_body(signal, value);
    fli_trace_enter_class("tvr_SetInputValue", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_long((long)value);
    fli_trace_args_done();
    tvr_SetInputValue_body(signal, value);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" signal_rec * tvr_FindPort(fli_iface_node *ports, const char *name)
{
    if (!fli_trace_on)
        return tvr_FindPort_body(ports, name);
    fli_trace_enter_class("tvr_FindPort", TC_CREATE);
    fli_trace_arg_handle(ports, TK_IFACE_LIST);
    fli_trace_arg_string(name, 1);
    fli_trace_args_done();
    signal_rec * r = tvr_FindPort_body(ports, name);
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec * tvr_GetParentSignal(signal_rec *signal)
{
    if (!fli_trace_on)
        return tvr_GetParentSignal_body(signal);
    fli_trace_enter_class("tvr_GetParentSignal", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_args_done();
    signal_rec * r = tvr_GetParentSignal_body(signal);
    fli_trace_return_handle(r, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" signal_rec ** tvr_GetSignalSubelements(signal_rec *signal, signal_rec **buffer)
{
    if (!fli_trace_on)
        return tvr_GetSignalSubelements_body(signal, buffer);
    fli_trace_enter_class("tvr_GetSignalSubelements", TC_CREATE);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_address(buffer, 1);
    fli_trace_args_done();
    signal_rec ** r = tvr_GetSignalSubelements_body(signal, buffer);
    fli_trace_return_array((void *const *)r, 0, TK_SIGNAL);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" char * tvr_GetSignalNameIndirect(signal_rec *signal, char *buffer, int length)
{
    if (!fli_trace_on)
        return tvr_GetSignalNameIndirect_body(signal, buffer, length);
    fli_trace_enter_class("tvr_GetSignalNameIndirect", TC_PLAIN);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_address(buffer, 1);
    fli_trace_arg_int((int)length);
    fli_trace_args_done();
    char * r = tvr_GetSignalNameIndirect_body(signal, buffer, length);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}
