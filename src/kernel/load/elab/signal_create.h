// Signal and port creation at elaboration: create_signal and the records
// it makes (signal records, their hierarchy nodes, element signals of
// composites), the port-map entries that instantiating code posts before
// the ports exist, port collapsing and connection, the multiple-driver
// check and the driver bases of processes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/signal_rec.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/type_desc.h"

// Flags given to create_signal beyond those a signal record keeps.
constexpr uint32_t FLAG_DONT_COLLAPSE = 0x40;    // the port never shares its actual's records
constexpr uint32_t FLAG_HIDDEN_SIGNAL = 0x100;   // the node is not linked into its region's children
constexpr uint32_t FLAG_USE_BRF = 0x10000;       // the type's resolution function resolves the signal
// The bits of the creation flags a new record keeps, and FLAG_BRF_1164
// when it comes with FLAG_USE_BRF (a 1164 resolution the signal uses).
constexpr uint32_t SIGNAL_KEPT_FLAGS = 0xbd;
uint16_t signal_kept_flags(uint32_t flags);

// Flags bits of a resolved composite's own parent record.
constexpr uint16_t FLAG_RESOLVED_COMPOSITE = 0x4400;

// Port modes of create_signal.
enum { PORT_INTERNAL = 0, PORT_IN = 1, PORT_OUT = 2, PORT_INOUT = 3 };

// The value record create_signal reads: the value's type (0: the
// signal's declared type) and the address of the initial value.
struct signal_value_record {
    type_desc *type;
    void *value;
};
static_assert(sizeof(signal_value_record) == 8);

// The hierarchy node of a signal: the first four words of a hier_rec.
struct signal_node {
    hier_desc *desc;
    hier_rec *parent;
    hier_rec *next_sibling;
    signal_rec *signal;
};
static_assert(offsetof(signal_node, parent) == offsetof(hier_rec, parent));
static_assert(offsetof(signal_node, next_sibling) == offsetof(hier_rec, next_sibling));
static_assert(offsetof(signal_node, signal) == offsetof(hier_rec, first_child));
static_assert(sizeof(signal_node) == 16);

// The kernel state of signal creation.
struct signal_create_state_t {
    signal_rec *building_composite;   // the composite whose elements are being made
    signal_rec *building_parent;      // the parent record elements point to
    hier_rec *building_node;          // the node shared by element signals
    int port_mode;                    // mode of the port being created
    int atomic_allowed;
    int noatomic;                     // -noatomic
    int nocollapse;                   // -nocollapse
    void *brf_1164;                   // the std_logic_1164 resolution function once seen
    hier_rec *last_multiple_driver_node;
    uint32_t signal_count;
    uint32_t signal_bytes;
};
extern signal_create_state_t signal_create_state;
// Forgets the state, the pending entries and the interned descriptors.
void signal_create_reset(void);

// What signal creation asks of its neighbours.
struct signal_create_hooks_t {
    // Puts the node of a hidden internal signal on the end-of-elaboration
    // signal list.
    void (*elab_signal_list_push)(hier_rec *node);
    // Creates a port of a unit instantiated under a Verilog scope.
    signal_rec *(*vl_create_vhdl_port_signal)(hier_desc *desc, signal_value_record *value,
                                              type_desc *type, int mode, uint32_t flags);
};
extern signal_create_hooks_t signal_create_hooks;
void signal_create_hooks_reset(void);

// One signal record. value/last: buffers to use (null: allocated at the
// type's size); initial: the initial value (null: zeros); layout: the
// signal copy of the type (image_type). With a descriptor the signal gets
// its own node; without one it shares the node of the composite being
// built.
signal_rec *new_signal(hier_desc *desc, void *value, void *last, const void *initial,
                       type_desc *type, const type_desc *layout, uint32_t flags);

// Built-in slot 1.
extern "C" signal_rec *create_signal(hier_desc *desc, signal_value_record *value, type_desc *type,
                                     int mode, uint32_t flags);
