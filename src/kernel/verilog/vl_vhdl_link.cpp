#include "kernel/verilog/vl_vhdl_link.h"

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"

// While the kernel forces a net its value byte holds the force value; the
// value it had before is what its own resolution last gave.
static vl_strength value_before_force(const vl_net_rec *net)
{
    if (net->ext)
        return net->ext->resolved;
    return net->drivers ? net->drivers->current : (vl_strength)VL_STRENGTH_HIZ;
}

static int forced(const vl_net_rec *net)
{
    return net->update_action == action_address(ACT_qvksVlTempForce) ||
           net->update_action == action_address(ACT_qvksVlFreezeForce);
}

uint8_t vl_net_value_for_reader(signal_connection *c)
{
    const vl_connection_rec *v = (const vl_connection_rec *)c;
    vl_strength b = forced(v->net) ? value_before_force(v->net) : v->net->value;
    return (uint8_t)vl_strength_to_vhdl(v->reader_kind, b);
}

// The inout port whose event of the net's value runs its triggers.
static signal_rec *taking_net_value;

void vl_vhdl_to_verilog_update(signal_rec *s, signal_connection *c, int no_event)
{
    const vl_connection_rec *v = (const vl_connection_rec *)c;
    vl_net_rec *net = v->net;
    if (signals_initialised) {
        // The net reads the signal when it resolves: only an event asks
        // for a resolution, and not the event of an inout port taking the
        // net's own value.
        if (!no_event && s != taking_net_value)
            vl_resolve_default(net);
        return;
    }
    // Before the run the net cannot resolve yet: its readers see the
    // signal's value when it changed, and the net resolves once the pass is
    // over. An inout port is a reader of the net it drives: it does not read
    // its own value back, and readers hear only of events, since 'U' and '-'
    // come back from the net as 'X' and would wake each other for ever.
    vl_strength b = vl_vhdl_to_strength(v->reader_kind, vl_vhdl_signal_value(s));
    if (net->ext && !no_event)
        for (vl_vhdl_link *r = net->ext->vhdl_readers; r; r = r->next)
            if (r->signal != s)
                vl_vhdl_reader_update(r->signal, vl_strength_to_vhdl(r->kind, net->value),
                                      vl_strength_to_vhdl(r->kind, b));
    // A net that has not had its initialisation step yet has it now: its
    // first run after the pass resolves it.
    if (net->update_action == action_address(ACT_qvksVlInit) && !net->update_link)
        net->flags2 |= VL_NET_INITIALISED;
    vl_defer_net(net);
}

static int is_frozen(const signal_rec *s)
{
    return s->update_mode == UPDATE_FROZEN && s->update_action == action_address(ACT_qvksGEN_SIGNAL);
}

void vl_vhdl_reader_update(signal_rec *s, unsigned, unsigned current)
{
    if (s->port_feed & PORT_SHARES_VERILOG_NET) {
        // An inout port takes the net's value as its own; its driving value
        // stays its drivers', which the net reads. A frozen port keeps its
        // value and is only made active.
        if (is_frozen(s)) {
            if (!s->update_link)
                queue_signal_update(s);
            return;
        }
        uint8_t *v = (uint8_t *)s->value;
        if (*v == (uint8_t)current)
            return;
        // Before the run the value is the port's first one: the processes
        // read it when they first run, and its last value stays the
        // initial one.
        if (!signals_initialised) {
            *v = (uint8_t)current;
            return;
        }
        *(uint8_t *)s->last_value = *v;
        *v = (uint8_t)current;
        signal_rec *outer = taking_net_value;
        taking_net_value = s;
        run_signal_triggers(s, 0);
        taking_net_value = outer;
        return;
    }
    // An inout port reads the net it drives: its value stays its own
    // drivers' and its update reads the net's through the buffer.
    int in_port = (s->port_feed & PORT_READS_VERILOG_NET) != 0;
    if (in_port && is_frozen(s)) {
        // The net's value stays with the net until the release reads it.
        if (!s->update_link)
            queue_signal_update(s);
        return;
    }
    uint8_t *dv = (uint8_t *)s->driving_value;
    if (*dv == (uint8_t)current)
        return;
    if (in_port && signals_initialised && !s->update_link) {
        // In the run the port takes the value at once, as an in port takes
        // its actual's (also over the value of a force that drives it, until
        // the force's next step or its release).
        uint8_t *v = (uint8_t *)s->value;
        int equal = *v == (uint8_t)current;
        if (!equal) {
            *(uint8_t *)s->last_value = *v;
            *v = (uint8_t)current;
        }
        *dv = (uint8_t)current;
        run_signal_triggers(s, equal);
        return;
    }
    *dv = (uint8_t)current;
    queue_signal_update(s);
}

// ---------------------------------------------------------------- in ports that read nets

struct reader_source {
    reader_source *next;
    signal_rec *signal;
    vl_net_slot *slot;
    int kind;
};
static reader_source *reader_sources;

void vl_vhdl_reader_note(signal_rec *s, vl_net_slot *slot, int kind)
{
    reader_source *r = (reader_source *)core_nofree_alloc(sizeof *r);
    r->signal = s;
    r->slot = slot;
    r->kind = kind;
    r->next = reader_sources;
    reader_sources = r;
}

int vl_vhdl_reader_release(signal_rec *s)
{
    const reader_source *r = reader_sources;
    while (r && r->signal != s)
        r = r->next;
    if (!r || !r->slot || !r->slot->net)
        return -1;
    uint8_t v = (uint8_t)vl_strength_to_vhdl(r->kind, r->slot->net->value);
    if (is_frozen(s)) {
        *(uint8_t *)s->value = v;
        return 1;
    }
    *(uint8_t *)s->driving_value = v;
    return 0;
}

void vl_vhdl_readers_reset(void) { reader_sources = nullptr; }

// What a VHDL signal gives the nets it drives: an inout port on a net gives
// its drivers' value, since its own value is the net's.
unsigned vl_vhdl_signal_value(signal_rec *s)
{
    return *(const uint8_t *)((s->port_feed & PORT_SHARES_VERILOG_NET) ? s->driving_value : s->value);
}

// ---------------------------------------------------------------- deferred list

static vl_net_rec *deferred_head;   // null when empty; the last links to the sentinel
static int deferred_count;

void vl_defer_net(vl_net_rec *net)
{
    if (net->update_link)
        return;
    net->update_link = deferred_head ? deferred_head : (vl_net_rec *)time_wheel()->signal_sentinel;
    deferred_head = net;
    deferred_count++;
}

void vl_move_deferred_nets(void)
{
    vl_net_rec *sentinel = (vl_net_rec *)time_wheel()->signal_sentinel;
    vl_net_rec *n = deferred_head;
    deferred_head = nullptr;
    deferred_count = 0;
    while (n && n != sentinel) {
        vl_net_rec *next = n->update_link;
        n->update_link = (vl_net_rec *)signal_update_list;
        if (signal_update_append == &signal_update_list)
            signal_update_append = (signal_head **)&n->update_link;
        signal_update_list = (signal_head *)n;
        n = next;
    }
}

void vl_deferred_nets_reset(void)
{
    deferred_head = nullptr;
    deferred_count = 0;
}

int vl_deferred_net_count(void) { return deferred_count; }
