// Verilog elaboration phases and Verilog nets in the hierarchy.
#include "kernel/load/elab/vl_elab_phases.h"

#include "kernel/core/core_alloc.h"
#include "kernel/core/signal_update.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"

// Runs the compiled code of Verilog units several times, with vl_init_phase telling that code
// which pass it is in, and makes hierarchy nodes for nets. Phases 0 and 3 run just the entry's own
// unit, while 1 and 2 walk the region tree from current_region. A net node carries its net object,
// and the initial update pass reads it back to queue the net's first updates. vl_elab_phases_bind
// must run before the driver can reach these functions through its hooks.
int32_t vl_init_phase = 0;

static int run_code(du_rec *unit) { return unit ? elab_hooks.elab_run_unit_code(unit) : 1; }

void vl_elab_phase0(design_list_entry *entry)
{
    vl_init_phase = 0;
    run_code(entry->unit);
}

// Makes each region current while its code and its children run, then puts the caller's region
// back, even when elab_error ends the loop early.
void vl_elab_walk(hier_rec *region)
{
    if (!region)
        return;
    hier_rec *saved = current_region;
    current_region = region;
    // An inlined module is not run by itself, but its children are still walked below.
    if (hier_node_kind(region) == accModule && !region->desc->inlined && region->desc->unit) {
        du_rec *u = region->desc->unit;
        run_code(u);
        u->elab_count--;
    }
    for (hier_rec *c = hier_next_subregion(region, nullptr); c && !elab_error; c = hier_next_subregion(region, c))
        vl_elab_walk(c);
    current_region = saved;
}

void vl_elab_phase1(design_list_entry *)
{
    vl_init_phase = 1;
    vl_elab_walk(current_region);
}

void vl_elab_phase2(design_list_entry *)
{
    vl_init_phase = 2;
    vl_elab_walk(current_region);
}

// The count is lowered only after a successful run; run_code answers 1 for a null unit, so the
// unit is tested first.
void vl_elab_phase3(design_list_entry *entry)
{
    vl_init_phase = 3;
    if (entry->unit && run_code(entry->unit))
        entry->unit->elab_count--;
}

// ---------------------------------------------------------------- net nodes

// The node keeps its net object in the word after its value and type.
hier_rec *vl_net_node_make(vl_net_object *object, int link)
{
    hier_rec *node = (hier_rec *)core_nofree_alloc(sizeof(hier_rec));
    hier_desc *d = (hier_desc *)core_nofree_alloc(sizeof(hier_desc));
    vl_net_decl *decl = object->decl;
    d->kind_type = decl ? decl->type_word : VL_ACC_NET;
    d->line = decl ? decl->line : 0;
    d->name = decl ? decl->name : nullptr;
    d->unit = hier_du_of(current_region);
    node->desc = d;
    // A whole net shows its packed value as the node's value; other nets show the bit array.
    node->first_child = object->decl && object->decl->whole ? (void *)object->packed : object->bits;
    node->data = const_cast<type_desc *>(object->type);
    node->processes = object;
    if (link)
        hier_link_child(current_region, node, 0);
    else
        elab_signal_list_push(node);
    return node;
}

vl_net_object *vl_net_node_object(const hier_rec *node)
{
    // The kind is tested first because the same word holds other things in other nodes, such as a
    // vl_param in a parameter node.
    if (!node || hier_node_kind(node) != (int32_t)VL_ACC_NET)
        return nullptr;
    return (vl_net_object *)node->processes;
}

void vl_queue_initial_updates_of(hier_rec *node)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o || !o->bits)
        return;
    // A whole net takes its drivers' value (all x until they drive) in the
    // first update.
    if (o->decl && o->decl->whole) {
        if (vl_net_whole(o)->drivers)
            vl_whole_net_queue(vl_net_whole(o));
        return;
    }
    vl_net_slot *slots = vl_net_slots(o);
    for (uint32_t i = 0; i < vl_net_width(o); i++) {
        vl_net_rec *n = slots[i].net;
        // A bit that drives a VHDL signal is reached through the signal; a
        // bit joined to one without a connection above waits for it.
        if (!n || n->vhdl_driven || (n->flags2 & (VL_NET_JOINED_VHDL | VL_NET_PORT_LIST)))
            continue;
        // A record with an update_link set is taken as queued already, so a net shared by several
        // slots is queued once.
        if (!n->update_link)
            queue_signal_update((signal_rec *)n);
    }
}

static void link_net_object(void *, vl_net_object *object, int link) { vl_net_node_make(object, link); }

void vl_elab_phases_bind(void)
{
    elab_hooks.vl_elab_phase0 = vl_elab_phase0;
    elab_hooks.vl_elab_phase1 = vl_elab_phase1;
    elab_hooks.vl_elab_phase2 = vl_elab_phase2;
    elab_hooks.vl_elab_phase3 = vl_elab_phase3;
    elab_hooks.queue_initial_updates_of = vl_queue_initial_updates_of;
    vl_net_object_hooks.link_object = link_net_object;
}
