// Dataflow through Verilog nets: which processes (threads, continuous
// assignments, gates) drive and read a net's bits, directly or through
// the bits joined to them by switches that are on, and the VHDL signals a
// net is linked to.
#include "kernel/commands/dataflow.h"
#include "kernel/commands/process_queries.h"

#include <set>

#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/base/type_desc.h"

namespace {

typedef std::set<const vl_net_rec *> bit_set;

// The bits joined to a bit by a switch that is on.
template <typename F> void each_joined(const vl_net_rec *bit, F fn)
{
    if (!bit->ext)
        return;
    for (const vl_switch_cell *c = bit->ext->switches; c; c = c->next) {
        const vl_switch_rec *sw = c->sw;
        if (!sw || sw->control != 1)
            continue;
        const vl_net_rec *other = sw->nets[0] == bit ? sw->nets[1] : sw->nets[0];
        if (other && other != bit)
            fn(other);
    }
}

// Every process of the design: a driver's owner counts only when it is one
// (a delay record of an inserted net owns a driver too).
void collect_processes(const hier_rec *region, std::set<const void *> &out)
{
    void *cursor = nullptr;
    for (process_rec *p = region_next_process(const_cast<hier_rec *>(region), &cursor); p;
         p = region_next_process(nullptr, &cursor))
        out.insert(p);
    for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c))
        if (hier_is_scope(c))
            collect_processes(c, out);
}

const std::set<const void *> &design_processes(void)
{
    static std::set<const void *> all;
    all.clear();
    if (root_region)
        collect_processes(root_region, all);
    return all;
}

int bit_reads(const vl_net_rec *bit, const process_rec *process, bit_set &seen)
{
    if (!bit || !seen.insert(bit).second)
        return 0;
    if (df_trigger_holds(bit->fanout, process))
        return 1;
    int found = 0;
    each_joined(bit, [&](const vl_net_rec *o) { found = found || bit_reads(o, process, seen); });
    return found;
}

int bit_drives(const vl_net_rec *bit, const process_rec *process, bit_set &seen)
{
    if (!bit || !seen.insert(bit).second)
        return 0;
    for (vl_driver_rec *d = bit->drivers; d; d = d->next)
        if (vl_driver_source(d)->owner == process)
            return 1;
    int found = 0;
    each_joined(bit, [&](const vl_net_rec *o) { found = found || bit_drives(o, process, seen); });
    return found;
}

int whole_reads(const vl_whole_net_rec *w, const process_rec *process)
{
    return df_trigger_holds(w->fanout, process);
}

int whole_drives(const vl_whole_net_rec *w, const process_rec *process)
{
    for (const vl_whole_driver_rec *d = w->drivers; d; d = d->next)
        if (d->owner == process)
            return 1;
    return 0;
}

// The declared index of bit slot i (slot 0 is the right bound's bit).
int32_t bit_index(const vl_net_object *o, uint32_t slot) { return vl_net_slot_index(o->type, slot); }

int scan_net(hier_rec *net, hier_rec *region, const process_rec *process, int drives, dataflow_obj **list)
{
    vl_net_object *o = vl_net_node_object(net);
    if (!o || !o->bits)
        return 1;
    if (o->decl && o->decl->whole) {
        vl_whole_net_rec *w = vl_net_whole(o);
        if (drives ? whole_drives(w, process) : whole_reads(w, process))
            df_add_neighbour(list, nullptr, nullptr, net, region, nullptr, DF_WHOLE, DF_WHOLE);
        return 1;
    }
    uint32_t width = vl_net_width(o);
    vl_net_slot *slots = vl_net_slots(o);
    auto passes = [&](uint32_t i) {
        bit_set seen;
        return drives ? bit_drives(slots[i].net, process, seen) : bit_reads(slots[i].net, process, seen);
    };
    // Bits from the right bound towards the left; a run is shown from the
    // bit nearer the left bound to the one nearer the right bound.
    for (uint32_t i = 0; i < width;) {
        if (!passes(i)) {
            i++;
            continue;
        }
        uint32_t first = i;
        while (i < width && passes(i))
            i++;
        if (first == 0 && i == width)
            df_add_neighbour(list, nullptr, nullptr, net, region, nullptr, DF_WHOLE, DF_WHOLE);
        else
            df_add_neighbour(list, nullptr, nullptr, net, region, nullptr, bit_index(o, i - 1), bit_index(o, first));
    }
    return 1;
}

