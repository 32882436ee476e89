// Verilog module ports joined to VHDL signals, in both directions of
// instantiation.
#include "kernel/load/elab/vl_vhdl_ports.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/triggers.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_vhdl_link.h"

// Connections of a Verilog kind carry any code but the VHDL port's.
static constexpr uint16_t CONNECTION_VERILOG_NET = 1;

int vl_vhdl_kind_of(const type_desc *t)
{
    if (!t || t->kind != TD_ENUM || !t->element)
        return -1;
    int32_t count = td_right(t) - td_left(t);
    count = (count < 0 ? -count : count) + 1;
    const char *first = td_literals(t)[0];
    if (!first)
        return -1;
    if (strcmp(first, "'U'") == 0 && count <= 9)
        return VL_KIND_STD_LOGIC;
    if (strcmp(first, "'0'") == 0 && count <= 2)
        return VL_KIND_BIT;
    if ((strcasecmp(first, "nul") == 0 || strcasecmp(first, "hi0") == 0) && count <= 256)
        return VL_KIND_BYTE;
    return -1;
}

// The text of one message, a %s in format taking each of up to two words.
static void say(void (*sink)(const char *), const char *format, const char *a, const char *b = "")
{
    char text[600];
    snprintf(text, sizeof text, format, a ? a : "", b ? b : "");
    sink(text);
}

// An extended identifier's characters without its backslashes (a Verilog
// one ends at its blank).
static void bare(const char *name, const char **start, size_t *length)
{
    size_t n = strlen(name);
    if (n && name[0] == '\\') {
        name++;
        n--;
        if (n && (name[n - 1] == '\\' || name[n - 1] == ' '))
            n--;
    }
    *start = name;
    *length = n;
}

int vl_port_names_match(const char *a, const char *b)
{
    if (!a || !b)
        return 0;
    const char *sa, *sb;
    size_t la, lb;
    bare(a, &sa, &la);
    bare(b, &sb, &lb);
    return la == lb && strncmp(sa, sb, la) == 0;
}

static vl_connection_rec *new_connection(vl_net_rec *net, int kind, void **list)
{
    vl_connection_rec *c = (vl_connection_rec *)core_nofree_alloc(sizeof *c);
    memset(c, 0, sizeof *c);
    c->kind = CONNECTION_VERILOG_NET;
    c->reader_kind = (uint16_t)kind;
    c->net = net;
    c->next = (vl_connection_rec *)*list;
    *list = c;
    return c;
}

static vl_vhdl_link *new_link(signal_rec *s, int kind, vl_vhdl_link **list)
{
    vl_vhdl_link *l = (vl_vhdl_link *)core_nofree_alloc(sizeof *l);
    l->signal = s;
    l->kind = (uint32_t)kind;
    l->next = *list;
    *list = l;
    return l;
}

// ---------------------------------------------------------------- a VHDL signal to a port

int vl_connect_vhdl_signal_to_net(vl_net_rec *net, signal_rec *s, int flags, const char *port_name)
{
    int kind = vl_vhdl_kind_of(s->type);
    if (kind < 0) {
        say(vl_port_hooks.error, "Type of VHDL signal is incompatible with Verilog port '%s'.", port_name);
        return 1;
    }
    if (flags & VL_LINK_VHDL_DRIVES) {
        // The signal's changes reach the net through its list of nets.
        vl_net_ext *e = vl_net_extension(net);
        e->joined = s;
        e->joined_kind = (uint16_t)kind;
        net->flags2 |= VL_NET_JOINED_VHDL;
        new_connection(net, kind, &s->connections);
    }
    if (flags & VL_LINK_VERILOG_DRIVES) {
        // The signal reads the net as one of its port sources.
        net->vhdl_driven = s;
        new_connection(net, kind, &s->port_sources);
    }
    // A joined net resolves with the signal's value beside its drivers.
    const vl_net_slot *slot = (const vl_net_slot *)net->owner;
    vl_net_choose_resolution(net, slot && slot->object && slot->object->decl ? vl_decl_full_type(slot->object->decl)
                                                                              : (unsigned)VL_NET_WIRE);
    // The signal keeps its own update: its value is its drivers' and the
    // net's, the net being one of its port sources when it drives it.
    vl_check_tran_vhdl(net);
    return 0;
}

