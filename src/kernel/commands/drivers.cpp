#include "kernel/commands/drivers.h"
#include "kernel/commands/drivers_collect.h"

#include <cstdio>
#include <cstring>

#include "kernel/commands/object_lookup.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/type_desc.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"

// The alias byte of a node's record: 1 for a port collapsed onto an actual
// that has a node of its own (where a signal keeps its update mode).
struct port_alias_view {
    uint8_t port_mode;
    uint8_t alias_flag;
};

// The node that names a signal: its own, or its composite's for an
// element, with the element's index suffix.
static hier_rec *signal_node(const signal_rec *s, std::string *suffix)
{
    char buffer[24];
    std::string text;
    while (s && (s->flags & FLAG_ELEMENT_OF_PARENT) && s->parent) {
        text = std::string(signal_index_suffix(s, buffer)) + text;
        s = s->parent;
    }
    if (suffix)
        *suffix = text;
    return s ? static_cast<hier_rec *>(s->hier_node) : nullptr;
}

static std::string signal_name(const signal_rec *s)
{
    std::string suffix;
    hier_rec *node = signal_node(s, &suffix);
    // An element that keeps no link to its composite is found in the
    // element table of its node's signal (one-dimensional arrays).
    const signal_rec *whole = node ? static_cast<const signal_rec *>(hier_signal_of(node)) : nullptr;
    if (suffix.empty() && whole && whole != s && whole->elements && whole->type && whole->type->kind == TD_ARRAY &&
        reinterpret_cast<const port_alias_view *>(whole)->alias_flag != 1) {
        const type_desc *e = td_element(whole->type);
        int n = whole->image_type ? whole->image_type->size / 4 : 0;
        for (int k = 0; e && e->kind != TD_ARRAY && e->kind != TD_RECORD && k < n; k++)
            if (whole->elements[k] == s) {
                char buffer[24];
                snprintf(buffer, sizeof buffer, "(%ld)",
                         (long)(td_left(whole->type) + (whole->type->direction == -1 ? -k : k)));
                suffix = buffer;
                break;
            }
    }
    return std::string(node ? object_full_name(node) : "") + suffix;
}

static int is_forced(const signal_rec *s)
{
    return s->update_mode == UPDATE_DEPOSITED || s->update_mode == UPDATE_RECHOOSE ||
           s->update_mode == UPDATE_FROZEN;
}

static int feeds(const signal_rec *actual, const signal_rec *formal);

static std::string value_text(const void *value, const type_desc *type)
{
    if (!value || !type)
        return "NULL";
    return format_value_text(value, type, RADIX_SYMBOLIC, 0);
}

static std::string indent(int width)
{
    char buffer[300];
    snprintf(buffer, sizeof buffer, "%*s ", width > 280 ? 280 : width, "");
    return buffer;
}

static int feeds(const signal_rec *actual, const signal_rec *formal)
{
    for (const signal_connection *c = static_cast<const signal_connection *>(actual->connections); c; c = c->next)
        if (c->other == formal)
            return 1;
    return 0;
}

// An in port keeps no link to its actual: the actual is the signal of the
// enclosing region (or one of its elements) whose connections lead to it.
static signal_rec *in_port_actual(const signal_rec *formal)
{
    hier_rec *node = signal_node(formal, nullptr);
    hier_rec *instance = node ? node->parent : nullptr;
    hier_rec *above = instance ? instance->parent : nullptr;
    if (!above)
        return nullptr;
    for (hier_rec *c = hier_first_child(above); c; c = c->next_sibling) {
        if (hier_node_kind(c) != accSignal)
            continue;
        signal_rec *s = static_cast<signal_rec *>(hier_signal_of(c));
        if (!s || reinterpret_cast<const port_alias_view *>(s)->alias_flag == 1)
            continue;
        if (feeds(s, formal))
            return s;
        int n = s->elements && s->image_type ? s->image_type->size / 4 : 0;
        for (int i = 0; i < n; i++)
            if (s->elements[i] && feeds(s->elements[i], formal))
                return s->elements[i];
    }
    return nullptr;
}

signal_rec *driver_source_follow(signal_rec *s)
{
    // A port reaches its actual upward: an out or inout port through its
    // upward link, an in port through the connection that feeds it.
    for (int guard = 0; s && guard < 10000; guard++) {
        signal_rec *up = s->upward;
        if (!up && s->port_mode == 1)
            up = in_port_actual(s);
        if (!up)
            break;
        s = up;
    }
    return s;
}

