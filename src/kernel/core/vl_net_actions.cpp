// The Verilog net bodies the dispatcher calls, with their defaults.
#include "kernel/core/vl_net_actions.h"

#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"

// NOT-BUILT: the Verilog net bodies until the Verilog run time binds them.
static void nb_initial_resolve(vl_knet *) { routine_not_built("vl_net_initial_resolve"); }
static void nb_resolve_default(vl_knet *) { routine_not_built("vl_resolve_default"); }
static void nb_resolve_deferred(vl_knet *) { routine_not_built("vl_resolve_deferred"); }
static void nb_force_update(vl_knet *) { routine_not_built("vl_force_update"); }
static void nb_select_update(vl_knet *) { routine_not_built("vl_net_select_update"); }
// If the report returns, the net's stored byte is handed back as the resolved one, so the caller
// finds no change.
static uint8_t nb_resolve_wire(vl_knet *net)
{
    routine_not_built("vl_resolve_wire");
    return net->value;
}
static uint8_t nb_resolve_net(vl_knet *net)
{
    routine_not_built("vl_resolve_net");
    return net->value;
}
// The 0 stands for no change, as the hook's contract in the header has it.
static uint32_t nb_resolve_atomic(vl_kwhole_net *)
{
    routine_not_built("vl_resolve_atomic");
    return 0;
}
static void nb_charge_decay(vl_knet *) { routine_not_built("vl_charge_decay_event"); }
static void nb_net_delay(vl_knet *) { routine_not_built("vl_net_delay_event"); }
static void nb_queue_signal(vl_knet *) { routine_not_built("queue_signal_update"); }
static void nb_schedule_output(vl_kdriver *, uint8_t, uint32_t, int32_t) { routine_not_built("vl_schedule_output"); }
static void nb_drive_vector(vl_kvector_driver *, const uint32_t *, const void *) { routine_not_built("vl_drive_vector"); }
static void nb_drive_atomic(vl_kwhole_driver *, const uint32_t *, const void *) { routine_not_built("vl_drive_atomic"); }
static void nb_gate_eval(unsigned, void *) { routine_not_built("vl_gate_eval"); }
// The 3 is the code for x, so an unbound evaluator yields an unknown output rather than a definite
// level.
static unsigned nb_udp_eval(vl_kudp *, int)
{
    routine_not_built("udp_eval");
    return 3;
}

// The index is a single edge code, so it may not exceed 0x20. A mask with several bits set, such
// as 0x03, reads 0 and gives no edge symbol.
const uint8_t udp_edge_symbol_table[0x21] = {
    0, 4, 5, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9,
};
process_rec *profiled_item;
static void nb_drive_atomic_nd(vl_kwhole_driver *, const uint32_t *) { routine_not_built("vl_drive_atomic_no_delay"); }

// The initializers go by position and must follow the member order of vl_net_action_hooks_t. Many
// members share one signature, so swapping two of them, say resolve_wire and resolve_net, would
// still compile.
static const vl_net_action_hooks_t defaults = {
    nb_initial_resolve, nb_resolve_default, nb_resolve_deferred, nb_force_update,
    nb_select_update,   nb_resolve_wire,    nb_resolve_net,      nb_resolve_atomic,
    nb_charge_decay,    nb_net_delay,       nb_queue_signal,    nb_schedule_output,
    nb_drive_vector,    nb_drive_atomic,    nb_drive_atomic_nd, nb_gate_eval,
    nb_udp_eval,
};
vl_net_action_hooks_t vl_net_action_hooks = defaults;
// Every binding is dropped at once, so the run time has to bind its bodies again afterwards.
void vl_net_action_hooks_reset(void) { vl_net_action_hooks = defaults; }

void vl_knet_queue(vl_knet *net)
{
    // A non-null update_link is the mark of a queued net, so a second request before the link is
    // cleared changes nothing.
    if (net->update_link || (net->flags2 & VL_KNET_PORT_LIST))
        return;
    if (net->upward) {
        vl_net_action_hooks.queue_signal_update(net);
        return;
    }
    // The net goes in front of the list. If the append point was still the list head, it moves to
    // this net's link, so that a later vl_knet_queue_tail lands behind the net and not before it.
    net->update_link = (vl_knet *)signal_update_list;
    if (signal_update_append == &signal_update_list)
        signal_update_append = (signal_head **)&net->update_link;
    signal_update_list = (signal_head *)net;
}

void vl_knet_queue_tail(vl_knet *net)
{
    if (net->update_link || (net->flags2 & VL_KNET_PORT_LIST))
        return;
    if (net->upward) {
        vl_net_action_hooks.queue_signal_update(net);
        return;
    }
    // The old end word is taken into the net's link before it is overwritten; the other way round
    // the net would link to itself.
    net->update_link = (vl_knet *)*signal_update_append;
    *signal_update_append = (signal_head *)net;
    signal_update_append = (signal_head **)&net->update_link;
}

void vl_kwhole_net_queue(vl_kwhole_net *net)
{
    // Only the link is tested here: a whole net has no upward word and no port-list bit. The
    // insertion at the head is that of vl_knet_queue.
    if (net->update_link)
        return;
    net->update_link = (vl_kwhole_net *)signal_update_list;
    if (signal_update_append == &signal_update_list)
        signal_update_append = (signal_head **)&net->update_link;
    signal_update_list = (signal_head *)net;
}