static int link_flags(const vl_port_rec *port)
{
    uint32_t dir = port->decl ? port->decl->direction : VL_PORT_INPUT;
    return dir == VL_PORT_INPUT ? 1 : dir == VL_PORT_OUTPUT ? 2 : 3;
}

static const char *port_name(const vl_port_rec *port)
{
    return port->decl && port->decl->name ? port->decl->name : "";
}

// Scalar elements of an array value of byte-sized enumeration elements.
static uint32_t array_length(const type_desc *t)
{
    const type_desc *e = td_element(t);
    int32_t es = e && e->size > 0 ? e->size : 1;
    return t->size > 0 ? (uint32_t)(t->size / es) : 0u;
}

// The net of port bit i as elaboration left it (the inner slot, while the
// port's reference list still holds it).
static vl_net_rec *inner_net(vl_port_rec *port, uint32_t i, void *)
{
    return port->bits[i].inner ? *port->bits[i].inner : nullptr;
}

// The port mode of a VHDL signal joined to a Verilog port: a VHDL port
// keeps the mode it was declared with, so that an inout or out port that a
// Verilog input only reads still holds its own driving value and answers
// as what it is; any other signal takes the Verilog port's direction (the
// latest one, when it is joined to several).
static void take_port_mode(signal_rec *s, int mode)
{
    if (s->port_mode && !s->mode_from_verilog)
        return;
    s->port_mode = (uint8_t)mode;
    s->mode_from_verilog = 1;
}

static int connect_port(vl_port_rec *port, int32_t element, vl_port_net_fn net_of, void *cookie, signal_rec *s)
{
    const char *name = port_name(port);
    int flags = link_flags(port);
    int is_array = s->type && s->type->kind == TD_ARRAY;
    int vector = element < 0 && (port->width > 1 || (port->decl && (port->decl->type_word >> 16) == 256));
    if (vector && !is_array) {
        say(vl_port_hooks.error, "Cannot connect scalar VHDL signal to vector Verilog port '%s'.", name);
        return 1;
    }
    if (!vector && is_array) {
        say(vl_port_hooks.error, "Cannot connect vector VHDL signal to scalar Verilog port '%s'.", name);
        return 1;
    }
    take_port_mode(s, flags);
    if (!vector) {
        vl_net_rec *net = net_of(port, element < 0 ? 0u : (uint32_t)element, cookie);
        return net ? vl_connect_vhdl_signal_to_net(net, s, flags, name) : 0;
    }
    uint32_t n = array_length(s->type);
    if (n != port->width) {
        say(vl_port_hooks.error, "Width of Verilog port '%s' does not match width of VHDL connection.", name);
        return 1;
    }
    if (!s->elements)
        granulate(s);
    for (uint32_t i = 0; i < n; i++) {
        vl_net_rec *net = net_of(port, i, cookie);
        signal_rec *e = s->elements[n - 1 - i];
        // The elements share the composite's mode (a split made just now
        // gives them none of their own yet).
        e->port_mode = s->port_mode;
        e->mode_from_verilog = s->mode_from_verilog;
        if (net && vl_connect_vhdl_signal_to_net(net, e, flags, name))
            return 1;
    }
    return 0;
}

int vl_connect_port_to_vhdl(vl_port_rec *port, signal_rec *s) { return connect_port(port, -1, inner_net, nullptr, s); }

int vl_connect_port_nets_to_vhdl(vl_port_rec *port, int32_t element, vl_port_net_fn net_of, void *cookie,
                                 signal_rec *s)
{
    return connect_port(port, element, net_of, cookie, s);
}

// ---------------------------------------------------------------- a module under a VHDL region

static port_map_entry *take_entry_named(const char *name)
{
    for (port_map_entry *e = pending_port_entries; e; e = e->next)
        if (vl_port_names_match(e->formal_name, name))
            return take_port_entry(e->formal_name);
    return nullptr;
}

static int port_mode_of(const vl_port_rec *port)
{
    int f = link_flags(port);
    return f == 1 ? PORT_IN : f == 2 ? PORT_OUT : PORT_INOUT;
}

