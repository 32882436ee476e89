// Binds the Verilog net code and the kernel's signal code to each other.
#include "kernel/verilog/vl_net_bind.h"

#include <cstddef>

#include "kernel/core/kernel_run.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_truth_tables.h"
#include "kernel/verilog/vl_vhdl_link.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_prim_hooks.h"
#include "kernel/verilog/vl_udp_create.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/vl_net_actions.h"

// The signal code reaches a net as a signal_rec: it reads and writes the
// update link and action, follows the upward link (the net's VHDL signal)
// and tests the element-queueing bits of the flags word.
static_assert(offsetof(vl_net_rec, update_link) == offsetof(signal_rec, update_link));
// Queueing a net through the signal code touches these shared words in place, with no copy or
// conversion. A field moved in one record but not in the other would corrupt its neighbour, so the
// build stops here instead.
static_assert(offsetof(vl_net_rec, update_action) == offsetof(signal_rec, update_action));
static_assert(offsetof(vl_net_rec, vhdl_driven) == offsetof(signal_rec, upward));
static_assert(offsetof(vl_net_rec, flags) == offsetof(signal_rec, flags));
// The two one-byte flag fields of the net overlay one 16-bit flags word of the signal: flags is
// the low byte and flags2, one byte further on, the high byte.
static_assert(offsetof(vl_net_rec, flags2) == offsetof(signal_rec, flags) + 1);
// The net's second flag byte is the high byte of the signal's flags word
// (little endian): none of its bits may read as an element-queueing bit.
static_assert(VL_NET_PORT_LIST == VL_KNET_PORT_LIST);
// The three flags2 bits are 0x02, 0x08 and 0x04, together 0x0E, which the signal code reads as
// 0x0E00 in its word. A new flags2 bit has to be added to this mask, or a clash with a queueing
// bit goes unnoticed.
static_assert((((unsigned)(VL_NET_JOINED_VHDL | VL_NET_INITIALISED | VL_NET_PORT_LIST) << 8) &
               (FLAG_QUEUE_ELEMENTS_BEFORE | FLAG_QUEUE_ELEMENTS_AFTER | FLAG_ELEMENT_OF_PARENT)) == 0);

// The dispatcher's views of the net and driver records.
static_assert(offsetof(vl_net_rec, driven) == offsetof(vl_knet, driven));
// The dispatcher declares its own view types, and the wrappers below cast pointers between the
// two. Nothing but these checks ties the layouts together, so a field used through a view needs
// its own line here.
static_assert(offsetof(vl_net_rec, update_link) == offsetof(vl_knet, update_link));
static_assert(offsetof(vl_net_rec, update_action) == offsetof(vl_knet, update_action));
static_assert(offsetof(vl_net_rec, vhdl_driven) == offsetof(vl_knet, upward));
static_assert(offsetof(vl_net_rec, fanout) == offsetof(vl_knet, fanout));
static_assert(offsetof(vl_net_rec, drivers) == offsetof(vl_knet, drivers));
// Equal sizes also catch a field appended to one of the two records, which the offset checks alone
// would let through.
static_assert(sizeof(vl_net_rec) == sizeof(vl_knet));
static_assert(offsetof(vl_driver_rec, flags) == offsetof(vl_kdriver, flags));
static_assert(offsetof(vl_driver_rec, current) == offsetof(vl_kdriver, current));
static_assert(offsetof(vl_driver_rec, pending) == offsetof(vl_kdriver, pending));
static_assert(offsetof(vl_driver_rec, pending_event) == offsetof(vl_kdriver, pending_event));
static_assert(offsetof(vl_vector_driver, count) == offsetof(vl_kvector_driver, count));
// The event pointer sits inside the source record embedded in the vector driver, so its position
// is the sum of two offsets; the dispatcher's view has it as a direct field.
static_assert(offsetof(vl_vector_driver, source) + offsetof(vl_driver_source_rec, pending_event) ==
              offsetof(vl_kvector_driver, pending_event));
static_assert(offsetof(vl_vector_driver, bits) == offsetof(vl_kvector_driver, bits));
// The bits form an array, and stepping from one to the next uses the element size, so the sizes
// must agree as well as the field offsets.
static_assert(sizeof(vl_vector_bit) == sizeof(vl_kvector_bit));
static_assert(offsetof(vl_vector_bit, net) == offsetof(vl_kvector_bit, net));
static_assert(offsetof(vl_vector_bit, pending) == offsetof(vl_kvector_bit, pending));
static_assert(offsetof(vl_whole_net_rec, update_link) == offsetof(vl_kwhole_net, update_link));
static_assert(offsetof(vl_whole_net_rec, width) == offsetof(vl_kwhole_net, width));
static_assert(offsetof(vl_whole_net_rec, value) == offsetof(vl_kwhole_net, value));
static_assert(offsetof(vl_whole_net_rec, fanout) == offsetof(vl_kwhole_net, fanout));
static_assert(offsetof(vl_whole_net_rec, drivers) == offsetof(vl_kwhole_net, drivers));
static_assert(offsetof(vl_whole_driver_rec, net) == offsetof(vl_kwhole_driver, net));
static_assert(offsetof(vl_driver_rec, drive) == offsetof(vl_kdriver, drive));
static_assert(offsetof(vl_vector_driver, source) + offsetof(vl_driver_source_rec, drive) ==
              offsetof(vl_kvector_driver, drive));
