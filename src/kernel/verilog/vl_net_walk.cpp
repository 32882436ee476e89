/*
 * Collects the nets and signals joined to a start and hands the nets to a visitor. Two worklists
 * grow while they are being expanded: a net can bring in signals and a signal can bring in nets,
 * so the outer loop runs until both cursors have reached the end of their lists. A listed net is
 * recognised by a mark bit in its flags, a listed signal by searching the list. The marks are
 * cleared before the visitor runs, so a visitor may itself start another walk.
 */
#include "kernel/verilog/vl_net_walk.h"

#include <vector>

#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_vhdl_link.h"

vl_net_rec *vl_connection_net(const signal_connection *c)
{
    if (!c || c->kind == CONNECTION_VHDL_PORT)
        return nullptr;
    // A kind other than CONNECTION_VHDL_PORT is read as a vl_connection_rec without further
    // checks, so a new kind must have that layout or be turned away above.
    return reinterpret_cast<const vl_connection_rec *>(c)->net;
}

namespace {

struct walk_state {
    std::vector<vl_net_rec *> nets;
    std::vector<signal_rec *> signals;
    size_t next_net = 0, next_signal = 0;
};

void add_net(walk_state &w, vl_net_rec *n)
{
    if (!n || (n->flags & VL_NET_WALKED))
        return;
    n->flags |= VL_NET_WALKED;
    w.nets.push_back(n);
}

// Signals carry no walk mark of their own: the list is searched (the
// signals joined to one network are few).
void add_signal(walk_state &w, signal_rec *s)
{
    if (!s)
        return;
    for (signal_rec *seen : w.signals)
        if (seen == s)
            return;
    w.signals.push_back(s);
}

void add_links(walk_state &w, const vl_vhdl_link *l)
{
    for (; l; l = l->next)
        add_signal(w, l->signal);
}

void add_connections(walk_state &w, const void *list)
{
    for (const signal_connection *c = static_cast<const signal_connection *>(list); c; c = c->next) {
        if (c->kind == CONNECTION_VHDL_PORT)
            add_signal(w, c->other);
        else
            add_net(w, vl_connection_net(c));
    }
}

void expand_net(walk_state &w, vl_net_rec *n)
{
    add_signal(w, n->vhdl_driven);
    vl_net_ext *e = n->ext;
    if (!e)
        return;
    for (vl_switch_cell *c = e->switches; c; c = c->next)
        for (vl_net_rec *o : c->sw->nets)
            add_net(w, o);
    add_links(w, e->vhdl_drivers);
    add_links(w, e->vhdl_readers);
    add_signal(w, e->joined);
}

void expand_signal(walk_state &w, signal_rec *s)
{
    add_connections(w, s->connections);
    add_connections(w, s->port_sources);
    add_signal(w, s->upward);
    // The element count is the image size at four bytes per element: a size of 12 gives elements 0
    // to 2.
    if (s->elements && s->image_type && s->type && (s->type->kind == TD_ARRAY || s->type->kind == TD_RECORD))
        for (int i = 0; i < s->image_type->size / 4; i++)
            add_signal(w, s->elements[i]);
}

}   // namespace

void vl_walk_joined_nets(vl_net_rec *net, signal_rec *signal, vl_net_walk_visit visit, void *user)
{
    walk_state w;
    add_net(w, net);
    add_signal(w, signal);
    while (w.next_net < w.nets.size() || w.next_signal < w.signals.size()) {
        // Indexed rather than iterated, because expand_net appends to this same vector and may
        // move its storage.
        while (w.next_net < w.nets.size())
            expand_net(w, w.nets[w.next_net++]);
        while (w.next_signal < w.signals.size())
            expand_signal(w, w.signals[w.next_signal++]);
    }
    for (vl_net_rec *n : w.nets)
        n->flags &= (uint8_t)~VL_NET_WALKED;
    if (visit)
        for (vl_net_rec *n : w.nets)
            visit(n, user);
}

static void clear_mark(vl_net_rec *n, void *) { n->flags &= (uint8_t)~VL_NET_VISITED; }

void vl_clear_switch_marks(vl_net_rec *net) { vl_walk_joined_nets(net, nullptr, clear_mark, nullptr); }

void vl_clear_switch_marks_of_signal(signal_rec *signal) { vl_walk_joined_nets(nullptr, signal, clear_mark, nullptr); }
