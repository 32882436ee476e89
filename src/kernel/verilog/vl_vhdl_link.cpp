#include "kernel/verilog/vl_vhdl_link.h"

#include "kernel/core/action_table.h"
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

void vl_vhdl_to_verilog_update(signal_rec *s, signal_connection *c, int no_event)
{
    const vl_connection_rec *v = (const vl_connection_rec *)c;
    vl_net_rec *net = v->net;
    if (signals_initialised) {
        // The net reads the signal when it resolves: only an event asks
        // for a resolution.
        if (!no_event)
            vl_resolve_default(net);
        return;
    }
    // Before the run the net cannot resolve yet: its readers see the
    // signal's value when it changed, and the net resolves once the pass is
    // over. An inout port is a reader of the net it drives: it does not read
    // its own value back, and readers hear only of events, since 'U' and '-'
    // come back from the net as 'X' and would wake each other for ever.
    vl_strength b = vl_vhdl_to_strength(v->reader_kind, *(const uint8_t *)s->value);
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

void vl_vhdl_reader_update(signal_rec *s, unsigned, unsigned current)
{
    uint8_t *dv = (uint8_t *)s->driving_value;
    if (*dv == (uint8_t)current)
        return;
    *dv = (uint8_t)current;
    queue_signal_update(s);
}

unsigned vl_vhdl_signal_value(signal_rec *s) { return *(const uint8_t *)s->value; }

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