static_assert(offsetof(vl_contasgn_rec, rhs) == offsetof(vl_kcontasgn, rhs));
static_assert(offsetof(vl_contasgn_rec, delay) == offsetof(vl_kcontasgn, delay));
static_assert(offsetof(vl_contasgn_rec, driver) == offsetof(vl_kcontasgn, driver));
// Delay records pass through the wrappers below as untyped pointers, so the position of their
// slots is pinned as a plain number.
static_assert(offsetof(vl_delay_rec, slot) == 8);
static_assert(offsetof(vl_whole_driver_rec, current) == offsetof(vl_kwhole_driver, current));
static_assert(offsetof(vl_whole_driver_rec, pending) == offsetof(vl_kwhole_driver, pending));
static_assert(offsetof(vl_whole_driver_rec, pending_event) == offsetof(vl_kwhole_driver, pending_event));

// Each wrapper has exactly the signature its hook expects and casts inside. Casting the function
// pointer instead would make the call undefined in C++, because the parameter types differ.
static void k_initial_resolve(vl_knet *n) { vl_net_initial_resolve((vl_net_rec *)n); }
static void k_resolve_default(vl_knet *n) { vl_resolve_default((vl_net_rec *)n); }
static void k_resolve_deferred(vl_knet *n) { vl_resolve_deferred((vl_net_rec *)n); }
static void k_force_update(vl_knet *n) { vl_force_update((vl_net_rec *)n); }
static void k_select_update(vl_knet *n) { vl_net_select_update((vl_net_rec *)n); }
// The byte forms hand the resolved strength back without storing it, so the caller has to pass it
// on to the net.
static uint8_t k_resolve_wire(vl_knet *n) { return vl_resolve_wire_byte((vl_net_rec *)n); }
static uint8_t k_resolve_net(vl_knet *n) { return vl_resolve_net_byte((vl_net_rec *)n); }
static uint32_t k_resolve_atomic(vl_kwhole_net *n) { return vl_resolve_atomic((vl_whole_net_rec *)n); }
static void k_charge_decay(vl_knet *n) { vl_charge_decay_event((vl_net_rec *)n); }
static void k_net_delay(vl_knet *n) { vl_net_delay_event((vl_net_rec *)n); }
static void k_schedule_output(vl_kdriver *d, uint8_t b, uint32_t lo, int32_t hi)
{
    vl_schedule_output((vl_driver_rec *)d, b, lo, hi);
}
// Values arrive as plain words and are read as vreg pairs: words 2*i and 2*i+1 become val and unk
// of element i.
static void k_drive_vector(vl_kvector_driver *d, const uint32_t *v, const void *delay)
{
    vl_drive_vector((vl_vector_driver *)d, (const vreg *)v, (const vl_delay_rec *)delay);
}
static void k_drive_atomic(vl_kwhole_driver *d, const uint32_t *v, const void *delay)
{
    vl_drive_atomic((vl_whole_driver_rec *)d, (const vreg *)v, (const vl_delay_rec *)delay);
}
static void k_drive_atomic_nd(vl_kwhole_driver *d, const uint32_t *v)
{
    vl_drive_atomic_no_delay((vl_whole_driver_rec *)d, (const vreg *)v);
}
// The kind tells vl_gate_evaluate how to treat the record, so it must belong to the gate passed
// with it.
static void k_gate_eval(unsigned kind, void *gate) { vl_gate_evaluate(kind, (vl_gate_rec *)gate); }
static_assert(offsetof(vl_gate_rec, delay) == offsetof(vl_kgate, delay));
static_assert(offsetof(vl_gate_rec, process) == offsetof(vl_kgate, process));
static_assert(offsetof(vl_gate_rec, drivers) == offsetof(vl_kgate, driver));
static void *create_mipd(vl_net_rec *port_net, vl_net_rec *input_net, unsigned full_type)
{
    // The callee takes the addresses of two net pointers, not the nets. The cells are allocated
    // because the parameters of this function end with the call, while the addresses stay valid if
    // the callee keeps them.
    vl_net_rec **ports = (vl_net_rec **)core_nofree_alloc(2 * sizeof(void *));
    ports[0] = port_net;
    ports[1] = input_net;
    return vl_create_mipd(&ports[0], &ports[1], full_type);
}
static_assert(offsetof(vl_mipd_rec, event) == offsetof(vl_kmipd, event));
static_assert(offsetof(vl_mipd_rec, input_trigger) == offsetof(vl_kmipd, input_trigger));
static unsigned k_udp_eval(vl_kudp *u, int sequential)
{
    // Any nonzero flag selects the sequential evaluator, zero the combinational one.
    return sequential ? udp_eval_seq((udp_inst_rec *)u) : udp_eval_comb((udp_inst_rec *)u);
}
// The hook is read at call time, not when this wrapper is bound. If vl_net_bind_actions runs
// alone, the default stays in place and a queued net reports the routine as not built.
static void k_queue_signal(vl_knet *n) { vl_net_hooks.queue_signal_update((signal_rec *)n); }

