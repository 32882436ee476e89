// The phases of Verilog elaboration: the phase word compiled elaboration
// code reads, the four phases of a top unit and the walk over its regions;
// Verilog nets in the hierarchy and their initial updates.
#pragma once
#include <cstdint>

struct design_list_entry;
struct hier_rec;

// 0 builds, 1 applies defparams, 2 and 3 finish (data slot 794).
extern int32_t vl_init_phase;

void vl_elab_phase0(design_list_entry *entry);
void vl_elab_phase1(design_list_entry *entry);
void vl_elab_phase2(design_list_entry *entry);
void vl_elab_phase3(design_list_entry *entry);
// Runs, with the region current, the elaboration code of a module instance
// that is not inlined once (its count lowered again), then walks every
// child region.
void vl_elab_walk(hier_rec *region);

// A net's hierarchy node (kind 25): its value word is the bit array, its
// type word the type descriptor, its descriptor made from the net's
// declaration. Linked under the current region, or pushed on the
// elaboration's signal list.
struct vl_net_object;
hier_rec *vl_net_node_make(vl_net_object *object, int link);
// The net object of such a node, or null.
vl_net_object *vl_net_node_object(const hier_rec *node);
// Every bit record of the net onto the update list for the initial run.
void vl_queue_initial_updates_of(hier_rec *node);

// Binds the phases, the net linking and the initial updates into the
// elaboration driver and the net code.
void vl_elab_phases_bind(void);
