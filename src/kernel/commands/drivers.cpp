#include "kernel/commands/drivers.h"
#include "kernel/commands/drivers_collect.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "kernel/commands/object_lookup.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/commands/dataflow.h"
#include "kernel/commands/vl_net_neighbours.h"
#include "kernel/core/action_table.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_net_walk.h"
#include "kernel/verilog/vl_vhdl_link.h"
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
static void list_net(vl_net_rec *net, const vl_switch_rec *sw, int depth, std::string &out);
static void list_signal(signal_rec *s, int depth, const std::string &shown, std::string &out);
static void list_port(const signal_connection *c, const signal_rec *input, const signal_rec *s, int depth,
                      std::string &out);

// The signals on the path being listed: a net and the VHDL signal it is
// joined to list each other once.
static std::vector<const signal_rec *> signals_listed;

static int on_path(const signal_rec *s)
{
    for (const signal_rec *t : signals_listed)
        if (t == s)
            return 1;
    return 0;
}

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

// A port that crosses the language boundary: the Verilog net bit that
// feeds it through a port source of a Verilog kind.
static vl_net_rec *feeding_net(const signal_rec *s)
{
    for (const signal_connection *c = static_cast<const signal_connection *>(s->port_sources); c; c = c->next)
        if (vl_net_rec *n = vl_connection_net(c))
            return n;
    return nullptr;
}

signal_rec *driver_source_follow(signal_rec *s, vl_net_rec **net_out)
{
    if (net_out)
        *net_out = nullptr;
    // A port reaches its actual upward: an out or inout port through its
    // upward link, an in port through the connection that feeds it; an in
    // port below a Verilog module through the object of the enclosing
    // region whose connections hold it, else through the net bit feeding
    // it, where the walk ends.
    for (int guard = 0; s && guard < 10000; guard++) {
        signal_rec *up = s->upward;
        if (!up && s->port_mode == 1)
            up = in_port_actual(s);
        if (!up && s->port_mode == 1) {
            hier_rec *node = signal_node(s, nullptr);
            hier_rec *cursor = node ? node->parent : nullptr;
            up = find_process_of_signal(s, &cursor, nullptr);
            if (!up) {
                vl_net_rec *n = feeding_net(s);
                if (!n && node && node->parent)
                    n = vl_net_bit_reading_into(node->parent->parent, s, nullptr);
                if (n && net_out) {
                    *net_out = n;
                    return nullptr;
                }
            }
        }
        if (!up)
            break;
        s = up;
    }
    return s;
}

// ------------------------------------------------------------ Verilog nets

// The hierarchy node of each net object, found once per command.
static std::map<const vl_net_object *, hier_rec *> net_nodes;

static void collect_net_nodes(hier_rec *node, int depth)
{
    for (; node; node = node->next_sibling) {
        if (vl_net_object *o = vl_net_node_object(node))
            net_nodes[o] = node;
        else if (depth < 1000 && hier_is_scope(node))
            collect_net_nodes(hier_first_child(node), depth + 1);
    }
}

static const vl_net_slot *slot_of(const vl_net_rec *net)
{
    const vl_net_slot *slot = static_cast<const vl_net_slot *>(net->owner);
    return slot && slot->object ? slot : nullptr;
}

static hier_rec *net_node(const vl_net_rec *net)
{
    const vl_net_slot *slot = slot_of(net);
    if (!slot)
        return nullptr;
    if (net_nodes.empty())
        collect_net_nodes(root_region, 0);
    auto it = net_nodes.find(slot->object);
    return it == net_nodes.end() ? nullptr : it->second;
}

// The net's full name and its bit suffix ("[n]", empty for a scalar).
static std::string net_name(const vl_net_rec *net)
{
    hier_rec *node = net_node(net);
    const vl_net_slot *slot = slot_of(net);
    std::string name = node ? object_full_name(node) : "";
    if (slot) {
        char suffix[24];
        vl_net_object *o = slot->object;
        name += vl_net_bit_suffix(o, (uint32_t)(slot - vl_net_slots(o)), suffix, sizeof suffix);
    }
    return name;
}