void add_process(dataflow_obj **list, const void *owner, const std::set<const void *> &processes)
{
    if (owner && processes.count(owner))
        df_add_neighbour(list, static_cast<process_rec *>(const_cast<void *>(owner)), nullptr, nullptr, nullptr,
                         nullptr, DF_WHOLE, DF_WHOLE);
}

void add_signal(dataflow_obj **list, signal_rec *s)
{
    if (!s)
        return;
    const signal_rec *top = s;
    while (top && !top->hier_node && top->parent)
        top = top->parent;
    hier_rec *node = top ? static_cast<hier_rec *>(top->hier_node) : nullptr;
    df_add_neighbour(list, nullptr, s, nullptr, node ? node->parent : nullptr, nullptr, DF_WHOLE, DF_WHOLE);
}

void bit_drivers(const vl_net_rec *bit, dataflow_obj **list, bit_set &seen, const std::set<const void *> &processes,
                 int signals = 1)
{
    if (!bit || !seen.insert(bit).second)
        return;
    for (vl_driver_rec *d = bit->drivers; d; d = d->next)
        add_process(list, vl_driver_source(d)->owner, processes);
    if (bit->ext && signals) {
        for (vl_vhdl_link *l = bit->ext->vhdl_drivers; l; l = l->next)
            add_signal(list, l->signal);
        if (bit->ext->joined)
            add_signal(list, bit->ext->joined);
    }
    each_joined(bit, [&](const vl_net_rec *o) { bit_drivers(o, list, seen, processes, signals); });
}

struct reader_sink {
    dataflow_obj **list;
    const std::set<const void *> *processes;
};

void chain_readers(const trigger_rec *chain, dataflow_obj **list, const std::set<const void *> &processes)
{
    reader_sink sink = {list, &processes};
    df_trigger_processes(
        chain,
        [](process_rec *p, void *user) {
            reader_sink *k = static_cast<reader_sink *>(user);
            add_process(k->list, p, *k->processes);
        },
        &sink);
}

void bit_readers(const vl_net_rec *bit, dataflow_obj **list, bit_set &seen, const std::set<const void *> &processes,
                 int signals = 1)
{
    if (!bit || !seen.insert(bit).second)
        return;
    chain_readers(bit->fanout, list, processes);
    if (!signals) {
        each_joined(bit, [&](const vl_net_rec *o) { bit_readers(o, list, seen, processes, 0); });
        return;
    }
    if (bit->ext)
        for (vl_vhdl_link *l = bit->ext->vhdl_readers; l; l = l->next)
            add_signal(list, l->signal);
    if (bit->vhdl_driven)
        add_signal(list, bit->vhdl_driven);
    each_joined(bit, [&](const vl_net_rec *o) { bit_readers(o, list, seen, processes); });
}

int net_neighbours(dataflow_obj *node, int outputs, dataflow_obj **list, const char **)
{
    vl_net_object *o = vl_net_node_object(node->net);
    if (!o || !o->bits)
        return 1;
    const std::set<const void *> &processes = design_processes();
    if (o->decl && o->decl->whole) {
        vl_whole_net_rec *w = vl_net_whole(o);
        if (outputs)
            chain_readers(w->fanout, list, processes);
        else
            for (const vl_whole_driver_rec *d = w->drivers; d; d = d->next)
                add_process(list, d->owner, processes);
        return 1;
    }
    uint32_t width = vl_net_width(o);
    vl_net_slot *slots = vl_net_slots(o);
    // One walk over every bit: a bit joined to two bits of the net is
    // visited once.
    bit_set seen;
    for (uint32_t i = 0; i < width; i++) {
        if (outputs)
            bit_readers(slots[i].net, list, seen, processes);
        else
            bit_drivers(slots[i].net, list, seen, processes);
    }
    return 1;
}

void bit_neighbours(void *bit, int outputs, dataflow_obj **list)
{
    const vl_net_rec *b = static_cast<const vl_net_rec *>(bit);
    const std::set<const void *> &processes = design_processes();
    bit_set seen;
    // Processes only: the signals linked to the bit are the signal the
    // walk came from and its connections, which the signal walk follows.
    if (outputs)
        bit_readers(b, list, seen, processes, 0);
    else
        bit_drivers(b, list, seen, processes, 0);
}

// A gate's or a UDP's process: the region that lists it.
hier_rec *instance_region(const process_rec *process) { return process_instance_region(process); }

}  // namespace

const dataflow_vl_hooks_t dataflow_vl_defaults = {net_neighbours, scan_net, bit_neighbours, instance_region};