static void list_signal(signal_rec *s, int depth, const std::string &shown, std::string &out)
{
    // Every record the walk reaches goes to a driving-signals query that
    // collects while the command runs.
    driver_array_push(s);
    const void *value = (s->flags & FLAG_IS_ATOMIC) ? s->value : s->driving_value;
    std::string text = value_text(value, s->type);
    std::string forced = is_forced(s) ? " FORCED " : "";
    std::string name = shown.empty() ? signal_name(s) : shown;
    if (depth == 0)
        out += " " + text + " " + forced + ": Signal " + name + "\n";
    else if (s->port_mode)
        out += indent(depth * 2) + text + ": Port " + forced + name + "\n";
    else
        out += indent(depth * 2) + text + " " + forced + ": Element " + name + "\n";
    hier_rec *node = signal_node(s, nullptr);
    if (!node || !hier_du_nodebug(node)) {
        for (driver_rec *d = static_cast<driver_rec *>(s->drivers); d; d = d->next) {
            out += indent(depth * 2 + 2) + value_text(d->driving_value, d->type ? d->type : s->type) +
                   " : Driver " + process_full_name(d->owner) + "\n";
            for (waveform *w = d->current ? d->current->next : nullptr; w; w = w->next) {
                if (!w->value)
                    out += indent(depth * 2 + 2) + "    NULL\n";
                else
                    out += indent(depth * 2 + 2) + "    " + value_text(w->value, d->type ? d->type : s->type) +
                           " at " + time_to_string(w->time, TIME_FMT_LARGEST_UNIT) + "\n";
            }
        }
    }
    // The ports below: those that follow the record, and those that drive
    // it from below (an inout port is in both lists, listed once).
    for (signal_connection *c = static_cast<signal_connection *>(s->connections); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT && c->other)
            list_signal(c->other, depth + 1, "", out);
    for (signal_connection *c = static_cast<signal_connection *>(s->port_sources); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT && c->other && !feeds(s, c->other))
            list_signal(c->other, depth + 1, "", out);
}

void drivers_list_signal(signal_rec *s, int depth, std::string &out) { list_signal(s, depth, "", out); }

// Lists one element (or the whole signal) with its source; the element is
// named by the match and its index in the matched array, if any.
static void list_element(signal_rec *element, const std::string &match_name, const std::string &suffix,
                         std::string &out)
{
    signal_rec *source = driver_source_follow(element);
    if (source != element) {
        out += "Signal " + match_name + suffix + " connects to top level " + signal_name(source) + "\n";
        list_signal(source, 0, "", out);
        return;
    }
    list_signal(source, 0, match_name + suffix, out);
}

struct element_walk {
    std::string *out;
    const std::string *name;
    signal_rec **base;
    const type_desc *array;   // a one-dimensional array of scalars, else null
};

static int visit_element(const type_desc *, signal_rec **cell, const type_desc *, void *, void *user)
{
    element_walk *w = static_cast<element_walk *>(user);
    std::string suffix;
    if (w->array) {
        int32_t k = (int32_t)(cell - w->base);
        char buffer[24];
        snprintf(buffer, sizeof buffer, "(%ld)",
                 (long)(td_left(w->array) + (w->array->direction == -1 ? -k : k)));
        suffix = buffer;
    }
    if (*cell)
        list_element(*cell, *w->name, suffix, *w->out);
    return 1;
}

int tvr_drivers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    std::string out;
    for (int i = 1; i < argc; i++) {
        const char *cursor = argv[i];
        int count = obj_find_matches(&cursor, 0, 0);
        int listed = 0;
        const char *selection = cursor;
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            if (!node || hier_node_kind(node) != accSignal)
                continue;
            value_ref structure{}, value{};
            signal_rec *signal = nullptr;
            const char *name = nullptr;
            const char *c = selection;
            if (!obj_match_process_value(&c, &structure, &value, &signal, &name))
                continue;
            std::string match_name = name ? name : "";
            listed++;
            int composite = value.type && (value.type->kind == TD_ARRAY || value.type->kind == TD_RECORD);
            if (signal->elements && composite) {
                const type_desc *e = value.type->kind == TD_ARRAY ? td_element(value.type) : nullptr;
                int flat = e && e->kind != TD_ARRAY && e->kind != TD_RECORD;
                element_walk w = {&out, &match_name, static_cast<signal_rec **>(structure.address),
                                  flat ? value.type : nullptr};
                td_walk_signal_value(structure.type, static_cast<signal_rec **>(structure.address), value.type,
                                     nullptr, visit_element, &w);
            } else if (signal->elements && structure.address) {
                // A selected element of a composite.
                list_element(*static_cast<signal_rec **>(structure.address), match_name, "", out);
            } else {
                list_element(signal, match_name, "", out);
            }
        }
        obj_match_list_free();
        if (!listed) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, argv[i], " is not a Signal, Net or Port", (char *)nullptr);
            return TCL_ERROR;
        }
    }
    Tcl_ResetResult(interp);
    Tcl_SetResult(interp, const_cast<char *>(out.c_str()), TCL_VOLATILE);
    return TCL_OK;
}