static int owned_by_force(const void *owner)
{
    const process_rec *p = static_cast<const process_rec *>(owner);
    return p && p->name && strcmp(p->name, "<force>") == 0;
}

// Forced: held by a force or freeze update, by a force of a Verilog
// thread, or driven first by the force command's driver.
static int net_forced(const vl_net_rec *net)
{
    return net->update_action == action_address(ACT_qvksVlTempForce) ||
           net->update_action == action_address(ACT_qvksVlFreezeForce) || (net->ext && net->ext->force) ||
           (net->drivers && owned_by_force(vl_driver_source(net->drivers)->owner));
}

static std::string strength_text(unsigned b) { return vl_strength_to_string(b & 0xFF); }

// A gate's process has the gate record in the place of its region (the
// record names its process back); a gate is named by the region whose
// process list holds it, by its instance name alone when none does.
static int is_gate_process(const process_rec *p)
{
    const vl_gate_rec *g = static_cast<const vl_gate_rec *>(p->region);
    return g && g->process == p;
}

static std::string owner_name(const void *owner)
{
    const process_rec *p = static_cast<const process_rec *>(owner);
    if (!p)
        return "NULL";
    if (is_gate_process(p)) {
        std::string name;
        if (hier_rec *own = dataflow_vl_hooks.instance_region(p)) {
            name = hier_full_path(own, nullptr, 0);
            if (name != path_separator_text)
                name += path_separator_text;
        }
        return name + (p->name ? p->name : "");
    }
    return process_full_name(p);
}

static void list_net(vl_net_rec *net, const vl_switch_rec *sw, int depth, std::string &out)
{
    char line[600];
    std::string name = net_name(net);
    std::string forced = net_forced(net) ? " FORCED " : "";
    std::string value = strength_text(net->value);
    if (depth == 0)
        snprintf(line, sizeof line, " %s%s : Net %s\n", value.c_str(), forced.c_str(), name.c_str());
    else if (sw)
        snprintf(line, sizeof line, "%*s Switch %s is on\n", depth * 2, "", owner_name(sw->process).c_str());
    else
        snprintf(line, sizeof line, "%*s %s%s : Port %s\n", depth * 2, "", value.c_str(), forced.c_str(),
                 name.c_str());
    out += line;
    net->flags |= VL_NET_VISITED;
    hier_rec *node = net_node(net);
    if (!node || !hier_du_nodebug(node)) {
        for (vl_driver_rec *listed = net->drivers; listed; listed = listed->next) {
            // A split's driver is shown as the one it stands for: its value
            // and pending change are that driver's, before the delay.
            vl_driver_rec *d = listed;
            if (vl_driver_rec *real = vl_split_driver_of(listed))
                d = real;
            vl_driver_source_rec *src = vl_driver_source(d);
            std::string who = sw ? name : owner_name(src->owner);
            snprintf(line, sizeof line, "%*s %s : Driver %s", depth * 2 + 2, "", strength_text(d->current).c_str(),
                     who.c_str());
            out += line;
            if (src->pending_event) {
                tvrTime64T at;
                event_time(src->pending_event, &at);
                snprintf(line, sizeof line, "\n%*s     %s at %s", depth * 2 + 2, "", strength_text(d->pending).c_str(),
                         time_to_string(at, TIME_FMT_LARGEST_UNIT));
                out += line;
            }
            out += "\n";
        }
    }
    if (depth >= 200 || !net->ext)
        return;
    // Nets joined through switches that are on, each listed once (the
    // visit mark stays until the next listing clears it).
    for (vl_switch_cell *c = net->ext->switches; c; c = c->next) {
        const vl_switch_rec *s = c->sw;
        vl_net_rec *other = s->nets[0] == net ? s->nets[1] : s->nets[0];
        if (s->control == 1 && other && !(other->flags & VL_NET_VISITED))
            list_net(other, s, depth + 1, out);
    }
    // The VHDL ports joined to the net, read from it or driven by it.
    std::vector<signal_rec *> ports;
    auto add = [&ports](signal_rec *p) {
        if (!p || on_path(p))
            return;
        for (signal_rec *q : ports)
            if (q == p)
                return;
        ports.push_back(p);
    };
    add(net->ext->joined);
    add(net->vhdl_driven);
    for (vl_vhdl_link *l = net->ext->vhdl_drivers; l; l = l->next)
        add(l->signal);
    for (vl_vhdl_link *l = net->ext->vhdl_readers; l; l = l->next)
        add(l->signal);
    for (signal_rec *p : ports)
        list_signal(p, depth + 1, "", out);
}