void vl_connect_ports_from_vhdl(vl_module_ports *m)
{
    for (uint32_t i = 0; i < m->count; i++) {
        vl_port_rec *port = m->ports[i];
        if (!port || !port->decl || (port->decl->type_word & 0xFFFFu) != 35u)
            continue;
        port_map_entry *e = take_entry_named(port_name(port));
        if (!e)
            continue;   // the port stays unconnected
        if (e->association && !e->actual && !e->actual_elements) {
            say(vl_port_hooks.error, "Cannot default Verilog port '%s' from VHDL instantiation.", port_name(port));
            release_port_entry(e);
            continue;
        }
        signal_rec *s = e->actual;
        int mode = port_mode_of(port);
        // A value, a conversion or an aggregate actual goes through an
        // intermediate signal of the formal's type.
        if (!e->association)
            s = tc_const(e->formal_type, e->value_word1, e->value_word2);
        else if (e->actual_elements)
            s = tc_sig_aggr(e->actual_type, e->actual_elements, e->formal_type, e->formal_conversion,
                            e->actual_conversion, mode);
        else if (e->formal_conversion || e->actual_conversion)
            s = tc_sig(e->actual_type ? e->actual_type : e->actual->type, e->formal_type, e->actual,
                       e->formal_conversion, e->actual_conversion, mode);
        release_port_entry(e);
        if (s)
            vl_connect_port_to_vhdl(port, s);
    }
}

// ---------------------------------------------------------------- an entity under a Verilog module

static vl_conn_node *connection_for(const char *name)
{
    for (vl_conn_node *n = vl_current_conns.first; n; n = n->next) {
        if (n->used)
            continue;
        if (!vl_current_conns.named || vl_port_names_match(n->port_name, name))
            return n;
    }
    return nullptr;
}

static uint32_t connection_width(const vl_conn_node *n)
{
    uint32_t w = 0;
    for (const vl_conn_piece *p = n->pieces; p; p = p->next) {
        int32_t pw = p->type ? td_width(p->type) : 1;
        w += pw > 0 ? (uint32_t)pw : 1u;
    }
    return w;
}

// The connection's bit slot i (bits in the pieces' order).
static vl_net_slot *connection_slot(const vl_conn_node *n, uint32_t i)
{
    for (const vl_conn_piece *p = n->pieces; p; p = p->next) {
        int32_t pw = p->type ? td_width(p->type) : 1;
        uint32_t w = pw > 0 ? (uint32_t)pw : 1u;
        if (i < w)
            return p->bits ? &p->bits[i] : nullptr;
        i -= w;
    }
    return nullptr;
}

static int unconstrained_array(const type_desc *t) { return t->kind == TD_ARRAY && t->direction == 0; }

// An unconstrained array type given the range width-1 downto 0.
static type_desc *constrained_to(const type_desc *t, uint32_t width)
{
    type_desc *c = (type_desc *)core_nofree_alloc(sizeof *c);
    *c = *t;
    const type_desc *e = td_element(t);
    c->direction = -1;
    c->left = c->right = c->high = c->low = td_bound{};
    c->left.w.lo = c->high.w.lo = (int32_t)width - 1;
    c->right.w.lo = c->low.w.lo = 0;
    c->size = (int32_t)width * (e && e->size > 0 ? e->size : 1);
    return c;
}

static signal_rec *refuse(void)
{
    vl_connect_module_free_list();
    return nullptr;
}

