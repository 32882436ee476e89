// Binds the Verilog net code and the kernel's signal code to each other.
#include "kernel/verilog/vl_net_bind.h"

#include <cstddef>

#include "kernel/core/kernel_run.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/signal_update.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_truth_tables.h"
#include "kernel/verilog/vl_vhdl_link.h"

// The signal code reaches a net as a signal_rec: it reads and writes the
// update link and action, follows the upward link (the net's VHDL signal)
// and tests the element-queueing bits of the flags word.
static_assert(offsetof(vl_net_rec, update_link) == offsetof(signal_rec, update_link));
static_assert(offsetof(vl_net_rec, update_action) == offsetof(signal_rec, update_action));
static_assert(offsetof(vl_net_rec, vhdl_driven) == offsetof(signal_rec, upward));
static_assert(offsetof(vl_net_rec, flags) == offsetof(signal_rec, flags));
static_assert(offsetof(vl_net_rec, flags2) == offsetof(signal_rec, flags) + 1);
// The net's second flag byte is the high byte of the signal's flags word
// (little endian): none of its bits may read as an element-queueing bit.
static_assert((((unsigned)(VL_NET_JOINED_VHDL | VL_NET_INITIALISED) << 8) &
               (FLAG_QUEUE_ELEMENTS_BEFORE | FLAG_QUEUE_ELEMENTS_AFTER | FLAG_ELEMENT_OF_PARENT)) == 0);

static void net_select_update(signal_rec *net) { vl_net_select_update((vl_net_rec *)net); }
static void net_force_update(signal_rec *net) { vl_force_update((vl_net_rec *)net); }

static uint32_t table_match(const void *table, const uint8_t *inputs, uint32_t n, int *out_flag)
{
    return (uint32_t)bitslice_match((const bitslice_table *)table, inputs, n, out_flag);
}

// A table the transition tables cannot take (more than five inputs, words
// short of its blocks) has none: null, and the lookup process keeps the
// general form.
static void **table_lookup(const char *process_name, const void *table, int delayed)
{
    return lookup_table_get(process_name, (const bitslice_table *)table, delayed ? 1 : 0);
}

void vl_net_bind_kernel(void)
{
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
    kernel_init_hooks.move_deferred_signals = vl_move_deferred_nets;
}