void drivers_list_net(vl_net_rec *net, const vl_switch_rec *sw, int depth, std::string &out)
{
    list_net(net, sw, depth, out);
}

static void list_signal(signal_rec *s, int depth, const std::string &shown, std::string &out)
{
    // Every record the walk reaches goes to a driving-signals query that
    // collects while the command runs.
    driver_array_push(s);
    // An in port has no drivers of its own: its effective value is what
    // its actual (through a conversion, if any) gave it.
    const void *value = (s->flags & FLAG_IS_ATOMIC) || s->port_mode == 1 ? s->value : s->driving_value;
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
    // it from below (an inout port is in both lists, listed once); the
    // Verilog net bits it is connected to, each once.
    if (depth >= 200)
        return;
    signals_listed.push_back(s);
    for (signal_connection *c = static_cast<signal_connection *>(s->connections); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT && c->other)
            list_port(c, s, s, depth + 1, out);
    for (signal_connection *c = static_cast<signal_connection *>(s->port_sources); c; c = c->next)
        if (c->kind == CONNECTION_VHDL_PORT && c->other && !feeds(s, c->other))
            list_port(c, c->other, s, depth + 1, out);
    for (const void *list : {s->connections, s->port_sources})
        for (signal_connection *c = static_cast<signal_connection *>(const_cast<void *>(list)); c; c = c->next)
            if (vl_net_rec *n = vl_connection_net(c))
                if (!(n->flags & VL_NET_VISITED))
                    list_net(n, nullptr, depth + 1, out);
    signals_listed.pop_back();
}

// A port below a record, through its connection: one with a conversion
// function shows the conversion first (its value is not kept: the region
// of the port and the value of the conversion's input), the port one
// level deeper.
static void list_port(const signal_connection *c, const signal_rec *input, const signal_rec *s, int depth,
                      std::string &out)
{
    if (!c->conversion) {
        list_signal(c->other, depth, "", out);
        return;
    }
    hier_rec *node = signal_node(c->other, nullptr);
    hier_rec *region = node ? node->parent : nullptr;
    const void *value = (input->flags & FLAG_IS_ATOMIC) ? input->value : input->driving_value;
    out += indent(depth * 2) + "<unavailable> " + (is_forced(s) ? " FORCED " : "") + ": Conversion of " +
           (region ? object_full_name(region) : "") + " with inputs " + value_text(value, input->type) + "\n";
    list_signal(c->other, depth + 1, "", out);
}

void drivers_list_signal(signal_rec *s, int depth, std::string &out) { list_signal(s, depth, "", out); }