signal_rec *vl_create_vhdl_port_signal(hier_desc *desc, signal_value_record *value, type_desc *type, int mode,
                                       uint32_t flags)
{
    const char *name = desc && desc->name ? desc->name : "";
    int checks = !log_options.view;
    vl_conn_node *n = connection_for(name);
    const char *nth = n ? ordinal_text(n->number + 1) : "";
    char nth_copy[24];
    snprintf(nth_copy, sizeof nth_copy, "%s", nth);
    if (!n) {
        if (checks && unconstrained_array(type)) {
            say(vl_port_hooks.fatal, "VHDL unconstrained port '%s' is not connected in instantiation from Verilog module.",
                name);
            return refuse();
        }
        signal_rec *s = create_signal(desc, value, type, PORT_INTERNAL, flags);
        if (s)
            s->port_mode = (uint8_t)mode;
        return s;
    }
    n->used = 1;
    const type_desc *element = type->kind == TD_ARRAY ? td_element(type) : type;
    if (checks && (!element || element->kind != TD_ENUM)) {
        say(vl_port_hooks.fatal, "Type of VHDL port '%s' is invalid for Verilog connection (%s connection).", name,
            nth_copy);
        return refuse();
    }
    uint32_t cw = connection_width(n);
    if (unconstrained_array(type))
        type = constrained_to(type, cw);
    signal_rec *s = create_signal(desc, value, type, PORT_INTERNAL, flags);
    if (!s)
        return refuse();
    s->port_mode = (uint8_t)mode;
    uint32_t width = type->kind == TD_ARRAY ? array_length(type) : 1u;
    if (checks) {
        if (width != cw) {
            say(vl_port_hooks.fatal, "Width of VHDL port '%s' does not match width of Verilog connection (%s connection).",
                name, nth_copy);
            return refuse();
        }
        if (vl_vhdl_kind_of(element) < 0) {
            say(vl_port_hooks.fatal, "Type of VHDL port '%s' is incompatible with Verilog connection (%s connection).",
                name, nth_copy);
            return refuse();
        }
    }
    if (mode != PORT_IN && !n->target) {
        say(vl_port_hooks.fatal, "Illegal Verilog connection (%s connection) for VHDL port '%s'.", nth_copy, name);
        return refuse();
    }
    int kind = vl_vhdl_kind_of(element);
    if (kind < 0)
        return s;   // -view: the signal stands alone
    if (type->kind == TD_ARRAY && mode == PORT_IN) {
        // The elements of an in port read their nets one by one, and no
        // value arrives whole: the port is split as a signal whose elements
        // have sources of their own, and its own stamps and triggers follow
        // them through a process that wakes on every transaction of an
        // element.
        if (!s->elements) {
            s->port_mode = PORT_INTERNAL;
            granulate(s);
            s->port_mode = (uint8_t)mode;
        }
        process_rec *p = new_process("composite", composite_signal_triggers, s, 0);
        set_process_priority(p, 1);
        sensitize_process_composite(p, s->elements, s->image_type, 1);
    } else if (type->kind == TD_ARRAY && !s->elements) {
        granulate(s);
    }
    uint32_t bits = width < cw ? width : cw;
    for (uint32_t i = 0; i < bits; i++) {
        vl_net_slot *slot = connection_slot(n, i);
        vl_net_rec *net = slot ? slot->net : nullptr;
        if (!net)
            continue;
        signal_rec *e = type->kind == TD_ARRAY ? s->elements[width - 1 - i] : s;
        vl_net_ext *x = vl_net_extension(net);
        if (mode == PORT_IN || mode == PORT_INOUT)
            new_link(e, kind, &x->vhdl_readers);
        if (mode == PORT_IN) {
            e->port_feed |= PORT_READS_VERILOG_NET;
            vl_vhdl_reader_note(e, slot, kind);
        }
        if (mode == PORT_INOUT)
            e->port_feed |= PORT_SHARES_VERILOG_NET;
        if (mode != PORT_IN) {
            new_link(e, kind, &x->vhdl_drivers);
            new_connection(net, kind, &e->connections);
            // A net a VHDL port drives resolves with the port's value
            // beside its own drivers.
            const vl_net_slot *slot = (const vl_net_slot *)net->owner;
            vl_net_choose_resolution(net, slot && slot->object && slot->object->decl
                                              ? vl_decl_full_type(slot->object->decl)
                                              : (unsigned)VL_NET_WIRE);
        }
        vl_check_tran_vhdl(net);
    }
    return s;
}

void vl_report_unmatched_ports(int extra_parameters)
{
    int positional_reported = 0;
    for (vl_conn_node *n = vl_current_conns.first; n; n = n->next) {
        if (n->used)
            continue;
        if (vl_current_conns.named) {
            char word[300];
            snprintf(word, sizeof word, "%s' not found in entity (%s", n->port_name ? n->port_name : "",
                     ordinal_text(n->number + 1));
            vl_port_message(vl_port_hooks.error, "Port '%s connection).", word);
        } else if (!positional_reported) {
            vl_port_message(vl_port_hooks.error, "Too many Verilog port connections.%s", "");
            positional_reported = 1;
        }
    }
    if (extra_parameters > 0)
        vl_port_message(vl_port_hooks.warning, "Too many Verilog module instance parameters.%s", "");
    vl_connect_module_free_list();
}
