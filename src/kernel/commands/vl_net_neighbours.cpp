/*
 * Finds the Verilog net bit that feeds a VHDL signal by search: the walk climbs from a region to
 * the root and looks for the signal in the reader list of each net bit on the way.
 */
#include "kernel/commands/vl_net_neighbours.h"

#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_net_object.h"

static int reads_into(const vl_net_rec *net, const signal_rec *s)
{
    if (!net || !net->ext)
        return 0;
    for (const vl_vhdl_link *l = net->ext->vhdl_readers; l; l = l->next)
        if (l->signal == s)
            return 1;
    return 0;
}

vl_net_rec *vl_net_bit_reading_into(hier_rec *region, const signal_rec *s, int *slot_out)
{
    if (slot_out)
        *slot_out = -1;
    // The step limit ends the climb even when the parent links form a loop.
    for (int guard = 0; region && guard < 10000; region = region->parent, guard++)
        for (hier_rec *c = hier_first_child(region); c; c = c->next_sibling) {
            vl_net_object *o = vl_net_node_object(c);
            // Nets kept whole are passed over, as the search compares bit records.
            if (!o || !o->bits || (o->decl && o->decl->whole))
                continue;
            uint32_t n = vl_net_width(o);
            for (uint32_t i = 0; i < n; i++)
                if (reads_into(vl_net_slots(o)[i].net, s)) {
                    if (slot_out)
                        *slot_out = (int)i;
                    return vl_net_slots(o)[i].net;
                }
        }
    return nullptr;
}