// Lists one element (or the whole signal) with its source; the element is
// named by the match and its index in the matched array, if any.
static void list_element(signal_rec *element, const std::string &match_name, const std::string &suffix,
                         std::string &out)
{
    vl_net_rec *net = nullptr;
    signal_rec *source = driver_source_follow(element, &net);
    if (net) {
        out += "Signal " + match_name + suffix + " connects to top level " + net_name(net) + "\n";
        vl_clear_switch_marks(net);
        list_net(net, nullptr, 0, out);
        vl_clear_switch_marks(net);
        return;
    }
    vl_clear_switch_marks_of_signal(source);
    if (source != element) {
        out += "Signal " + match_name + suffix + " connects to top level " + signal_name(source) + "\n";
        list_signal(source, 0, "", out);
        vl_clear_switch_marks_of_signal(source);
        return;
    }
    list_signal(source, 0, match_name + suffix, out);
    // The marks go again: the network's resolution reads them.
    vl_clear_switch_marks_of_signal(source);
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

// A whole net kept as one packed value: its bits as 0, 1, z and x, the
// highest first.
static std::string packed_text(const uint32_t *words, uint32_t width)
{
    std::string text;
    for (uint32_t i = width; i-- > 0;) {
        unsigned a = (words[2 * (i / 32)] >> (i % 32)) & 1u, b = (words[2 * (i / 32) + 1] >> (i % 32)) & 1u;
        text += b ? (a ? 'x' : 'z') : (a ? '1' : '0');
    }
    return text;
}

static void list_whole_net(vl_net_object *o, const std::string &name, std::string &out)
{
    vl_whole_net_rec *w = vl_net_whole(o);
    out += " " + (w && w->value ? packed_text(w->value, w->width) : std::string("NULL")) + " : Net " + name + "\n";
    for (vl_whole_driver_rec *d = w ? w->drivers : nullptr; d; d = d->next) {
        if (!d->owner)
            continue;
        out += "   " + (d->current ? packed_text(d->current, w->width) : std::string("NULL")) + " : Driver " +
               owner_name(d->owner) + "\n";
        if (d->pending_event && d->pending) {
            tvrTime64T at;
            event_time(static_cast<QvEvent *>(d->pending_event), &at);
            out += "        " + packed_text(d->pending, w->width) + " at " +
                   time_to_string(at, TIME_FMT_LARGEST_UNIT) + "\n";
        }
    }
}

// A Verilog net: each bit of the selection from the lowest, followed to
// the VHDL signal it is joined to when that signal drives it.
static void list_net_match(hier_rec *node, const value_ref &value, const std::string &name, std::string &out)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o)
        return;
    if (o->decl && o->decl->whole) {
        list_whole_net(o, name, out);
        return;
    }
    vl_net_slot *slots = value.address ? static_cast<vl_net_slot *>(value.address) : vl_net_slots(o);
    int32_t width = value.type && td_width(value.type) > 0 ? td_width(value.type) : 1;
    for (int32_t i = 0; i < width; i++) {
        vl_net_rec *net = slots[i].net;
        if (!net)
            continue;
        signal_rec *joined = net->ext ? net->ext->joined : nullptr;
        if (joined && net->vhdl_driven != joined) {
            signal_rec *source = driver_source_follow(joined, nullptr);
            out += "Net " + net_name(net) + " connects to top level " + signal_name(source) + "\n";
            vl_clear_switch_marks_of_signal(source);
            list_signal(source, 0, "", out);
            vl_clear_switch_marks_of_signal(source);
            continue;
        }
        // The marks are cleared before the walk and again after it: the
        // network's resolution reads them.
        vl_clear_switch_marks(net);
        list_net(net, nullptr, 0, out);
        vl_clear_switch_marks(net);
    }
}

int tvr_drivers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    std::string out;
    net_nodes.clear();
    signals_listed.clear();
    for (int i = 1; i < argc; i++) {
        const char *cursor = argv[i];
        int count = obj_find_matches(&cursor, 0, 0);
        int listed = 0;
        const char *selection = cursor;
        for (int k = 0; k < count; k++) {
            hier_rec *node = obj_next_match();
            if (node && hier_node_kind(node) == accNet) {
                value_ref value{};
                const char *name = nullptr;
                const char *c = selection;
                if (!obj_match_signal_value(&c, &value, &name))
                    continue;
                listed++;
                list_net_match(node, value, name ? name : "", out);
                continue;
            }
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
    net_nodes.clear();
    Tcl_ResetResult(interp);
    Tcl_SetResult(interp, const_cast<char *>(out.c_str()), TCL_VOLATILE);
    return TCL_OK;
}