// Binds the dispatcher's net bodies and the drivers' scheduling hooks.
void vl_net_bind_actions(void)
{
    // Plain assignments, so binding twice does no harm and entries not named here keep what they
    // held.
    vl_net_action_hooks.initial_resolve = k_initial_resolve;
    vl_net_action_hooks.resolve_default = k_resolve_default;
    vl_net_action_hooks.resolve_deferred = k_resolve_deferred;
    vl_net_action_hooks.force_update = k_force_update;
    vl_net_action_hooks.select_update = k_select_update;
    vl_net_action_hooks.resolve_wire = k_resolve_wire;
    vl_net_action_hooks.resolve_net = k_resolve_net;
    vl_net_action_hooks.resolve_atomic = k_resolve_atomic;
    vl_net_action_hooks.charge_decay_event = k_charge_decay;
    vl_net_action_hooks.net_delay_event = k_net_delay;
    vl_net_action_hooks.queue_signal_update = k_queue_signal;
    vl_net_action_hooks.schedule_output = k_schedule_output;
    vl_net_action_hooks.drive_vector = k_drive_vector;
    vl_net_action_hooks.drive_atomic = k_drive_atomic;
    vl_net_action_hooks.drive_atomic_no_delay = k_drive_atomic_nd;
    vl_net_action_hooks.gate_eval = k_gate_eval;
    // The functions assigned directly in this group already have the hook's own signature and need
    // no wrapper.
    vl_prim_hooks.attach_switch = vl_attach_switch;
    vl_prim_hooks.create_mipd = create_mipd;
    vl_prim_hooks.prim_refresh_inputs = vl_prim_refresh_inputs;
    vl_mipd_view_hook = vl_mipd_view_of;
    vl_prim_hooks.udp_set_delays = udp_set_delays;
    vl_prim_hooks.connect_udp_terminals = vl_connect_udp_terminals;
    vl_net_action_hooks.udp_eval = k_udp_eval;
    vl_net_hooks.describe = vl_net_describe;
    vl_driver_bind();
}

// These two serve the opposite direction: the signal code holds a signal_rec that is really a net,
// and the cast relies on the first group of layout checks.
static void net_select_update(signal_rec *net) { vl_net_select_update((vl_net_rec *)net); }
static void net_force_update(signal_rec *net) { vl_force_update((vl_net_rec *)net); }

// The lookup process treats the table as opaque, so it must pass a pointer that came from a
// bitslice_table.
static uint32_t table_match(const void *table, const uint8_t *inputs, uint32_t n, int *out_flag)
{
    return (uint32_t)bitslice_match((const bitslice_table *)table, inputs, n, out_flag);
}

// A table the transition tables cannot take (more than five inputs, words
// short of its blocks) has none: null, and the lookup process keeps the
// general form.
static void **table_lookup(const char *process_name, const void *table, int delayed)
{
    // Any nonzero delayed is reduced to 1, so values such as 2 or -1 make the same request.
    return lookup_table_get(process_name, (const bitslice_table *)table, delayed ? 1 : 0);
}

void vl_net_bind_kernel(void)
{
    // Hooks in vl_net_hooks let the net code call the signal code; those in signal_update_hooks go
    // the other way. Both halves are needed before a net and a VHDL signal can update each other.
    vl_net_hooks.queue_signal_update = queue_signal_update;
    signal_update_hooks.vl_net_select_update = net_select_update;
    signal_update_hooks.vl_force_update = net_force_update;
    lookup_table_hooks.bitslice_table_match = table_match;
    lookup_table_hooks.udp_table_lookup = table_lookup;
    vl_net_hooks.vhdl_reader_update = vl_vhdl_reader_update;
    vl_net_hooks.vhdl_signal_value = vl_vhdl_signal_value;
    vl_net_hooks.defer_initial = vl_defer_net;
    signal_update_hooks.vl_net_value_for_reader = vl_net_value_for_reader;
    signal_update_hooks.vl_vhdl_to_verilog_update = vl_vhdl_to_verilog_update;
    // Counterpart of defer_initial above: one defers a net during initialisation, the other moves
    // the deferred nets, so they have to be bound together.
    kernel_init_hooks.move_deferred_signals = vl_move_deferred_nets;
    vl_net_bind_actions();
}
