// Access iteration, configuration and housekeeping: the settings the acc
// routines read, the scope of acc_set_scope and the interactive scope.
#pragma once
#include <cstddef>
#include <cstdint>

struct hier_rec;

// The configuration lives in acc_config (acc_cross.h). Defaults back,
// the error flag cleared, no acc scope.
void acc_settings_defaults(void);
// Reason-17 notifications while acc_set_interactive_scope changes the
// context: on unless its callback flag was 0.
extern int32_t acc_scope_notify;

// The kernel's current context (the interactive scope).
hier_rec *acc_interactive_scope(void);

// Built handles of the application: allocated together, destroyed by
// acc_close and restart.
void *acc_built_alloc(size_t size);
void acc_built_destroy(void);

// The node of a net object (searched from the hint, then the whole tree).
struct vl_net_object;
hier_rec *acc_net_node_of(const vl_net_object *object, hier_rec *hint);
struct vl_net_slot;
struct acc_port_rec;
vl_net_slot *acc_port_hiconn(acc_port_rec *port, uint32_t element);
vl_net_slot *acc_port_loconn(acc_port_rec *port, uint32_t element);

// Restart step: the memories of the connection walks, the caches, the links.
void acc_restart_reset(void);
// Binds the access routines into the kernel (value-change-link hooks,
// restart step).
void acc_bind(void);
