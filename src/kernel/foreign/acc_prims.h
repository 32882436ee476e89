// Primitives for the access routines: the gates of each region in the
// order they were made, their handles and terminals, and the loads and
// drivers of a net bit among them.
#pragma once
#include <cstdint>

struct hier_rec;
struct vl_net_rec;
struct vl_driver_rec;
struct acc_primitive_rec;

// The gate after prev among a module's primitives, or null.
void *acc_next_gate(hier_rec *module, void *prev);
// The gate of a module's primitives named name, or null.
void *acc_gate_named(hier_rec *module, const char *name);
// A terminal handle of a gate's handle (index checked by the caller).
void *acc_make_terminal(void *primitive, int index);
int acc_primitive_terminals(const void *primitive);
// The next load (drivers 0) or driver terminal of a bit after prev; accept
// filters the primitives (null: all).
void *acc_next_bit_terminal(vl_net_rec *bit, void *prev, int drivers, int (*accept)(const acc_primitive_rec *));
// The node of a user-defined primitive's instance record, or null.
hier_rec *acc_udp_node_of(const void *inst);
// The driver of an output terminal, or null.
vl_driver_rec *acc_terminal_driver(const void *terminal);

// A gate's handle (not a user-defined primitive's node).
int acc_is_gate(const void *handle);
// The region a gate record was made in (any full type), or null.
hier_rec *acc_gate_region(const void *gate);

void acc_prims_reset(void);
void acc_prims_bind(void);
